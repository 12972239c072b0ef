#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "web/cell_masks.hpp"
#include "web/font.hpp"

namespace neurodrill {
namespace {

constexpr std::string_view letters_and_digits =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Each embedded font's 256 glyphs, as the page reads them.
std::vector<std::array<GlyphRows, 256>> embedded_glyphs() {
  std::vector<std::array<GlyphRows, 256>> found;
  for (const PackedFont& font : screen_fonts) {
    GlyphReader reader = read_glyphs(screen_font_bytes, font);
    found.emplace_back();
    for (GlyphRows& rows : found.back()) {
      rows = next_glyph(reader);
    }
  }
  return found;
}

using Pixels = std::vector<std::uint8_t>;

// The letters and digits as a cell of this size shows them.
std::vector<Pixels> drawn(CellSize cell, const std::vector<std::array<GlyphRows, 256>>& glyphs) {
  const CellFont cell_font = font_for_cell(screen_fonts, cell);
  const auto which =
      std::find_if(screen_fonts.begin(), screen_fonts.end(),
                   [&](const PackedFont& f) { return f.first_byte == cell_font.font.first_byte; });
  const auto& rows = glyphs[static_cast<std::size_t>(which - screen_fonts.begin())];
  std::vector<Pixels> masks;
  for (const char c : letters_and_digits) {
    Pixels out(static_cast<std::size_t>(cell.width * cell.height));
    draw_cell_mask(static_cast<unsigned char>(c), rows[static_cast<unsigned char>(c)], cell_font,
                   cell, out);
    masks.push_back(out);
  }
  return masks;
}

// The letters and digits, two by two, that differ in fewer than two font pixels of the
// drawing; pixels differ where their ink differs by an eighth or more.
std::string alike(const std::vector<Pixels>& masks, int device_pixels_to_a_font_pixel) {
  std::string found;
  for (std::size_t a = 0; a < masks.size(); ++a) {
    for (std::size_t b = a + 1; b < masks.size(); ++b) {
      int differing = 0;
      for (std::size_t i = 0; i < masks[a].size(); ++i) {
        differing += std::abs(masks[a][i] - masks[b][i]) >= 32 ? 1 : 0;
      }
      if (differing < 2 * device_pixels_to_a_font_pixel) {
        found += {' ', letters_and_digits[a], letters_and_digits[b]};
      }
    }
  }
  return found;
}

TEST(ScreenFontsTest, EveryTwoLettersOrDigitsOfEachFontDifferInTwoPixels) {
  const auto glyphs = embedded_glyphs();
  ASSERT_FALSE(glyphs.empty());
  for (std::size_t f = 0; f < glyphs.size(); ++f) {
    const PackedFont& font = screen_fonts[f];
    std::vector<Pixels> masks;
    for (const char c : letters_and_digits) {
      Pixels pixels;
      for (int y = 0; y < font.height; ++y) {
        for (int x = 0; x < font.width; ++x) {
          pixels.push_back(
              ((glyphs[f][static_cast<unsigned char>(c)][y] >> (font.width - 1 - x)) & 1u) * 255);
        }
      }
      EXPECT_NE(std::count(pixels.begin(), pixels.end(), 255), 0) << c;
      masks.push_back(pixels);
    }
    EXPECT_EQ(alike(masks, 1), "") << font.width << "x" << font.height;
  }
}

// From cells 5 pixels wide the glyphs are drawn at whole device pixels to each font pixel; at 4
// the smallest font is shrunk, and its letters still differ in two device pixels. (Narrower
// cells cannot keep 62 glyphs apart.)
TEST(ScreenFontsTest, EveryTwoLettersOrDigitsDifferAsDrawnAtEveryCellSize) {
  const auto glyphs = embedded_glyphs();
  for (int width = 4; width <= largest_cell.width; ++width) {
    const CellSize cell{width, 2 * width};
    const CellFont cell_font = font_for_cell(screen_fonts, cell);
    if (width >= 5) {
      ASSERT_EQ(cell_font.denominator, 1) << width;
    }
    // Drawn whole, a font pixel is a square of device pixels; past these widths only larger
    // squares of the same fonts.
    if (width <= 40) {
      const int square =
          cell_font.numerator * cell_font.numerator / cell_font.denominator / cell_font.denominator;
      EXPECT_EQ(alike(drawn(cell, glyphs), std::max(1, square)), "")
          << "cells " << width << " wide";
    }
  }
}

}  // namespace
}  // namespace neurodrill
