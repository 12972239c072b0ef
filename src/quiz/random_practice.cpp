#include "quiz/random_practice.hpp"

#include "bank/catalogue.hpp"
#include "quiz/feedback.hpp"
#include "quiz/question_screen.hpp"

namespace neurodrill {

void run_random_practice(Program& program) {
  QuizState& state = program.state;
  program.teaching.run = RunKind::random;
  // Nothing changes mode during practice: only Q at a feedback prompt ends it.
  for (;;) {
    clear_to_question_origin(program.console, state.question_row, state.question_column);
    const std::int16_t drawn = program.random.draw(program.console.platform);
    state.drawn_question = static_cast<QuestionNumber>(drawn % bank_size + 1);
    program.teaching.question = state.drawn_question;
    present_question(program.console, state.expected_answer, question_at(state.drawn_question));
    answer_step(program);
  }
}

}  // namespace neurodrill
