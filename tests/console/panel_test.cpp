/*
 * Draws panels on a console backed by a scripted platform and reads the result from the screen's
 * cells. A test picks a rectangle with a preset, draws it in the current colours and then looks at
 * the frame, the interior, the surroundings and the cursor.
 */
#include "console/panel.hpp"

#include <gtest/gtest.h>

#include "grid.hpp"
#include "scripted_platform.hpp"

namespace neurodrill {
namespace {

using testing::ScriptedPlatform;

// The console is built on the platform, so the platform must be declared first. The fixture is
// made anew for each test, which therefore starts with an untouched screen.
class PanelTest : public ::testing::Test {
 protected:
  ScriptedPlatform platform;
  Console console{platform, {}};
  PanelRect panel;

  std::uint8_t glyph(int row, int column) const {
    return console.screen.cells[row][column].character;
  }
};

TEST_F(PanelTest, MenuPanelDrawnInYellowOnBlack) {
  set_colour(console, 14, 0);
  menu_panel(panel);
  draw_panel(console, panel);
  for (int row = 0; row < screen_rows; ++row) {
    for (int column = 0; column < screen_columns; ++column) {
      const bool inside = row >= 14 && row <= 23 && column >= 2 && column <= 45;
      const Cell cell = console.screen.cells[row][column];
      // Inside, 0x0E is colour 14 on background 0. Outside, 0x07 shows that the cell was left
      // alone.
      EXPECT_EQ(cell.attribute, inside ? 0x0E : 0x07) << row << "," << column;
      const bool top_or_bottom = row == 14 || row == 23;
      const bool side = column == 2 || column == 45;
      std::uint8_t expected = ' ';
      // Corners are tested first, since they also lie on an edge and a side and would otherwise be
      // expected to hold a plain line.
      if (inside && top_or_bottom && side) {
        expected = row == 14 ? (column == 2 ? 218 : 191) : (column == 2 ? 192 : 217);
      } else if (inside && top_or_bottom) {
        expected = 196;
      } else if (inside && side) {
        expected = 179;
      }
      EXPECT_EQ(cell.character, expected) << row << "," << column;
    }
  }
  // Drawing leaves the cursor at the start of the row below the frame: 23 + 1 = 24.
  EXPECT_EQ(console.screen.cursor.row, 24);
  EXPECT_EQ(console.screen.cursor.column, 0);
}

TEST_F(PanelTest, DrawingOverTextReplacesOnlyTheRectangle) {
  set_colour(console, 7, 0);
  for (int row = 0; row < 24; ++row) {
    locate(console, row, 0);
    print_text(console, std::string(79, 'x'));
  }
  set_colour(console, 0, 3);
  summary_lower_panel(panel);
  draw_panel(console, panel);
  // Rows 13 and 19 lie just above and below the frame, columns 22 and 53 just beside it, so a
  // panel one cell too large would be caught.
  EXPECT_EQ(glyph(13, 30), 'x');
  EXPECT_EQ(glyph(19, 30), 'x');
  EXPECT_EQ(glyph(16, 22), 'x');
  EXPECT_EQ(glyph(16, 53), 'x');
  EXPECT_EQ(glyph(16, 30), ' ');
  // Background 3 and foreground 0 give 3 * 16 + 0 = 0x30.
  EXPECT_EQ(console.screen.cells[16][30].attribute, 0x30);
  EXPECT_EQ(console.screen.cursor.row, 19);
}

// Where each preset's frame stands is held by the golden screens; here, that choosing a preset
// draws nothing, and that the summary's inner panels lie within the outer one's interior.
TEST_F(PanelTest, PresetsDrawNothingAndTheSummaryPanelsNest) {
  for (void (*preset)(PanelRect&) :
       {menu_panel, summary_outer_panel, summary_upper_panel, summary_lower_panel}) {
    preset(panel);
  }
  EXPECT_EQ(testing::cells_other_than(console.screen, Cell{}), 0);
  PanelRect outer;
  summary_outer_panel(outer);
  for (void (*preset)(PanelRect&) : {summary_upper_panel, summary_lower_panel}) {
    PanelRect inner;
    preset(inner);
    EXPECT_GT(inner.top_row, outer.top_row);
    EXPECT_LT(inner.bottom_row, outer.bottom_row);
    EXPECT_GT(inner.left_column, outer.left_column);
    EXPECT_LT(inner.right_column, outer.right_column);
  }
}

TEST_F(PanelTest, UpperSummaryPanelTouchesTheOuterFrameAndTheLowerLeavesAGap) {
  // The outer panel has to come first, because drawing blanks the interior and would wipe out the
  // panels within it.
  summary_outer_panel(panel);
  draw_panel(console, panel);
  summary_upper_panel(panel);
  draw_panel(console, panel);
  summary_lower_panel(panel);
  draw_panel(console, panel);
  // The sides of the outer and upper panels stand next to each other at 21 and 22, and at 53 and
  // 54. The lower one is a column narrower on both sides.
  EXPECT_EQ(glyph(6, 21), 179);
  EXPECT_EQ(glyph(6, 22), 179);
  EXPECT_EQ(glyph(6, 53), 179);
  EXPECT_EQ(glyph(6, 54), 179);
  EXPECT_EQ(glyph(16, 22), ' ');
  EXPECT_EQ(glyph(16, 23), 179);
  EXPECT_EQ(glyph(16, 52), 179);
  EXPECT_EQ(glyph(16, 53), ' ');
}

}  // namespace
}  // namespace neurodrill
