#pragma once

#include <cstdint>

#include "console/screen.hpp"

namespace neurodrill {

// A single-line frame; all four bounds are inclusive.
struct PanelRect {
  std::int16_t top_row = 0;
  std::int16_t bottom_row = 0;
  std::int16_t left_column = 0;
  std::int16_t right_column = 0;
};

void menu_panel(PanelRect& panel);
void summary_outer_panel(PanelRect& panel);
void summary_upper_panel(PanelRect& panel);
void summary_lower_panel(PanelRect& panel);

// Draws the panel in the current colour and leaves the cursor at row bottom_row + 1, column 0.
void draw_panel(Console& console, const PanelRect& panel);

}  // namespace neurodrill
