/*
 * Checks the figures of the summary: the percentage, the three-character counts, and the counters
 * kept by read_answer when they can grow no further. The large values demand results that narrow
 * arithmetic would get wrong.
 */
#include "quiz/summary.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "quiz/answer_input.hpp"
#include "scripted_platform.hpp"

namespace neurodrill {
namespace {

TEST(Summary, PercentageIsAlwaysTheFloor) {
  // Right times 100 is 32,800 for 328 and 2,000,000 for 20,000, past 16 bits signed and unsigned;
  // for 4,294,967,295 it passes 32 bits. 2 of 3 is 66.67 and must give 66.
  const struct {
    AnswerCount right, answered, percentage;
  } cases[] = {
      {1, 3, 33},          {2, 3, 66},
      {5, 12, 41},         {12, 12, 100},
      {0, 1, 0},           {1, 1, 100},
      {328, 400, 82},      {32767, 32767, 100},
      {20000, 40000, 50},  {4294967295u, 4294967295u, 100},
      {1, 4294967295u, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(percentage_right(c.right, c.answered), c.percentage)
        << c.right << " of " << c.answered;
  }
}

TEST(Summary, CountTextIsThreeCharactersWithTheLastDigitsFrom1000On) {
  const struct {
    AnswerCount count;
    const char* text;
  } cases[] = {{0, "  0"},     {5, "  5"},     {42, " 42"},         {100, "100"},
               {999, "999"},   {1000, "000"},  {1005, "005"},       {32767, "767"},
               {32768, "768"}, {70000, "000"}, {4294967295u, "295"}};
  for (const auto& c : cases) {
    EXPECT_EQ(count_text(c.count), Text(c.text)) << c.count;
  }
}

TEST(Summary, CountersStopAtTheirLimitAndStillAddUp) {
  testing::ScriptedPlatform platform;
  Program program(platform);
  QuizState& state = program.state;
  // The start adds up: limit - 3 right and 2 wrong make limit - 1. The c brings answered to the
  // limit; the b after it must not add to the sum of right and wrong, which would wrap to 0.
  const AnswerCount limit = std::numeric_limits<AnswerCount>::max();
  state.answered = limit - 1;
  state.right = limit - 3;
  state.wrong = 2;
  state.expected_answer = Text("C");
  platform.type("cb");
  read_answer(program);
  EXPECT_EQ(state.answered, limit);
  EXPECT_EQ(state.right, limit - 2);
  EXPECT_EQ(state.last_correct, 1);
  read_answer(program);
  EXPECT_EQ(state.answered, limit);
  EXPECT_EQ(state.right + state.wrong, state.answered);
  EXPECT_EQ(state.last_correct, 0);
  show_summary(program);
  EXPECT_EQ(percentage_right(state.right, state.answered), 99u);
}

}  // namespace
}  // namespace neurodrill
