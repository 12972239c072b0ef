#include "quiz/question_list.hpp"

#include "quiz/feedback.hpp"
#include "quiz/question_screen.hpp"
#include "quiz/summary.hpp"

namespace neurodrill {

void run_question_list(Program& program, std::span<const QuestionNumber> questions,
                       RunKind kind) {
  start_up(program);
  program.teaching.run = kind;
  clear_to_question_origin(program.console, program.state.question_row,
                           program.state.question_column);
  for (const QuestionNumber q : questions) {
    program.teaching.question = q;
    present_question(program.console, program.state.expected_answer, question_at(q));
    answer_step(program);
  }
  finish_run(program);
}

}  // namespace neurodrill
