#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "study/answer.hpp"
#include "study/fsrs.hpp"

namespace neurodrill {

// What the history says of one question.
struct QuestionMemory {
  CardState card;  // FSRS state after its latest answer (card.reps == 0: never answered)
  Millis first_answered_at = 0;  // for the daily limit of new questions
  bool latest_right = false;
};

// Every question's memory, built by replaying the history's answers oldest first. Fixed size.
struct StudyMemory {
  std::array<QuestionMemory, bank_size + 1> questions{};  // [0] unused
  std::uint32_t answers = 0;
};

// Applies one answer; answers must come in time order (an older one is ignored for the schedule).
void remember(StudyMemory& memory, const Answer& answer, const Schedule& schedule);

// A run's questions, in the order they are put.
struct QuestionList {
  std::array<QuestionNumber, bank_size> items{};
  std::size_t count = 0;
  std::span<const QuestionNumber> view() const { return {items.data(), count}; }
};

// The due questions, lowest predicted recall first (ties in bank order), then questions never
// answered in bank order, as many as new_per_day allows after those first answered since
// day_start (the start of the student's local day).
QuestionList due_run(const StudyMemory& memory, Millis now, Millis day_start, int new_per_day,
                     const Schedule& schedule);
// The questions whose latest answer was wrong, in bank order.
QuestionList missed_run(const StudyMemory& memory);
// When the soonest question not yet due falls due; 0 when none has been answered.
Millis next_due(const StudyMemory& memory, Millis now);

struct SubjectProgress {
  std::uint16_t seen = 0;   // questions answered at least once
  std::uint16_t count = 0;  // questions in the subject
  std::uint16_t right = 0;  // right at their latest answer
  std::uint16_t due = 0;    // due now
  double mean_recall = 0;   // mean predicted recall now over the seen, 0 to 1
};

struct Progress {
  std::array<SubjectProgress, subject_table.size()> subjects{};  // menu order
  SubjectProgress total;
  // Questions falling due on each of the next 7 local days: [0] is the day after day_start's.
  std::array<std::uint16_t, 7> forecast{};
};

Progress progress(const StudyMemory& memory, Millis now, Millis day_start,
                  const Schedule& schedule);

// The starts of the next 8 local days: forecast day i runs from [i] to [i + 1]. For a week with a
// change of clock, where a local day is not 24 hours long.
using LocalDayStarts = std::array<Millis, 8>;
Progress progress(const StudyMemory& memory, Millis now, const LocalDayStarts& day_starts,
                  const Schedule& schedule);

}  // namespace neurodrill
