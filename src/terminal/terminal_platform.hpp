#pragma once

#include <termios.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "console/platform.hpp"
#include "quiz/meaning.hpp"
#include "terminal/key_decoder.hpp"

namespace neurodrill {

// The console's machine on a Linux terminal, through ncursesw for the display and the
// terminal's own bytes for the keys.
class TerminalPlatform final : public Platform, public MeaningSink {
 public:
  // Whether standard input and output are both terminals.
  static bool streams_are_terminals();

  // Takes over the terminal; on failure says why on standard error and ends with status 1.
  TerminalPlatform();
  TerminalPlatform(const TerminalPlatform&) = delete;
  TerminalPlatform& operator=(const TerminalPlatform&) = delete;

  std::optional<KeyCode> take_key() override;
  void sleep_until_key() override;
  std::uint32_t tick_count() override;
  void show(const Screen& screen) override;
  [[noreturn]] void end_process(int status) override;

  void tell(const ScreenMeaning& meaning) override;
  bool explain_each_answer() override { return explain_; }
  // Explains each answer, and prints the run's misses below the last screen at a normal end.
  void set_explain(bool explain) { explain_ = explain; }
  // A line for standard error once the terminal is restored at the end, unless it is empty
  // then; the text stays alive and may change until the end.
  void set_end_note(const char* note) { end_note_ = note; }

 private:
  void handle_signals();
  void check_size();
  void draw(bool everything);
  void leave_cursor_below_picture();
  void print_review();
  void print_end_note();
  void restore_terminal();
  void enter_program_mode();
  [[noreturn]] void die_of(int signal_number);
  void suspend();
  void resume();
  int escape_wait_ms() const;

  termios shell_modes_{};
  termios program_modes_{};
  bool utf8_ = true;
  int colours_ = 0;  // 16, 8 or 0
  bool large_enough_ = true;
  int message_rows_ = 0;  // rows that the too-small message takes
  bool input_ended_ = false;
  Screen shown_;  // the grid to show
  Screen drawn_;  // what curses holds of it, so that only changed cells are drawn again
  bool have_shown_ = false;
  KeyDecoder decoder_;
  std::array<std::uint8_t, 256> pending_{};
  std::size_t pending_length_ = 0;
  long long pending_since_ms_ = 0;
  bool explain_ = false;
  bool summary_shown_ = false;
  std::span<const MissedQuestion> misses_;
  const char* end_note_ = nullptr;
};

}  // namespace neurodrill
