/*
 * Works out the final score, draws it on three panels and ends the run. finish_run draws first,
 * then tells the sink the same figures as plain numbers with the list of misses, and last ends the
 * process.
 */
#include "quiz/summary.hpp"

#include <cstdint>

namespace neurodrill {

AnswerCount percentage_right(AnswerCount right, AnswerCount answered) {
  if (answered == 0) {
    return 0;
  }
  // The product needs 64 bits, since right * 100 passes 32 bits once right exceeds 42,949,672. Two
  // right of three gives 200 / 3 = 66.
  return static_cast<AnswerCount>(static_cast<std::uint64_t>(right) * 100 / answered);
}

Text count_text(AnswerCount count) {
  // 1000 plus the last three digits keeps their leading zeros in the three-character cut.
  const AnswerCount shown = count < 1000 ? count : 1000 + count % 1000;
  // 7 becomes two blanks and a 7; 12005 becomes 1005 and then "005". The value stays at 1999 or
  // below, so the cast to 16 bits loses nothing.
  return right_chars(format_number(static_cast<std::int16_t>(shown)), 3);
}

void show_summary(Program& program) {
  const QuizState& state = program.state;
  const Text answered = count_text(state.answered);
  const Text right = count_text(state.right);
  const Text wrong = count_text(state.wrong);
  const Text percentage = count_text(percentage_right(state.right, state.answered));

  Console& console = program.console;
  set_colour(console, 15, 3);
  // The outer panel comes first because the two inner ones are painted over it.
  summary_outer_panel(program.panel);
  draw_panel(console, program.panel);
  set_colour(console, 0, 3);
  summary_upper_panel(program.panel);
  draw_panel(console, program.panel);
  summary_lower_panel(program.panel);
  draw_panel(console, program.panel);

  struct Line {
    int row;
    int column;
    std::string_view before;
    // A reference, so the Text it names must outlive the table; the four locals above do.
    const Text& number;
    std::string_view after;
  };
  const Line lines[] = {
      {6, 24, "You answered ", answered, "  questions."},
      {10, 25, "You got ", right, "  of them right,"},
      {12, 25, "and ", wrong, "  wrong."},
      {16, 25, "That gives you about ", percentage, "%."},
  };
  for (const Line& line : lines) {
    locate(console, line.row, line.column);
    print_text(console, line.before);
    print_text(console, line.number);
    print_text(console, line.after);
    new_line(console);
  }
  // Moves the cursor below the text and restores colour 7 on 0 before the program ends.
  locate(console, 22, 1);
  set_colour(console, 7, 0);
}

void finish_run(Program& program) {
  show_summary(program);
  const QuizState& state = program.state;
  ScreenMeaning& meaning = program.meaning;
  meaning = ScreenMeaning{};
  meaning.kind = ScreenKind::summary;
  meaning.answered = state.answered;
  meaning.right_answers = state.right;
  meaning.wrong_answers = state.wrong;
  meaning.percentage = percentage_right(state.right, state.answered);
  // A view into the store inside program, not a copy, so the store must stay unchanged while the
  // sink reads it.
  meaning.misses = program.teaching.misses.in_order();
  tell_meaning(program);
  end_program(program);
}

}  // namespace neurodrill
