#include "web/cell_masks.hpp"

#include <algorithm>
#include <bit>

namespace neurodrill {
namespace {

constexpr int first_shade = 176;
constexpr int first_line = 179;
constexpr int first_block = 219;
constexpr int last_block = 223;

// The arms of the line glyphs 179 to 218, two bits each from the highest: up, down, left and
// right, 0 none, 1 single and 2 double.
constexpr std::array<std::uint8_t, first_block - first_line> line_arms = {
    0x50, 0x54, 0x58, 0xA4, 0x24, 0x18, 0xA8, 0xA0, 0x28, 0x88, 0x84, 0x48, 0x14, 0x41,
    0x45, 0x15, 0x51, 0x05, 0x55, 0x52, 0xA1, 0x82, 0x22, 0x8A, 0x2A, 0xA2, 0x0A, 0xAA,
    0x4A, 0x85, 0x1A, 0x25, 0x81, 0x42, 0x12, 0x21, 0xA5, 0x5A, 0x44, 0x11,
};

// Where the lines lie across and along the cell: its edges, and about its centre the sides of
// a single line and of the two of a double line.
using Places = std::array<int, 6>;
Places places(int size, int stroke) {
  const int centre = (size - stroke) / 2;
  return {0, centre - stroke, centre, centre + stroke, centre + 2 * stroke, size};
}

struct Mask {
  std::span<std::uint8_t> out;
  CellSize cell;
  bool inked = false;
};

void put(Mask& mask, int x, int y, int ink) {
  mask.out[y * mask.cell.width + x] = static_cast<std::uint8_t>(ink);
  mask.inked = mask.inked || ink != 0;
}

void fill(Mask& mask, int x0, int x1, int y0, int y1) {
  for (int y = std::max(0, y0); y < std::min(mask.cell.height, y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(mask.cell.width, x1); ++x) {
      put(mask, x, y, 255);
    }
  }
}

// An arm's lines from the centre to an edge, between places across the arm and from the edge to
// a place along it. A single line crosses a single one, stops at the near one of a double line
// across, and at its far one where that ends here; a double line's two meet a single line
// across, or those of a double line.
void draw_arm(Mask& mask, int arms, int arm, int stroke) {
  const auto style = [&](int which) { return (arms >> (6 - 2 * which)) & 3; };
  const bool vertical = arm < 2;
  const int low = style(vertical ? 2 : 0);
  const int high = style(vertical ? 3 : 1);
  const int opposite = style(arm ^ 1);
  const Places across = places(vertical ? mask.cell.width : mask.cell.height, stroke);
  const Places along = places(vertical ? mask.cell.height : mask.cell.width, stroke);
  const auto line = [&](int from, int to, int end) {
    const int near = arm % 2 == 0 ? 0 : along[5 - end];
    const int far = arm % 2 == 0 ? along[end] : along[5];
    if (vertical) {
      fill(mask, across[from], across[to], near, far);
    } else {
      fill(mask, near, far, across[from], across[to]);
    }
  };
  const auto meets = [&](int side) { return low == 1 || high == 1 ? 3 : side == 2 ? 2 : 4; };
  if (style(arm) == 1) {
    line(2, 3, opposite == 1 ? 3 : low == 2 && high == 2 ? 2 : low == 2 || high == 2 ? 4 : 3);
  } else if (style(arm) == 2) {
    line(1, 2, meets(low));
    line(3, 4, meets(high));
  }
}

// Whole blocks and halves, in halves of the cell: left, right, top and bottom.
constexpr std::array<std::array<int, 4>, last_block - first_block + 1> blocks = {{
    {0, 2, 0, 2},
    {0, 2, 1, 2},
    {0, 1, 0, 2},
    {1, 2, 0, 2},
    {0, 2, 0, 1},
}};

// A quarter, a half or three quarters of the device pixels, in a pattern laid from the screen's
// corner; a cell starts on an even row.
void draw_shade(Mask& mask, int level, int phase) {
  for (int y = 0; y < mask.cell.height; ++y) {
    for (int x = 0; x < mask.cell.width; ++x) {
      const int dot = (phase + x + (level == 1 ? y : 2 * y)) % (level == 1 ? 2 : 4);
      put(mask, x, y, (level == 2 ? dot != 2 : dot == 0) ? 255 : 0);
    }
  }
}

// How much of a device pixel's side, from device to device + 1, a font pixel's side covers
// from start to start + numerator, all in denominators of a device pixel.
int overlap(int device, int start, const CellFont& cell_font) {
  return std::min((device + 1) * cell_font.denominator, start + cell_font.numerator) -
         std::max(device * cell_font.denominator, start);
}

// The glyph centred in the cell, each device pixel inked by the share of it that the glyph's
// pixels cover, in denominators squared until the end.
void draw_glyph(Mask& mask, const GlyphRows& rows, const CellFont& cell_font) {
  const PackedFont& font = cell_font.font;
  const int numerator = cell_font.numerator;
  const int denominator = cell_font.denominator;
  const int left = (mask.cell.width * denominator - font.width * numerator) / 2;
  const int top = (mask.cell.height * denominator - font.height * numerator) / 2;
  for (int row = 0; row < font.height; ++row) {
    for (int column = 0; column < font.width; ++column) {
      if (((rows[row] >> (font.width - 1 - column)) & 1u) != 0) {
        const int x0 = left / denominator * denominator + column * numerator;
        const int y0 = top / denominator * denominator + row * numerator;
        for (int y = y0 / denominator; y * denominator < y0 + numerator; ++y) {
          for (int x = x0 / denominator; x * denominator < x0 + numerator; ++x) {
            mask.out[y * mask.cell.width + x] +=
                static_cast<std::uint8_t>(overlap(x, x0, cell_font) * overlap(y, y0, cell_font));
          }
        }
      }
    }
  }
  const int whole = denominator * denominator;
  for (int y = 0; y < mask.cell.height; ++y) {
    for (int x = 0; x < mask.cell.width; ++x) {
      put(mask, x, y, (mask.out[y * mask.cell.width + x] * 255 + whole / 2) / whole);
    }
  }
}

unsigned take(GlyphReader& reader, int count) {
  unsigned value = 0;
  for (; count > 0; --count, ++reader.bit) {
    value = (value << 1) | ((reader.bytes[reader.bit / 8] >> (7 - reader.bit % 8)) & 1u);
  }
  return value;
}

}  // namespace

GlyphReader read_glyphs(std::span<const std::uint8_t> bytes, const PackedFont& font) {
  return {bytes, font, font.first_byte * 8};
}

GlyphRows next_glyph(GlyphReader& reader) {
  const int field = std::bit_width(static_cast<unsigned>(reader.font.height));
  GlyphRows rows{};
  const auto top = static_cast<int>(take(reader, field));
  const int end = std::min(top + static_cast<int>(take(reader, field)), 32);
  for (int y = top; y < end; ++y) {
    if (take(reader, 1) == 0) {
      rows[y] = static_cast<std::uint16_t>(take(reader, reader.font.width));
    } else if (y > top) {
      rows[y] = rows[y - 1];
    }
  }
  return rows;
}

CellFont font_for_cell(std::span<const PackedFont> fonts, CellSize cell) {
  const PackedFont& smallest = fonts.front();
  CellFont best = cell.width * smallest.height <= cell.height * smallest.width
                      ? CellFont{smallest, cell.width, smallest.width}
                      : CellFont{smallest, cell.height, smallest.height};
  int best_height = 0;
  for (const PackedFont& font : fonts) {
    const int scale = std::min(cell.width / font.width, cell.height / font.height);
    if (scale >= 1 && scale * font.height >= best_height) {
      best = {font, scale, 1};
      best_height = scale * font.height;
    }
  }
  return best;
}

bool draw_cell_mask(int mask, const GlyphRows& rows, const CellFont& cell_font, CellSize cell,
                    std::span<std::uint8_t> out) {
  Mask drawn{out, cell};
  std::fill_n(out.begin(), cell.width * cell.height, 0);
  if (mask >= 256) {
    draw_shade(drawn, (mask - 256) / shade_phases, (mask - 256) % shade_phases);
  } else if (mask >= first_line && mask < first_block) {
    const int stroke = std::max(1, cell_font.numerator / cell_font.denominator);
    for (int arm = 0; arm < 4; ++arm) {
      draw_arm(drawn, line_arms[mask - first_line], arm, stroke);
    }
  } else if (mask >= first_block && mask <= last_block) {
    const std::array<int, 4>& block = blocks[mask - first_block];
    fill(drawn, cell.width * block[0] / 2, cell.width * block[1] / 2, cell.height * block[2] / 2,
         cell.height * block[3] / 2);
  } else if (mask < first_shade || mask > last_block) {
    draw_glyph(drawn, rows, cell_font);
  }
  return drawn.inked;
}

}  // namespace neurodrill
