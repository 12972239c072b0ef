#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bank/catalogue.hpp"
#include "console/cp437.hpp"
#include "pty_session.hpp"
#include "quiz/title_menu.hpp"
#include "scripted_platform.hpp"

namespace neurodrill {
namespace {

using testing::PtySession;
using testing::ScriptedPlatform;
using testing::TerminalCell;

// A key as the terminal sends it and as the PC keyboard gives it.
struct TypedKey {
  const char* name;
  std::string_view bytes;
  KeyCode code;
};

constexpr TypedKey key_table[] = {
    {"F1", "\x1BOP", {0, 59}},
    {"F2", "\x1BOQ", {0, 60}},
    {"F3", "\x1BOR", {0, 61}},
    {"F4", "\x1BOS", {0, 62}},
    {"F5", "\x1B[15~", {0, 63}},
    {"F6", "\x1B[17~", {0, 64}},
    {"F7", "\x1B[18~", {0, 65}},
    {"F8", "\x1B[19~", {0, 66}},
    {"F9", "\x1B[20~", {0, 67}},
    {"F10", "\x1B[21~", {0, 68}},
    {"F11", "\x1B[23~", {0, 133}},
    {"F12", "\x1B[24~", {0, 134}},
    {"Home", "\x1B[H", {0, 71}},
    {"Up", "\x1B[A", {0, 72}},
    {"PgUp", "\x1B[5~", {0, 73}},
    {"Left", "\x1B[D", {0, 75}},
    {"Right", "\x1B[C", {0, 77}},
    {"End", "\x1B[F", {0, 79}},
    {"Down", "\x1B[B", {0, 80}},
    {"PgDn", "\x1B[6~", {0, 81}},
    {"Insert", "\x1B[2~", {0, 82}},
    {"Delete", "\x1B[3~", {0, 83}},
    {"Alt+Q", "\x1Bq", {0, 16}},
    {"Alt+A",
     "\x1B"
     "a",
     {0, 30}},
    {"Alt+Z", "\x1Bz", {0, 44}},
    {"Alt+1",
     "\x1B"
     "1",
     {0, 120}},
    {"Alt+0",
     "\x1B"
     "0",
     {0, 129}},
    {"Shift+Tab", "\x1B[Z", {0, 15}},
    {"Ctrl+Left", "\x1B[1;5D", {0, 115}},
    {"Shift+F1", "\x1B[1;2P", {0, 84}},
    {"Shift+PgDn", "\x1B[6;2~", {0, 81}},
    {"Ctrl+Up", "\x1B[1;5A", {0, 141}},
    {"Ctrl+]", "\x1D", {0x1D, 27}},
    {"Alt+.", "\x1B.", {0, 52}},
    {"Enter", "\r", {13, 28}},
    {"Backspace", "\x7F", {8, 14}},
    {"Tab", "\t", {9, 15}},
    {"Space", " ", {32, 57}},
    {"q", "q", {'q', 16}},
    {"Q", "Q", {'Q', 16}},
    {"r", "r", {'r', 19}},
    {"s", "s", {'s', 31}},
    {"e acute", "\xC3\xA9", {130, 0}},
};

// What the in-process program shows for the same keys: the grid of its last wait or its end.
struct Expected {
  Screen screen;
  bool ends = false;
};

Expected in_process(const std::vector<KeyCode>& keys, std::uint32_t tick = 0,
                    bool explain = false) {
  ScriptedPlatform platform;
  platform.set_ticks({tick});
  platform.explain = explain;
  for (const KeyCode key : keys) {
    platform.press(key);
  }
  Program program(platform, &platform);
  const testing::Outcome outcome = testing::run_scripted(program, run_quiz);
  return {platform.shown.back(), outcome.ended};
}

std::vector<KeyCode> codes_of(std::string_view characters) {
  std::vector<KeyCode> keys;
  for (const char c : characters) {
    keys.push_back(KeyCode{static_cast<std::uint8_t>(c), 0});
  }
  return keys;
}

// The clock tick at which random practice draws the question whose first line a row shows.
std::optional<std::uint32_t> tick_drawing(const PtySession& terminal, int row) {
  const std::string text = terminal.row_text(row);
  for (QuestionNumber q = 1; q <= bank_size; ++q) {
    if (record_lines(question_at(q))[0] == text) {
      for (std::uint32_t tick = 0; tick < 32768; ++tick) {
        if (testing::question_drawn_at(tick) == q) {
          return tick;
        }
      }
    }
  }
  return std::nullopt;
}

// How the terminal shows the grid: its number of colours, and UTF-8 or the ASCII fallback.
struct Rendering {
  int colours = 16;
  bool ascii = false;
};

TerminalCell shown_as(const Cell& cell, Rendering rendering) {
  TerminalCell shown;
  shown.character = cell.character == 0 ? U' ' : cp437_glyphs[cell.character];
  const int foreground = testing::ansi_colour_of_pc[cell.attribute & 0x0F];
  const int background = testing::ansi_colour_of_pc[cell.attribute >> 4];
  const bool sixteen = rendering.colours == 16;
  if (rendering.colours == 0) {
    shown.reverse = background != 0;
    return shown;
  }
  shown.foreground = sixteen ? foreground : foreground & 7;
  shown.background = sixteen ? background : background & 7;
  shown.bold = !sixteen && foreground >= 8;
  if (rendering.ascii && cell.character == 219) {
    shown.character = U' ';
    shown.reverse = true;
  }
  if (rendering.ascii && cell.character == 130) {
    shown.character = U'e';
  }
  return shown;
}

// The cells where the terminal differs from the grid, one line each.
std::string differences(const PtySession& terminal, const Screen& screen,
                        Rendering rendering = {}) {
  std::ostringstream out;
  int count = 0;
  for (int row = 0; row < screen_rows; ++row) {
    for (int column = 0; column < screen_columns; ++column) {
      const TerminalCell want = shown_as(screen.cells[row][column], rendering);
      const TerminalCell got = terminal.cell(row, column);
      const bool blank = want.character == U' ' && !want.reverse;
      const bool same = want.character == got.character && want.background == got.background &&
                        want.reverse == got.reverse &&
                        (blank || (want.foreground == got.foreground && want.bold == got.bold));
      if (!same && ++count <= 20) {
        out << "row " << row << ", column " << column << ": expected U+" << std::hex
            << static_cast<unsigned>(want.character) << std::dec << " " << want.foreground << "/"
            << want.background << (want.bold ? " bold" : "") << ", got U+" << std::hex
            << static_cast<unsigned>(got.character) << std::dec << " " << got.foreground << "/"
            << got.background << (got.bold ? " bold" : "") << (got.reverse ? " reverse" : "")
            << "\n";
      }
    }
  }
  if (terminal.cursor_row() != screen.cursor.row ||
      terminal.cursor_column() != screen.cursor.column) {
    out << "cursor at " << terminal.cursor_row() << "," << terminal.cursor_column() << ", expected "
        << int{screen.cursor.row} << "," << int{screen.cursor.column} << "\n";
  }
  return out.str();
}

// The grid with the cursor where the program leaves it at its end, for the shell's prompt.
Screen ended_at(Screen screen, int row) {
  screen.cursor = {0, static_cast<std::uint8_t>(row)};
  return screen;
}

bool exited_with(std::optional<int> status, int code) {
  return status && WIFEXITED(*status) && WEXITSTATUS(*status) == code;
}

bool killed_by(std::optional<int> status, int signal_number) {
  return status && WIFSIGNALED(*status) && WTERMSIG(*status) == signal_number;
}

// After the end: the shell's modes, the cursor shown, and the prompt in the terminal's own
// colours.
void expect_terminal_given_back(PtySession& terminal) {
  EXPECT_TRUE(testing::same_modes(terminal.modes_now(), terminal.modes_before()));
  EXPECT_TRUE(terminal.cursor_visible());
  const TerminalCell prompt = terminal.probe_pen();
  EXPECT_EQ(prompt.foreground, -1);
  EXPECT_EQ(prompt.background, -1);
  EXPECT_FALSE(prompt.bold);
}

TEST(Terminal, TitleScreenAsTheGridShowsIt) {
  PtySession terminal({});
  ASSERT_TRUE(terminal.wait_until_idle());
  EXPECT_EQ(differences(terminal, in_process({}).screen), "");
  EXPECT_TRUE(terminal.cursor_visible());
}

TEST(Terminal, TheTitleShowsTheVersionThatVersionPrints) {
  FILE* output = popen(NEURODRILL_BINARY " --version", "r");
  ASSERT_NE(output, nullptr);
  char line[64] = {};
  ASSERT_NE(std::fgets(line, sizeof line, output), nullptr);
  pclose(output);
  const std::string printed(line);
  ASSERT_TRUE(printed.starts_with("neurodrill ")) << printed;
  const std::string version = printed.substr(11, printed.size() - 12);
  PtySession terminal({});
  ASSERT_TRUE(terminal.wait_until_idle());
  EXPECT_NE(terminal.row_text(18).find("  Version " + version), std::string::npos)
      << terminal.row_text(18);
}

TEST(Terminal, KeysTypedBeforeTheStartAreKept) {
  PtySession terminal({.typed_ahead = "sec"});
  ASSERT_TRUE(terminal.wait_until_idle());
  EXPECT_EQ(differences(terminal, in_process(codes_of("sec")).screen), "");
}

TEST(Terminal, AWholeEmbryologyRunEndsWithItsSummaryAndTheModesRestored) {
  PtySession terminal({});
  ASSERT_TRUE(terminal.wait_until_idle());
  std::string typed = "se";
  for (const char answer : std::string_view("cbdcdaae")) {
    typed += answer;
    typed += ' ';
  }
  terminal.type(typed);
  EXPECT_TRUE(exited_with(terminal.wait_for_exit(), 0));
  EXPECT_EQ(differences(terminal, ended_at(in_process(codes_of(typed)).screen, 22)), "");
  expect_terminal_given_back(terminal);
}

// With --explain the feedback explains the answer, and the misses follow the end as plain lines;
// without it nothing follows the last screen.
TEST(Terminal, ExplainShowsTheExplanationAndListsTheMissesAfterTheEnd) {
  for (const bool explain : {true, false}) {
    SCOPED_TRACE(explain ? "with --explain" : "without");
    PtySession::Options options;
    if (explain) {
      options.arguments = {"--explain"};
    }
    PtySession terminal(options);
    ASSERT_TRUE(terminal.wait_until_idle());
    terminal.type("sea");
    ASSERT_TRUE(terminal.wait_until_idle());
    EXPECT_EQ(differences(terminal, in_process(codes_of("sea"), 0, explain).screen), "");
    const std::size_t before_end = terminal.output_bytes();
    terminal.type(" b e");
    ASSERT_TRUE(terminal.wait_until_idle());
    terminal.type("q");
    EXPECT_TRUE(exited_with(terminal.wait_for_exit(), 0));
    const std::string_view after = terminal.output_since(before_end);
    const std::size_t summary = after.rfind("That gives you about");
    ASSERT_NE(summary, std::string_view::npos);
    const std::string_view review = after.substr(summary);
    const std::size_t first = review.find("1. Question 13, Embryology");
    const std::size_t second = review.find("2. Question 15, Embryology");
    if (explain) {
      EXPECT_NE(review.find("Questions missed: 2"), std::string_view::npos) << review;
      EXPECT_NE(first, std::string_view::npos);
      EXPECT_NE(second, std::string_view::npos);
      EXPECT_LT(first, second);
      EXPECT_NE(review.find("You chose E:"), std::string_view::npos);
    } else {
      EXPECT_EQ(review.find("Question"), std::string_view::npos) << review;
    }
    expect_terminal_given_back(terminal);
  }
}

// An end by a signal prints no review, --explain or not.
TEST(Terminal, ExplainPrintsNothingAfterAnEndByASignal) {
  PtySession terminal({.arguments = {"--explain"}});
  ASSERT_TRUE(terminal.wait_until_idle());
  terminal.type("sea");
  ASSERT_TRUE(terminal.wait_until_idle());
  terminal.type(" ");
  ASSERT_TRUE(terminal.wait_until_idle());
  const std::size_t before_end = terminal.output_bytes();
  terminal.type_signal_key("\x03");
  EXPECT_TRUE(killed_by(terminal.wait_for_exit(), SIGINT));
  EXPECT_EQ(terminal.output_since(before_end).find("missed"), std::string_view::npos);
}

TEST(Terminal, QAtTheTitleLeavesTheTitleScreen) {
  PtySession terminal({});
  ASSERT_TRUE(terminal.wait_until_idle());
  terminal.type("q");
  EXPECT_TRUE(exited_with(terminal.wait_for_exit(), 0));
  EXPECT_EQ(differences(terminal, ended_at(in_process(codes_of("q")).screen, 24)), "");
  expect_terminal_given_back(terminal);
}

// Where the terminal's characters differ from the grid scrolled up by some rows with a shell's
// prompt written after it, and where the prompt covers a character of the grid.
std::string prompt_differences(const PtySession& terminal, const Screen& screen, int scrolled,
                               int prompt_row, std::string_view prompt) {
  std::ostringstream out;
  for (int row = 0; row < screen_rows; ++row) {
    for (int column = 0; column < screen_columns; ++column) {
      const int from = row + scrolled;
      char32_t want =
          from < screen_rows ? cp437_glyphs[screen.cells[from][column].character] : U' ';
      if (row == prompt_row && column < static_cast<int>(prompt.size())) {
        if (want != U' ') {
          out << "the prompt covers row " << from << ", column " << column << "\n";
        }
        want = static_cast<char32_t>(prompt[static_cast<std::size_t>(column)]);
      }
      if (terminal.cell(row, column).character != want) {
        out << "row " << row << ", column " << column << ": expected U+" << std::hex
            << static_cast<unsigned>(want) << ", got U+"
            << static_cast<unsigned>(terminal.cell(row, column).character) << std::dec << "\n";
      }
    }
  }
  return out.str();
}

// At every end the cursor goes to column 0 below the last screen, which scrolls up when it
// reaches the bottom row, so that the shell's prompt covers nothing of it.
TEST(Terminal, TheShellsPromptStartsBelowTheLastScreen) {
  constexpr std::string_view prompt = "student@workstation:~/neurodrill$ ";
  const struct {
    const char* name;
    std::string_view keys;
    std::string_view end;  // typed once the keys are read; empty where the keys end the program
    int prompt_row;
    int scrolled;
  } cases[] = {{"Q at the title", "q", "", 24, 0},
               {"the end of a summary", "secq", "", 22, 0},
               {"Ctrl-C at a question", "se", "\x03", 9, 0},
               {"Ctrl-C at the feedback prompt", "sec", "\x03", 24, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Typed once the program runs, so that the terminal echoes none of them.
    PtySession terminal({});
    ASSERT_TRUE(terminal.wait_until_idle());
    terminal.type(c.keys);
    if (!c.end.empty()) {
      ASSERT_TRUE(terminal.wait_until_idle());
      terminal.type(c.end);
    }
    ASSERT_TRUE(terminal.wait_for_exit());
    EXPECT_EQ(terminal.cursor_row(), c.prompt_row);
    EXPECT_EQ(terminal.cursor_column(), 0);
    terminal.emulate_output(prompt);
    EXPECT_EQ(prompt_differences(terminal, in_process(codes_of(c.keys)).screen, c.scrolled,
                                 c.prompt_row, prompt),
              "");
  }
}

// Every key of the table at the main menu, and at the feedback prompt after a right answer.
TEST(Terminal, EveryKeyActsAsItsPcKey) {
  for (const std::string_view before : {"", "sec"}) {
    for (const TypedKey& key : key_table) {
      SCOPED_TRACE(std::string(key.name) + (before.empty() ? " at the main menu" : " at feedback"));
      PtySession terminal({});
      terminal.type(before);
      ASSERT_TRUE(terminal.wait_until_idle());
      terminal.type(key.bytes);
      std::vector<KeyCode> codes = codes_of(before);
      codes.push_back(key.code);
      Expected expected = in_process(codes);
      if (expected.ends) {
        EXPECT_TRUE(exited_with(terminal.wait_for_exit(), 0));
        expected.screen = ended_at(expected.screen, before.empty() ? 24 : 22);  // title, summary
      } else {
        EXPECT_TRUE(terminal.wait_until_idle());
      }
      // Random practice draws by the clock: the in-process run takes the tick of its question.
      if (const auto tick = tick_drawing(terminal, 2); tick && before.empty()) {
        expected = in_process(codes, *tick);
      }
      EXPECT_EQ(differences(terminal, expected.screen), "");
    }
  }
}

TEST(Terminal, EscapeAtTheFeedbackPromptContinuesAtOnce) {
  PtySession terminal({.typed_ahead = "sec"});
  ASSERT_TRUE(terminal.wait_until_idle());
  const auto start = std::chrono::steady_clock::now();
  terminal.type("\x1B");
  ASSERT_TRUE(terminal.wait_until_idle());
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_LT(elapsed,
            std::chrono::milliseconds(750));  // well under the second that curses waits by default
  EXPECT_EQ(differences(terminal, in_process({{'s', 0}, {'e', 0}, {'c', 0}, {27, 1}}).screen), "");
}

// Over a slow link the bytes of a key can come further apart than the escape delay: the late
// rest of a key without a character is no key, so that no part of it answers the question,
// while Escape and a letter typed after it stay those keys.
TEST(Terminal, TheLateBytesOfAKeyAnswerNothing) {
  const struct {
    std::vector<std::string_view> pieces;
    std::vector<KeyCode> codes;
  } cases[] = {
      {{"\x1B", "[", "A"}, {{27, 1}}},       {{"\x1B[", "B"}, {}},
      {{"\x1B[1;", "5", "C"}, {}},           {{"\x1BO", "D"}, {{0, 24}}},
      {{"\x1B", "e"}, {{27, 1}, {'e', 18}}},
  };
  for (const auto& c : cases) {
    std::string trace;
    for (const std::string_view piece : c.pieces) {
      trace += std::string(piece) + " | ";
    }
    SCOPED_TRACE(trace);
    PtySession terminal({.typed_ahead = "se"});
    ASSERT_TRUE(terminal.wait_until_idle());
    for (const std::string_view piece : c.pieces) {
      terminal.type(piece);
      // Idle once read and settled, the escape delay over; the next byte comes later still.
      ASSERT_TRUE(terminal.wait_until_idle());
      std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
    std::vector<KeyCode> codes = codes_of("se");
    codes.insert(codes.end(), c.codes.begin(), c.codes.end());
    EXPECT_EQ(differences(terminal, in_process(codes).screen), "");
    terminal.type("c");
    ASSERT_TRUE(terminal.wait_until_idle());
    codes.push_back({'c', 0});
    EXPECT_EQ(differences(terminal, in_process(codes).screen), "");
  }
}

// The program's time on a processor so far.
long long cpu_nanoseconds(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/schedstat");
  long long nanoseconds = -1;
  file >> nanoseconds;
  return nanoseconds;
}

// A sequence that does not end, longer than the program's buffer for the keys, under an escape
// delay far longer than the test: the program reads all of it and sleeps, spending next to no
// processor time, and the sequence's final byte, when it comes, answers nothing.
TEST(Terminal, ALongUnfinishedSequenceIsReadWithoutSpinning) {
  PtySession terminal({.typed_ahead = "se", .escape_delay = "60000"});
  ASSERT_TRUE(terminal.wait_until_idle());
  const long long before = cpu_nanoseconds(terminal.pid());
  terminal.type("\x1B[" + std::string(1000, '1'));
  EXPECT_TRUE(terminal.wait_until_idle());
  EXPECT_EQ(terminal.unread_input(), 0);
  EXPECT_LT(cpu_nanoseconds(terminal.pid()) - before, 200'000'000);
  terminal.type("A");
  ASSERT_TRUE(terminal.wait_until_idle());
  EXPECT_EQ(differences(terminal, in_process(codes_of("se")).screen), "");
  terminal.type("c");
  ASSERT_TRUE(terminal.wait_until_idle());
  EXPECT_EQ(differences(terminal, in_process(codes_of("sec")).screen), "");
}

// Keys typed while the terminal is too small answer no question the student has seen: they are
// dropped when the screen comes back, by a resize or by fg after a stop from outside, and keys
// typed after that act as usual.
TEST(Terminal, TooSmallATerminalDropsTheKeysTypedMeanwhile) {
  for (const bool stopped : {false, true}) {
    SCOPED_TRACE(stopped ? "back at fg" : "back at the resize");
    PtySession terminal({.typed_ahead = "se"});
    ASSERT_TRUE(terminal.wait_until_idle());
    terminal.resize(20, 70);
    ASSERT_TRUE(terminal.wait_until_idle());
    terminal.type("a");
    ASSERT_TRUE(terminal.wait_until_idle());
    EXPECT_EQ(terminal.row_text(0), "NEURODRILL needs a terminal of 80 x 25; this one is 70 x 20.");
    if (stopped) {
      // Not Ctrl-Z, which would flush the key itself.
      terminal.send_signal(SIGTSTP);
      ASSERT_EQ(terminal.wait_for_stop(3000), SIGTSTP);
      terminal.resize(25, 80);
      terminal.continue_in_foreground();
    } else {
      terminal.resize(25, 80);
    }
    ASSERT_TRUE(terminal.wait_until_idle());
    EXPECT_EQ(differences(terminal, in_process(codes_of("se")).screen), "");
    EXPECT_EQ(terminal.unread_input(), 0);
    terminal.type("b");
    ASSERT_TRUE(terminal.wait_until_idle());
    EXPECT_EQ(differences(terminal, in_process(codes_of("seb")).screen), "");
    terminal.resize(30, 100);
    ASSERT_TRUE(terminal.wait_until_idle());
    EXPECT_EQ(differences(terminal, in_process(codes_of("seb")).screen), "");
  }
}

// The lines a shell had shown before the program started, in the emulator's scroll-back.
std::string shell_history() {
  std::string lines;
  for (int line = 0; line < 40; ++line) {
    lines += "student@workstation:~/neurodrill$ ls " + std::to_string(line) + "\r\n";
  }
  return lines;
}

// The first sequence that moves the cursor in the bytes, skipping colours and attributes.
std::string first_cursor_move(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const char c = bytes[at];
    if (c == '\r' || c == '\n' || c == '\b' || c == '\t') {
      return std::string(1, c);
    }
    if (c != '\x1b' || at + 1 >= bytes.size()) {
      if (c >= ' ') {
        return "text";
      }
      continue;
    }
    if (bytes[at + 1] != '[') {
      return bytes.substr(at, 2) == "\x1b(" ? "" : std::string(bytes.substr(at, 2));
    }
    std::size_t end = at + 2;
    while (end < bytes.size() && (bytes[end] < '@' || bytes[end] > '~')) {
      ++end;
    }
    if (end < bytes.size() && bytes[end] != 'm') {
      return std::string(bytes.substr(at, end + 1 - at));
    }
    at = end;
  }
  return "";
}

// The emulator keeps its contents and its scroll-back over each resize, as real ones do: lines
// pushed off the top when it shrinks come back when it grows, and the cursor moves with them.
TEST(Terminal, AResizeAndBackRepaintsEveryCell) {
  const struct {
    int rows;
    int columns;
  } sizes[] = {{20, 60}, {20, 80}, {25, 60}};
  // Without back-colour erase (tmux, screen) curses repaints with blanks from where it believes
  // the cursor is, which the emulator has moved when it brought lines back from its scroll-back.
  for (const std::string term : {"xterm-256color", "tmux-256color"}) {
    for (const std::string_view keys : {"se", "sec"}) {
      for (const auto& size : sizes) {
        SCOPED_TRACE(term + ", " + std::string(keys) + " at " + std::to_string(size.columns) +
                     " x " + std::to_string(size.rows));
        PtySession terminal({.term = term, .typed_ahead = std::string(keys)});
        terminal.emulate_output(shell_history());
        ASSERT_TRUE(terminal.wait_until_idle());
        terminal.resize(size.rows, size.columns);
        ASSERT_TRUE(terminal.wait_until_idle());
        const std::size_t before_repaint = terminal.output_bytes();
        terminal.resize(25, 80);
        ASSERT_TRUE(terminal.wait_until_idle());
        // Where the emulator has put the cursor is unknown: the repaint starts with an absolute
        // move, never one relative to where the cursor was before the resize.
        const std::string first_move = first_cursor_move(terminal.output_since(before_repaint));
        EXPECT_TRUE(first_move.size() > 2 && first_move.back() == 'H') << first_move.substr(1);
        EXPECT_EQ(differences(terminal, in_process(codes_of(keys)).screen), "");
        const std::string next = std::string(keys) + (keys.size() == 2 ? "c " : " ");
        terminal.type(next.substr(keys.size()));
        ASSERT_TRUE(terminal.wait_until_idle());
        EXPECT_EQ(differences(terminal, in_process(codes_of(next)).screen), "");
      }
    }
  }
}

// The message wraps at blanks to fit a narrow terminal; one that reports no size counts as the
// size its description gives.
TEST(Terminal, TheTooSmallMessageFitsAndTellsTheSize) {
  const struct {
    int rows;
    int columns;
    bool size_unset;
    std::vector<std::string> lines;
  } cases[] = {
      {20, 70, false, {"NEURODRILL needs a terminal of 80 x 25; this one is 70 x 20."}},
      {25, 40, false, {"NEURODRILL needs a terminal of 80 x 25;", "this one is 40 x 25."}},
      {10, 20, false, {"NEURODRILL needs a", "terminal of 80 x 25;", "this one is 20 x 10."}},
      {25, 80, true, {"NEURODRILL needs a terminal of 80 x 25; this one is 80 x 24."}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.columns) + " x " + std::to_string(c.rows) +
                 (c.size_unset ? ", no size reported" : ""));
    // The key typed ahead waits unread; its echo stands where the program starts.
    PtySession terminal(
        {.rows = c.rows, .columns = c.columns, .typed_ahead = "s", .size_unset = c.size_unset});
    ASSERT_TRUE(terminal.wait_until_idle());
    for (std::size_t row = 0; row <= c.lines.size(); ++row) {
      EXPECT_EQ(terminal.row_text(static_cast<int>(row)), row < c.lines.size() ? c.lines[row] : "");
    }
    terminal.type("\x03");  // the shell's prompt then starts below the message
    EXPECT_TRUE(killed_by(terminal.wait_for_exit(), SIGINT));
    EXPECT_EQ(terminal.cursor_row(), static_cast<int>(c.lines.size()));
    EXPECT_EQ(terminal.cursor_column(), 0);
  }
}

// Stale LINES and COLUMNS neither size the screen nor leave a scroll region behind.
TEST(Terminal, StaleLinesAndColumnsAreIgnored) {
  for (const std::string_view end : {"q", "\x03"}) {
    SCOPED_TRACE(end == "q" ? "Q at the title" : "Ctrl-C at a question");
    PtySession terminal({.environment = {{"LINES", "20"}, {"COLUMNS", "60"}}});
    ASSERT_TRUE(terminal.wait_until_idle());
    EXPECT_EQ(differences(terminal, in_process({}).screen), "");
    if (end != "q") {
      terminal.type("se");
      ASSERT_TRUE(terminal.wait_until_idle());
    }
    terminal.type(end);
    ASSERT_TRUE(terminal.wait_for_exit());
    // A shell writing line after line: with the whole terminal as the scroll region, the last
    // screen scrolls away entirely.
    std::string lines;
    for (int line = 0; line < 30; ++line) {
      lines += "\r\n";
    }
    terminal.emulate_output(lines + "$ ");
    for (int row = 0; row < 24; ++row) {
      EXPECT_EQ(terminal.row_text(row), "") << "row " << row;
    }
    EXPECT_EQ(terminal.row_text(24), "$");
  }
}

// A signal as the terminal's key makes it, or as sent from outside when it has no key.
struct SignalCause {
  const char* name;
  int signal_number;
  const char* key;

