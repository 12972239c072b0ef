#include "quiz/answer_input.hpp"

#include <limits>

namespace neurodrill {
namespace {

bool is_answer_letter(const Text& key) {
  for (const std::string_view letter : {"A", "B", "C", "D", "E"}) {
    if (key == Text(letter)) {
      return true;
    }
  }
  return false;
}

}  // namespace

void read_answer(Program& program) {
  QuizState& state = program.state;
  // At the counters' limit the answer is still judged but no longer counted, so that
  // answered = right + wrong holds whatever the length of the practice.
  const bool counted = state.answered < std::numeric_limits<AnswerCount>::max();
  if (counted) {
    ++state.answered;
  }
  program.meaning = ScreenMeaning{};
  program.meaning.kind = ScreenKind::question;
  program.meaning.question = program.teaching.question;
  program.meaning.question_row = state.question_row;
  program.meaning.run = program.teaching.run;
  tell_meaning(program);
  Text key;
  do {
    key = to_upper(wait_key(program.console).key_string);
  } while (!is_answer_letter(key));
  const bool right = key == state.expected_answer;
  if (counted) {
    ++(right ? state.right : state.wrong);
  }
  state.last_correct = right ? 1 : 0;
  program.teaching.chosen = key[0];
  if (!right) {
    program.teaching.misses.record(program.teaching.question, key[0]);
  }
}

}  // namespace neurodrill
