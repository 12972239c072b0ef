/*
 * Checks how a question is laid out on the console: the screen is cleared with the cursor at row
 * 2, the record's lines are printed from there, and the answer letter is stored in
 * expected_answer. The expected rows come from record_lines, so line i of a record belongs on row
 * 2 + i.
 */
#include "quiz/question_screen.hpp"

#include <gtest/gtest.h>

#include "bank/catalogue.hpp"
#include "grid.hpp"
#include "scripted_platform.hpp"

namespace neurodrill {
namespace {

class PresentationTest : public ::testing::Test {
 protected:
  // Must stay above console, which is built from it: members are initialised in the order they are
  // declared.
  testing::ScriptedPlatform platform;
  Console console{platform, {}};
  Text expected_answer;

  std::string row_text(int row) const { return testing::row_text(console.screen, row); }
};

TEST_F(PresentationTest, ClearToQuestionOriginBlanksAnyScreen) {
  set_colour(console, 15, 0);
  print_text(console, "menu");
  set_colour(console, 0, 3);
  locate(console, 14, 2);
  print_text(console, "panel");
  clear_to_question_origin(console, 2, 0);
  EXPECT_EQ(testing::cells_other_than(console.screen, Cell{' ', 0x07}), 0);
  EXPECT_EQ(console.screen.attribute, 0x07);
  EXPECT_EQ(console.screen.cursor.row, 2);
  EXPECT_EQ(console.screen.cursor.column, 0);
}

TEST_F(PresentationTest, RecordsTheAnswerLetterAndPrintsEveryLineFromTheCursor) {
  clear_to_question_origin(console, 2, 0);
  present_question(console, expected_answer, question_at(141));
  EXPECT_EQ(expected_answer, Text("E"));
  const auto lines = record_lines(question_at(141));
  // Stops the test on a shorter record, because the loop below indexes 16 lines.
  ASSERT_EQ(lines.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(row_text(2 + i), std::string(lines[i])) << "row " << 2 + i;
  }
  for (int row : {0, 1, 18, 19, 20}) {
    EXPECT_EQ(row_text(row), "") << "row " << row;
  }
  EXPECT_EQ(console.screen.cursor.row, 18);
  EXPECT_EQ(console.screen.cursor.column, 0);
  // The new letter must replace the earlier E, not be added to it.
  present_question(console, expected_answer, question_at(142));
  EXPECT_EQ(expected_answer, Text("B"));
}

TEST_F(PresentationTest, TheTwoParagraphStemShowsOneBlankRowBetweenAndBeforeTheOptions) {
  clear_to_question_origin(console, 2, 0);
  present_question(console, expected_answer, question_at(112));
  // The nine stem lines fill rows 2 to 10 with the paragraph break on row 8; row 11 is the blank
  // before option A on row 12.
  EXPECT_EQ(row_text(8), "");
  EXPECT_NE(row_text(9), "");
  EXPECT_NE(row_text(10), "");
  EXPECT_EQ(row_text(11), "");
  EXPECT_NE(row_text(12).find("A. "), std::string::npos);
}

TEST_F(PresentationTest, ASeventySixCharacterLineDoesNotWrap) {
  for (QuestionNumber q = 1; q <= bank_size; ++q) {
    const auto lines = record_lines(question_at(q));
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].size() != 76) {
        continue;
      }
      clear_to_question_origin(console, 2, 0);
      present_question(console, expected_answer, question_at(q));
      EXPECT_EQ(row_text(2 + static_cast<int>(i)), std::string(lines[i]));
      // A wrapped line would take a second row and leave the cursor lower than this.
      EXPECT_EQ(console.screen.cursor.row, 2 + lines.size());
      return;
    }
  }
  FAIL() << "no line of 76 characters in the bank";
}

}  // namespace
}  // namespace neurodrill
