#pragma once

#include <string>

#include "console/screen.hpp"

namespace neurodrill::testing {

// The characters of one row without its trailing blanks.
inline std::string row_text(const Screen& screen, int row) {
  std::string text;
  for (const Cell& cell : screen.cells[row]) {
    text += static_cast<char>(cell.character);
  }
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// The number of cells that differ from the given one.
inline int cells_other_than(const Screen& screen, Cell expected) {
  int differing = 0;
  for (const auto& row : screen.cells) {
    for (const Cell& cell : row) {
      differing += cell == expected ? 0 : 1;
    }
  }
  return differing;
}

}  // namespace neurodrill::testing
