// The glyphs' masks for the page, at the size of its cells.
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "web/cell_masks.hpp"
#include "web/font.hpp"

EM_JS(void, page_cell_mask, (int mask, const std::uint8_t* pixels, int inked),
      { Module.cellMask(mask, pixels, inked); });

// Hands the page each mask in turn (see draw_cell_mask); it needs no running program, so that
// the page can lay out its last screen anew after the end.
extern "C" void web_draw_masks(int width, int height) {
  using namespace neurodrill;
  const CellSize cell{std::clamp(width, 1, largest_cell.width),
                      std::clamp(height, 1, largest_cell.height)};
  std::array<std::uint8_t, largest_cell.width * largest_cell.height> pixels;
  const CellFont cell_font = font_for_cell(screen_fonts, cell);
  GlyphReader reader = read_glyphs(screen_font_bytes, cell_font.font);
  for (int mask = 0; mask < mask_count; ++mask) {
    const GlyphRows rows = mask < 256 ? next_glyph(reader) : GlyphRows{};
    const bool inked = draw_cell_mask(mask, rows, cell_font, cell, pixels);
    page_cell_mask(mask, pixels.data(), inked ? 1 : 0);
  }
}
