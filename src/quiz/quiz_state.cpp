/*
 * Sets the counters and screen positions of a run, passes screen meanings to an optional sink and
 * ends the process. run_quiz calls start_up first, because the screens take their positions from
 * it.
 */
#include "quiz/quiz_state.hpp"

#include <cstdlib>

#include "console/platform.hpp"

namespace neurodrill {

void start_up(Program& program) {
  clear_screen(program.console);
  QuizState& state = program.state;
  state.answered = 0;
  state.right = 0;
  state.wrong = 0;
  state.question_row = 2;
  state.question_column = 0;
  state.drawn_question = 0;
  state.feedback_row = 23;
  // Row 23 - 1 puts the prompt on row 22, and column 5 + 40 puts it at 45.
  state.prompt_row = static_cast<std::int16_t>(state.feedback_row - 1);
  state.feedback_column = 5;
  state.prompt_column = static_cast<std::int16_t>(state.feedback_column + 40);
  program.teaching = Teaching{};
}

void tell_meaning(Program& program) {
  if (program.sink != nullptr) {
    program.sink->tell(program.meaning);
  }
}

bool explaining(Program& program) {
  return program.sink != nullptr && program.sink->explain_each_answer();
}

void end_program(Program& program) {
  // The last screen stays on the display.
  program.console.platform.show(program.console.screen);
  program.console.platform.end_process(0);
  std::abort();  // a platform's end never returns
}

}  // namespace neurodrill
