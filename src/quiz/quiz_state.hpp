#pragma once

#include <cstdint>
#include <string_view>

#include "console/panel.hpp"
#include "console/random_source.hpp"
#include "console/screen.hpp"

namespace neurodrill {

// The main-menu choice, held in mode as the key that chose it.
struct QuizMode {
  static constexpr std::string_view Quit = "Q";
  static constexpr std::string_view Random = "R";
  static constexpr std::string_view Subjects = "S";
};

// The counters are 32 bits and stop at their maximum, so that a long random practice can never
// turn them negative; they would take over a century at one answer a second to get there.
using AnswerCount = std::uint32_t;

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

// Everything a run changes: one screen, one current panel, one random source, one quiz state.
struct Program {
  explicit Program(Platform& platform) : console{platform, {}} {}

  Console console;
  PanelRect panel;
  RandomSource random;
  QuizState state;
};

void start_up(Program& program);
[[noreturn]] void end_program(Program& program);

}  // namespace neurodrill
