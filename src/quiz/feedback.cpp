#include "quiz/feedback.hpp"

#include "console/cp437.hpp"
#include "quiz/answer_input.hpp"
#include "quiz/explanation.hpp"
#include "quiz/summary.hpp"

namespace neurodrill {
namespace {

using namespace cp437_literals;

// What differs between the Correct and the Wrong layout.
struct FeedbackLayout {
  int verdict_foreground;
  int verdict_background;
  std::string_view verdict;
  std::string_view before_letter;
  std::string_view after_letter;
  int box_offset;  // columns from the verdict's start to the box
};

// The verdict takes 10 columns and one blank follows, so the box's left side is at offset 11.
constexpr FeedbackLayout correct_layout{
    14,
    4,
    " Correct. ",
    " │"_cp437,
    "│ was the right answer.      any other key to continue] "_cp437,
    11};
// The 7 columns of the verdict and the 23 before the box side give offset 30. The blanks after the
// box bring "any other key" to column 47 in both layouts when feedback_column is 5, the place that
// feedback_choices gives.
constexpr FeedbackLayout wrong_layout{7,
                                      1,
                                      " Wrong.",
                                      "  The right answer was │"_cp437,
                                      "│         any other key to continue] "_cp437,
                                      30};

// The middle row is printed in one run from the cursor, so the box lines up only while the offset
// matches the text lengths and the expected answer is one character.
void draw_layout(Program& program, const FeedbackLayout& layout) {
  Console& console = program.console;
  const QuizState& state = program.state;
  locate(console, state.feedback_row, state.feedback_column);
  set_colour(console, layout.verdict_foreground, layout.verdict_background);
  print_text(console, layout.verdict);
  set_colour(console, 0, 7);
  print_text(console, layout.before_letter);
  print_text(console, state.expected_answer);
  print_text(console, layout.after_letter);
  const int box_column = state.feedback_column + layout.box_offset;
  locate(console, state.feedback_row - 1, box_column);
  print_text(console, "┌─┐"_cp437);
  locate(console, state.feedback_row + 1, box_column);
  print_text(console, "└─┘"_cp437);
  locate(console, state.prompt_row, state.prompt_column);
  print_text(console, "[Q to Quit now,  or");
}

// The prompt's two ways on: any key but Q goes on, Q ends the run.
constexpr MenuChoice feedback_choices[] = {
    {' ', "Continue to the next question", 23, 47, 1},
    {'Q', "Quit now and see the score", 22, 45, 1},
};

}  // namespace

void clear_feedback_band(Program& program) {
  Console& console = program.console;
  for (int row = 21; row <= 24; ++row) {
    for (int column = 1; column <= 78; ++column) {
      locate(console, row, column);
      set_colour(console, 0, 7);
      print_text(console, " ");
    }
  }
}

void show_feedback(Program& program) {
  const bool explained = explaining(program) && program.teaching.question > 0;
  if (explained) {
    show_explanation(program);
  }
  clear_feedback_band(program);
  draw_layout(program, program.state.last_correct == 1 ? correct_layout : wrong_layout);
  ScreenMeaning& meaning = program.meaning;
  meaning = ScreenMeaning{};
  meaning.kind = ScreenKind::feedback;
  meaning.choices = feedback_choices;
  meaning.question = program.teaching.question;
  meaning.question_row = program.state.question_row;
  meaning.chosen = program.teaching.chosen;
  meaning.right = program.state.expected_answer.empty() ? 0 : program.state.expected_answer[0];
  meaning.correct = program.state.last_correct == 1;
  meaning.explained = explained;
  meaning.run = program.teaching.run;
  tell_meaning(program);
  Console& console = program.console;
  KeyPoll key = wait_key(console);
  set_colour(console, 7, 0);
  clear_screen(console);
  key.key_string = to_upper(key.key_string);
  if (key.extended == 0 && key.key_string == Text("Q")) {
    finish_run(program);
  }
  locate(console, program.state.question_row, program.state.question_column);
}

void answer_step(Program& program) {
  read_answer(program);
  show_feedback(program);
}

}  // namespace neurodrill
