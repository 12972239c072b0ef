/*
 * Draws cells with draw_cell_mask and checks their pixels, then checks how a font is chosen for a
 * cell and how packed glyphs are read. Pixels come from mask_of, one byte each in row order, and
 * are compared with patterns worked out here from the geometry or written out by hand. Lines and
 * shades count any nonzero byte as ink, blocks and glyphs at whole scales must be exactly 0 or
 * 255, and a shrunk glyph is judged by the sum of its partial coverage. The tests share only
 * constant tables and helpers, so they can run in any order.
 */
#include "web/cell_masks.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace neurodrill {
namespace {

// The widths of cell the page draws (its cells are 1 : 2), and the strokes at each: one device
// pixel, or a whole multiple of the font's pixels that fits a 5 x 8 font.
struct Drawn {
  CellSize cell;
  CellFont font;
};
// Each width gets the half-scale font and then every whole scale that fits across. Width 12 gives
// 1/2, 1/1 and 2/1, while widths below 5 give 1/2 alone.
std::vector<Drawn> sizes() {
  std::vector<Drawn> found;
  for (int width = 1; width <= 48; ++width) {
    found.push_back({{width, 2 * width}, {{5, 8, 0}, 1, 2}});
    for (int scale = 1; 5 * scale <= width; ++scale) {
      found.push_back({{width, 2 * width}, {{5, 8, 0}, scale, 1}});
    }
  }
  return found;
}

using Pixels = std::vector<std::uint8_t>;
Pixels mask_of(int mask, const Drawn& drawn, const GlyphRows& rows = {}) {
  // The buffer starts at 7, neither blank nor full, so a pixel that draw_cell_mask fails to write
  // shows up as false ink or as a value other than 0 and 255.
  Pixels out(static_cast<std::size_t>(drawn.cell.width * drawn.cell.height), 7);
  draw_cell_mask(mask, rows, drawn.font, drawn.cell, out);
  return out;
}

// The ink along one edge of a mask: 0 top, 1 bottom, 2 left, 3 right.
std::string edge(const Pixels& pixels, CellSize cell, int side) {
  std::string ink;
  // The top and bottom edges run across the width and the sides run down the height. Position i
  // therefore means the same column or row on opposite edges, and their texts can be compared
  // directly.
  const int length = side < 2 ? cell.width : cell.height;
  for (int i = 0; i < length; ++i) {
    const int x = side < 2 ? i : (side == 2 ? 0 : cell.width - 1);
    const int y = side >= 2 ? i : (side == 0 ? 0 : cell.height - 1);
    ink += pixels[y * cell.width + x] != 0 ? '#' : '.';
  }
  return ink;
}

// The arms of the line glyphs from their Unicode names: up, down, left, right.
const std::map<int, std::array<int, 4>> line_glyphs = {
    {179, {1, 1, 0, 0}}, {180, {1, 1, 1, 0}}, {181, {1, 1, 2, 0}}, {182, {2, 2, 1, 0}},
    {183, {0, 2, 1, 0}}, {184, {0, 1, 2, 0}}, {185, {2, 2, 2, 0}}, {186, {2, 2, 0, 0}},
    {187, {0, 2, 2, 0}}, {188, {2, 0, 2, 0}}, {189, {2, 0, 1, 0}}, {190, {1, 0, 2, 0}},
    {191, {0, 1, 1, 0}}, {192, {1, 0, 0, 1}}, {193, {1, 0, 1, 1}}, {194, {0, 1, 1, 1}},
    {195, {1, 1, 0, 1}}, {196, {0, 0, 1, 1}}, {197, {1, 1, 1, 1}}, {198, {1, 1, 0, 2}},
    {199, {2, 2, 0, 1}}, {200, {2, 0, 0, 2}}, {201, {0, 2, 0, 2}}, {202, {2, 0, 2, 2}},
    {203, {0, 2, 2, 2}}, {204, {2, 2, 0, 2}}, {205, {0, 0, 2, 2}}, {206, {2, 2, 2, 2}},
    {207, {1, 0, 2, 2}}, {208, {2, 0, 1, 1}}, {209, {0, 1, 2, 2}}, {210, {0, 2, 1, 1}},
    {211, {2, 0, 0, 1}}, {212, {1, 0, 0, 2}}, {213, {0, 1, 0, 2}}, {214, {0, 2, 0, 1}},
    {215, {2, 2, 1, 1}}, {216, {1, 1, 2, 2}}, {217, {1, 0, 1, 0}}, {218, {0, 1, 0, 1}},
};

// Pieces of ink that touch side by side or end to end.
int pieces(const Pixels& pixels, CellSize cell) {
  // Counts by flood fill: each inked pixel not yet seen starts a new piece, and everything
  // reachable from it is marked. Pixels that touch only at a corner are separate pieces, so a line
  // broken by a diagonal step counts as two.
  std::vector<int> seen(pixels.size(), 0);
  int count = 0;
  for (std::size_t start = 0; start < pixels.size(); ++start) {
    if (pixels[start] == 0 || seen[start] != 0) {
      continue;
    }
    ++count;
    std::vector<std::size_t> todo{start};
    // Pixels are marked when they are put on the list and not when they are taken off, so none is
    // listed twice.
    seen[start] = 1;
    while (!todo.empty()) {
      const std::size_t at = todo.back();
      todo.pop_back();
      const int x = static_cast<int>(at) % cell.width;
      const int y = static_cast<int>(at) / cell.width;
      for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int nx = x + dx;
        const int ny = y + dy;
        const auto next = static_cast<std::size_t>(ny * cell.width + nx);
        // For a neighbour outside the cell, next is meaningless: it may have wrapped round or
        // point into another row. The bounds must be tested before it is used as an index.
        if (nx >= 0 && ny >= 0 && nx < cell.width && ny < cell.height && pixels[next] != 0 &&
            seen[next] == 0) {
          seen[next] = 1;
          todo.push_back(next);
        }
      }
    }
  }
  return count;
}

