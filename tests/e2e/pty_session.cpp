#include "pty_session.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace neurodrill::testing {
namespace {

using Clock = std::chrono::steady_clock;

// The waits for a key, by this platform's own numbers: read(fd, ...), poll(fds, count, timeout),
// which arm64 lacks (its C library calls ppoll), and ppoll(fds, count, timeout pointer, mask).
#ifdef SYS_poll
constexpr long poll_syscall = SYS_poll;
#else
constexpr long poll_syscall = -2;  // no such call: never matches
#endif

// A number from a "name: value" line of a /proc file of the process, or -1.
long long proc_value(pid_t process, const char* file, std::string_view name, int base) {
  std::ifstream in("/proc/" + std::to_string(process) + "/" + file);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(name)) {
      return std::stoll(line.substr(name.size()), nullptr, base);
    }
  }
  return -1;
}

// What the shell tells the test, one record per write.
struct ShellReport {
  enum Kind : int { started, stopped, continued, ended };
  Kind kind = started;
  int value = 0;                // the program's process id, the stopping signal, the wait status
  long long shell_wrote = 0;    // bytes the shell has written to the terminal so far
  long long program_wrote = 0;  // at the end: the bytes the program wrote, to every file
  long peak_resident_kib = 0;
  termios job_modes{};  // at a stop: the modes that the program left
};

// The shell's lines on a stop and an fg, so that the program comes back to a changed screen.
constexpr std::string_view stopped_line = "\r\n[1]+  Stopped                 neurodrill\r\n$ ";
constexpr std::string_view fg_line = "fg\r\nneurodrill\r\n";

void send_report(int reports, const ShellReport& report) {
  [[maybe_unused]] const ssize_t written = write(reports, &report, sizeof report);
}

long long shell_write(std::string_view text) {
  const ssize_t written = write(STDOUT_FILENO, text.data(), text.size());
  return written > 0 ? written : 0;
}

