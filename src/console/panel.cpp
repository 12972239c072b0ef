/*
 * Gives the fixed bounds of four panels and paints a panel as a blank interior inside a
 * single-line frame. The bounds functions only fill in a PanelRect; draw_panel then paints it cell
 * by cell through put, in the console's current colour.
 */
#include "console/panel.hpp"

#include <string_view>

#include "console/cp437.hpp"

namespace neurodrill {
namespace {

using namespace cp437_literals;

// Every character of a panel is put on its own and its line ended.
void put(Console& console, int row, int column, std::string_view glyph) {
  locate(console, row, column);
  print_text(console, glyph);
  // This leaves the cursor at column 0 of the row below. On row 24 it would scroll the screen; the
  // bounds below stop at row 23.
  new_line(console);
}

}  // namespace

void menu_panel(PanelRect& panel) {
  panel = {14, 23, 2, 45};
}
void summary_outer_panel(PanelRect& panel) {
  panel = {2, 20, 21, 54};
}
void summary_upper_panel(PanelRect& panel) {
  panel = {4, 8, 22, 53};
}
void summary_lower_panel(PanelRect& panel) {
  panel = {14, 18, 23, 52};
}

void draw_panel(Console& console, const PanelRect& panel) {
  const int t = panel.top_row;
  const int b = panel.bottom_row;
  const int l = panel.left_column;
  const int r = panel.right_column;
  for (int row = t + 1; row < b; ++row) {
    for (int column = l + 1; column < r; ++column) {
      put(console, row, column, " ");
    }
  }
  for (int column = l; column <= r; ++column) {
    put(console, t, column, "─"_cp437);
  }
  for (int column = l; column <= r; ++column) {
    put(console, b, column, "─"_cp437);
  }
  for (int row = t; row <= b; ++row) {
    put(console, row, l, "│"_cp437);
  }
  for (int row = t; row <= b; ++row) {
    put(console, row, r, "│"_cp437);
  }
  // The edges above run through the corner cells, so the corners must come last.
  put(console, t, l, "┌"_cp437);
  put(console, t, r, "┐"_cp437);
  put(console, b, l, "└"_cp437);
  put(console, b, r, "┘"_cp437);
}

}  // namespace neurodrill
