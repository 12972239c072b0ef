#pragma once

#include <sys/types.h>
#include <termios.h>
#include <vterm.h>

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace neurodrill::testing {

// The terminal's colour index of each PC colour.
inline constexpr int ansi_colour_of_pc[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// What the terminal emulator shows in one cell.
struct TerminalCell {
  char32_t character = ' ';  // erased cells read as a blank
  int foreground = -1;       // colour index, -1 for the terminal's default
  int background = -1;
  bool bold = false;
  bool reverse = false;
};

// The real program on a pseudo-terminal whose output goes into a terminal emulator. It runs as
// a job of a small shell that leads the terminal's session: the program's process group has the
// terminal, a stop gives it back to the shell, and the shell puts the program back on request.
class PtySession {
 public:
  struct Options {
    std::string term = "xterm-256color";
    std::string lang = "C.utf8";
    int rows = 25;
    int columns = 80;
    std::string typed_ahead = {};  // written before the program starts
    std::string program = NEURODRILL_BINARY;
    std::vector<std::string> arguments = {};
    std::vector<std::pair<std::string, std::string>> environment = {};  // set on top of the above
    bool size_unset = false;  // the terminal reports 0 x 0, as one whose size was never set
    std::vector<int> ignored_signals = {};  // as a wrapper's trap '' leaves them
    std::string escape_delay = {};          // ESCDELAY in milliseconds, or unset
    bool non_blocking = false;  // the terminal opened non-blocking, as some callers leave it
  };

  explicit PtySession(const Options& options);
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  void type(std::string_view bytes);
  // Until the program waits for a key with every byte written read; false on a timeout or an
  // end of the program.
  bool wait_until_idle(int timeout_ms = 10000);
  // Until the program has read every byte typed; false once it has ended, or is ending,
  // instead.
  bool wait_until_read(int timeout_ms = 10000);
  // The wait status once the program has ended, or none after the timeout.
  std::optional<int> wait_for_exit(int timeout_ms = 10000);
  // Until the program sleeps with no signal pending, as in a write that the terminal holds up;
  // false after the timeout or once it has ended.
  bool wait_until_asleep(int timeout_ms = 10000);
  // The signal that stopped the program, once the shell has the terminal again, or none after
  // the timeout or an end.
  std::optional<int> wait_for_stop(int timeout_ms = 10000);
  // The shell's fg: the terminal to the program again, and CONT.
  void continue_in_foreground(int timeout_ms = 10000);
  void resize(int rows, int columns);
  void send_signal(int signal_number);
  // Types a key that the terminal turns into a signal, so that the program never reads it.
  void type_signal_key(std::string_view bytes);
  // Stops the terminal's output, as a terminal that cannot keep up does: writes block until it
  // goes on.
  void hold_output(bool held);
  // Closes the terminal, as when its window is closed.
  void hang_up();

  // Writes bytes into the emulator as if they came after the program's output, as a shell's
  // prompt does.
  void emulate_output(std::string_view bytes);

  // Reads what has arrived and tells, without waiting, whether the program waits for a key.
  bool idle_now();
  std::size_t output_bytes() const { return output_.size(); }
  // The bytes read from the terminal from the given count on.
  std::string_view output_since(std::size_t count) const {
    return std::string_view(output_).substr(std::min(count, output_.size()));
  }
  // The largest resident set of the ended program, in KiB.
  long peak_resident_kib() const { return peak_resident_kib_; }
  pid_t pid() const { return program_; }

  TerminalCell cell(int row, int column) const;
  // The ASCII characters of a row, others as '#', without trailing blanks.
  std::string row_text(int row) const;
  // What the next character written would look like: writes one at the cursor.
  TerminalCell probe_pen();
  int cursor_row() const;
  int cursor_column() const;
  // Whether the terminal shows its cursor, by the last xterm show or hide sequence written.
  bool cursor_visible() const;
  termios modes_now() const;
  // Bytes typed and not yet read from the terminal.
  int unread_input() const;
  const termios& modes_before() const { return modes_before_; }
  // The modes that the program left at its last stop, before the shell set its own.
  const termios& modes_at_stop() const { return modes_at_stop_; }

 private:
  void drain(int wait_ms);
  bool reap();  // whether the program has ended, taking its status once it has
  bool idle() const;
  static int push_line(int columns, const VTermScreenCell* cells, void* session);
  static int pop_line(int columns, VTermScreenCell* cells, void* session);

  int master_ = -1;
  int slave_ = -1;
  pid_t shell_ = -1;
  pid_t program_ = -1;
  int reports_ = -1;   // what the shell tells: the program's start, stops and end
  int commands_ = -1;  // what the shell is told: fg
  std::optional<int> stopped_by_;
  bool continued_ = false;
  std::size_t echoed_ = 0;  // the terminal's echo of the keys typed before the start
  bool too_small_ = false;  // keys then wait unread
  bool exited_ = false;
  int status_ = 0;
  termios modes_before_{};
  termios modes_at_stop_{};
  long long read_mark_ = 0;  // bytes the program had read when typing began
  std::size_t typed_since_mark_ = 0;
  std::string output_;  // everything read from the terminal
  long peak_resident_kib_ = 0;
  VTerm* vterm_ = nullptr;
  VTermScreen* screen_ = nullptr;
  VTermScreenCallbacks callbacks_{};
  // Lines that went off the top, the latest last; they come back when the emulator grows.
  std::deque<std::vector<VTermScreenCell>> scroll_back_;
};

// Two sets of terminal modes are the same in every flag and control character.
bool same_modes(const termios& a, const termios& b);

}  // namespace neurodrill::testing
