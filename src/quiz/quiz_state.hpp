#pragma once

#include <cstdint>
#include <string_view>

#include "console/panel.hpp"
#include "console/random_source.hpp"
#include "console/screen.hpp"
#include "quiz/meaning.hpp"
#include "study/answer.hpp"

namespace neurodrill {

// The main-menu choice, held in mode as the key that chose it.
struct QuizMode {
  static constexpr std::string_view Quit = "Q";
  static constexpr std::string_view Random = "R";
  static constexpr std::string_view Subjects = "S";
};

struct QuizState {
  AnswerCount answered = 0;
  AnswerCount right = 0;
  AnswerCount wrong = 0;
  std::int16_t question_row = 0;
  std::int16_t question_column = 0;
  std::int16_t drawn_question = 0;
  std::int16_t feedback_row = 0;
  std::int16_t prompt_row = 0;
  std::int16_t feedback_column = 0;
  std::int16_t prompt_column = 0;
  Text mode;
  Text expected_answer;
  std::int16_t last_correct = 0;
};

// What the run keeps to teach with: the record on the screen, the letter typed for it, the
// questions missed so far,
// and the kind of run, which the platform keeps with each answer.
struct Teaching {
  QuestionNumber question = 0;
  char chosen = 0;
  MissStore misses;
  RunKind run = RunKind::random;
};

// Everything a run changes: one screen, one current panel, one random source, one quiz state,
// and what the platform is told of each screen.
struct Program {
  explicit Program(Platform& platform, MeaningSink* sink = nullptr)
      : console{platform, {}}, sink(sink) {}

  Console console;
  PanelRect panel;
  RandomSource random;
  QuizState state;
  Teaching teaching;
  MeaningSink* sink;
  ScreenMeaning meaning;
};

// Tells the platform what the screen now means.
void tell_meaning(Program& program);
// Whether the feedback about to be shown explains the answer.
bool explaining(Program& program);

void start_up(Program& program);
[[noreturn]] void end_program(Program& program);

}  // namespace neurodrill