  void deliver(PtySession& terminal) const {
    if (key != nullptr) {
      terminal.type_signal_key(key);
    } else {
      terminal.send_signal(signal_number);
    }
  }
};

TEST(Terminal, SignalsRestoreTheModesAndEndTheProgramByThatSignal) {
  const SignalCause cases[] = {{"Ctrl-C", SIGINT, "\x03"},
                               {"Ctrl-\\", SIGQUIT, "\x1C"},
                               {"SIGTERM", SIGTERM, nullptr},
                               {"SIGHUP", SIGHUP, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PtySession terminal({.typed_ahead = "se"});
    ASSERT_TRUE(terminal.wait_until_idle());
    c.deliver(terminal);
    EXPECT_TRUE(killed_by(terminal.wait_for_exit(), c.signal_number));
    expect_terminal_given_back(terminal);
  }
}

// Keys typed for the program, here while it waits for a larger terminal, do not reach the shell
// when a signal ends it.
TEST(Terminal, AnEndByASignalDiscardsTheUnreadKeys) {
  for (const bool by_key : {true, false}) {
    SCOPED_TRACE(by_key ? "Ctrl-C" : "SIGTERM");
    PtySession terminal({});
    ASSERT_TRUE(terminal.wait_until_idle());
    terminal.resize(20, 70);
    ASSERT_TRUE(terminal.wait_until_idle());
    terminal.type("q\r");
    ASSERT_TRUE(terminal.wait_until_idle());
    if (by_key) {
      terminal.type("\x03");
    } else {
      terminal.send_signal(SIGTERM);
    }
    EXPECT_TRUE(killed_by(terminal.wait_for_exit(), by_key ? SIGINT : SIGTERM));
    EXPECT_EQ(terminal.unread_input(), 0);
  }
}

// A caller that ignores a signal, as a wrapper's trap '' does, keeps it from ending or stopping
// the program; the run goes on and ends as usual.
TEST(Terminal, SignalsIgnoredBeforeTheStartStayIgnored) {
  const SignalCause cases[] = {{"Ctrl-C", SIGINT, "\x03"},
                               {"Ctrl-\\", SIGQUIT, "\x1C"},
                               {"Ctrl-Z", SIGTSTP, "\x1A"},
                               {"SIGTERM", SIGTERM, nullptr},
                               {"SIGHUP", SIGHUP, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PtySession terminal({.typed_ahead = "se", .ignored_signals = {c.signal_number}});
    ASSERT_TRUE(terminal.wait_until_idle());
    c.deliver(terminal);
    ASSERT_TRUE(terminal.wait_until_idle());
    EXPECT_EQ(differences(terminal, in_process(codes_of("se")).screen), "");
    terminal.type("a");
    ASSERT_TRUE(terminal.wait_until_idle());
    terminal.type("q");
    EXPECT_TRUE(exited_with(terminal.wait_for_exit(), 0));
    expect_terminal_given_back(terminal);
  }
}

// Closing the terminal ends the program as a hang-up, whether the shell's HUP reaches it or, with
// HUP ignored, only the terminal's going tells it: at the subject menu, while the terminal is too
// small, and while it is stopped, where the shell's CONT wakes it to a terminal that has gone.
TEST(Terminal, ClosingTheTerminalEndsTheProgramAsAHangUp) {
  enum class Where { subject_menu, too_small, stopped };
  for (const bool hang_up_ignored : {false, true}) {
    for (const Where where : {Where::subject_menu, Where::too_small, Where::stopped}) {
      SCOPED_TRACE(std::string(hang_up_ignored ? "HUP ignored" : "HUP caught") +
                   (where == Where::subject_menu ? ", at the subject menu"
                    : where == Where::too_small  ? ", too small"
                                                 : ", stopped"));
      PtySession terminal(
          {.typed_ahead = "s",
           .ignored_signals = hang_up_ignored ? std::vector{SIGHUP} : std::vector<int>{}});
      ASSERT_TRUE(terminal.wait_until_idle());
      if (where == Where::too_small) {
        terminal.resize(20, 70);
        ASSERT_TRUE(terminal.wait_until_idle());
      } else if (where == Where::stopped) {
        terminal.type_signal_key("\x1A");
        ASSERT_EQ(terminal.wait_for_stop(3000), SIGTSTP);
      }
      terminal.hang_up();
      EXPECT_TRUE(killed_by(terminal.wait_for_exit(3000), SIGHUP));
    }
  }
}

// Stopped by Ctrl-Z or from outside, then fg: the program takes its modes again, sees the size
// that the terminal took meanwhile, and repaints over what the shell wrote.
TEST(Terminal, AfterAStopAndFgTheProgramTakesItsModesAndRepaintsEverything) {
  const struct {
    const char* name;
    int signal_number;
    bool resized_while_stopped;
  } cases[] = {{"Ctrl-Z", SIGTSTP, false},
               {"kill -STOP", SIGSTOP, false},
               {"Ctrl-Z, resized", SIGTSTP, true},
               {"kill -STOP, resized", SIGSTOP, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PtySession terminal({.typed_ahead = "se"});
    ASSERT_TRUE(terminal.wait_until_idle());
    const termios program_modes = terminal.modes_now();
    if (c.signal_number == SIGTSTP) {
      terminal.type_signal_key("\x1A");
    } else {
      terminal.send_signal(SIGSTOP);
    }
    ASSERT_EQ(terminal.wait_for_stop(3000), c.signal_number);
    if (c.resized_while_stopped) {
      terminal.resize(20, 70);
    }
    terminal.continue_in_foreground();
    ASSERT_TRUE(terminal.wait_until_idle());
    EXPECT_TRUE(testing::same_modes(terminal.modes_now(), program_modes));
    if (c.resized_while_stopped) {
      EXPECT_EQ(terminal.row_text(0),
                "NEURODRILL needs a terminal of 80 x 25; this one is 70 x 20.");
      terminal.resize(25, 80);
      ASSERT_TRUE(terminal.wait_until_idle());
    }
    EXPECT_EQ(differences(terminal, in_process(codes_of("se")).screen), "");
    EXPECT_TRUE(terminal.cursor_visible());
    terminal.type("a");
    ASSERT_TRUE(terminal.wait_until_idle());
    EXPECT_EQ(differences(terminal, in_process(codes_of("sea")).screen), "");
  }
}

// The characters of a row of the grid as PtySession::row_text reads the terminal's.
std::string row_text_of(const Screen& screen, int row) {
  std::string text;
  for (const Cell cell : screen.cells[row]) {
    const char32_t glyph = cp437_glyphs[cell.character];
    text += glyph < 128 ? static_cast<char>(glyph) : '#';
  }
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Ctrl-Z leaves the cursor at column 0 below the picture, which scrolls up when that is past the
// bottom row, so that the shell's lines cover nothing of it; after fg the program repaints and
// goes on.
TEST(Terminal, CtrlZLeavesTheShellsLinesBelowThePicture) {
  const struct {
    const char* name;
    std::string_view keys;
    int scrolled;     // by the program and then by the shell's lines
    int stopped_row;  // where the shell's Stopped line ends up, its prompt below
  } cases[] = {{"at the title", "", 2, 23}, {"at the feedback prompt", "sec", 3, 23}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PtySession terminal({.typed_ahead = std::string(c.keys)});
    ASSERT_TRUE(terminal.wait_until_idle());
    terminal.type_signal_key("\x1A");
    ASSERT_EQ(terminal.wait_for_stop(3000), SIGTSTP);
    const Screen picture = in_process(codes_of(c.keys)).screen;
    for (int row = 0; row < screen_rows; ++row) {
      const int from = row + c.scrolled;
      const std::string want = row == c.stopped_row ? "[1]+  Stopped                 neurodrill"
                               : row == c.stopped_row + 1 ? "$"
                               : from < screen_rows       ? row_text_of(picture, from)
                                                          : "";
      EXPECT_EQ(terminal.row_text(row), want) << "row " << row;
    }
    terminal.continue_in_foreground();
    ASSERT_TRUE(terminal.wait_until_idle());
    EXPECT_EQ(differences(terminal, picture), "");
    terminal.type("a");
    ASSERT_TRUE(terminal.wait_until_idle());
    EXPECT_EQ(differences(terminal, in_process(codes_of(std::string(c.keys) + "a")).screen), "");
  }
}

// Every Ctrl-Z gives the terminal back, the one after fg as the first, before the shell takes it;
// every fg takes it again.
TEST(Terminal, EveryCtrlZGivesTheTerminalBackAndEveryFgTakesItAgain) {
  PtySession terminal({.typed_ahead = "se"});
  ASSERT_TRUE(terminal.wait_until_idle());
  const termios program_modes = terminal.modes_now();
  for (const char* stop : {"first stop", "second stop"}) {
    SCOPED_TRACE(stop);
    terminal.type_signal_key("\x1A");
    ASSERT_EQ(terminal.wait_for_stop(3000), SIGTSTP);
    EXPECT_TRUE(testing::same_modes(terminal.modes_at_stop(), terminal.modes_before()));
    EXPECT_TRUE(terminal.cursor_visible());
    const TerminalCell prompt = terminal.probe_pen();
    EXPECT_EQ(prompt.foreground, -1);
    EXPECT_EQ(prompt.background, -1);
    terminal.continue_in_foreground();
    ASSERT_TRUE(terminal.wait_until_idle());
    EXPECT_TRUE(testing::same_modes(terminal.modes_now(), program_modes));
    EXPECT_EQ(differences(terminal, in_process(codes_of("se")).screen), "");
  }
  terminal.type("a");
  ASSERT_TRUE(terminal.wait_until_idle());
  EXPECT_EQ(differences(terminal, in_process(codes_of("sea")).screen), "");
}

// A stop undone before the program has looked at its signals, as `kill -TSTP pid; kill -CONT
// pid` at once: both come while a held terminal blocks the drawing of the feedback, and the
// program goes on running.
TEST(Terminal, AStopUndoneAtOnceLeavesTheProgramRunning) {
  PtySession terminal({.typed_ahead = "se"});
  ASSERT_TRUE(terminal.wait_until_idle());
  terminal.hold_output(true);
  terminal.type("a");
  ASSERT_TRUE(terminal.wait_until_read());
  ASSERT_TRUE(terminal.wait_until_asleep());
  terminal.send_signal(SIGTSTP);
  ASSERT_TRUE(terminal.wait_until_asleep());  // the signal noted, the write blocked again
  terminal.send_signal(SIGCONT);
  ASSERT_TRUE(terminal.wait_until_asleep());
  terminal.hold_output(false);
  ASSERT_TRUE(terminal.wait_until_idle(3000));
  EXPECT_EQ(differences(terminal, in_process(codes_of("sea")).screen), "");
  terminal.type(" ");
  ASSERT_TRUE(terminal.wait_until_idle(3000));
  EXPECT_EQ(differences(terminal, in_process(codes_of("sea ")).screen), "");
}

// A key whose bytes come in two reads, the second within the escape delay (made long here, so
// that a busy machine does not matter), is one key.
TEST(Terminal, AKeySplitBetweenTwoReadsIsOneKey) {
  const struct {
    std::string_view first;
    std::string_view rest;
    KeyCode code;
  } cases[] = {{"\x1B", "[6~", {0, 81}},
               {"\x1B[6", "~", {0, 81}},
               {"\x1B[", "3~", {0, 83}},
               {"\x1BO", "P", {0, 59}},
               {"\xC3", "\xA9", {130, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first.substr(1)) + " and " + std::string(c.rest));
    PtySession terminal({.escape_delay = "2000"});
    ASSERT_TRUE(terminal.wait_until_idle());
    terminal.type(c.first);
    ASSERT_TRUE(terminal.wait_until_read());
    terminal.type(c.rest);
    Expected expected = in_process({c.code});
    if (expected.ends) {
      EXPECT_TRUE(exited_with(terminal.wait_for_exit(), 0));
      expected.screen = ended_at(expected.screen, 24);  // below the title
    } else {
      EXPECT_TRUE(terminal.wait_until_idle());
    }
    EXPECT_EQ(differences(terminal, expected.screen), "");
  }
}

// A terminal that cannot keep up blocks the last writes, and signals come meanwhile: the
// colours, the cursor and the modes are still given back whole.
TEST(Terminal, SignalsDuringBlockedWritesAtTheEndLoseNothing) {
  PtySession terminal({});
  ASSERT_TRUE(terminal.wait_until_idle());
  terminal.hold_output(true);
  terminal.type("q");
  ASSERT_TRUE(terminal.wait_until_read());
  for (int i = 0; i < 100; ++i) {
    terminal.send_signal(SIGWINCH);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  terminal.hold_output(false);
  EXPECT_TRUE(exited_with(terminal.wait_for_exit(), 0));
  EXPECT_EQ(differences(terminal, ended_at(in_process(codes_of("q")).screen, 24)), "");
  expect_terminal_given_back(terminal);
}

// A terminal left non-blocking that cannot keep up at the end: the program waits for room, and
// the colours, the cursor and the modes are still given back whole.
TEST(Terminal, TheEndIsWrittenWholeToANonBlockingTerminalThatCannotKeepUp) {
  for (const bool by_signal : {false, true}) {
    SCOPED_TRACE(by_signal ? "SIGTERM at a question" : "Q at the title");
    PtySession terminal({.typed_ahead = by_signal ? "se" : "", .non_blocking = true});
    ASSERT_TRUE(terminal.wait_until_idle());
    terminal.hold_output(true);
    if (by_signal) {
      terminal.send_signal(SIGTERM);
    } else {
      terminal.type("q");
      ASSERT_TRUE(terminal.wait_until_read());
    }
    EXPECT_TRUE(terminal.wait_until_asleep(3000));  // waiting for room, not ended
    terminal.hold_output(false);
    const std::optional<int> status = terminal.wait_for_exit();
    EXPECT_TRUE(by_signal ? killed_by(status, SIGTERM) : exited_with(status, 0));
    const Screen last = in_process(codes_of(by_signal ? "se" : "q")).screen;
    EXPECT_EQ(differences(terminal, ended_at(last, by_signal ? 9 : 24)), "");
    expect_terminal_given_back(terminal);
  }
}

TEST(Terminal, FewerColoursAndNoUtf8) {
  const struct {
    const char* term;
    const char* lang;
    Rendering rendering;
  } cases[] = {{"xterm", "C.utf8", {8, false}},
               {"linux", "C.utf8", {8, false}},
               {"vt100", "C.utf8", {0, false}},
               {"xterm-256color", "C", {16, true}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.term) + " " + c.lang);
    // The title, both feedback layouts, and the question whose option holds the bank's é.
    for (const std::string_view keys : {"", "sec", "sea", "ssa a a a "}) {
      PtySession terminal({.term = c.term, .lang = c.lang, .typed_ahead = std::string(keys)});
      ASSERT_TRUE(terminal.wait_until_idle());
      EXPECT_EQ(differences(terminal, in_process(codes_of(keys)).screen, c.rendering), "");
    }
  }
}

// A directory of terminal descriptions that each lack one capability the program needs.
std::string lacking_descriptions() {
  char directory[] = "/tmp/neurodrill-terminfo-XXXXXX";
  if (mkdtemp(directory) == nullptr) {
    return "";
  }
  const std::string source = std::string(directory) + "/lacking.src";
  std::ofstream(source) << "noclear|cursor addressing only,\n"
                           "\tcols#80, lines#25, cup=\\E[%i%p1%d;%p2%dH,\n"
                           "nocursor|clearing only,\n"
                           "\tcols#80, lines#25, clear=\\E[H\\E[2J,\n";
  const std::string compile = "tic -o " + std::string(directory) + " " + source;
  return std::system(compile.c_str()) == 0 ? directory : "";
}

TEST(Terminal, ATerminalThatCannotPlaceTheCursorIsRefused) {
  const std::string descriptions = lacking_descriptions();
  ASSERT_FALSE(descriptions.empty());
  const struct {
    const char* term;
    const char* message;
  } cases[] = {
      {"dumb", "neurodrill: TERM=dumb: the terminal cannot place the cursor or clear the screen"},
      {"noclear", "neurodrill: TERM=noclear: the terminal cannot clear the screen"},
      {"nocursor", "neurodrill: TERM=nocursor: the terminal cannot place the cursor"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.term);
    PtySession terminal({.term = c.term, .environment = {{"TERMINFO", descriptions}}});
    EXPECT_TRUE(exited_with(terminal.wait_for_exit(), 1));
    EXPECT_EQ(terminal.row_text(0), c.message);
    EXPECT_EQ(terminal.row_text(1), "");
    EXPECT_TRUE(testing::same_modes(terminal.modes_now(), terminal.modes_before()));
  }
  std::filesystem::remove_all(descriptions);
}

TEST(Terminal, WithoutATerminalTheProgramSaysSoAndEnds) {
  FILE* output = popen(NEURODRILL_BINARY " </dev/null 2>&1", "r");
  ASSERT_NE(output, nullptr);
  char line[256] = {};
  ASSERT_NE(std::fgets(line, sizeof line, output), nullptr);
  EXPECT_EQ(std::string(line),
            "neurodrill: standard input and standard output must be a terminal\n");
  const int status = pclose(output);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
}

}  // namespace
}  // namespace neurodrill