[[noreturn]] void run_program(const PtySession::Options& options, const sigset_t& mask) {
  setpgid(0, 0);
  tcsetpgrp(STDIN_FILENO, getpid());
  signal(SIGTTOU, SIG_DFL);
  sigprocmask(SIG_SETMASK, &mask, nullptr);
  for (const int signal_number : options.ignored_signals) {
    signal(signal_number, SIG_IGN);
  }
  if (options.non_blocking) {
    fcntl(STDOUT_FILENO, F_SETFL, fcntl(STDOUT_FILENO, F_GETFL) | O_NONBLOCK);
  }
  // A program that dies of QUIT leaves no core file behind.
  const rlimit no_core{0, 0};
  setrlimit(RLIMIT_CORE, &no_core);
  std::vector<char*> argv{const_cast<char*>(options.program.c_str())};
  for (const std::string& argument : options.arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  execv(options.program.c_str(), argv.data());
  _exit(127);
}

// The shell: starts the program as its job in the foreground, takes the terminal back with its
// own modes when the job stops, gives it back on fg, passes a hang-up on to the job, and reports
// the job's end.
[[noreturn]] void lead_session(const PtySession::Options& options, int slave, int reports,
                               int commands) {
  setsid();
  ioctl(slave, TIOCSCTTY, 0);
  dup2(slave, STDIN_FILENO);
  dup2(slave, STDOUT_FILENO);
  dup2(slave, STDERR_FILENO);
  close(slave);
  unsetenv("LINES");
  unsetenv("COLUMNS");
  unsetenv("LC_ALL");
  unsetenv("LC_CTYPE");
  unsetenv("ESCDELAY");
  if (!options.escape_delay.empty()) {
    setenv("ESCDELAY", options.escape_delay.c_str(), 1);
  }
  setenv("TERM", options.term.c_str(), 1);
  setenv("LANG", options.lang.c_str(), 1);
  for (const auto& [name, value] : options.environment) {
    setenv(name.c_str(), value.c_str(), 1);
  }
  termios shell_modes{};
  tcgetattr(STDIN_FILENO, &shell_modes);
  signal(SIGTTOU, SIG_IGN);
  sigset_t watched;
  sigemptyset(&watched);
  sigaddset(&watched, SIGCHLD);
  sigaddset(&watched, SIGHUP);
  sigset_t mask;
  sigprocmask(SIG_BLOCK, &watched, &mask);
  const int signals = signalfd(-1, &watched, SFD_CLOEXEC);
  const pid_t program = fork();
  if (program == 0) {
    run_program(options, mask);
  }
  setpgid(program, program);
  ShellReport report{ShellReport::started, program};
  send_report(reports, report);
  bool stopped = false;
  for (;;) {
    pollfd waits[2] = {{signals, POLLIN, 0}, {commands, POLLIN, 0}};
    poll(waits, 2, -1);
    char command = 0;
    if (waits[1].revents != 0 && read(commands, &command, 1) == 1) {
      report.shell_wrote += shell_write(fg_line);
      stopped = false;
      tcsetpgrp(STDIN_FILENO, program);
      kill(-program, SIGCONT);
      report.kind = ShellReport::continued;
      send_report(reports, report);
    }
    signalfd_siginfo caught{};
    if (waits[0].revents == 0 || read(signals, &caught, sizeof caught) != sizeof caught) {
      continue;
    }
    if (caught.ssi_signo == SIGHUP) {
      kill(-program, SIGHUP);
      if (stopped) {
        kill(-program, SIGCONT);
      }
    }
    siginfo_t change{};
    while (waitid(P_PID, static_cast<id_t>(program), &change,
                  WEXITED | WSTOPPED | WNOHANG | WNOWAIT) == 0 &&
           change.si_pid == program) {
      if (change.si_code == CLD_STOPPED) {
        waitid(P_PID, static_cast<id_t>(program), &change, WSTOPPED | WNOHANG);
        tcsetpgrp(STDIN_FILENO, getpgrp());
        tcgetattr(STDIN_FILENO, &report.job_modes);
        tcsetattr(STDIN_FILENO, TCSADRAIN, &shell_modes);
        stopped = true;
        report.shell_wrote += shell_write(stopped_line);
        report.kind = ShellReport::stopped;
        report.value = change.si_status;
        send_report(reports, report);
        continue;
      }
      // Read while the ended program can still be looked at.
      report.program_wrote = proc_value(program, "io", "wchar:", 10);
      rusage usage{};
      wait4(program, &report.value, 0, &usage);
      report.kind = ShellReport::ended;
      report.peak_resident_kib = usage.ru_maxrss;
      send_report(reports, report);
      _exit(0);
    }
  }
}

}  // namespace

