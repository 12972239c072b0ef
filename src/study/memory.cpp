#include "study/memory.hpp"

#include <algorithm>

namespace neurodrill {
namespace {

bool answered(const QuestionMemory& question) {
  return question.card.reps > 0;
}

bool due_at(const QuestionMemory& question, Millis now) {
  return answered(question) && now >= question.card.due;
}

int first_answered_since(const StudyMemory& memory, Millis day_start) {
  int count = 0;
  for (QuestionNumber q = 1; q <= bank_size; ++q) {
    const QuestionMemory& question = memory.questions[q];
    count += answered(question) && question.first_answered_at >= day_start ? 1 : 0;
  }
  return count;
}

struct DueQuestion {
  double recall;
  QuestionNumber question;
};

void add_to_progress(SubjectProgress& figures, const QuestionMemory& question, Millis now,
                     const Schedule& schedule) {
  ++figures.count;
  if (!answered(question)) {
    return;
  }
  ++figures.seen;
  figures.right += question.latest_right ? 1 : 0;
  figures.due += due_at(question, now) ? 1 : 0;
  figures.mean_recall += retrievability(question.card, now, schedule);
}

void finish_mean(SubjectProgress& figures) {
  figures.mean_recall = figures.seen > 0 ? figures.mean_recall / figures.seen : 0;
}

}  // namespace

void remember(StudyMemory& memory, const Answer& answer, const Schedule& schedule) {
  if (answer.question < 1 || answer.question > bank_size) {
    return;
  }
  ++memory.answers;
  QuestionMemory& question = memory.questions[answer.question];
  if (!answered(question)) {
    question.first_answered_at = answer.answered_at;
  } else if (answer.answered_at < question.card.last_review) {
    question.first_answered_at = std::min(question.first_answered_at, answer.answered_at);
    return;
  }
  const bool right = answer.chosen == answer.right;
  question.card = review(question.card, right, answer.answered_at, schedule);
  question.latest_right = right;
}

QuestionList due_run(const StudyMemory& memory, Millis now, Millis day_start, int new_per_day,
                     const Schedule& schedule) {
  std::array<DueQuestion, bank_size> due{};
  std::size_t due_count = 0;
  for (QuestionNumber q = 1; q <= bank_size; ++q) {
    if (due_at(memory.questions[q], now)) {
      due[due_count++] = {retrievability(memory.questions[q].card, now, schedule), q};
    }
  }
  std::sort(due.begin(), due.begin() + static_cast<std::ptrdiff_t>(due_count),
            [](const DueQuestion& a, const DueQuestion& b) {
              return a.recall != b.recall ? a.recall < b.recall : a.question < b.question;
            });
  QuestionList list;
  for (std::size_t i = 0; i < due_count; ++i) {
    list.items[list.count++] = due[i].question;
  }
  int new_left = std::max(new_per_day - first_answered_since(memory, day_start), 0);
  for (QuestionNumber q = 1; q <= bank_size && new_left > 0; ++q) {
    if (!answered(memory.questions[q])) {
      list.items[list.count++] = q;
      --new_left;
    }
  }
  return list;
}

QuestionList missed_run(const StudyMemory& memory) {
  QuestionList list;
  for (QuestionNumber q = 1; q <= bank_size; ++q) {
    const QuestionMemory& question = memory.questions[q];
    if (answered(question) && !question.latest_right) {
      list.items[list.count++] = q;
    }
  }
  return list;
}

Millis next_due(const StudyMemory& memory, Millis now) {
  Millis soonest_waiting = 0;
  Millis soonest = 0;
  for (QuestionNumber q = 1; q <= bank_size; ++q) {
    const QuestionMemory& question = memory.questions[q];
    if (!answered(question)) {
      continue;
    }
    const Millis due = question.card.due;
    soonest = soonest == 0 ? due : std::min(soonest, due);
    if (due > now) {
      soonest_waiting = soonest_waiting == 0 ? due : std::min(soonest_waiting, due);
    }
  }
  return soonest_waiting != 0 ? soonest_waiting : soonest;
}

Progress progress(const StudyMemory& memory, Millis now, const LocalDayStarts& day_starts,
                  const Schedule& schedule) {
  Progress figures;
  for (std::size_t s = 0; s < subject_table.size(); ++s) {
    const SubjectEntry& subject = subject_table[s];
    for (QuestionNumber q = subject.first_question; q <= subject.last_question; ++q) {
      add_to_progress(figures.subjects[s], memory.questions[q], now, schedule);
      add_to_progress(figures.total, memory.questions[q], now, schedule);
    }
    finish_mean(figures.subjects[s]);
  }
  finish_mean(figures.total);

  for (QuestionNumber q = 1; q <= bank_size; ++q) {
    const QuestionMemory& question = memory.questions[q];
    for (std::size_t day = 0; answered(question) && day < figures.forecast.size(); ++day) {
      if (question.card.due >= day_starts[day] && question.card.due < day_starts[day + 1]) {
        ++figures.forecast[day];
      }
    }
  }
  return figures;
}

Progress progress(const StudyMemory& memory, Millis now, Millis day_start,
                  const Schedule& schedule) {
  LocalDayStarts day_starts{};
  for (std::size_t i = 0; i < day_starts.size(); ++i) {
    day_starts[i] = day_start + static_cast<Millis>(i + 1) * millis_per_day;
  }
  return progress(memory, now, day_starts, schedule);
}

}  // namespace neurodrill
