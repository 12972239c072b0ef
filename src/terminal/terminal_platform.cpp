#include "terminal/terminal_platform.hpp"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <span>

#include "console/clock.hpp"
#include "console/cp437.hpp"
#include "terminal/key_decoder.hpp"
#include "terminal/review_text.hpp"

namespace neurodrill {
namespace {

// The signal handlers only note the signal; the program acts on it when it waits.
int signal_pipe[2] = {-1, -1};

extern "C" void note_signal(int signal_number) {
  const int saved_errno = errno;
  const auto byte = static_cast<unsigned char>(signal_number);
  [[maybe_unused]] const ssize_t written = write(signal_pipe[1], &byte, 1);
  errno = saved_errno;
}

// The signals that end or stop the program; one that a caller ignored before the start stays
// ignored.
constexpr int ending_signals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP};
// The signals that only ask for a new look at the terminal, always caught.
constexpr int terminal_signals[] = {SIGWINCH, SIGCONT};

// Interrupted calls go on: the pipe, not an interrupted call, tells the program of a signal.
void install_handler(int signal_number) {
  struct sigaction action {};
  action.sa_handler = note_signal;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
}

bool ignored_at_start(int signal_number) {
  struct sigaction current {};
  return sigaction(signal_number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void catch_signals() {
  for (const int signal_number : ending_signals) {
    if (!ignored_at_start(signal_number)) {
      install_handler(signal_number);
    }
  }
  for (const int signal_number : terminal_signals) {
    install_handler(signal_number);
  }
}

// PC colour n is ANSI colour pc_to_ansi[n].
constexpr short pc_to_ansi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

long long now_ms() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

// The nearest ASCII character of each code page 437 code, for terminals without UTF-8.
constexpr char ascii_fallback[] =
    " @@vdcs*o0OmfJJ*><|!PS_|^v><L-^v"
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNO"
    "PQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~^"
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?++24!<>"
    "###|++++++|+++++"
    "+++++-++++++++=+"
    "++++++++++++####"
    "aBGpSsmtPTOd8ofn"
    "=+><||-=o.. n2# ";
static_assert(sizeof ascii_fallback == 257);

// Box-drawing codes 179 to 218 and the shades 176 to 178 as letters of the terminal's
// line-drawing set, double lines as single ones.
constexpr char line_drawing_letters[] =
    "aaa"
    "xuuukkuxkjjjkmvwtqnttmlvwtqnvvwwmmllnnjl";
static_assert(sizeof line_drawing_letters == 218 - 176 + 2);

bool is_line_drawing(std::uint8_t code) {
  return code >= 176 && code <= 218;
}

// The terminal's size; where it reports none (a pseudo-terminal whose size was never set), the
// lines and columns of its description.
winsize terminal_size() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
    size.ws_row = static_cast<unsigned short>(std::max(tigetnum("lines"), 0));
    size.ws_col = static_cast<unsigned short>(std::max(tigetnum("cols"), 0));
  }
  return size;
}

// Writes every byte, going on after a signal, a partial write or a full non-blocking terminal.
bool write_all(const unsigned char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t written = write(STDOUT_FILENO, bytes, count);
    if (written > 0) {
      bytes += written;
      count -= static_cast<std::size_t>(written);
    } else if (written < 0 && errno == EAGAIN) {
      pollfd room{STDOUT_FILENO, POLLOUT, 0};
      poll(&room, 1, -1);
    } else if (written == 0 || errno != EINTR) {
      return false;
    }
  }
  return true;
}

int write_byte(int c) {
  const auto byte = static_cast<unsigned char>(c);
  return write_all(&byte, 1) ? c : EOF;
}

void set_modes(const termios& modes) {
  while (tcsetattr(STDIN_FILENO, TCSADRAIN, &modes) != 0 && errno == EINTR) {
  }
}

bool present(const char* capability) {
  return capability != nullptr && capability != reinterpret_cast<const char*>(-1);
}

// Sends a terminal capability at once, past curses' own output, which is flushed by then.
void emit(const char* capability) {
  if (present(capability)) {
    tputs(capability, 1, write_byte);
  }
}

[[noreturn]] void fail(const char* message) {
  std::fprintf(stderr, "neurodrill: %s\n", message);
  std::exit(1);
}