PtySession::PtySession(const Options& options) {
  winsize size{};
  if (!options.size_unset) {
    size.ws_row = static_cast<unsigned short>(options.rows);
    size.ws_col = static_cast<unsigned short>(options.columns);
  }
  too_small_ = options.size_unset || options.rows < 25 || options.columns < 80;
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
    throw std::runtime_error("openpty failed");
  }
  tcgetattr(slave_, &modes_before_);
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  // Reads never block; a read also takes in what the program wrote that is still on its way.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  vterm_ = vterm_new(options.rows, options.columns);
  vterm_set_utf8(vterm_, 1);
  screen_ = vterm_obtain_screen(vterm_);
  callbacks_.sb_pushline = push_line;
  callbacks_.sb_popline = pop_line;
  vterm_screen_set_callbacks(screen_, &callbacks_, this);
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);
  // Bold stays bold, so that a bright colour shown as its dim colour in bold can be seen as such.
  vterm_state_set_bold_highbright(vterm_obtain_state(vterm_), 0);
  if (!options.typed_ahead.empty()) {
    type(options.typed_ahead);
    // The terminal echoes them: those bytes are not the program's.
    const auto deadline = Clock::now() + std::chrono::milliseconds(200);
    while (output_.size() < options.typed_ahead.size() && Clock::now() < deadline) {
      drain(1);
    }
    drain(2);
    echoed_ = output_.size();
  }

  int report_pipe[2] = {-1, -1};
  int command_pipe[2] = {-1, -1};
  if (pipe2(report_pipe, O_CLOEXEC) != 0 || pipe2(command_pipe, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  shell_ = fork();
  if (shell_ == 0) {
    close(master_);
    close(report_pipe[0]);
    close(command_pipe[1]);
    lead_session(options, slave_, report_pipe[1], command_pipe[0]);
  }
  close(report_pipe[1]);
  close(command_pipe[0]);
  reports_ = report_pipe[0];
  commands_ = command_pipe[1];
  ShellReport started{};
  if (read(reports_, &started, sizeof started) != sizeof started) {
    throw std::runtime_error("the shell did not start the program");
  }
  program_ = started.value;
  fcntl(reports_, F_SETFL, fcntl(reports_, F_GETFL) | O_NONBLOCK);
}

PtySession::~PtySession() {
  if (!exited_ && shell_ > 0) {
    kill(program_, SIGKILL);
    kill(shell_, SIGKILL);
    waitpid(shell_, nullptr, 0);
  }
  for (const int fd : {master_, slave_, reports_, commands_}) {
    if (fd >= 0) {
      close(fd);
    }
  }
  vterm_free(vterm_);
}

void PtySession::type(std::string_view bytes) {
  if (program_ > 0 && typed_since_mark_ == 0) {
    read_mark_ = proc_value(program_, "io", "rchar:", 10);
  }
  typed_since_mark_ += bytes.size();
  while (!bytes.empty()) {
    const ssize_t written = write(master_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (errno == EAGAIN) {
      drain(0);  // the program's output may be what it waits to write
      pollfd room{master_, POLLOUT, 0};
      poll(&room, 1, 10);
    } else {
      break;
    }
  }
}

void PtySession::drain(int wait_ms) {
  char buffer[65536];
  for (;;) {
    const ssize_t count = read(master_, buffer, sizeof buffer);
    if (count > 0) {
      vterm_input_write(vterm_, buffer, static_cast<std::size_t>(count));
      output_.append(buffer, static_cast<std::size_t>(count));
      continue;
    }
    if (count < 0 && errno == EAGAIN && wait_ms > 0) {
      pollfd output{master_, POLLIN, 0};
      poll(&output, 1, wait_ms);
      wait_ms = 0;
      continue;
    }
    break;
  }
}

// Waiting for a key: asleep in poll without a time limit, no signal pending, and every byte
// typed read (or, on a terminal too small, only the signal pipe watched while keys wait, every
// byte typed read or queued). Bytes written to the terminal reach the program's side a little
// later, so what it has read is counted as well as what is still queued.
bool PtySession::idle() const {
  std::ifstream file("/proc/" + std::to_string(program_) + "/syscall");
  long number = -1;
  std::string fds, count, timeout;
  if (!(file >> number >> fds >> count >> timeout)) {
    return false;
  }
  const bool endless =
      (number == poll_syscall && (timeout == "0xffffffff" || timeout == "0xffffffffffffffff")) ||
      (number == SYS_ppoll && timeout == "0x0") || (number == SYS_read && fds == "0x0");
  if (!endless) {
    return false;
  }
  if (proc_value(program_, "status", "SigPnd:", 16) != 0 ||
      proc_value(program_, "status", "ShdPnd:", 16) != 0) {
    return false;
  }
  if (count == "0x1") {
    return true;
  }
  int unread = 0;
  ioctl(slave_, FIONREAD, &unread);
  const long long read_so_far = proc_value(program_, "io", "rchar:", 10);
  const long long typed = read_mark_ + static_cast<long long>(typed_since_mark_);
  if (too_small_) {
    return read_so_far + unread >= typed;  // keys wait unread while the terminal is too small
  }
  return unread == 0 && read_so_far >= typed;
}

// Once the program has ended, keys still arriving are echoed by the terminal after its last
// screen; the screen is rebuilt from the bytes of the program and the shell alone. What the
// program wrote counts its signal pipe too, so a byte or two of echo may stay.
bool PtySession::reap() {
  ShellReport report{};
  while (!exited_ && read(reports_, &report, sizeof report) == sizeof report) {
    if (report.kind == ShellReport::stopped) {
      stopped_by_ = report.value;
      modes_at_stop_ = report.job_modes;
      continue;
    }
    if (report.kind == ShellReport::continued) {
      continued_ = true;
      continue;
    }
    if (report.kind != ShellReport::ended) {
      continue;
    }
    drain(0);
    const long long written =
        static_cast<long long>(echoed_) + report.shell_wrote + report.program_wrote;
    if (report.program_wrote >= 0 && static_cast<long long>(output_.size()) > written) {
      output_.resize(static_cast<std::size_t>(written));
      scroll_back_.clear();
      vterm_screen_reset(screen_, 1);
      vterm_input_write(vterm_, output_.data(), output_.size());
    }
    status_ = report.value;
    peak_resident_kib_ = report.peak_resident_kib;
    waitpid(shell_, nullptr, 0);
    exited_ = true;
  }
  return exited_;
}

bool PtySession::idle_now() {
  drain(0);
  int pending_output = 0;
  ioctl(master_, FIONREAD, &pending_output);
  if (pending_output != 0 || !idle()) {
    return false;
  }
  typed_since_mark_ = 0;
  return true;
}

bool PtySession::wait_until_idle(int timeout_ms) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  int idle_checks = 0;
  while (!exited_ && Clock::now() < deadline) {
    drain(1);
    if (reap()) {
      drain(0);
      return false;
    }
    int pending_output = 0;
    ioctl(master_, FIONREAD, &pending_output);
    idle_checks = idle() && pending_output == 0 ? idle_checks + 1 : 0;
    if (idle_checks >= 2) {
      drain(0);
      typed_since_mark_ = 0;
      return true;
    }
  }
  return false;
}

bool PtySession::wait_until_read(int timeout_ms) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!exited_ && Clock::now() < deadline) {
    drain(0);
    // Echo back on: the program has given the terminal back and is ending.
    if (reap() || (modes_now().c_lflag & ECHO) != 0) {
      return false;
    }
    if (proc_value(program_, "io", "rchar:", 10) >=
        read_mark_ + static_cast<long long>(typed_since_mark_)) {
      return true;
    }
  }
  return false;
}

