#include "pty_session.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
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

// In the child: the program on the terminal, with the test's environment.
[[noreturn]] void start_program(const PtySession::Options& options) {
  unsetenv("LINES");
  unsetenv("COLUMNS");
  unsetenv("LC_ALL");
  unsetenv("LC_CTYPE");
  unsetenv("ESCDELAY");
  setenv("TERM", options.term.c_str(), 1);
  setenv("LANG", options.lang.c_str(), 1);
  for (const auto& [name, value] : options.environment) {
    setenv(name.c_str(), value.c_str(), 1);
  }
  execl(options.program.c_str(), options.program.c_str(), static_cast<char*>(nullptr));
  _exit(127);
}

// In the child: leads the session as a shell would, runs the program as its foreground job and
// ends as the program ended.
[[noreturn]] void lead_session(const PtySession::Options& options, int pid_pipe) {
  const pid_t program = fork();
  if (program == 0) {
    setpgid(0, 0);
    sigset_t blocked{};
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGTTOU);
    sigprocmask(SIG_BLOCK, &blocked, nullptr);
    tcsetpgrp(STDIN_FILENO, getpid());
    sigprocmask(SIG_UNBLOCK, &blocked, nullptr);
    start_program(options);
  }
  setpgid(program, program);
  std::signal(SIGHUP, SIG_IGN);
  [[maybe_unused]] const ssize_t written = write(pid_pipe, &program, sizeof program);
  int status = 0;
  while (waitpid(program, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status)) {
    std::signal(WTERMSIG(status), SIG_DFL);
    raise(WTERMSIG(status));
  }
  _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 127);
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
  if (!options.typed_ahead.empty()) {
    type(options.typed_ahead);
  }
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

  int pid_pipe[2] = {-1, -1};
  if (!options.program_leads_session && pipe(pid_pipe) != 0) {
    throw std::runtime_error("pipe failed");
  }
  waited_ = fork();
  if (waited_ == 0) {
    close(master_);
    setsid();
    ioctl(slave_, TIOCSCTTY, 0);
    dup2(slave_, STDIN_FILENO);
    dup2(slave_, STDOUT_FILENO);
    dup2(slave_, STDERR_FILENO);
    close(slave_);
    if (options.program_leads_session) {
      start_program(options);
    }
    close(pid_pipe[0]);
    lead_session(options, pid_pipe[1]);
  }
  child_ = waited_;
  if (!options.program_leads_session) {
    close(pid_pipe[1]);
    if (read(pid_pipe[0], &child_, sizeof child_) != sizeof child_) {
      throw std::runtime_error("the program did not start");
    }
    close(pid_pipe[0]);
  }
}

PtySession::~PtySession() {
  if (!exited_ && waited_ > 0) {
    kill(child_, SIGKILL);
    kill(waited_, SIGKILL);
    waitpid(waited_, nullptr, 0);
  }
  if (master_ >= 0) {
    close(master_);
  }
  if (slave_ >= 0) {
    close(slave_);
  }
  vterm_free(vterm_);
}

void PtySession::type(std::string_view bytes) {
  if (child_ > 0 && typed_since_mark_ == 0) {
    read_mark_ = proc_value(child_, "io", "rchar:", 10);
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
// typed read (or, on a terminal too small, only the signal pipe watched while keys wait).
// Bytes written to the terminal reach the program's side a little later, so what it has
// read is counted as well as what is still queued.
bool PtySession::idle() const {
  std::ifstream file("/proc/" + std::to_string(child_) + "/syscall");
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
  if (proc_value(child_, "status", "SigPnd:", 16) != 0 ||
      proc_value(child_, "status", "ShdPnd:", 16) != 0) {
    return false;
  }
  if (count == "0x1" || too_small_) {
    return true;  // keys wait unread while the terminal is too small
  }
  int unread = 0;
  ioctl(slave_, FIONREAD, &unread);
  const long long read_so_far = proc_value(child_, "io", "rchar:", 10);
  return unread == 0 && read_so_far >= read_mark_ + static_cast<long long>(typed_since_mark_);
}

// Once the program has ended, keys still arriving are echoed by the terminal after its last
// screen; the screen is rebuilt from the program's own output alone, which is as many bytes as
// it wrote.
bool PtySession::reap() {
  if (exited_) {
    return true;
  }
  siginfo_t info{};
  if (waitid(P_PID, static_cast<id_t>(waited_), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
      info.si_pid != waited_) {
    return false;
  }
  const long long written = proc_value(child_, "io", "wchar:", 10);
  drain(0);
  if (written >= 0 && static_cast<long long>(output_.size()) > written) {
    output_.resize(static_cast<std::size_t>(written));
    vterm_screen_reset(screen_, 1);
    vterm_input_write(vterm_, output_.data(), output_.size());
  }
  rusage usage{};
  wait4(waited_, &status_, 0, &usage);
  peak_resident_kib_ = usage.ru_maxrss;
  exited_ = true;
  return true;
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
    if (proc_value(child_, "io", "rchar:", 10) >=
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

void PtySession::send_signal(int signal_number) {
  kill(child_, signal_number);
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