// Below 3 device pixels a line fills most of its cell, and below 5 a double one reaches its
// sides; from there on, lines join every neighbour's and keep off the edges they do not cross.
TEST(CellMasksTest, LinesMeetEveryNeighbourAtTheSamePixelsOnEachEdge) {
  for (const Drawn& drawn : sizes()) {
    if (drawn.cell.width < 3) {
      continue;
    }
    // At widths 3 and 4 only the patterns for no line and a single line are checked, and glyphs
    // with a double arm are left out below.
    const int styles = drawn.cell.width >= 5 ? 3 : 2;
    // Each edge shows one pattern for no line, one for a single line and one for a double.
    std::map<int, std::set<std::string>> seen;  // by side * 3 + style
    for (const auto& [code, arms] : line_glyphs) {
      const Pixels pixels = mask_of(code, drawn);
      const bool single = arms[0] < 2 && arms[1] < 2 && arms[2] < 2 && arms[3] < 2;
      for (int side = 0; side < 4; ++side) {
        if (single || styles == 3) {
          // Every glyph adds the pattern it shows on this side under its arm's style, so a double
          // arm on the right goes to 3 * 3 + 2 = 11. A set that ends with one member means that
          // all those glyphs agree.
          seen[side * 3 + arms[side]].insert(edge(pixels, drawn.cell, side));
        }
      }
      // Only glyphs without a double arm must be in one piece, since the two strokes of a double
      // line are rightly apart.
      if (single) {
        EXPECT_EQ(pieces(pixels, drawn.cell), 1) << code << " in " << drawn.cell.width;
      }
    }
    const std::string where = " at width " + std::to_string(drawn.cell.width) + ", scale " +
                              std::to_string(drawn.font.numerator) + "/" +
                              std::to_string(drawn.font.denominator);
    for (int side = 0; side < 4; ++side) {
      for (int style = 0; style < styles; ++style) {
        // This has to stop the test, because pattern() below reads the first member of each set
        // and an empty set has none.
        ASSERT_EQ(seen[side * 3 + style].size(), 1u) << side << " " << style << where;
      }
    }
    const auto pattern = [&](int side, int style) { return *seen[side * 3 + style].begin(); };
    for (int side = 0; side < 4; ++side) {
      EXPECT_EQ(pattern(side, 0).find('#'), std::string::npos) << where;
      for (int style = 1; style < styles; ++style) {
        EXPECT_NE(pattern(side, style), pattern(side, style - 1)) << where;
      }
    }
    // A glyph's bottom meets the top of the one below it, its right the left of the next.
    for (int style = 1; style < styles; ++style) {
      EXPECT_EQ(pattern(0, style), pattern(1, style)) << where;
      EXPECT_EQ(pattern(2, style), pattern(3, style)) << where;
    }
  }
}

