#include "console/cp437.hpp"

#include <gtest/gtest.h>

namespace neurodrill {
namespace {

using namespace cp437_literals;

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
    EXPECT_EQ(same, cp437_glyphs[code] == U' ' ? 2u : 1u) << "code " << code;
  }
}

}  // namespace
}  // namespace neurodrill