// Ends the program, the terminal untouched, when its description cannot place the cursor or
// clear the screen; an unknown description is left for curses to report.
void check_capabilities() {
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) {
    return;
  }
  const bool addressing = present(cursor_address);
  const bool clearing = present(clear_screen);
  del_curterm(cur_term);
  if (addressing && clearing) {
    return;
  }
  const char* const term = std::getenv("TERM");
  const char* const missing = !addressing && !clearing
                                  ? "cannot place the cursor or clear the screen"
                              : !addressing ? "cannot place the cursor"
                                            : "cannot clear the screen";
  std::fprintf(stderr, "neurodrill: TERM=%s: the terminal %s\n", term != nullptr ? term : "",
               missing);
  std::exit(1);
}

// The too-small message, its words wrapped to the width; the number of rows it takes.
int show_size_message(int width, int height) {
  char message[96];
  std::snprintf(message, sizeof message,
                "NEURODRILL needs a terminal of 80 x 25; this one is %d x %d.", width, height);
  erase();
  int row = 0;
  int column = 0;
  for (const char* word = message; *word != '\0' && row < height && width > 0;) {
    const int length = static_cast<int>(std::strcspn(word, " "));
    if (column > 0 && column + 1 + length > width) {
      ++row;
      column = 0;
    } else if (column > 0) {
      ++column;
    }
    const int part = std::min(length, width - column);
    if (row < height && part > 0) {
      mvaddnstr(row, column, word, part);
    }
    column += part;
    word += part;
    word += std::strspn(word, " ");
  }
  clearok(curscr, TRUE);  // from a known state, whatever the terminal showed before
  refresh();
  return column > 0 ? row + 1 : row;
}

}  // namespace

bool TerminalPlatform::streams_are_terminals() {
  return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
}

TerminalPlatform::TerminalPlatform() {
  std::setlocale(LC_ALL, "");
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  if (tcgetattr(STDIN_FILENO, &shell_modes_) != 0) {
    fail("cannot read the terminal's modes");
  }
  // The size comes from the terminal itself, never from LINES and COLUMNS, which may be stale.
  use_env(FALSE);
  use_tioctl(TRUE);
  check_capabilities();
  if (pipe2(signal_pipe, O_NONBLOCK | O_CLOEXEC) != 0) {
    fail("cannot set up signal handling");
  }
  // Caught before curses starts, so that curses leaves these signals to the program.
  catch_signals();
  if (std::getenv("ESCDELAY") == nullptr) {
    set_escdelay(25);
  }
  if (newterm(nullptr, stdout, stdin) == nullptr) {
    fail("cannot use this terminal (check TERM)");
  }
  // Curses enters the alternate screen; go back to the normal one at once, so that the last
  // screen stays in the terminal after the end.
  refresh();
  emit(exit_ca_mode);
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  curs_set(1);
  leaveok(stdscr, FALSE);
  if (has_colors() && start_color() == OK) {
    colours_ = COLORS >= 16 && COLOR_PAIRS >= 256 ? 16 : 8;
    for (short foreground = 0; foreground < colours_; ++foreground) {
      for (short background = 0; background < colours_; ++background) {
        const short pair = static_cast<short>(foreground * colours_ + background);
        if (pair != 0) {
          init_pair(pair, foreground, background);
        }
      }
    }
  }
  tcgetattr(STDIN_FILENO, &program_modes_);
  program_modes_.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | ISTRIP);
  program_modes_.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  program_modes_.c_lflag |= ISIG;
  program_modes_.c_cc[VMIN] = 1;
  program_modes_.c_cc[VTIME] = 0;
  set_modes(program_modes_);
  check_size();
}

std::uint32_t TerminalPlatform::tick_count() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                         static_cast<double>(now.tv_nsec) / 1e9;
  return ticks_since_midnight(seconds);
}

int TerminalPlatform::escape_wait_ms() const {
  if (pending_length_ == 0) {
    return -1;
  }
  const long long left = pending_since_ms_ + get_escdelay() - now_ms();
  return left > 0 ? static_cast<int>(left) : 0;
}

