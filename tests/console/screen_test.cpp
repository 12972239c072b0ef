/*
 * Pins down how the text console moves its cursor, wraps, scrolls, colours its cells and reads
 * keys. The fixture tests drive a console over a scripted platform and then inspect the cells and
 * cursor of its screen directly; keys are queued on the platform before a poll or wait takes them.
 * The other tests check text helpers and the comparison of two screens, which need no platform.
 */
#include "console/screen.hpp"

#include <gtest/gtest.h>

#include <string>

#include "console/cp437.hpp"
#include "grid.hpp"
#include "scripted_platform.hpp"

namespace neurodrill {
namespace {

using testing::ScriptedPlatform;

// Members are built in the order declared: the console needs the platform, and the reference needs
// the console.
class ScreenTest : public ::testing::Test {
 protected:
  ScriptedPlatform platform;
  Console console{platform, {}};
  Screen& screen = console.screen;

  Cell cell(int row, int column) const { return screen.cells[row][column]; }
  void expect_cursor(int row, int column) const {
    EXPECT_EQ(screen.cursor.row, row);
    EXPECT_EQ(screen.cursor.column, column);
  }
};

TEST_F(ScreenTest, ClearScreenBlanksInGreyOnBlackWhateverTheColour) {
  set_colour(console, 0, 7);
  print_text(console, "xyz");
  clear_screen(console);
  EXPECT_EQ(testing::cells_other_than(screen, Cell{' ', 0x07}), 0);
  expect_cursor(0, 0);
  // Clearing leaves the chosen colour in force: the blanks are 0x07, yet the next character is
  // written in 0x70.
  print_text(console, "A");
  EXPECT_EQ(cell(0, 0), (Cell{'A', 0x70}));
}

// The attribute is background * 16 + foreground. For {23, 19} the low four bits are 7 and 3, which
// gives 0x37.
TEST_F(ScreenTest, SetColourTakesTheLowFourBitsForegroundFirst) {
  const struct {
    int foreground, background;
    Attribute attribute;
  } cases[] = {{14, 4, 0x4E}, {7, 1, 0x17}, {15, 3, 0x3F}, {0, 7, 0x70}, {23, 19, 0x37}};
  for (const auto& c : cases) {
    set_colour(console, c.foreground, c.background);
    EXPECT_EQ(screen.attribute, c.attribute);
  }
}

TEST_F(ScreenTest, PrintTextWrapsAfterColumn79) {
  struct Case {
    int row;
    std::size_t length;
    int cursor_row, cursor_column;
  };
  for (const Case& c : {Case{3, 79, 3, 79}, Case{3, 80, 4, 0}, Case{3, 81, 4, 1}}) {
    clear_screen(console);
    locate(console, c.row, 0);
    print_text(console, std::string(c.length, 'x'));
    expect_cursor(c.cursor_row, c.cursor_column);
  }
  new_line(console);
  expect_cursor(5, 0);
  EXPECT_EQ(cell(4, 0).character, 'x');
  EXPECT_EQ(cell(4, 1).character, ' ');
}

TEST_F(ScreenTest, AnEightyCharacterLineThenNewLineSkipsARow) {
  locate(console, 7, 0);
  // The 80th character already moves the cursor to row 8, column 0, so the new line goes on to row
  // 9 and row 8 stays blank.
  print_text(console, std::string(80, 'y'));
  new_line(console);
  expect_cursor(9, 0);
  EXPECT_EQ(cell(8, 0).character, ' ');
}

TEST_F(ScreenTest, ControlCodesAreWrittenAsGlyphs) {
  locate(console, 1, 10);
  // Each of the five codes fills one cell, so the cursor goes from column 10 to 15.
  print_text(console, "\x0D\x0A\x07\x08\x09");
  expect_cursor(1, 15);
  EXPECT_EQ(cell(1, 10).character, 13);
  EXPECT_EQ(cell(1, 11).character, 10);
  EXPECT_EQ(cell(1, 14).character, 9);
}

TEST_F(ScreenTest, TheLastCellScrollsAndTheNewRowTakesTheAttributeOfRow24Column0) {
  // Row 24 gets 0x30 at column 0, while the later text is written in 0x1F. The blank row that
  // scrolls in must copy 0x30; a fill with the current colour would fail here.
  set_colour(console, 0, 3);
  locate(console, 24, 0);
  print_text(console, "a");
  set_colour(console, 15, 1);
  locate(console, 0, 0);
  print_text(console, "top");
  locate(console, 24, 79);
  print_text(console, "z");
  expect_cursor(24, 0);
  EXPECT_EQ(cell(23, 79), (Cell{'z', 0x1F}));
  EXPECT_EQ(cell(23, 0), (Cell{'a', 0x30}));
  EXPECT_EQ(cell(0, 0), (Cell{' ', 0x07}));  // row 0 held "top" and is gone
  for (int column = 0; column < screen_columns; ++column) {
    EXPECT_EQ(cell(24, column), (Cell{' ', 0x30}));
  }
}

TEST_F(ScreenTest, NewLineScrollsOnlyOnRow24) {
  locate(console, 10, 5);
  print_text(console, "k");
  new_line(console);
  expect_cursor(11, 0);
  EXPECT_EQ(cell(10, 5).character, 'k');
  locate(console, 24, 40);
  new_line(console);
  expect_cursor(24, 0);
  EXPECT_EQ(cell(9, 5).character, 'k');
}

TEST_F(ScreenTest, FillingTheScreenCellByCellScrollsOnceAndStaysInOneColour) {
  set_colour(console, 0, 3);
  for (int row = 0; row < screen_rows; ++row) {
    for (int column = 0; column < screen_columns; ++column) {
      locate(console, row, column);
      print_text(console, " ");
    }
  }
  // Writing the last cell scrolls row 0 away and brings in a blank row. It copies 0x30 from row
  // 24, column 0, so no cell in another colour appears.
  EXPECT_EQ(testing::cells_other_than(screen, Cell{' ', 0x30}), 0);
  expect_cursor(24, 0);
}

TEST_F(ScreenTest, EmptyTextThenNewLineIsAnEmptyLine) {
  locate(console, 4, 9);
  print_text(console, "");
  expect_cursor(4, 9);
  new_line(console);
  expect_cursor(5, 0);
}

TEST_F(ScreenTest, PollKeyReadsCharactersAndScanCodes) {
  platform.type("q");
  platform.press(testing::keys::page_down);
  platform.press(testing::keys::no_key);
  const KeyPoll letter = poll_key(console);
  EXPECT_EQ(letter.key_string, Text("q"));
  EXPECT_EQ(letter.extended, 0);
  // Page Down comes back as its scan code, 81, which is also the letter Q. Only the extended flag
  // tells the two apart, so a caller must check it before comparing letters.
  const KeyPoll page_down = poll_key(console);
  EXPECT_EQ(page_down.key_string, Text("Q"));
  EXPECT_EQ(page_down.extended, 1);
  EXPECT_EQ(to_upper(letter.key_string), to_upper(page_down.key_string));
  // An empty key string has two meanings: with extended 1 a key without any code was taken, with
  // extended 0 no key was waiting.
  const KeyPoll nothing_at_all = poll_key(console);
  EXPECT_TRUE(nothing_at_all.key_string.empty());
  EXPECT_EQ(nothing_at_all.extended, 1);
  const KeyPoll none_waiting = poll_key(console);
  EXPECT_TRUE(none_waiting.key_string.empty());
  EXPECT_EQ(none_waiting.extended, 0);
}

TEST_F(ScreenTest, WaitKeyShowsTheGridAndTakesTypedAheadKeysInOrder) {
  platform.type("ab");
  platform.press(testing::keys::no_key);
  platform.type("c");
  print_text(console, "shown");
  EXPECT_EQ(wait_key(console).key_string, Text("a"));
  EXPECT_EQ(wait_key(console).key_string, Text("b"));
  EXPECT_EQ(wait_key(console).key_string, Text("c"));  // the key without any code is skipped
  // One grid was shown for each key returned, and none extra for the skipped key.
  ASSERT_EQ(platform.shown.size(), 3u);
  EXPECT_EQ(platform.shown[0].cells[0][0].character, 's');
  EXPECT_THROW(wait_key(console), testing::KeysExhausted);
}

TEST(TextOperations, ToUpperChangesOnlyAToZ) {
  using namespace cp437_literals;
  EXPECT_EQ(to_upper(Text("q")), Text("Q"));
  EXPECT_EQ(to_upper(Text("az AZ 09.;~{`")), Text("AZ AZ 09.;~{`"));
  EXPECT_EQ(to_upper(Text("é"_cp437)), Text("é"_cp437));
  EXPECT_EQ(to_upper(Text("")), Text(""));
  EXPECT_FALSE(Text("q") == Text("Q"));
}

TEST(TextOperations, FormatNumberGivesSixCharacters) {
  const struct {
    std::int16_t value;
    const char* field;
  } cases[] = {{0, "     0"},      {7, "     7"},    {42, "    42"},
               {-5, "    -5"},     {1000, "  1000"}, {32767, " 32767"},
               {-32768, "-32768"}, {-1, "    -1"},   {100, "   100"}};
  for (const auto& c : cases) {
    EXPECT_EQ(format_number(c.value), Text(c.field)) << c.value;
  }
}

TEST(TextOperations, RightCharsKeepsTheLastN) {
  EXPECT_EQ(right_chars(format_number(5), 3), Text("  5"));
  EXPECT_EQ(right_chars(format_number(-5), 3), Text(" -5"));
  EXPECT_EQ(right_chars(format_number(100), 3), Text("100"));
  EXPECT_EQ(right_chars(Text("ab"), 3), Text("ab"));
  EXPECT_EQ(right_chars(Text("abc"), 0), Text(""));
}

TEST(TextOperations, TextHoldsAtMost80CharactersAndEndsAtCodeZero) {
  EXPECT_EQ(Text(std::string(90, 'x')).size(), 80u);
  // The explicit length carries the zero byte and "cd" into the view; without it the view itself
  // would end at the zero.
  EXPECT_EQ(Text(std::string_view("ab\0cd", 5)), Text("ab"));
}

}  // namespace
}  // namespace neurodrill

namespace neurodrill {
namespace {

TEST(ChangedCells, AreThoseWhoseCharacterOrAttributeDiffers) {
  Screen before;
  Screen after = before;
  EXPECT_EQ(changed_rows(before, after), 0u);
  after.cells[3][5].character = 'x';
  after.cells[24][79].attribute = 0x70;
  after.cursor = {10, 10};  // the cursor is not a cell
  // Bit r of the result stands for row r, so the changes give bits 3 and 24.
  EXPECT_EQ(changed_rows(before, after), (1u << 3) | (1u << 24));
  int visited = 0;
  for_each_changed_cell(before, after, false, [&](int row, int column) {
    ++visited;
    EXPECT_TRUE((row == 3 && column == 5) || (row == 24 && column == 79));
  });
  EXPECT_EQ(visited, 2);
  // With true each of the 25 * 80 cells is visited, changed or not; the count goes on from the 2
  // of the first pass.
  for_each_changed_cell(before, after, true, [&](int, int) { ++visited; });
  EXPECT_EQ(visited, 2 + 2000);
}

}  // namespace
}  // namespace neurodrill
