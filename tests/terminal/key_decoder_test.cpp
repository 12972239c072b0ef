#include "terminal/key_decoder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace neurodrill {
namespace {

// All keys of the bytes, as "character/scan" texts, with "-" for bytes that are no key; the
// input is taken as ended, so unfinished sequences are settled.
std::vector<std::string> decode_all(std::string_view text) {
  std::vector<std::string> keys;
  std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                      text.size());
  while (!bytes.empty()) {
    const DecodeStep step = decode_key(bytes, false);
    EXPECT_NE(step.kind, DecodeStep::need_more);
    EXPECT_GE(step.consumed, 1u);
    if (step.kind == DecodeStep::key) {
      keys.push_back(std::to_string(step.code.character) + "/" + std::to_string(step.code.scan));
    } else {
      keys.push_back("-");
    }
    bytes = bytes.subspan(step.consumed);
  }
  return keys;
}

std::string key(int character, int scan) {
  return std::to_string(character) + "/" + std::to_string(scan);
}

TEST(KeyDecoder, KeysWithACharacter) {
  const struct {
    std::string_view bytes;
    std::string key;
  } cases[] = {
      {"q", key('q', 16)},
      {"Q", key('Q', 16)},
      {"a", key('a', 30)},
      {"z", key('z', 44)},
      {"1", key('1', 2)},
      {"0", key('0', 11)},
      {" ", key(' ', 57)},
      {"?", key('?', 53)},
      {"~", key('~', 41)},
      {"\r", key(13, 28)},
      {"\x7F", key(8, 14)},
      {"\b", key(8, 14)},
      {"\t", key(9, 15)},
      {"\x1B", key(27, 1)},
      {"\x01", key(1, 30)},
      {"\xC3\xA9", key(130, 0)},
      {"\xE2\x96\x88", key(219, 0)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decode_all(c.bytes), std::vector<std::string>{c.key}) << c.bytes;
  }
}

TEST(KeyDecoder, KeysWithoutACharacterGiveTheirScanCodes) {
  const struct {
    std::string_view bytes;
    int scan;
  } cases[] = {
      {"\x1BOP", 59},
      {"\x1BOQ", 60},
      {"\x1BOR", 61},
      {"\x1BOS", 62},
      {"\x1B[15~", 63},
      {"\x1B[17~", 64},
      {"\x1B[18~", 65},
      {"\x1B[19~", 66},
      {"\x1B[20~", 67},
      {"\x1B[21~", 68},
      {"\x1B[23~", 133},
      {"\x1B[24~", 134},
      {"\x1B[H", 71},
      {"\x1BOH", 71},
      {"\x1B[1~", 71},
      {"\x1B[A", 72},
      {"\x1BOA", 72},
      {"\x1B[5~", 73},
      {"\x1B[D", 75},
      {"\x1B[C", 77},
      {"\x1B[F", 79},
      {"\x1B[4~", 79},
      {"\x1B[B", 80},
      {"\x1B[6~", 81},
      {"\x1B[2~", 82},
      {"\x1B[3~", 83},
      {"\x1B[[A", 59},
      {"\x1B[[E", 63},
      {"\x1Bq", 16},
      {"\x1B"
       "a",
       30},
      {"\x1BZ", 44},
      {"\x1B"
       "1",
       120},
      {"\x1B"
       "9",
       128},
      {"\x1B"
       "0",
       129},
      {"\x1BO", 24},
      {"\x1B[Z", 15},
      {"\x1B[1;2P", 84},
      {"\x1B[21;2~", 93},
      {"\x1B[1;5P", 94},
      {"\x1B[21;5~", 103},
      {"\x1B[1;3P", 104},
      {"\x1B[21;3~", 113},
      {"\x1B[1;5D", 115},
      {"\x1B[1;5C", 116},
      {"\x1B[1;5F", 117},
      {"\x1B[6;5~", 118},
      {"\x1B[1;5H", 119},
      {"\x1B[5;5~", 132},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decode_all(c.bytes), std::vector<std::string>{key(0, c.scan)}) << c.bytes.substr(1);
  }
}

TEST(KeyDecoder, UnknownSequencesAreNoKeyAndSwallowNothingAfterThem) {
  const struct {
    std::string_view bytes;
    std::vector<std::string> keys;
  } cases[] = {
      {"\x1B[99~q", {"-", key('q', 16)}},
      {"\x1B[200~x", {"-", key('x', 45)}},
      {"\x1BOxq", {"-", key('q', 16)}},
      {"\x1B[1;9\rq", {"-", key(13, 28), key('q', 16)}},
      {"\x1B[[\x01", {"-", key(1, 30)}},
      {"\xE2\x82\xAC"
       "a",
       {"-", key('a', 30)}},
      {"\xC3q", {"-", key('q', 16)}},
      {"\xFFq", {"-", key('q', 16)}},
      {"\x1B\x1B[A", {key(27, 1), key(0, 72)}},
      {"\x1B.q", {key(27, 1), key('.', 52), key('q', 16)}},
      {"\x1B[", {"-"}},
      // Mouse reports of the X10 form: a click at any cell is no key, and none of its bytes is.
      {"\x1B[M !!a", {"-", key('a', 30)}},
      {"\x1B[M#\xFF\xFFq", {"-", key('q', 16)}},
      {"\x1B[M\x1B[A\r", {"-", key(13, 28)}},
      {"\x1B[M !", {"-"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decode_all(c.bytes), c.keys);
  }
}

TEST(KeyDecoder, WaitsForTheRestOfASequenceWhileMoreMayCome) {
  for (const std::string_view prefix :
       {"\x1B", "\x1B[", "\x1B[1", "\x1B[1;5", "\x1BO", "\xE2\x96", "\x1B[M", "\x1B[M !"}) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(prefix.data()),
                                              prefix.size());
    EXPECT_EQ(decode_key(bytes, true).kind, DecodeStep::need_more) << prefix.substr(1);
  }
}

}  // namespace
}  // namespace neurodrill
