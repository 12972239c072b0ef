/*
 * Keeps the text screen in memory as a grid of cells, reads keys and formats short texts. Printing
 * changes only the grid and the cursor; wait_key hands the grid to the platform for display before
 * it waits. print_text and new_line share the cursor and scroll the grid at the bottom row.
 */
#include "console/screen.hpp"

#include <algorithm>

#include "console/platform.hpp"

namespace neurodrill {
namespace {

constexpr Attribute blank_attribute = 0x07;

// The new bottom row takes the attribute of the cell at row 24, column 0.
void scroll_up(Screen& screen) {
  auto& cells = screen.cells;
  const Attribute bottom = cells[screen_rows - 1][0].attribute;
  std::copy(cells.begin() + 1, cells.end(), cells.begin());
  cells[screen_rows - 1].fill(Cell{' ', bottom});
  screen.cursor = CursorPos{0, screen_rows - 1};
}

}  // namespace

std::uint32_t changed_rows(const Screen& before, const Screen& after) {
  std::uint32_t rows = 0;
  for_each_changed_cell(before, after, false,
                        [&rows](int row, int) { rows |= std::uint32_t{1} << row; });
  return rows;
}

void clear_screen(Console& console) {
  for (auto& row : console.screen.cells) {
    // Blanks get 0x07 whatever colour is set; the current colour stays in force for later text.
    row.fill(Cell{' ', blank_attribute});
  }
  console.screen.cursor = CursorPos{0, 0};
}

void set_colour(Console& console, int foreground, int background) {
  console.screen.attribute = static_cast<Attribute>((background & 0x0F) << 4 | (foreground & 0x0F));
}

// Nothing is checked here: print_text indexes the grid with these values, so row must be 0 to 24
// and column 0 to 79.
void locate(Console& console, int row, int column) {
  console.screen.cursor =
      CursorPos{static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row)};
}

void print_text(Console& console, std::string_view text) {
  Screen& screen = console.screen;
  for (const char c : text) {
    CursorPos& cursor = screen.cursor;
    screen.cells[cursor.row][cursor.column] = Cell{static_cast<std::uint8_t>(c), screen.attribute};
    // The cursor moves on at once after the last column, so at width 80 a character put at row 24,
    // column 79 scrolls the grid up.
    if (cursor.column + 1 < screen.width) {
      ++cursor.column;
    } else {
      new_line(console);
    }
  }
}

void new_line(Console& console) {
  Screen& screen = console.screen;
  if (screen.cursor.row + 1 < screen_rows) {
    screen.cursor = CursorPos{0, static_cast<std::uint8_t>(screen.cursor.row + 1)};
  } else {
    scroll_up(screen);
  }
}

KeyPoll poll_key(Console& console) {
  KeyPoll poll;
  const auto key = console.platform.take_key();
  if (!key) {
    return poll;
  }
  if (key->character != 0) {
    poll.key_string = Text(std::string_view(reinterpret_cast<const char*>(&key->character), 1));
    return poll;
  }
  poll.extended = 1;
  // With both codes 0 the text stays empty, and wait_key treats the press as no key.
  if (key->scan != 0) {
    poll.key_string = Text(std::string_view(reinterpret_cast<const char*>(&key->scan), 1));
  }
  return poll;
}

KeyPoll wait_key(Console& console) {
  console.platform.show(console.screen);
  for (;;) {
    KeyPoll poll = poll_key(console);
    if (!poll.key_string.empty()) {
      return poll;
    }
    console.platform.sleep_until_key();
  }
}

Text to_upper(const Text& text) {
  Text upper = text;
  for (std::size_t i = 0; i < upper.size(); ++i) {
    if (upper[i] >= 'a' && upper[i] <= 'z') {
      upper[i] = static_cast<char>(upper[i] - 32);
    }
  }
  return upper;
}

NumberField format_number(std::int16_t value) {
  // The magnitude as unsigned 16 bits, so that -32768 gives 32768.
  auto magnitude = static_cast<std::uint16_t>(value < 0 ? -value : value);
  char field[6] = {' ', ' ', ' ', ' ', ' ', ' '};
  int at = 5;
  // The loop runs at least once, so 0 gives five blanks and '0'. For -32768 the digits fill places
  // 1 to 5 and leave place 0 for the sign.
  do {
    field[at--] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) {
    field[at] = '-';
  }
  return Text(std::string_view(field, 6));
}

Text right_chars(const Text& text, int n) {
  // A negative n becomes a huge count and so returns the whole text.
  const auto count = static_cast<std::size_t>(n);
  return count >= text.size() ? text : Text(text.view().substr(text.size() - count));
}

}  // namespace neurodrill
