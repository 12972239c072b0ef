#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "console/text.hpp"

namespace neurodrill {

class Platform;

inline constexpr int screen_rows = 25;
inline constexpr int screen_columns = 80;

// Background in the high four bits, foreground in the low four.
using Attribute = std::uint8_t;

struct CursorPos {
  std::uint8_t column = 0;
  std::uint8_t row = 0;
};

struct Cell {
  std::uint8_t character = ' ';
  Attribute attribute = 0x07;

  friend constexpr bool operator==(const Cell&, const Cell&) = default;
};

struct Screen {
  std::uint8_t width = screen_columns;
  Attribute attribute = 0x07;
  CursorPos cursor;
  std::array<std::array<Cell, screen_columns>, screen_rows> cells{};
};

// One key read: key_string is empty when no key waited; extended is 1 when a key without a
// character of its own delivered its scan code as the character.
struct KeyPoll {
  Text key_string;
  std::uint8_t extended = 0;
};

// Exactly six characters: a 16-bit value right-aligned with its sign just before the digits.
using NumberField = Text;

// The screen and the machine it is shown on.
struct Console {
  Platform& platform;
  Screen screen;
};

// Calls visit(row, column) for each cell where the two grids differ, or for every cell.
template <typename Visit>
void for_each_changed_cell(const Screen& before, const Screen& after, bool every_cell,
                           Visit&& visit) {
  for (int row = 0; row < screen_rows; ++row) {
    for (int column = 0; column < screen_columns; ++column) {
      if (every_cell || !(before.cells[row][column] == after.cells[row][column])) {
        visit(row, column);
      }
    }
  }
}

// The rows where the two grids differ, bit r for row r.
std::uint32_t changed_rows(const Screen& before, const Screen& after);

void clear_screen(Console& console);
void set_colour(Console& console, int foreground, int background);
void locate(Console& console, int row, int column);
void print_text(Console& console, std::string_view text);
void new_line(Console& console);
KeyPoll poll_key(Console& console);
KeyPoll wait_key(Console& console);

Text to_upper(const Text& text);
NumberField format_number(std::int16_t value);
Text right_chars(const Text& text, int n);

}  // namespace neurodrill
