#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace neurodrill {

// A screen font as make_font.py packs it: its size in pixels and where its glyphs begin.
struct PackedFont {
  int width = 0;
  int height = 0;
  std::size_t first_byte = 0;
};

// A glyph's rows, the leftmost pixel in the highest of the font's width bits.
using GlyphRows = std::array<std::uint16_t, 32>;

// A font's glyphs, read in code order.
struct GlyphReader {
  std::span<const std::uint8_t> bytes;
  PackedFont font;
  std::size_t bit = 0;
};

GlyphReader read_glyphs(std::span<const std::uint8_t> bytes, const PackedFont& font);
GlyphRows next_glyph(GlyphReader& reader);

// A cell in device pixels; the page keeps cells 1 : 2 and at most this size.
struct CellSize {
  int width = 0;
  int height = 0;
};
inline constexpr CellSize largest_cell{128, 256};

// The font drawn in a cell and the device pixels to each of its pixels, numerator over
// denominator: a whole number, or a fraction where the cell is smaller than every font.
struct CellFont {
  PackedFont font;
  int numerator = 1;
  int denominator = 1;
};

// The font that fills most of the cell's height at a whole number of device pixels to each of
// its pixels, the larger font at a tie; in a cell smaller than every font, the smallest shrunk.
CellFont font_for_cell(std::span<const PackedFont> fonts, CellSize cell);

// The shades' masks follow the 256 glyphs, one for each column of device pixels modulo 4 at
// which a cell starts, so that shaded cells run on into each other.
inline constexpr int shade_phases = 4;
inline constexpr int mask_count = 256 + 3 * shade_phases;
constexpr int shade_mask(int code, int cell_left) {
  return 256 + (code - 176) * shade_phases + cell_left % shade_phases;
}

// A cell's mask, row by row, each byte the share of a device pixel that is ink (255 for all of
// it); true when any is. The glyph of a code below 256 is centred in the cell; lines and blocks
// fill it to its edges, a font pixel thick, so that they join the next cells; the shades have
// masks of their own (see shade_mask).
bool draw_cell_mask(int mask, const GlyphRows& rows, const CellFont& cell_font, CellSize cell,
                    std::span<std::uint8_t> out);

}  // namespace neurodrill