std::optional<int> PtySession::wait_for_exit(int timeout_ms) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!exited_ && Clock::now() < deadline) {
    drain(1);
    reap();
  }
  drain(0);
  return exited_ ? std::optional<int>(status_) : std::nullopt;
}

void PtySession::resize(int rows, int columns) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  ioctl(master_, TIOCSWINSZ, &size);
  too_small_ = rows < 25 || columns < 80;
  vterm_set_size(vterm_, rows, columns);
}

int PtySession::push_line(int columns, const VTermScreenCell* cells, void* session) {
  static_cast<PtySession*>(session)->scroll_back_.emplace_back(cells, cells + columns);
  return 1;
}

int PtySession::pop_line(int columns, VTermScreenCell* cells, void* session) {
  auto& lines = static_cast<PtySession*>(session)->scroll_back_;
  if (lines.empty()) {
    return 0;
  }
  const std::vector<VTermScreenCell>& line = lines.back();
  for (int column = 0; column < columns; ++column) {
    if (static_cast<std::size_t>(column) < line.size()) {
      cells[column] = line[static_cast<std::size_t>(column)];
    } else {
      cells[column] = VTermScreenCell{};
      cells[column].width = 1;
    }
  }
  lines.pop_back();
  return 1;
}

void PtySession::emulate_output(std::string_view bytes) {
  vterm_input_write(vterm_, bytes.data(), bytes.size());
}