TEST(CellMasksTest, ASingleLineIsAStrokeThickThroughTheMiddle) {
  // At scale 2 a stroke is 2 pixels thick. A single line leaves 13 of the 28 rows on each side,
  // and a double one is two strokes with a gap of 2, which leaves 11.
  const Drawn drawn{{14, 28}, {{7, 14, 0}, 2, 1}};
  EXPECT_EQ(edge(mask_of(196, drawn), drawn.cell, 2), ".............##.............");
  EXPECT_EQ(edge(mask_of(179, drawn), drawn.cell, 0), "......##......");
  EXPECT_EQ(edge(mask_of(205, drawn), drawn.cell, 2), "...........##..##...........");
  EXPECT_EQ(edge(mask_of(186, drawn), drawn.cell, 1), "....##..##....");
}

// Double lines run as two, a gap between them, and turn and meet as pairs of lines do.
TEST(CellMasksTest, DoubleLinesTurnMeetAndCrossAsPairs) {
  const Drawn drawn{{7, 14}, {{7, 14, 0}, 1, 1}};
  const std::array<int, 5> codes = {201, 206, 209, 199, 216};  // the corner, cross and tees
  // Each text is one pixel row through all five glyphs. In the corner the outer line turns at row
  // 5, column 2 and the inner at row 7, column 4. The cross leaves its middle open. A single arm
  // starts at the nearer line of a double one, as in the fourth glyph at row 6, but a single line
  // that runs right through, as in the last, also crosses the gap.
  const std::array<std::string, 14> expected = {
      "....... ..#.#.. ....... ..#.#.. ...#...", "....... ..#.#.. ....... ..#.#.. ...#...",
      "....... ..#.#.. ....... ..#.#.. ...#...", "....... ..#.#.. ....... ..#.#.. ...#...",
      "....... ..#.#.. ....... ..#.#.. ...#...", "..##### ###.### ####### ..#.#.. #######",
      "..#.... ....... ....... ..#.### ...#...", "..#.### ###.### ####### ..#.#.. #######",
      "..#.#.. ..#.#.. ...#... ..#.#.. ...#...", "..#.#.. ..#.#.. ...#... ..#.#.. ...#...",
      "..#.#.. ..#.#.. ...#... ..#.#.. ...#...", "..#.#.. ..#.#.. ...#... ..#.#.. ...#...",
      "..#.#.. ..#.#.. ...#... ..#.#.. ...#...", "..#.#.. ..#.#.. ...#... ..#.#.. ...#...",
  };
  for (int y = 0; y < 14; ++y) {
    std::string row;
    for (const int code : codes) {
      const Pixels pixels = mask_of(code, drawn);
      row += row.empty() ? "" : " ";
      for (int x = 0; x < 7; ++x) {
        row += pixels[y * 7 + x] != 0 ? '#' : '.';
      }
    }
    EXPECT_EQ(row, expected[y]) << "row " << y;
  }
}

TEST(CellMasksTest, BlocksFillTheCellOrHalvesThatMeet) {
  for (const Drawn& drawn : sizes()) {
    const Pixels full = mask_of(219, drawn);
    const Pixels lower = mask_of(220, drawn);
    const Pixels left = mask_of(221, drawn);
    const Pixels right = mask_of(222, drawn);
    const Pixels upper = mask_of(223, drawn);
    for (int y = 0; y < drawn.cell.height; ++y) {
      for (int x = 0; x < drawn.cell.width; ++x) {
        const std::size_t at = static_cast<std::size_t>(y * drawn.cell.width + x);
        ASSERT_EQ(full[at], 255);
        ASSERT_EQ(upper[at], y < drawn.cell.height / 2 ? 255 : 0) << x << "," << y;
        // Each half must be the exact complement of the other, with no gap or overlap. At odd
        // widths the right half takes the extra column: width 5 splits into 2 and 3, and at width
        // 1 the left half is empty.
        ASSERT_EQ(lower[at], 255 - upper[at]);
        ASSERT_EQ(right[at], 255 - left[at]);
        ASSERT_EQ(left[at], x < drawn.cell.width / 2 ? 255 : 0);
      }
    }
  }
}

