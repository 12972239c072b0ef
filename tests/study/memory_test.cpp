#include "study/memory.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "allocation_counter.hpp"

namespace neurodrill {
namespace {

constexpr Millis day = millis_per_day;
constexpr Millis monday = 1'799'056'800'000;  // 2027-01-04T10:00:00Z

char wrong_letter(QuestionNumber q) {
  const char key = question_at(q).answer_letter;
  return key == 'E' ? 'A' : static_cast<char>(key + 1);
}

Answer answer(QuestionNumber q, Millis at, bool right) {
  const char key = question_at(q).answer_letter;
  return {at, q, right ? key : wrong_letter(q), key, RunKind::subject, 900};
}

std::vector<QuestionNumber> items(const QuestionList& list) {
  return {list.view().begin(), list.view().end()};
}

// A memory built from answers in time order, with the default schedule.
struct History {
  void add(QuestionNumber q, Millis at, bool right) {
    remember(memory, answer(q, at, right), schedule);
  }

  Schedule schedule;
  StudyMemory memory;
};

TEST(Schedule, FirstAnswersAndAReview) {
  const Schedule schedule;
  const CardState first_right = review({}, true, monday, schedule);
  EXPECT_DOUBLE_EQ(first_right.stability, 2.3065);
  EXPECT_NEAR(first_right.difficulty, 2.11810397, 1e-9);
  EXPECT_EQ(first_right.interval_days, 3);
  EXPECT_EQ(first_right.due, monday + 3 * day);

  const CardState first_wrong = review({}, false, monday, schedule);
  EXPECT_EQ(first_wrong.interval_days, 1);
  EXPECT_EQ(first_wrong.lapses, 0u);

  const CardState second = review(first_right, true, monday + 3 * day, schedule);
  EXPECT_NEAR(second.stability, 13.82690327, 1e-9);
  EXPECT_EQ(second.interval_days, 14);
  EXPECT_EQ(second.reps, 2u);
  EXPECT_NEAR(retrievability(second, monday + 8 * day, schedule), 0.95428772, 1e-9);
  EXPECT_EQ(retrievability(CardState{}, monday, schedule), 0);
}

TEST(Remember, AnAnswerOlderThanTheLatestLeavesTheScheduleAsItWas) {
  History history;
  history.add(5, monday, true);
  const CardState card = history.memory.questions[5].card;
  history.add(5, monday - day, false);
  EXPECT_EQ(history.memory.questions[5].card.due, card.due);
  EXPECT_TRUE(history.memory.questions[5].latest_right);
  EXPECT_EQ(history.memory.questions[5].first_answered_at, monday - day);
  EXPECT_EQ(history.memory.answers, 2u);
}

// Due questions come lowest recall first, equal recall in bank order, before the new ones.
TEST(DueRun, LowestRecallFirstThenTiesInBankOrderThenNew) {
  History history;
  // 40 and 7: one right answer each, a week ago, so equal recall. 3: wrong, lower recall.
  // 90: answered right yesterday, not due for two more days.
  history.add(90, monday - day, true);
  history.add(40, monday - 7 * day, true);
  history.add(7, monday - 7 * day, true);
  history.add(3, monday - 7 * day, false);
  const QuestionList list = due_run(history.memory, monday, monday, 3, history.schedule);
  EXPECT_EQ(items(list), (std::vector<QuestionNumber>{3, 7, 40, 1, 2, 4}));
}

TEST(DueRun, NewQuestionsAreLimitedByThoseFirstAnsweredToday) {
  struct Case {
    int new_per_day;
    Millis day_start;
    std::size_t expected_new;
  };
  History history;
  // Two first answered yesterday, one today; none is due yet.
  history.add(1, monday - day, true);
  history.add(2, monday - day, true);
  history.add(3, monday + 1000, true);
  const Millis now = monday + 2000;
  for (const Case c :
       {Case{20, monday, 19}, Case{0, monday, 0}, Case{1, monday, 0}, Case{2, monday, 1},
        Case{20, monday - day, 17}, Case{200, monday, bank_size - 3}}) {
    SCOPED_TRACE(c.new_per_day);
    const QuestionList list =
        due_run(history.memory, now, c.day_start, c.new_per_day, history.schedule);
    ASSERT_EQ(list.count, c.expected_new);
    for (std::size_t i = 0; i < list.count; ++i) {
      EXPECT_EQ(list.items[i], static_cast<QuestionNumber>(4 + i));
    }
  }
}

TEST(DueRun, AQuestionFallsDueAtItsDueTimeExactly) {
  History history;
  history.add(12, monday, true);
  const Millis due = history.memory.questions[12].card.due;
  EXPECT_EQ(due_run(history.memory, due - 1, due - 1, 0, history.schedule).count, 0u);
  EXPECT_EQ(items(due_run(history.memory, due, due, 0, history.schedule)),
            (std::vector<QuestionNumber>{12}));
}

TEST(MissedRun, LatestAnswerWrongInBankOrder) {
  History history;
  history.add(50, monday, false);
  history.add(9, monday, true);
  history.add(9, monday + 1, false);
  history.add(20, monday, false);
  history.add(20, monday + 1, true);
  history.add(2, monday, false);
  EXPECT_EQ(items(missed_run(history.memory)), (std::vector<QuestionNumber>{2, 9, 50}));
  EXPECT_EQ(missed_run(StudyMemory{}).count, 0u);
}

TEST(NextDue, SoonestOfTheQuestionsNotYetDue) {
  History history;
  EXPECT_EQ(next_due(history.memory, monday), 0);
  history.add(30, monday, true);   // due in 3 days
  history.add(31, monday, false);  // due in 1 day
  EXPECT_EQ(next_due(history.memory, monday), monday + day);
  EXPECT_EQ(next_due(history.memory, monday + day), monday + 3 * day);
}

TEST(Progress, FiguresPerSubjectInMenuOrderAndTheTotal) {
  History history;
  // Introduction (1-12): two right, one wrong. Embryology (13-20): one right.
  history.add(1, monday - 10 * day, true);
  history.add(2, monday - 10 * day, true);
  history.add(3, monday - 10 * day, false);
  history.add(13, monday, true);
  const Progress figures = progress(history.memory, monday, monday, history.schedule);
  const SubjectProgress& introduction = figures.subjects[0];
  EXPECT_EQ(introduction.count, 12);
  EXPECT_EQ(introduction.seen, 3);
  EXPECT_EQ(introduction.right, 2);
  EXPECT_EQ(introduction.due, 3);
  EXPECT_GT(introduction.mean_recall, 0.3);
  EXPECT_LT(introduction.mean_recall, 0.9);
  const SubjectProgress& embryology = figures.subjects[1];
  EXPECT_EQ(embryology.count, 8);
  EXPECT_EQ(embryology.seen, 1);
  EXPECT_EQ(embryology.due, 0);
  EXPECT_DOUBLE_EQ(embryology.mean_recall, 1.0);
  EXPECT_EQ(figures.subjects[13].count, 8);  // Cells of nervous system, last in the menu
  EXPECT_EQ(figures.subjects[13].seen, 0);
  EXPECT_EQ(figures.subjects[13].mean_recall, 0);
  EXPECT_EQ(figures.total.count, bank_size);
  EXPECT_EQ(figures.total.seen, 4);
  EXPECT_EQ(figures.total.right, 3);
  EXPECT_EQ(figures.total.due, 3);
  EXPECT_NEAR(figures.total.mean_recall, (introduction.mean_recall * 3 + 1.0) / 4, 1e-12);
}

// The forecast's first day is the local day after today; due times on a day's first and last
// millisecond fall on that day.
TEST(Progress, ForecastCountsEachOfTheNextSevenDays) {
  const Millis day_start = monday - 10 * 3'600'000;  // local midnight, here UTC
  History history;
  history.add(1, monday, true);  // 3 days: day_start + 3 days + 10 h
  history.add(2, monday, true);
  history.add(3, monday, false);                   // 1 day
  history.add(4, day_start + 7 * day - 1, false);  // due on the last ms of [6]
  history.add(5, day_start + day - 1, false);      // due on the last ms of [0]
  const Progress figures = progress(history.memory, monday, day_start, history.schedule);
  EXPECT_EQ(figures.forecast, (std::array<std::uint16_t, 7>{2, 0, 2, 0, 0, 0, 1}));
  const Progress later = progress(history.memory, monday, day_start - day, history.schedule);
  EXPECT_EQ(later.forecast, (std::array<std::uint16_t, 7>{0, 2, 0, 2, 0, 0, 0}));

  // A 23-hour first day, as when the clocks go forward: q5, due in its last hour, falls on the
  // next day, and q4 after the seventh.
  LocalDayStarts short_first_day{};
  for (std::size_t i = 0; i < short_first_day.size(); ++i) {
    short_first_day[i] = day_start + static_cast<Millis>(i + 1) * day - (i > 0 ? 3'600'000 : 0);
  }
  const Progress shifted = progress(history.memory, monday, short_first_day, history.schedule);
  EXPECT_EQ(shifted.forecast, (std::array<std::uint16_t, 7>{1, 1, 2, 0, 0, 0, 0}));
}

// The schedule runs on the key-to-screen path: replaying, the runs and the figures allocate
// nothing.
TEST(StudyMemory, AllocatesNothing) {
  History history;
  testing::start_counting_allocations();
  for (int i = 0; i < 2000; ++i) {
    const auto q = static_cast<QuestionNumber>(1 + i * 37 % bank_size);
    history.add(q, monday + Millis{i} * 3'600'000, i % 3 != 0);
  }
  const Millis later = monday + 200 * day;
  const QuestionList due = due_run(history.memory, later, later, 20, history.schedule);
  const QuestionList missed = missed_run(history.memory);
  const Progress figures = progress(history.memory, later, later, history.schedule);
  const Millis next = next_due(history.memory, monday);
  EXPECT_EQ(testing::stop_counting_allocations(), 0);
  EXPECT_GT(due.count, 0u);
  EXPECT_GT(missed.count + figures.total.seen, 0u);
  EXPECT_GT(next, monday);
}

}  // namespace
}  // namespace neurodrill