bool PtySession::wait_until_asleep(int timeout_ms) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!exited_ && Clock::now() < deadline) {
    drain(1);
    if (reap()) {
      return false;
    }
    std::ifstream status("/proc/" + std::to_string(program_) + "/status");
    bool sleeping = false;
    bool pending = false;
    for (std::string line; std::getline(status, line);) {
      sleeping = sleeping || line.starts_with("State:\tS");
      pending = pending || ((line.starts_with("SigPnd:") || line.starts_with("ShdPnd:")) &&
                            std::stoull(line.substr(7), nullptr, 16) != 0);
    }
    if (sleeping && !pending) {
      return true;
    }
  }
  return false;
}

std::optional<int> PtySession::wait_for_stop(int timeout_ms) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!stopped_by_ && !exited_ && Clock::now() < deadline) {
    drain(1);
    reap();
  }
  drain(0);
  return stopped_by_;
}

// Returns once the shell has sent CONT, so that the program is not taken for idle while it is
// still stopped.
void PtySession::continue_in_foreground(int timeout_ms) {
  stopped_by_.reset();
  continued_ = false;
  const char fg = 'f';
  [[maybe_unused]] const ssize_t written = write(commands_, &fg, 1);
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!continued_ && !exited_ && Clock::now() < deadline) {
    drain(1);
    reap();
  }
}

void PtySession::send_signal(int signal_number) {
  kill(program_, signal_number);
}

void PtySession::type_signal_key(std::string_view bytes) {
  [[maybe_unused]] const ssize_t written = write(master_, bytes.data(), bytes.size());
}

void PtySession::hang_up() {
  drain(0);
  close(slave_);
  slave_ = -1;
  close(master_);
  master_ = -1;
}

TerminalCell PtySession::cell(int row, int column) const {
  VTermScreenCell raw{};
  vterm_screen_get_cell(screen_, VTermPos{row, column}, &raw);
  TerminalCell cell;
  cell.character = raw.chars[0] == 0 ? U' ' : static_cast<char32_t>(raw.chars[0]);
  if (VTERM_COLOR_IS_INDEXED(&raw.fg) && !VTERM_COLOR_IS_DEFAULT_FG(&raw.fg)) {
    cell.foreground = raw.fg.indexed.idx;
  }
  if (VTERM_COLOR_IS_INDEXED(&raw.bg) && !VTERM_COLOR_IS_DEFAULT_BG(&raw.bg)) {
    cell.background = raw.bg.indexed.idx;
  }
  cell.bold = raw.attrs.bold != 0;
  cell.reverse = raw.attrs.reverse != 0;
  return cell;
}

std::string PtySession::row_text(int row) const {
  int rows = 0;
  int columns = 0;
  vterm_get_size(vterm_, &rows, &columns);
  std::string text;
  for (int column = 0; column < columns; ++column) {
    const char32_t c = cell(row, column).character;
    text += c < 128 ? static_cast<char>(c) : '#';
  }
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

TerminalCell PtySession::probe_pen() {
  const int row = cursor_row();
  const int column = cursor_column();
  vterm_input_write(vterm_, "x", 1);
  return cell(row, column);
}

int PtySession::cursor_row() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  return position.row;
}

int PtySession::cursor_column() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  return position.col;
}

void PtySession::hold_output(bool held) {
  tcflow(slave_, held ? TCOOFF : TCOON);
}

bool PtySession::cursor_visible() const {
  const std::size_t hidden = output_.rfind("\x1B[?25l");
  const std::size_t shown = output_.rfind("\x1B[?25h");
  return hidden == std::string::npos || (shown != std::string::npos && shown > hidden);
}

termios PtySession::modes_now() const {
  termios modes{};
  tcgetattr(slave_, &modes);
  return modes;
}

int PtySession::unread_input() const {
  int unread = 0;
  ioctl(slave_, FIONREAD, &unread);
  return unread;
}

bool same_modes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

}  // namespace neurodrill::testing
