/*
 * Prints a question at the cursor, which the caller must have placed, and blanks the screen for
 * one; the expected answer is replaced together with the text.
 */
#include "quiz/question_screen.hpp"

namespace neurodrill {

void present_question(Console& console, Text& expected_answer, const QuestionRecord& record) {
  expected_answer = Text(std::string_view(&record.answer_letter, 1));
  for (const std::string_view line : record_lines(record)) {
    print_text(console, line);
    new_line(console);
  }
}

void clear_to_question_origin(Console& console, int question_row, int question_column) {
  set_colour(console, 7, 0);
  clear_screen(console);
  locate(console, question_row, question_column);
}

}  // namespace neurodrill