std::optional<KeyCode> TerminalPlatform::take_key() {
  handle_signals();
  if (!large_enough_) {
    return std::nullopt;  // waiting keys stay unread until the terminal is large enough
  }
  for (;;) {
    if (pending_length_ < pending_.size() && !input_ended_) {
      pollfd input{STDIN_FILENO, POLLIN, 0};
      if (poll(&input, 1, 0) == 1) {
        const ssize_t count = read(STDIN_FILENO, pending_.data() + pending_length_,
                                   pending_.size() - pending_length_);
        if (count > 0) {
          if (pending_length_ == 0) {
            pending_since_ms_ = now_ms();
          }
          pending_length_ += static_cast<std::size_t>(count);
        } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
          input_ended_ = true;
        }
      }
    }
    if (pending_length_ == 0) {
      if (input_ended_) {
        die_of(SIGHUP);  // the terminal has gone
      }
      return std::nullopt;
    }
    // A full buffer settles what it holds, so that the wait never spins on unread bytes.
    const bool more_may_come =
        !input_ended_ && pending_length_ < pending_.size() && escape_wait_ms() > 0;
    const DecodeStep step = decode_key(
        decoder_, std::span<const std::uint8_t>(pending_.data(), pending_length_), more_may_come);
    if (step.kind == DecodeStep::need_more) {
      return std::nullopt;
    }
    std::memmove(pending_.data(), pending_.data() + step.consumed, pending_length_ - step.consumed);
    pending_length_ -= step.consumed;
    pending_since_ms_ = now_ms();
    if (step.kind == DecodeStep::key) {
      return step.code;
    }
  }
}

