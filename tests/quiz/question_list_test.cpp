#include "quiz/question_list.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "bank/catalogue.hpp"
#include "grid.hpp"
#include "scripted_platform.hpp"

namespace neurodrill {
namespace {

using testing::ScriptedPlatform;

constexpr std::array<QuestionNumber, 3> given{75, 3, 142};

char wrong_letter(QuestionNumber q) {
  const char key = question_at(q).answer_letter;
  return key == 'E' ? 'A' : static_cast<char>(key + 1);
}

struct ListRun {
  testing::Outcome start(RunKind kind) {
    return testing::run_scripted(program,
                                 [kind](Program& p) { run_question_list(p, given, kind); });
  }
  std::vector<ScreenMeaning> of_kind(ScreenKind kind) const {
    std::vector<ScreenMeaning> found;
    for (const ScreenMeaning& meaning : platform.meanings) {
      if (meaning.kind == kind) {
        found.push_back(meaning);
      }
    }
    return found;
  }

  ScriptedPlatform platform;
  Program program{platform, &platform};
};

// The given questions come in their order, straight away, each with the run's kind, and the
// summary follows the last one's feedback.
TEST(QuestionList, PutsTheGivenQuestionsInOrderThenTheSummary) {
  for (const RunKind kind : {RunKind::due, RunKind::missed}) {
    ListRun run;
    run.platform.type(std::string{question_at(75).answer_letter, ' ', wrong_letter(3), ' ',
                                  question_at(142).answer_letter, ' '});
    const testing::Outcome outcome = run.start(kind);
    ASSERT_TRUE(outcome.ended);
    EXPECT_EQ(outcome.status, 0);
    ASSERT_FALSE(run.platform.meanings.empty());
    EXPECT_EQ(run.platform.meanings.front().kind, ScreenKind::question);

    const auto questions = run.of_kind(ScreenKind::question);
    const auto feedbacks = run.of_kind(ScreenKind::feedback);
    ASSERT_EQ(questions.size(), given.size());
    ASSERT_EQ(feedbacks.size(), given.size());
    for (std::size_t i = 0; i < given.size(); ++i) {
      EXPECT_EQ(questions[i].question, given[i]);
      EXPECT_EQ(feedbacks[i].question, given[i]);
      EXPECT_EQ(questions[i].run, kind);
      EXPECT_EQ(feedbacks[i].run, kind);
    }
    EXPECT_FALSE(feedbacks[1].correct);
    EXPECT_EQ(run.platform.meanings.back().kind, ScreenKind::summary);
    EXPECT_EQ(run.platform.meanings.back().answered, 3u);
    EXPECT_EQ(run.platform.meanings.back().right_answers, 2u);
    ASSERT_EQ(run.platform.meanings.back().misses.size(), 1u);
    EXPECT_EQ(run.platform.meanings.back().misses[0].question, 3);
    EXPECT_EQ(testing::row_text(run.platform.shown.back(), 6).substr(24),
              "You answered   3  questions. \xB3\xB3");
  }
}

TEST(QuestionList, QAtAFeedbackEndsWithTheScoreSoFar) {
  ListRun run;
  run.platform.type(std::string{question_at(75).answer_letter, ' ', wrong_letter(3), 'q'});
  const testing::Outcome outcome = run.start(RunKind::due);
  ASSERT_TRUE(outcome.ended);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(run.of_kind(ScreenKind::question).size(), 2u);
  EXPECT_EQ(run.platform.meanings.back().kind, ScreenKind::summary);
  EXPECT_EQ(run.platform.meanings.back().answered, 2u);
  EXPECT_EQ(run.platform.meanings.back().right_answers, 1u);
  EXPECT_EQ(testing::row_text(run.platform.shown.back(), 6).substr(24),
            "You answered   2  questions. \xB3\xB3");
}

}  // namespace
}  // namespace neurodrill
