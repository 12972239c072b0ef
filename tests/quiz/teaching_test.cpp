/*
 * Checks what the program tells a listener about its screens, the store of missed questions, and
 * the splitting of a record into stem and options. The quiz tests type their keys first, run
 * run_quiz to its end and then look at what was collected. The last test runs with explanations on
 * and requires that no memory is allocated on the way.
 */
#include <gtest/gtest.h>

#include <string>

#include "allocation_counter.hpp"
#include "quiz/meaning.hpp"
#include "quiz/title_menu.hpp"
#include "scripted_platform.hpp"

namespace neurodrill {
namespace {

using testing::ScriptedPlatform;

// The kinds of screen told, in order.
std::string kinds(const ScriptedPlatform& platform) {
  std::string told;
  for (const ScreenMeaning& meaning : platform.meanings) {
    // Uses the kind's number as an index, so the letters must follow the order of the enumerators:
    // title, subject menu, question, feedback and, as a capital, summary.
    told += "tsqfS"[static_cast<int>(meaning.kind)];
  }
  return told;
}

TEST(ScreenMeanings, EachWaitIsToldWhatItsScreenMeans) {
  ScriptedPlatform platform;
  // Embryology (13 to 20): 13 wrong with A, 14 right, 15 wrong with E, then Q.
  platform.type("xsxea b eq");
  Program program(platform, &platform);
  const testing::Outcome outcome = testing::run_scripted(program, run_quiz);
  ASSERT_TRUE(outcome.ended);
  // The x at the title tells nothing new, while the x at the subject menu tells that menu again,
  // hence the two s. Three pairs of question and feedback follow, so index 3 is question 13, 4 its
  // feedback and 6 the feedback to 14.
  EXPECT_EQ(kinds(platform), "tssqfqfqfS");

  const ScreenMeaning& title = platform.meanings[0];
  ASSERT_EQ(title.choices.size(), 3u);
  EXPECT_EQ(title.choices[1].key, 'R');
  EXPECT_EQ(title.choices[1].row, 17);
  const ScreenMeaning& menu = platform.meanings[1];
  ASSERT_EQ(menu.choices.size(), 14u);
  EXPECT_EQ(menu.choices[12].label, "Veins & arteries of CNS");
  EXPECT_EQ(menu.choices[12].column, 20);

  const ScreenMeaning& first_question = platform.meanings[3];
  EXPECT_EQ(first_question.question, 13);
  const ScreenMeaning& wrong = platform.meanings[4];
  EXPECT_EQ(wrong.question, 13);
  EXPECT_EQ(wrong.chosen, 'A');
  EXPECT_EQ(wrong.right, 'C');
  EXPECT_FALSE(wrong.correct);
  EXPECT_FALSE(wrong.explained);
  const ScreenMeaning& right = platform.meanings[6];
  EXPECT_EQ(right.question, 14);
  EXPECT_EQ(right.chosen, 'B');
  EXPECT_TRUE(right.correct);

  const ScreenMeaning& summary = platform.meanings.back();
  EXPECT_EQ(summary.answered, 3u);
  EXPECT_EQ(summary.right_answers, 1u);
  EXPECT_EQ(summary.wrong_answers, 2u);
  EXPECT_EQ(summary.percentage, 33u);
  ASSERT_EQ(summary.misses.size(), 2u);
  EXPECT_EQ(summary.misses[0].question, 13);
  EXPECT_EQ(summary.misses[0].chosen, 'A');
  EXPECT_EQ(summary.misses[1].question, 15);
  EXPECT_EQ(summary.misses[1].chosen, 'E');
}

TEST(MissStore, KeepsEachQuestionOnceWithItsLatestAnswerInOrder) {
  MissStore store;
  store.record(40, 'A');
  store.record(7, 'B');
  // The second answer to 40 replaces the A instead of adding an entry.
  store.record(40, 'E');
  const auto misses = store.in_order();
  ASSERT_EQ(misses.size(), 2u);
  EXPECT_EQ(misses[0].question, 7);
  EXPECT_EQ(misses[1].question, 40);
  EXPECT_EQ(misses[1].chosen, 'E');
}

TEST(MissStore, KeepsTheLastFiveHundred) {
  MissStore store;
  for (QuestionNumber q = 1; q <= 600; ++q) {
    store.record(q, 'A');
  }
  const auto misses = store.in_order();
  ASSERT_EQ(misses.size(), MissStore::capacity);
  // 600 records into 500 places push out the oldest 100, questions 1 to 100.
  EXPECT_EQ(misses.front().question, 101);
  EXPECT_EQ(misses.back().question, 600);
}

TEST(QuestionParts, FindTheStemAndEachOptionsLines) {
  // 112 has a stem of two paragraphs; 17 has options over two lines each.
  const QuestionParts two_paragraphs = question_parts(question_at(112));
  EXPECT_EQ(two_paragraphs.stem_lines, 9);
  EXPECT_EQ(two_paragraphs.options[0].first_line, 10);
  EXPECT_EQ(two_paragraphs.options[4].first_line + two_paragraphs.options[4].line_count, 15);
  const QuestionRecord& record = question_at(13);
  EXPECT_EQ(stem_text(record).view(),
            "The neural plate forms as a thickening of which embryonic tissue?");
  EXPECT_EQ(option_text(record, 'C').view(), "Ectoderm lying over the notochord");
  for (QuestionNumber q = 1; q <= bank_size; ++q) {
    const QuestionParts parts = question_parts(question_at(q));
    for (int k = 0; k < 5; ++k) {
      const std::string_view line = question_at(q).lines[parts.options[k].first_line];
      EXPECT_EQ(line.substr(parts.options[k].indent, 2), std::string(1, 'A' + k) + ".")
          << "question " << q;
    }
  }
}

TEST(NoAllocation, AnExplainedSubjectRunAllocatesNothing) {
  ScriptedPlatform platform;
  platform.explain = true;
  // The platform's own list of meanings would grow during the run and be counted; the grids go
  // into room reserved by its constructor.
  platform.record_meanings = false;
  platform.type("sbaabbccddeeaabbccddeeaabbccddee");
  Program program(platform, &platform);
  testing::start_counting_allocations();
  const testing::Outcome outcome = testing::run_scripted(program, run_quiz);
  // Counting stops before the checks, so that nothing the test library allocates is included.
  EXPECT_EQ(testing::stop_counting_allocations(), 0);
  EXPECT_TRUE(outcome.ended);
}

}  // namespace
}  // namespace neurodrill