TEST(CellMasksTest, ShadedCellsRunOnIntoEachOther) {
  for (int width = 1; width <= 13; ++width) {
    const Drawn drawn{{width, 2 * width}, {{5, 8, 0}, 1, 1}};
    for (int level = 0; level < 3; ++level) {
      const int code = 176 + level;
      // Four cells side by side and two rows of them, read as one picture.
      int inked = 0;
      for (int column = 0; column < 4; ++column) {
        // The pattern repeats every four pixels, but cells need not be a multiple of four wide.
        // The mask therefore depends on the column where the cell starts: at width 5 the second
        // cell begins one pixel into the pattern.
        const Pixels pixels = mask_of(shade_mask(code, column * width), drawn);
        for (int y = 0; y < 2 * drawn.cell.height; ++y) {
          for (int x = 0; x < width; ++x) {
            const int across = column * width + x;
            // The second row of cells reuses the same masks. This works because the pattern
            // repeats every two rows and the cell height is even.
            const bool ink = pixels[(y % drawn.cell.height) * width + x] != 0;
            // The light shade inks column 0 of every four on even rows and column 2 on odd ones.
            // The medium one is a checkerboard. The dark one inks all but column 2 on even rows
            // and column 0 on odd ones.
            const bool expected = level == 0   ? across % 4 == 2 * (y % 2)
                                  : level == 1 ? (across + y) % 2 == 0
                                               : across % 4 != (2 + 2 * (y % 2)) % 4;
            ASSERT_EQ(ink, expected) << code << " width " << width << " at " << across << "," << y;
            inked += ink ? 1 : 0;
          }
        }
      }
      // The picture holds 8 * width * height pixels, and the shades ink one, two and three
      // quarters of it. At width 5 that is 100, 200 and 300 of 400.
      EXPECT_NEAR(inked, (level + 1) * 8 * width * drawn.cell.height / 4, 2 * drawn.cell.height);
    }
    EXPECT_EQ(mask_of(176, drawn), Pixels(drawn.cell.width * drawn.cell.height, 0));
  }
}

// A 5 x 8 glyph whose rows and columns all differ, so that a dropped one shows.
constexpr GlyphRows test_glyph = {0b10000, 0b11000, 0b01100, 0b00111,
                                  0b10101, 0b01010, 0b11011, 0b00001};

TEST(CellMasksTest, AGlyphIsCentredWholeAtEachWholeScale) {
  for (const Drawn& drawn : sizes()) {
    if (drawn.font.denominator != 1) {
      continue;
    }
    const int scale = drawn.font.numerator;
    // An odd pixel left over goes to the right: at width 6 and scale 1 the glyph starts at column
    // 0 and column 5 stays blank.
    const int left = (drawn.cell.width - 5 * scale) / 2;
    const int top = (drawn.cell.height - 8 * scale) / 2;
    const Pixels pixels = mask_of('B', drawn, test_glyph);
    for (int y = 0; y < drawn.cell.height; ++y) {
      for (int x = 0; x < drawn.cell.width; ++x) {
        const int column = (x - left) / scale;
        const int row = (y - top) / scale;
        // Division rounds towards zero, so a pixel just left of the glyph would also give column
        // 0. Comparing x and y with the margins rules that out, and inside keeps row within
        // test_glyph.
        const bool inside = x >= left && y >= top && column < 5 && row < 8;
        // The highest of the five bits is the leftmost column, so 0b10000 inks column 0.
        const bool ink = inside && ((test_glyph[row] >> (4 - column)) & 1) != 0;
        ASSERT_EQ(pixels[y * drawn.cell.width + x], ink ? 255 : 0)
            << "width " << drawn.cell.width << " scale " << scale << " at " << x << "," << y;
      }
    }
  }
}

