/*
 * Repaints the answered question's options in colour, with a mark beside them, and wraps the
 * explanation on the rows below the record. It reads the question number and the typed letter from
 * program.teaching and measures rows from question_row, so it must run while the record still
 * stands where it was printed.
 */
#include "quiz/explanation.hpp"

#include "console/cp437.hpp"

namespace neurodrill {
namespace {

using namespace cp437_literals;

constexpr int right_colour = 10;        // light green
constexpr int chosen_colour = 12;       // light red
constexpr int explanation_colour = 11;  // light cyan

// The option's lines again in the colour, with the mark two columns before its letter.
void mark_option(Program& program, const QuestionRecord& record, const OptionPlace& place,
                 std::string_view mark, int colour) {
  Console& console = program.console;
  set_colour(console, colour, 0);
  const int first_row = program.state.question_row + place.first_line;
  locate(console, first_row, place.indent - 2);
  print_text(console, mark);
  for (int i = 0; i < place.line_count; ++i) {
    const std::string_view line = record.lines[place.first_line + i];
    const int indent = leading_blanks(line);
    locate(console, first_row + i, indent);
    print_text(console, line.substr(indent));
  }
}

}  // namespace

void show_explanation(Program& program) {
  const QuestionRecord& record = question_at(program.teaching.question);
  const QuestionParts parts = question_parts(record);
  const char right = record.answer_letter;
  const char chosen = program.teaching.chosen;
  // The range check keeps the index inside the five options: 'C' gives 2, while the default 0
  // draws no X. A right choice gets only the tick.
  if (chosen != right && chosen >= 'A' && chosen <= 'E') {
    mark_option(program, record, parts.options[chosen - 'A'], "X", chosen_colour);
  }
  mark_option(program, record, parts.options[right - 'A'], "√"_cp437, right_colour);

  Console& console = program.console;
  set_colour(console, explanation_colour, 0);
  const std::size_t width = explanation_width(record);
  int row = explanation_first_row(record, program.state.question_row);
  // Stops at an empty wrapped line or after explanation_last_row, whichever comes first; text left
  // over by then is not printed.
  for (std::size_t from = 0; row <= explanation_last_row; ++row) {
    const WrappedLine line = next_wrapped_line(record.explanation, from, width);
    if (line.length == 0) {
      break;
    }
    locate(console, row, explanation_column(record));
    print_text(console, record.explanation.substr(line.start, line.length));
  }
}

}  // namespace neurodrill
