#include "terminal/key_decoder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/pc_keys.hpp"

namespace neurodrill {
namespace {

using namespace std::literals;

std::span<const std::uint8_t> bytes_of(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string shown(const DecodeStep& step) {
  return step.kind == DecodeStep::key
             ? std::to_string(step.code.character) + "/" + std::to_string(step.code.scan)
             : "-";
}

// All keys of the bytes, as "character/scan" texts, with "-" for bytes that are no key; the
// input is taken as ended, so unfinished sequences are settled.
std::vector<std::string> decode_all(std::string_view text, KeyDecoder& decoder) {
  std::vector<std::string> keys;
  std::span<const std::uint8_t> bytes = bytes_of(text);
  while (!bytes.empty()) {
    const DecodeStep step = decode_key(decoder, bytes, false);
    EXPECT_NE(step.kind, DecodeStep::need_more);
    EXPECT_GE(step.consumed, 1u);
    keys.push_back(shown(step));
    bytes = bytes.subspan(step.consumed);
  }
  return keys;
}

std::vector<std::string> decode_all(std::string_view text) {
  KeyDecoder decoder;
  return decode_all(text, decoder);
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
      {"\x1B\xC3\xA9q", {key(27, 1), key(130, 0), key('q', 16)}},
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
    KeyDecoder decoder;
    EXPECT_EQ(decode_key(decoder, bytes_of(prefix), true).kind, DecodeStep::need_more)
        << prefix.substr(1);
  }
}

// xterm's modifier parameter is read whatever the key, then the PC's code for the key with
// those modifiers is looked up; Meta, which the PC lacks, gives no key.
TEST(KeyDecoder, ModifiedKeysGiveThePcCodesOfTheirModifiers) {
  const struct {
    std::string_view bytes;
    std::string key;
  } cases[] = {
      {"\x1B[6;2~", key(0, 81)},   {"\x1B[1;2A", key(0, 72)},
      {"\x1B[1;5A", key(0, 141)},  {"\x1B[1;3B", key(0, 160)},
      {"\x1B[3;5~", key(0, 147)},  {"\x1B[2;3~", key(0, 162)},
      {"\x1B[23;2~", key(0, 135)}, {"\x1B[24;7~", key(0, 140)},
      {"\x1B[1;6C", key(0, 116)},  {"\x1BO2P", key(0, 84)},
      {"\x1BO5D", key(0, 115)},    {"\x1BO1;3S", key(0, 107)},
      {"\x1B[25~", key(0, 86)},    {"\x1B[34~", key(0, 93)},
      {"\x1B[;5H", key(0, 119)},   {"\x1B[1;9A", "-"},
      {"\x1B[1;17A", "-"},         {"\x1B[5;1A", "-"},
      {"\x1B[2;5;1~", "-"},        {"\x1B[?1;2A", "-"},
      {"\x1B[1;2X", "-"},          {"\x1BO5~", "-"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decode_all(c.bytes), std::vector<std::string>{c.key}) << c.bytes.substr(1);
  }
}

// A control character is Ctrl with the key whose Ctrl gives it on the PC; Escape before a
// character or a key with a control character of its own is Alt with it.
TEST(KeyDecoder, ControlCharactersAndAltKeysAreThoseOfThePc) {
  const struct {
    std::string_view bytes;
    std::string key;
  } cases[] = {
      {"\0"sv, key(0, 3)},     {"\x11", key(17, 16)},   {"\x1A", key(26, 44)},
      {"\x1C", key(0x1C, 43)}, {"\x1D", key(0x1D, 27)}, {"\x1E", key(0x1E, 7)},
      {"\x1F", key(0x1F, 12)}, {"\n", key(10, 36)},     {"\x1B.", key(0, 52)},
      {"\x1B!", key(0, 120)},  {"\x1B ", key(' ', 57)}, {"\x1B=", key(0, 131)},
      {"\x1B\r", key(0, 28)},  {"\x1B\t", key(0, 165)}, {"\x1B\x7F", key(0, 14)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decode_all(c.bytes), std::vector<std::string>{c.key}) << c.bytes;
  }
  EXPECT_EQ(decode_all("\x1B.q"), (std::vector<std::string>{key(0, 52), key('q', 16)}));
  EXPECT_EQ(decode_all("\x1B\x01"), (std::vector<std::string>{key(27, 1), key(1, 30)}));
}

// Each piece comes after the escape delay has settled the one before: the late bytes of a
// sequence begun are no key up to its final byte, and a key typed after Escape is that key.
TEST(KeyDecoder, TheLateRestOfASequenceIsNoKey) {
  const std::string escape = key(27, 1);
  const std::string q = key('q', 16);
  const struct {
    std::vector<std::string_view> pieces;
    std::vector<std::string> keys;
  } cases[] = {
      {{"\x1B", "[", "A", "q"}, {escape, "-", "-", q}},
      {{"\x1B", "[A", "q"}, {escape, "-", "-", q}},
      {{"\x1B[", "A", "q"}, {"-", "-", q}},
      {{"\x1B[", "Aq"}, {"-", "-", q}},
      {{"\x1B[1;", "5", "A", "q"}, {"-", "-", "-", q}},
      {{"\x1B[1", "1~q"}, {"-", "-", "-", q}},
      {{"\x1B[", "[A", "q"}, {"-", "-", "-", q}},
      {{"\x1B[[", "A", "q"}, {"-", "-", q}},
      {{"\x1BO", "A", "q"}, {key(0, 24), "-", q}},
      {{"\x1BO", "2", "P", "q"}, {key(0, 24), "-", "-", q}},
      {{"\x1B", "OA", "q"}, {escape, "-", "-", q}},
      {{"\x1B", "a"}, {escape, key('a', 30)}},
      {{"\x1B", "O", "q"}, {escape, key('O', 24), q}},
      {{"\x1B", "Oq"}, {escape, "-", "-"}},
      {{"\x1B", "\x1B", "a"}, {escape, escape, key('a', 30)}},
      {{"\x1B[", "\r", "q"}, {"-", key(13, 28), q}},
      {{"\x1B[", "\x1B[B"}, {"-", key(0, 80)}},
      {{"\x1B[", "\xC3\xA9"}, {"-", key(130, 0)}},
  };
  for (const auto& c : cases) {
    KeyDecoder decoder;
    std::vector<std::string> keys;
    std::string trace;
    for (const std::string_view piece : c.pieces) {
      const std::vector<std::string> more = decode_all(piece, decoder);
      keys.insert(keys.end(), more.begin(), more.end());
      trace += std::string(piece) + " | ";
    }
    EXPECT_EQ(keys, c.keys) << trace;
  }
}

// O is a subject's letter: after a settled Escape it waits for a final byte close behind.
TEST(KeyDecoder, OAfterASettledEscapeWaitsForTheRestWhileMoreMayCome) {
  KeyDecoder decoder;
  ASSERT_EQ(shown(decode_key(decoder, bytes_of("\x1B"), false)), key(27, 1));
  EXPECT_EQ(decode_key(decoder, bytes_of("O"), true).kind, DecodeStep::need_more);
  EXPECT_EQ(shown(decode_key(decoder, bytes_of("O"), false)), key('O', 24));
}

// However long a sequence that has not ended, the decoder never waits on more bytes of it than
// a key's sequence takes: it is no key, and so are its bytes that come after, to its end.
TEST(KeyDecoder, ALongSequenceIsNoKeyWithoutWaitingForItsEnd) {
  for (const std::size_t length : {longest_sequence - 3, longest_sequence, std::size_t{300}}) {
    SCOPED_TRACE(length);
    const std::string bytes = "\x1B[" + std::string(length, '1') + "Aq";
    KeyDecoder decoder;
    std::string waiting;
    std::vector<std::string> keys;
    // The bytes come one at a time, each within the escape delay of the one before.
    for (const char byte : bytes) {
      waiting += byte;
      DecodeStep step;
      while (!waiting.empty() &&
             (step = decode_key(decoder, bytes_of(waiting), true)).kind != DecodeStep::need_more) {
        keys.push_back(shown(step));
        waiting.erase(0, step.consumed);
      }
      ASSERT_LT(waiting.size(), longest_sequence);
    }
    EXPECT_EQ(waiting, "");
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.back(), key('q', 16));
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "-"), static_cast<long>(keys.size() - 1));
  }
}

}  // namespace
}  // namespace neurodrill