TEST(CellMasksTest, AGlyphShrunkToTheCellKeepsTheInkOfEachRowAndColumn) {
  for (int width = 1; width <= 4; ++width) {
    const Drawn drawn{{width, 2 * width}, {{5, 8, 0}, width, 5}};
    const Pixels pixels = mask_of('B', drawn, test_glyph);
    const double scale = width / 5.0;
    const double top = std::floor((drawn.cell.height - 8 * scale) / 2);
    // The ink that falls in each device row and column is what the glyph's pixels cover there.
    for (int axis = 0; axis < 2; ++axis) {
      const int length = axis == 0 ? drawn.cell.height : width;
      for (int i = 0; i < length; ++i) {
        double expected = 0;
        for (int row = 0; row < 8; ++row) {
          for (int column = 0; column < 5; ++column) {
            if (((test_glyph[row] >> (4 - column)) & 1) != 0) {
              const double start = axis == 0 ? top + row * scale : column * scale;
              // A font pixel adds the length it shares with this device row or column, times its
              // extent the other way. At width 4 the scale is 0.8, so font column 1 spans 0.8 to
              // 1.6 and gives device column 0 an ink of 0.2 * 0.8 = 0.16.
              expected += (std::min(i + 1.0, start + scale) - std::max<double>(i, start) > 0
                               ? std::min(i + 1.0, start + scale) - std::max<double>(i, start)
                               : 0) *
                          scale;
            }
          }
        }
        double seen = 0;
        for (int j = 0; j < (axis == 0 ? width : drawn.cell.height); ++j) {
          seen += pixels[axis == 0 ? i * width + j : j * width + i] / 255.0;
        }
        EXPECT_NEAR(seen, expected, 0.01 * length + 0.02)
            << "width " << width << (axis == 0 ? " row " : " column ") << i;
      }
    }
  }
}

TEST(CellMasksTest, EachCellGetsTheFontThatFillsMostOfItAtWholePixels) {
  const std::array<PackedFont, 3> fonts = {{{5, 8, 0}, {7, 14, 100}, {10, 20, 200}}};
  struct Case {
    int width;
    int font_width;
    int numerator;
    int denominator;
  };
  // What counts is the area covered and not the width alone. At width 19 the 5 x 8 font at scale 3
  // covers 15 x 24 = 360 pixels, but 7 x 14 at scale 2 covers 14 x 28 = 392 and is chosen. Below
  // width 5 no font fits whole, so the smallest is shrunk to width / 5.
  for (const Case& c : {Case{1, 5, 1, 5},
                        {3, 5, 3, 5},
                        {4, 5, 4, 5},
                        {5, 5, 1, 1},
                        {6, 5, 1, 1},
                        {7, 7, 1, 1},
                        {9, 7, 1, 1},
                        {10, 10, 1, 1},
                        {13, 10, 1, 1},
                        {14, 7, 2, 1},
                        {19, 7, 2, 1},
                        {20, 10, 2, 1},
                        {21, 7, 3, 1},
                        {60, 10, 6, 1},
                        {128, 7, 18, 1}}) {
    const CellFont chosen = font_for_cell(fonts, {c.width, 2 * c.width});
    EXPECT_EQ(chosen.font.width, c.font_width) << c.width;
    EXPECT_EQ(chosen.numerator, c.numerator) << c.width;
    EXPECT_EQ(chosen.denominator, c.denominator) << c.width;
  }
}

TEST(CellMasksTest, GlyphsAreReadInOrderWithTheirRepeatedRows) {
  // A font 3 x 4, from byte 1: a glyph of rows 1 to 3 (101, the same again, 010), then a blank
  // one, then one of row 0 alone (111). Three bits a field.
  const std::array<std::uint8_t, 5> bytes = {0xFF, 0b00101101, 0b01100100, 0b00000000, 0b00101110};
  // The reader starts at byte 1, so the 0xFF before it must have no effect. It keeps its place
  // between calls, and each glyph is read from where the last one ended, so the order of the three
  // checks matters.
  GlyphReader reader = read_glyphs(bytes, {3, 4, 1});
  EXPECT_EQ(next_glyph(reader), (GlyphRows{0, 0b101, 0b101, 0b010}));
  EXPECT_EQ(next_glyph(reader), GlyphRows{});
  EXPECT_EQ(next_glyph(reader), GlyphRows{0b111});
}

}  // namespace
}  // namespace neurodrill