void TerminalPlatform::sleep_until_key() {
  // While the terminal is too small the keys stay unread, but a hang-up still counts.
  const short input_events = large_enough_ ? POLLIN : 0;
  pollfd waits[2] = {{signal_pipe[0], POLLIN, 0}, {STDIN_FILENO, input_events, 0}};
  const nfds_t count = input_ended_ ? 1 : 2;
  poll(waits, count, large_enough_ ? escape_wait_ms() : -1);
  handle_signals();
  if (!large_enough_ && (waits[1].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
    die_of(SIGHUP);  // the terminal has gone
  }
}

// A stop waits until every signal noted is read: a CONT noted after it has undone it.
void TerminalPlatform::handle_signals() {
  bool stop = false;
  for (;;) {
    unsigned char signal_number = 0;
    if (read(signal_pipe[0], &signal_number, 1) != 1) {
      if (!stop) {
        return;
      }
      stop = false;
      suspend();
      continue;
    }
    switch (signal_number) {
      case SIGWINCH:
        check_size();
        break;
      case SIGTSTP:
        stop = true;
        break;
      case SIGCONT:
        stop = false;
        resume();
        break;
      default:
        die_of(signal_number);
    }
  }
}

void TerminalPlatform::check_size() {
  const winsize size = terminal_size();
  const int height = size.ws_row;
  const int width = size.ws_col;
  if (height > 0 && width > 0) {
    resizeterm(height, width);
  }
  const bool was_large_enough = large_enough_;
  large_enough_ = height >= screen_rows && width >= screen_columns;
  if (!large_enough_) {
    message_rows_ = show_size_message(width, height);
    return;
  }
  if (!was_large_enough) {
    tcflush(STDIN_FILENO, TCIFLUSH);  // keys typed without a screen to see answer nothing
  }
  if (have_shown_) {
    // An emulator that brings lines back from its scroll-back as it grows moves the cursor
    // with them; put it back where curses believes it is before curses moves it relatively.
    int row = 0;
    int column = 0;
    getyx(curscr, row, column);
    emit(tiparm(cursor_address, row, column));
    draw(true);
  }
}

void TerminalPlatform::show(const Screen& screen) {
  const bool everything = !have_shown_;
  shown_ = screen;
  have_shown_ = true;
  if (large_enough_) {
    draw(everything);
  }
}

void TerminalPlatform::draw(bool everything) {
  if (everything) {
    erase();
    clearok(curscr, TRUE);
  }
  for_each_changed_cell(drawn_, shown_, everything, [this](int row, int column) {
    const Cell cell = shown_.cells[row][column];
    drawn_.cells[row][column] = cell;
    const int foreground = cell.attribute & 0x0F;
    const int background = cell.attribute >> 4;
    attr_t attributes = A_NORMAL;
    short pair = 0;
    if (colours_ == 16) {
      pair = static_cast<short>(pc_to_ansi[foreground] * 16 + pc_to_ansi[background]);
    } else if (colours_ == 8) {
      pair = static_cast<short>((pc_to_ansi[foreground] & 7) * 8 + (pc_to_ansi[background] & 7));
      if (foreground >= 8) {
        attributes |= A_BOLD;
      }
    } else if (background != 0) {
      attributes |= A_REVERSE;
    }
    if (utf8_) {
      const wchar_t glyph[2] = {static_cast<wchar_t>(cp437_glyphs[cell.character]), L'\0'};
      cchar_t shown{};
      setcchar(&shown, glyph, attributes, pair, nullptr);
      mvadd_wch(row, column, &shown);
    } else {
      chtype glyph = static_cast<unsigned char>(ascii_fallback[cell.character]);
      if (cell.character == 219) {
        glyph = ' ' | A_REVERSE;
      } else if (is_line_drawing(cell.character)) {
        glyph = NCURSES_ACS(line_drawing_letters[cell.character - 176]);
      }
      mvaddch(row, column, glyph | attributes | COLOR_PAIR(pair));
    }
  });
  move(shown_.cursor.row, shown_.cursor.column);
  refresh();
}

void TerminalPlatform::restore_terminal() {
  emit(exit_attribute_mode);
  emit(orig_pair);
  emit(cursor_normal);
  set_modes(shell_modes_);
}

// Puts the cursor at column 0 of the first row below everything shown, or of its own row when
// that is lower, scrolling the picture up when that row is past the bottom, so that the shell
// starts on a fresh line; gives back the whole terminal as the scroll region first.
void TerminalPlatform::leave_cursor_below_picture() {
  int below = message_rows_;
  if (large_enough_) {
    below = shown_.cursor.row;
    for (int row = 0; row < screen_rows; ++row) {
      for (const Cell cell : shown_.cells[row]) {
        if (cp437_glyphs[cell.character] != U' ') {
          below = std::max(below, row + 1);
        }
      }
    }
  }
  const int last_row = std::max(terminal_size().ws_row - 1, 0);
  emit(exit_attribute_mode);  // rows scrolled in take the terminal's own colours
  emit(orig_pair);
  if (present(change_scroll_region)) {
    emit(tiparm(change_scroll_region, 0, last_row));
  }
  emit(tiparm(cursor_address, std::min(below, last_row), 0));
  for (int row = last_row; row < below; ++row) {
    emit(present(scroll_forward) ? scroll_forward : "\n");
  }
}

void TerminalPlatform::enter_program_mode() {
  set_modes(program_modes_);
}

void TerminalPlatform::die_of(int signal_number) {
  leave_cursor_below_picture();
  restore_terminal();
  tcflush(STDIN_FILENO, TCIFLUSH);  // keys typed for the program do not reach the shell
  print_end_note();
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
  std::_Exit(128 + signal_number);
}

// Stops as the shell asked, its lines to come below the picture; once continued, the CONT that
// the pipe holds by then resumes.
void TerminalPlatform::suspend() {
  leave_cursor_below_picture();
  restore_terminal();
  std::signal(SIGTSTP, SIG_DFL);
  std::raise(SIGTSTP);
  install_handler(SIGTSTP);
}

// Running again after a stop, by Ctrl-Z or from outside: the shell has had the terminal, with its
// own modes and output, and the size may have changed meanwhile.
void TerminalPlatform::resume() {
  enter_program_mode();
  check_size();
}

void TerminalPlatform::end_process(int status) {
  leave_cursor_below_picture();
  restore_terminal();
  if (explain_ && summary_shown_) {
    print_review();
  }
  print_end_note();
  std::exit(status);
}

void TerminalPlatform::print_end_note() {
  if (end_note_ != nullptr && end_note_[0] != '\0') {
    std::fputs(end_note_, stderr);
  }
}

void TerminalPlatform::tell(const ScreenMeaning& meaning) {
  summary_shown_ = meaning.kind == ScreenKind::summary;
  misses_ = meaning.misses;
}

// The misses as plain lines in the terminal's own colours, so that they stay in its scroll-back.
void TerminalPlatform::print_review() {
  std::array<char, 1024> bytes{};
  write_review(misses_, terminal_size().ws_col, [&](std::string_view line) {
    std::size_t length = 0;
    for (const char c : line) {
      const auto code = static_cast<unsigned char>(c);
      if (utf8_) {
        length += utf8_bytes(cp437_glyphs[code], &bytes[length]);
      } else {
        bytes[length++] = ascii_fallback[code];
      }
    }
    bytes[length++] = '\n';
    write_all(reinterpret_cast<const unsigned char*>(bytes.data()), length);
  });
}

}  // namespace neurodrill
