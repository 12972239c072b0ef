#pragma once

#include <array>
#include <cstdint>

#include "console/platform.hpp"
#include "quiz/meaning.hpp"
#include "terminal/history_store.hpp"
#include "terminal/terminal_platform.hpp"

namespace neurodrill {

// The terminal with the study history: each answer is kept once its feedback screen has been
// shown, so that keeping it never delays the screen. Answers that cannot be kept are counted,
// and said in one line on standard error after the end.
class StudyPlatform final : public Platform, public MeaningSink {
 public:
  // why: the reason the history cannot be written, when it is opened for reading alone.
  StudyPlatform(TerminalPlatform& terminal, History& history, const Reason& why);
  StudyPlatform(const StudyPlatform&) = delete;
  StudyPlatform& operator=(const StudyPlatform&) = delete;

  std::optional<KeyCode> take_key() override { return terminal_.take_key(); }
  void sleep_until_key() override { terminal_.sleep_until_key(); }
  std::uint32_t tick_count() override { return terminal_.tick_count(); }
  void show(const Screen& screen) override;
  [[noreturn]] void end_process(int status) override;

  void tell(const ScreenMeaning& meaning) override;
  bool explain_each_answer() override { return terminal_.explain_each_answer(); }

 private:
  void count_lost(const Reason& why);

  TerminalPlatform& terminal_;
  History& history_;
  Reason unwritable_;
  Answer pending_;
  bool answer_pending_ = false;
  std::int64_t question_shown_ms_ = 0;  // monotonic
  std::uint32_t lost_ = 0;
  Reason first_loss_;
  std::array<char, 5300> note_{};
};

}  // namespace neurodrill
