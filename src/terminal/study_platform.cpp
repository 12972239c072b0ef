#include "terminal/study_platform.hpp"

#include <cstdio>

#include "terminal/study_clock.hpp"

namespace neurodrill {
namespace {

bool is_letter(char c) {
  return c >= 'A' && c <= 'E';
}

}  // namespace

StudyPlatform::StudyPlatform(TerminalPlatform& terminal, History& history, const Reason& why)
    : terminal_(terminal), history_(history), unwritable_(why) {
  terminal_.set_end_note(note_.data());
}

void StudyPlatform::tell(const ScreenMeaning& meaning) {
  terminal_.tell(meaning);
  if (meaning.kind == ScreenKind::question) {
    question_shown_ms_ = clock_ms(CLOCK_MONOTONIC);
  }
  if (meaning.kind != ScreenKind::feedback || meaning.question < 1 ||
      meaning.question > bank_size || !is_letter(meaning.chosen) || !is_letter(meaning.right)) {
    return;
  }
  const std::int64_t took = clock_ms(CLOCK_MONOTONIC) - question_shown_ms_;
  pending_ = Answer{clock_ms(CLOCK_REALTIME),
                    meaning.question,
                    meaning.chosen,
                    meaning.right,
                    meaning.run,
                    static_cast<std::uint32_t>(took > 0 ? took : 0)};
  answer_pending_ = true;
}

void StudyPlatform::show(const Screen& screen) {
  terminal_.show(screen);
  if (!answer_pending_) {
    return;
  }
  answer_pending_ = false;
  Reason why;
  if (!history_.writable) {
    count_lost(unwritable_);
  } else if (!keep_answer(history_, pending_, why)) {
    count_lost(why);
  }
}

// The history is closed first, so that its journal is folded into the file.
void StudyPlatform::end_process(int status) {
  close_history(history_);
  terminal_.end_process(status);
}

void StudyPlatform::count_lost(const Reason& why) {
  if (lost_++ == 0) {
    first_loss_ = why;
  }
  std::snprintf(note_.data(), note_.size(), "neurodrill: %u %s not kept in the study history: %s\n",
                lost_, lost_ == 1 ? "answer was" : "answers were", first_loss_.text.data());
}

}  // namespace neurodrill
