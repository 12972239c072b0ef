/*
 * Plays random practice for 70,000 questions and checks the counters and the printed summary. The
 * keys must be typed before the run, so the test works out beforehand which question a clock tick
 * will draw and gives the platform the same ticks in the same order.
 */
#include <gtest/gtest.h>

#include <string>

#include "bank/catalogue.hpp"
#include "grid.hpp"
#include "quiz/title_menu.hpp"
#include "scripted_platform.hpp"

namespace neurodrill {
namespace {

// Far past the 32,767 that 16-bit counters could hold, and past 327 right answers, where a
// 16-bit product of right * 100 would overflow.
TEST(LongPractice, SeventyThousandAnswersEndWithTrueFigures) {
  constexpr int questions = 70000;
  testing::ScriptedPlatform platform;
  // Without this the platform would keep a copy of the screens of all 70,000 questions.
  platform.record_grids = false;
  std::vector<std::uint32_t> ticks;
  platform.type("r");
  AnswerCount right = 0;
  for (int i = 0; i < questions; ++i) {
    const auto tick = static_cast<std::uint32_t>(i * 7919);
    ticks.push_back(tick);
    const char key = question_at(testing::question_drawn_at(tick)).answer_letter;
    // Wrong at i = 0, 3, ... 69999, which makes 23,334 wrong and 46,666 right; 4,666,600 / 70,000
    // is 66.67, printed as 66 %.
    const bool answer_right = i % 3 != 0;
    right += answer_right ? 1 : 0;
    platform.type(std::string(1, answer_right ? key : static_cast<char>(key == 'A' ? 'B' : 'A')));
    platform.type(i + 1 < questions ? " " : "q");
  }
  platform.set_ticks(ticks);
  Program program(platform);
  const testing::Outcome outcome = testing::run_scripted(program, run_quiz);
  ASSERT_TRUE(outcome.ended);
  EXPECT_EQ(outcome.status, 0);
  const QuizState& state = program.state;
  EXPECT_EQ(state.answered, static_cast<AnswerCount>(questions));
  EXPECT_EQ(state.right, right);
  EXPECT_EQ(state.wrong, questions - right);
  const Screen& screen = platform.last_shown;
  // Counts print as their last three digits, so 70,000 appears as 000 and 46,666 as 666.
  EXPECT_EQ(testing::row_text(screen, 6).substr(24, 28), "You answered 000  questions.");
  EXPECT_EQ(testing::row_text(screen, 10).substr(25, 27), "You got 666  of them right,");
  EXPECT_EQ(testing::row_text(screen, 12).substr(25, 15), "and 334  wrong.");
  EXPECT_EQ(testing::row_text(screen, 16).substr(25, 26), "That gives you about  66%.");
}

}  // namespace
}  // namespace neurodrill
