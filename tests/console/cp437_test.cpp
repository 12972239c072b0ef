/*
 * Checks the conversion between UTF-8 and code page 437 from three sides: literals against their
 * expected codes, the glyph table against itself, and the reader of single characters on whole,
 * cut-off and malformed bytes.
 */
#include "console/cp437.hpp"

#include <gtest/gtest.h>

namespace neurodrill {
namespace {

using namespace cp437_literals;

// Goes through unsigned char so that codes from 128 up, such as 130, do not turn negative before
// the comparison.
unsigned code_at(std::string_view text, std::size_t i) {
  return static_cast<unsigned char>(text[i]);
}

TEST(Cp437Literal, ConvertsEachCharacterToItsCode) {
  struct Case {
    std::string_view converted;
    std::initializer_list<unsigned> codes;
  };
  const Case cases[] = {
      {""_cp437, {}},
      {"Az 09&~"_cp437, {'A', 'z', ' ', '0', '9', '&', '~'}},
      {"Ménière"_cp437, {'M', 130, 'n', 'i', 138, 'r', 'e'}},
      {"─│┌┐└┘"_cp437, {196, 179, 218, 191, 192, 217}},
      {"█"_cp437, {219}},
      {"♪◙•⌂"_cp437, {13, 10, 7, 127}},
  };
  for (const Case& c : cases) {
    // ASSERT, because the loop below reads the converted text at as many places as there are
    // codes.
    ASSERT_EQ(c.converted.size(), c.codes.size());
    std::size_t i = 0;
    for (const unsigned code : c.codes) {
      EXPECT_EQ(code_at(c.converted, i++), code);
    }
  }
}

TEST(Cp437Glyphs, EveryCodeFromOneUpConvertsBackToItself) {
  for (std::size_t code = 1; code < cp437_glyphs.size(); ++code) {
    std::size_t same = 0;
    for (const char32_t glyph : cp437_glyphs) {
      same += glyph == cp437_glyphs[code];
    }
    // A glyph found twice would make its code ambiguous. Only the blank is allowed to stand in the
    // table twice.
    EXPECT_EQ(same, cp437_glyphs[code] == U' ' ? 2u : 1u) << "code " << code;
  }
}

}  // namespace
}  // namespace neurodrill

namespace neurodrill {
namespace {

TEST(Utf8, ReadsOneCharacterOrSaysWhyNot) {
  // The length is reported for failures too: "\xE2x" stops after 1 byte, before the x, while the
  // overlong "\xE0\x80\x80" takes all 3.
  const struct {
    std::string_view bytes;
    Utf8Read::Status status;
    char32_t code_point;
    std::size_t length;
  } cases[] = {
      {"a", Utf8Read::character, U'a', 1},
      {"\xC3\xA9x", Utf8Read::character, U'é', 2},
      {"\xE2\x94\x80", Utf8Read::character, U'─', 3},
      {"\xF0\x9F\x98\x80", Utf8Read::character, 0x1F600, 4},
      {"\xE2\x94", Utf8Read::incomplete, 0, 2},
      {"", Utf8Read::incomplete, 0, 0},
      {"\x80", Utf8Read::malformed, 0, 1},
      {"\xC0\x81", Utf8Read::malformed, 0, 1},
      {"\xE2x", Utf8Read::malformed, 0, 1},
      {"\xE0\x80\x80", Utf8Read::malformed, 0, 3},
  };
  for (const auto& c : cases) {
    const Utf8Read read = read_utf8(c.bytes);
    EXPECT_EQ(read.status, c.status) << testing::PrintToString(c.bytes);
    EXPECT_EQ(read.length, c.length) << testing::PrintToString(c.bytes);
    // For the other statuses the 0 in the table is a filler and is not compared.
    if (c.status == Utf8Read::character) {
      EXPECT_EQ(read.code_point, c.code_point);
    }
  }
  EXPECT_EQ(cp437_code_of(U'é'), 130);
  EXPECT_EQ(cp437_code_of(U'€'), 0);
}

}  // namespace
}  // namespace neurodrill
