#include <gtest/gtest.h>
#include <sys/wait.h>

#include <random>
#include <string>

#include "pty_session.hpp"

namespace neurodrill {
namespace {

using testing::PtySession;

// A row padded to the full width, so that fixed columns can be cut from it.
std::string row_text(const PtySession& terminal, int row) {
  std::string text = terminal.row_text(row);
  text.resize(80, ' ');
  return text;
}

enum class Showing { title, subject_menu, question, feedback };

Showing showing(const PtySession& terminal) {
  if (row_text(terminal, 22).substr(45, 19) == "[Q to Quit now,  or") {
    return Showing::feedback;
  }
  if (row_text(terminal, 15).substr(6, 28) == "TYPE FIRST LETTER OF SUBJECT") {
    return Showing::subject_menu;
  }
  if (row_text(terminal, 15).substr(5, 21) == "Type  Q  to quit now.") {
    return Showing::title;
  }
  return Showing::question;
}

// The figures of the summary agree with each other; a title screen left by Q has none.
void expect_sound_last_screen(const PtySession& terminal) {
  if (row_text(terminal, 6).substr(24, 13) != "You answered ") {
    EXPECT_EQ(showing(terminal), Showing::title);
    return;
  }
  const int answered = std::stoi(row_text(terminal, 6).substr(37, 3));
  const int right = std::stoi(row_text(terminal, 10).substr(33, 3));
  const int wrong = std::stoi(row_text(terminal, 12).substr(29, 3));
  const int percentage = std::stoi(row_text(terminal, 16).substr(46, 3));
  EXPECT_GE(answered, 1);
  EXPECT_EQ(answered, right + wrong);
  EXPECT_EQ(percentage, right * 100 / answered);
}

constexpr std::string_view sequences[] = {
    "\x1B[A",   "\x1B[B",   "\x1B[C",    "\x1B[D",         "\x1B[6~", "\x1B[2~", "\x1B[3~",
    "\x1BOP",   "\x1B[18~", "\x1B[24~",  "\x1Bq",          "\x1B",    "\x1B[",   "\x1B[1;5",
    "\xC3\xA9", "\xE2\x96", "\x1B[200~", "\x1B[99;99;99x", "\r",      "\x7F",
};

// Random bytes and key sequences; the bytes that the terminal turns into signals are left out,
// since they never reach the program.
std::string burst(unsigned seed, int length) {
  std::mt19937 random(seed);
  std::string bytes;
  while (static_cast<int>(bytes.size()) < length) {
    if (random() % 4 == 0) {
      bytes += sequences[random() % std::size(sequences)];
      continue;
    }
    const auto byte = static_cast<char>(random() % 256);
    if (byte != '\x03' && byte != '\x1A' && byte != '\x1C') {
      bytes += byte;
    }
  }
  return bytes;
}

TEST(BadInput, BurstsAtEveryScreenNeverBreakTheProgram) {
  const struct {
    const char* screen;
    const char* keys;
  } starts[] = {{"title", ""},
                {"subject menu", "s"},
                {"question", "se"},
                {"feedback", "sec"},
                {"random practice", "r"}};
  unsigned seed = 1;
  for (const auto& start : starts) {
    for (int round = 0; round < 4; ++round, ++seed) {
      SCOPED_TRACE(std::string(start.screen) + ", seed " + std::to_string(seed));
      PtySession terminal({.typed_ahead = start.keys});
      ASSERT_TRUE(terminal.wait_until_idle());
      // Written in pieces that the program reads whole, and no more once it has ended: after
      // the end the terminal would echo them over its last screen.
      const std::string bytes = burst(seed, 3000);
      for (std::size_t at = 0; at < bytes.size(); at += 64) {
        terminal.type(std::string_view(bytes).substr(at, 64));
        if (!terminal.wait_until_read()) {
          break;
        }
      }
      if (terminal.wait_until_idle()) {
        // Still answering: the keys that end the run from the screen now shown.
        switch (showing(terminal)) {
          case Showing::title:
            terminal.type("q");
            break;
          case Showing::subject_menu:
            terminal.type("e");
            ASSERT_TRUE(terminal.wait_until_idle());
            [[fallthrough]];
          case Showing::question:
            terminal.type("a");
            ASSERT_TRUE(terminal.wait_until_idle());
            [[fallthrough]];
          case Showing::feedback:
            terminal.type("q");
            break;
        }
      }
      const auto status = terminal.wait_for_exit();
      ASSERT_TRUE(status.has_value());
      EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
      expect_sound_last_screen(terminal);
    }
  }
}

}  // namespace
}  // namespace neurodrill
