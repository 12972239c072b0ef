// Measures the program against its limits, each figure beside the reference it is measured
// against in the same run. Prints a table; with --json FILE also writes the figures as JSON.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "allocation_counter.hpp"
#include "bank/catalogue.hpp"
#include "console/cp437.hpp"
#include "program_run.hpp"
#include "pty_session.hpp"
#include "quiz/title_menu.hpp"
#include "scripted_platform.hpp"
#include "study/csv.hpp"
#include "terminal/history_path.hpp"
#include "terminal/history_store.hpp"

namespace neurodrill {
namespace {

using Clock = std::chrono::steady_clock;
using testing::PtySession;

// One row of the table. Whoever adds the row also works out met; a row without a goal carries "-"
// and true, so it prints as met.
struct Figure {
  std::string name;
  double value;
  std::string unit;
  std::string reference;  // what the value is measured against
  double reference_value;
  std::string goal;
  bool met;
};

// Keeps the fraction of a microsecond, and the steady clock cannot be set back in the middle of a
// measurement.
double microseconds_since(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[at];
}

// From writing the key until the program waits for the next one, everything written read.
double key_latency(PtySession& terminal, std::string_view key) {
  const auto start = Clock::now();
  terminal.type(key);
  // Polls without sleeping, because a sleep would add its own granularity to a time measured in
  // microseconds.
  while (!terminal.idle_now()) {
  }
  return microseconds_since(start);
}

// Samples in microseconds, one for each timed key.
struct Latencies {
  std::vector<double> ignored, answer, next_question, echo, explained_answer;
};

// Times the same kind of round trip in separate sessions: the bare echo, the title, a practice and
// a practice with explanations. The echo session sits in its own block, so it is gone before the
// program under test starts.
Latencies measure_latencies(int keys) {
  Latencies result;
  {
    PtySession::Options echo_program;
    echo_program.program = ECHO_BINARY;
    PtySession echo(echo_program);
    // Start-up has to be over before the first key, or the first sample would include it.
    while (!echo.idle_now()) {
    }
    for (int i = 0; i < keys; ++i) {
      result.echo.push_back(key_latency(echo, "x"));
    }
  }
  PtySession title({});
  title.wait_until_idle();
  for (int i = 0; i < keys; ++i) {
    result.ignored.push_back(key_latency(title, "x"));
  }
  // The "r" typed ahead starts a random practice, so a question is already on the screen when the
  // loop begins.
  PtySession practice({.typed_ahead = "r"});
  practice.wait_until_idle();
  // Answer and continue keys must alternate: "a" paints the feedback, right or wrong, and the
  // space brings the next question that the following "a" answers.
  for (int i = 0; i < keys; ++i) {
    result.answer.push_back(key_latency(practice, "a"));
    result.next_question.push_back(key_latency(practice, " "));
  }
  PtySession explained({.typed_ahead = "r", .arguments = {"--explain"}});
  explained.wait_until_idle();
  for (int i = 0; i < keys; ++i) {
    result.explained_answer.push_back(key_latency(explained, "a"));
    // This key is needed only to reach the next question, so its time is dropped.
    key_latency(explained, " ");
  }
  return result;
}

// Bytes of the shortest escape sequences that xterm-256color takes.
int number_length(int n) {
  // Enough for screen coordinates, which stay below 100.
  return n >= 10 ? 2 : 1;
}
// The four fixed bytes are ESC, "[", ";" and "H". Rows and columns count from 0 here but from 1 in
// the sequence, so row 9, column 0 is sent as 10;1 and takes 4 + 2 + 1 = 7 bytes.
int cursor_move_bytes(int row, int column) {
  return 4 + number_length(row + 1) + number_length(column + 1);
}
// A foreground takes "ESC [ 3n m" or "ESC [ 9n m"; a background "ESC [ 4n m" or "ESC [ 10n m".
int colour_change_bytes(int from, Attribute to) {
  // The low four bits hold the foreground and the rest the background. A negative from means that
  // the terminal's colours are not yet known, so both halves are paid for: 10 bytes, or 11 with a
  // bright background.
  const bool same_foreground = from >= 0 && (from & 0x0F) == (to & 0x0F);
  const bool same_background = from >= 0 && (from >> 4) == (to >> 4);
  return (same_foreground ? 0 : 5) +
         (same_background ? 0 : (testing::ansi_colour_of_pc[to >> 4] >= 8 ? 6 : 5));
}
// Length of the glyph in UTF-8. An accented letter such as U+00E9 takes 2 bytes and a box line
// such as U+2500 takes 3; code page 437 has no glyph that needs 4.
int glyph_bytes(std::uint8_t code) {
  const char32_t c = cp437_glyphs[code];
  return c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
}

// The two references of a screen change: every cell drawn again, or only the changed cells.
struct Redraw {
  long full = 0;
  long changed_only = 0;
};

// Prices both references in one pass over the new screen. Without a screen before it, every cell
// counts as changed.
Redraw references(const Screen* before, const Screen& after) {
  Redraw redraw;
  // The two imagined writers send different cells, so each needs its own record of the colours
  // last set.
  int full_attribute = -1;
  int changed_attribute = -1;
  for (int row = 0; row < screen_rows; ++row) {
    redraw.full += cursor_move_bytes(row, 0);
    // Starts afresh on each row, so a run of changed cells never carries over a line end.
    bool in_run = false;
    for (int column = 0; column < screen_columns; ++column) {
      const Cell cell = after.cells[row][column];
      if (full_attribute != cell.attribute) {
        redraw.full += colour_change_bytes(full_attribute, cell.attribute);
        full_attribute = cell.attribute;
      }
      redraw.full += glyph_bytes(cell.character);
      const bool changed = before == nullptr || !(before->cells[row][column] == cell);
      if (!changed) {
        // An unchanged cell ends the run, and the next changed one pays for a cursor move. Changes
        // in columns 3, 4 and 6 therefore cost two moves and three glyphs.
        in_run = false;
        continue;
      }
      if (!in_run) {
        redraw.changed_only += cursor_move_bytes(row, column);
        in_run = true;
      }
      // Colours outlast a cursor move, so the comparison is with the last changed cell, even one
      // in an earlier run or row.
      if (changed_attribute != cell.attribute) {
        redraw.changed_only += colour_change_bytes(changed_attribute, cell.attribute);
        changed_attribute = cell.attribute;
      }
      redraw.changed_only += glyph_bytes(cell.character);
    }
  }
  // Either way of drawing must finish by putting the cursor where the screen wants it.
  const int cursor = cursor_move_bytes(after.cursor.row, after.cursor.column);
  redraw.full += cursor;
  redraw.changed_only += cursor;
  return redraw;
}

struct ScreenBytes {
  std::string step;
  long written;
  Redraw reference;
};

// An Embryology run, every answer right, screen change by screen change, with or without the
// explanations.
std::vector<ScreenBytes> measure_screen_bytes(bool explain) {
  // Runs parallel to names. The empty first step stands for the title, which appears without a
  // key; with two steps for each of the eight questions there are 19 in all.
  std::vector<std::string> steps = {"", "s", "e"};
  std::vector<std::string> names = {"title", "subject menu", "question 13"};
  for (QuestionNumber q = 13; q <= 20; ++q) {
    // Adding 32 turns an ASCII capital into its small letter: 'C', 67, becomes 'c', 99.
    steps.push_back(std::string(1, static_cast<char>(question_at(q).answer_letter + 32)));
    names.push_back("feedback " + std::to_string(q));
    steps.push_back(" ");
    names.push_back(q < 20 ? "question " + std::to_string(q + 1) : "summary");
  }
  // The keys are played twice. This scripted run supplies the screens to compare, and the terminal
  // run below supplies the byte counts. The two are matched by index, so shown[i] has to be the
  // screen that step i produces.
  testing::ScriptedPlatform platform;
  platform.explain = explain;
  for (const std::string& step : steps) {
    platform.type(step);
  }
  Program program(platform, &platform);
  testing::run_scripted(program, run_quiz);

  std::vector<ScreenBytes> result;
  PtySession::Options options;
  if (explain) {
    options.arguments = {"--explain"};
  }
  PtySession terminal(options);
  std::size_t bytes_before = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    terminal.type(steps[i]);
    // The program ends after the summary instead of waiting for a key, so the last step waits for
    // the exit, and its count takes in whatever is written on the way out.
    if (i + 1 < steps.size()) {
      terminal.wait_until_idle();
    } else {
      terminal.wait_for_exit();
    }
    // output_bytes() is a running total, so a step's share is the difference from the total before
    // it. The title's share includes everything sent since the start.
    const long written = static_cast<long>(terminal.output_bytes() - bytes_before);
    bytes_before = terminal.output_bytes();
    result.push_back({names[i], written,
                      references(i == 0 ? nullptr : &platform.shown[i - 1], platform.shown[i])});
  }
  return result;
}

// The first field of Linux's schedstat is the time spent on the CPU in nanoseconds. If the file
// cannot be opened, the result stays 0.
long cpu_nanoseconds(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/schedstat");
  long nanoseconds = 0;
  file >> nanoseconds;
  return nanoseconds;
}

double cpu_while_waiting_ms(int seconds) {
  PtySession terminal({});
  terminal.wait_until_idle();
  // Read only once the title is waiting, so that the cost of starting up cancels out of the
  // difference.
  const long before = cpu_nanoseconds(terminal.pid());
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  return static_cast<double>(cpu_nanoseconds(terminal.pid()) - before) / 1e6;
}

std::vector<double> start_up_ms(int runs) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    // The clock starts before the session is built, so launching the process counts. The sample is
    // stored before the session is destroyed, so closing it does not.
    const auto start = Clock::now();
    PtySession terminal({});
    while (!terminal.idle_now()) {
    }
    times.push_back(microseconds_since(start) / 1000.0);
  }
  return times;
}

long peak_memory_kib() {
  std::string keys = "se";
  for (QuestionNumber q = 13; q <= 20; ++q) {
    keys += question_at(q).answer_letter;
    keys += ' ';
  }
  // With the whole run typed ahead, the program goes from title to exit without waiting on this
  // side.
  PtySession terminal({.typed_ahead = keys});
  terminal.wait_for_exit();
  return terminal.peak_resident_kib();
}

// The scripted keys of a random practice of this many answers, every third one wrong.
void script_practice(testing::ScriptedPlatform& platform, int questions) {
  std::vector<std::uint32_t> ticks;
  platform.type("r");
  for (int i = 0; i < questions; ++i) {
    // The tick fixes which question is drawn, so the right answer can be looked up before the run.
    // At 70000 questions the largest product is 554322081, which still fits an int.
    const auto tick = static_cast<std::uint32_t>(i * 7919);
    ticks.push_back(tick);
    const char key = question_at(testing::question_drawn_at(tick)).answer_letter;
    // Answers 0, 3, 6 and so on are wrong: they take the next letter, with E wrapping to A, so the
    // key stays a valid choice.
    platform.type(std::string(1, i % 3 != 0 ? key : 'A' + (key - 'A' + 1) % 5));
    platform.type(i + 1 < questions ? " " : "q");
  }
  platform.set_ticks(ticks);
}

// Adds up a subject run and a random run, so the sum is zero only if neither allocates.
long allocations_in_runs(bool explain) {
  long total = 0;
  for (const bool random : {false, true}) {
    testing::ScriptedPlatform platform;
    // Records kept by the harness would grow during the run and could be counted with the
    // program's own allocations.
    platform.record_grids = false;
    platform.record_meanings = false;
    platform.explain = explain;
    if (random) {
      script_practice(platform, 1000);
    } else {
      platform.type("sx1se");
      for (QuestionNumber q = 13; q <= 20; ++q) {
        platform.type(std::string(1, question_at(q).answer_letter) + " ");
      }
    }
    Program program(platform, &platform);
    // Counting begins after the script, platform and program are built, so their set-up is left
    // out.
    testing::start_counting_allocations();
    testing::run_scripted(program, run_quiz);
    total += testing::stop_counting_allocations();
  }
  return total;
}

// Microseconds a question over practices of growing length.
std::vector<std::pair<int, double>> practice_cost() {
  std::vector<std::pair<int, double>> cost;
  // If the time for a whole practice grows linearly, the cost of a question stays level over these
  // lengths. The script is prepared before the clock starts.
  for (const int questions : {10000, 20000, 40000, 70000}) {
    testing::ScriptedPlatform platform;
    platform.record_grids = false;
    script_practice(platform, questions);
    Program program(platform);
    const auto start = Clock::now();
    testing::run_scripted(program, run_quiz);
    cost.emplace_back(questions, microseconds_since(start) / questions);
  }
  return cost;
}

Millis wall_clock_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The questions of one sitting of the given kind, in the order they are put.
std::vector<QuestionNumber> sitting_questions(RunKind kind, std::mt19937& random,
                                              const std::array<Millis, bank_size + 1>& last_met,
                                              const std::array<bool, bank_size + 1>& latest_wrong) {
  const auto below = [&random](int n) { return static_cast<int>(random() % unsigned(n)); };
  std::vector<QuestionNumber> questions;
  if (kind == RunKind::missed) {
    for (QuestionNumber q = 1; q <= bank_size; ++q) {
      if (latest_wrong[q]) {
        questions.push_back(q);
      }
    }
    return questions;
  }
  if (kind == RunKind::subject) {
    for (int subjects = 1 + below(3); subjects > 0; --subjects) {
      const SubjectEntry& subject = subject_table[static_cast<std::size_t>(below(14))];
      for (QuestionNumber q = subject.first_question; q <= subject.last_question; ++q) {
        questions.push_back(q);
      }
    }
    return questions;
  }
  for (int length = 30 + below(41); length > 0; --length) {
    auto q = static_cast<QuestionNumber>(1 + below(bank_size));
    // A due run favours what was met longest ago: the oldest of a few drawn.
    for (int draw = kind == RunKind::due ? 4 : 0; draw > 0; --draw) {
      const auto other = static_cast<QuestionNumber>(1 + below(bank_size));
      q = last_met[other] < last_met[q] ? other : q;
    }
    questions.push_back(q);
  }
  return questions;
}

// A student's answers, oldest first, the last an hour or more before now: two to five sittings
// on six days of seven, each a random practice, some subjects, the due or the missed questions;
// a question is answered right more often each time it is met. The same on every run.
std::vector<Answer> generated_answers(int count, Millis now) {
  std::mt19937 random(20270104);
  const auto below = [&random](int n) { return static_cast<int>(random() % unsigned(n)); };
  std::array<double, bank_size + 1> first_miss_chance{};
  std::array<int, bank_size + 1> times_met{};
  std::array<Millis, bank_size + 1> last_met{};
  std::array<bool, bank_size + 1> latest_wrong{};
  for (double& chance : first_miss_chance) {
    chance = 0.2 + 0.5 * below(1000) / 1000.0;
  }
  constexpr RunKind kinds[] = {RunKind::random, RunKind::random, RunKind::subject, RunKind::subject,
                               RunKind::due,    RunKind::due,    RunKind::due,     RunKind::missed};
  std::vector<Answer> answers;
  answers.reserve(static_cast<std::size_t>(count));
  for (Millis day = millis_per_day; static_cast<int>(answers.size()) < count;
       day += millis_per_day) {
    if (below(7) == 0) {
      continue;
    }
    for (int sitting = 0, sittings = 2 + below(4);
         sitting < sittings && static_cast<int>(answers.size()) < count; ++sitting) {
      Millis at = day + (7 + 3 * sitting + below(2)) * 3'600'000LL + below(3'600'000);
      const RunKind kind = kinds[below(8)];
      for (const QuestionNumber q : sitting_questions(kind, random, last_met, latest_wrong)) {
        const char right = question_at(q).answer_letter;
        const double miss = std::max(0.05, first_miss_chance[q] * std::pow(0.95, times_met[q]));
        const bool wrong = below(10000) < miss * 10000;
        const auto chosen =
            static_cast<char>(wrong ? 'A' + (right - 'A' + 1 + below(4)) % 5 : right);
        const auto took = static_cast<std::uint32_t>(3000 + below(40000));
        at += took;
        answers.push_back({at, q, chosen, right, kind, took});
        at += 1500 + below(8000);  // the feedback read
        ++times_met[q];
        last_met[q] = at;
        latest_wrong[q] = wrong;
        if (static_cast<int>(answers.size()) == count) {
          break;
        }
      }
    }
  }
  const Millis shift =
      (now - 3'600'000 - answers.back().answered_at) / millis_per_day * millis_per_day;
  for (Answer& answer : answers) {
    answer.answered_at += shift;
  }
  return answers;
}

// A home of its own, its study history made by the program's import of the answers as CSV;
// removed at the end.
class StudyHome {
 public:
  explicit StudyHome(const std::vector<Answer>& answers) {
    char pattern[] = "/tmp/neurodrill-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
      std::perror("neurodrill_bench: mkdtemp");
      std::exit(1);
    }
    root_ = pattern;
    const std::string csv = root_ + "/history.csv";
    {
      std::ofstream out(csv, std::ios::binary);
      out << history_csv_header;
      for (const Answer& answer : answers) {
        out << format_history_row(answer).view();
      }
    }
    double ms = 0;
    imported_ = run({"--import", csv}, ms) == 0;
    std::filesystem::remove(csv);
  }
  ~StudyHome() { std::filesystem::remove_all(root_); }
  StudyHome(const StudyHome&) = delete;
  StudyHome& operator=(const StudyHome&) = delete;

  bool imported() const { return imported_; }
  std::vector<std::pair<std::string, std::string>> environment() const {
    return {{"HOME", root_}, {"XDG_DATA_HOME", root_ + "/data"}};
  }
  std::string folder() const { return root_ + "/data/neurodrill"; }

  // Runs the program without a terminal, its output thrown away: its exit status (-1 when it
  // did not exit) and the milliseconds from its start to its end.
  int run(const std::vector<std::string>& arguments, double& ms) const {
    const auto start = Clock::now();
    const int status = testing::run_without_terminal(arguments, environment(), "/dev/null").status;
    ms = microseconds_since(start) / 1000.0;
    return status;
  }

 private:
  std::string root_;
  bool imported_ = false;
};

// The path that the program finds in this home.
HistoryPath history_path_in(const StudyHome& home) {
  const char* before = std::getenv("XDG_DATA_HOME");
  const std::string kept = before != nullptr ? before : "";
  setenv("XDG_DATA_HOME", home.environment()[1].second.c_str(), 1);
  const HistoryPath path = find_history_path();
  if (before != nullptr) {
    setenv("XDG_DATA_HOME", kept.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  return path;
}

long answers_in(const StudyHome& home) {
  sqlite3* db = nullptr;
  long count = -1;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_open_v2(history_path_in(home).file.data(), &db, SQLITE_OPEN_READONLY, nullptr) ==
          SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT count(*) FROM answer", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    count = static_cast<long>(sqlite3_column_int64(statement, 0));
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return count;
}

double folder_megabytes(const std::string& folder) {
  std::uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    bytes += entry.is_regular_file() ? entry.file_size() : 0;
  }
  return static_cast<double>(bytes) / 1e6;
}

// From each of this many starts until the first screen is written and the program waits for
// a key, in order; cut short when a run ends or shows nothing within 10 s.
std::vector<double> first_screen_ms(const PtySession::Options& options, int runs) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    PtySession terminal(options);
    while (!terminal.idle_now()) {
      if (Clock::now() - start > std::chrono::seconds(10)) {
        return times;
      }
    }
    times.push_back(microseconds_since(start) / 1000.0);
  }
  return times;
}

// SQLite's own allocations, counted through the allocator it is given, beside operator new's.
std::atomic<bool> counting_sqlite{false};
std::atomic<long> sqlite_allocations{0};
sqlite3_mem_methods sqlite_memory{};

void* counted_malloc(int size) {
  sqlite_allocations += counting_sqlite ? 1 : 0;
  return sqlite_memory.xMalloc(size);
}

void* counted_realloc(void* memory, int size) {
  sqlite_allocations += counting_sqlite ? 1 : 0;
  return sqlite_memory.xRealloc(memory, size);
}

// Before SQLite's first use in this process.
bool count_sqlite_allocations() {
  if (sqlite3_config(SQLITE_CONFIG_GETMALLOC, &sqlite_memory) != SQLITE_OK) {
    return false;
  }
  sqlite3_mem_methods counted = sqlite_memory;
  counted.xMalloc = counted_malloc;
  counted.xRealloc = counted_realloc;
  return sqlite3_config(SQLITE_CONFIG_MALLOC, &counted) == SQLITE_OK;
}

// The quiz on scripted keys, each answer kept in the history once its feedback screen is
// shown, as the study run keeps them, and the time each keeping took.
class KeepingPlatform final : public Platform, public MeaningSink {
 public:
  KeepingPlatform(testing::ScriptedPlatform& scripted, History& history, int answers)
      : scripted_(scripted), history_(history) {
    keep_us.reserve(static_cast<std::size_t>(answers) + 1);
  }

  std::optional<KeyCode> take_key() override { return scripted_.take_key(); }
  void sleep_until_key() override { scripted_.sleep_until_key(); }
  std::uint32_t tick_count() override { return scripted_.tick_count(); }
  void show(const Screen& screen) override {
    scripted_.show(screen);
    if (!pending_) {
      return;
    }
    pending_ = false;
    const auto start = Clock::now();
    Reason why;
    kept += keep_answer(history_, answer_, why) ? 1 : 0;
    keep_us.push_back(microseconds_since(start));
  }
  [[noreturn]] void end_process(int status) override { scripted_.end_process(status); }
  void tell(const ScreenMeaning& meaning) override {
    scripted_.tell(meaning);
    if (meaning.kind == ScreenKind::feedback) {
      answer_ = {wall_clock_ms(), meaning.question, meaning.chosen,
                 meaning.right,   meaning.run,      900};
      pending_ = true;
    }
  }
  bool explain_each_answer() override { return false; }

  long kept = 0;
  std::vector<double> keep_us;

 private:
  testing::ScriptedPlatform& scripted_;
  History& history_;
  Answer answer_;
  bool pending_ = false;
};

struct Keeping {
  double ours_per_answer = -1;  // through operator new: the quiz's and the store's
  double sqlite_per_answer = -1;
  double keep_p99_us = -1;
};

// A random practice of this many answers kept in the history: the heap allocations of the
// quiz and of the store, SQLite's own included, after the history is opened.
Keeping measure_keeping(const StudyHome& home, bool sqlite_counted, int answers) {
  const HistoryPath where = history_path_in(home);
  History history;
  Reason why;
  Keeping result;
  if (!open_history_file(history, where, HistoryUse::write, why) || !history.writable) {
    std::fprintf(stderr, "neurodrill_bench: %s\n", why.text.data());
    return result;
  }
  testing::ScriptedPlatform scripted;
  scripted.record_grids = false;
  scripted.record_meanings = false;
  script_practice(scripted, answers);
  KeepingPlatform platform(scripted, history, answers);
  Program program(platform, &platform);
  sqlite_allocations = 0;
  counting_sqlite = true;
  testing::start_counting_allocations();
  testing::run_scripted(program, run_quiz);
  const long ours = testing::stop_counting_allocations();
  counting_sqlite = false;
  close_history(history);
  if (platform.kept == answers && sqlite_counted) {
    result.ours_per_answer = static_cast<double>(ours) / answers;
    result.sqlite_per_answer = static_cast<double>(sqlite_allocations) / answers;
  }
  result.keep_p99_us = percentile(platform.keep_us, 0.99);
  return result;
}

std::vector<double> study_answer_latencies(const StudyHome& home, int keys) {
  PtySession practice(
      {.typed_ahead = "r", .arguments = {"--study"}, .environment = home.environment()});
  practice.wait_until_idle();
  std::vector<double> latencies;
  for (int i = 0; i < keys; ++i) {
    latencies.push_back(key_latency(practice, "a"));
    key_latency(practice, " ");
  }
  return latencies;
}

void add_study_figures(std::vector<Figure>& figures, double echo_median, double echo_p99,
                       double start_median) {
  const bool sqlite_counted = count_sqlite_allocations();
  constexpr int history_answers = 100000;
  const std::vector<Answer> answers = generated_answers(history_answers, wall_clock_ms());
  const StudyHome home(answers);
  if (!home.imported() || answers_in(home) != history_answers) {
    std::fprintf(stderr, "neurodrill_bench: the generated history was not imported whole\n");
    return;
  }
  const long days = (answers.back().answered_at - answers.front().answered_at) / millis_per_day;
  const std::string history =
      std::to_string(history_answers / 1000) + "k answers over " + std::to_string(days) + " days";

  const double megabytes = folder_megabytes(home.folder());
  figures.push_back({"study: the history's files, " + history, megabytes, "MB", "-", 0,
                     "under 10 MB", megabytes < 10});

  // The due run first, so that its first start is the first run since the import.
  for (const char* option : {"--due", "--study"}) {
    const std::vector<double> starts =
        first_screen_ms({.arguments = {option}, .environment = home.environment()}, 30);
    const bool shown = starts.size() == 30;
    const double median = shown ? percentile(starts, 0.5) : -1;
    figures.push_back({std::string("study: ") + option + " start to the first screen, median of 30",
                       median, "ms", "start-up without the history, median", start_median,
                       "under 10 ms", shown && median < 10});
    if (std::string_view(option) == "--due") {
      const double first = shown ? starts.front() : -1;
      figures.push_back({"study: --due, the first start after the import", first, "ms",
                         "start-up without the history, median", start_median, "under 10 ms",
                         shown && first < 10});
    }
  }

  std::vector<double> progress_ms;
  std::vector<double> version_ms;
  bool progress_ran = true;
  for (int i = 0; i < 30; ++i) {
    double ms = 0;
    progress_ran = home.run({"--progress"}, ms) == 0 && progress_ran;
    progress_ms.push_back(ms);
    home.run({"--version"}, ms);
    version_ms.push_back(ms);
  }
  const double progress_median = percentile(progress_ms, 0.5);
  // Another home of the same answers, where no run has come since the import.
  const StudyHome untouched(answers);
  double first_progress = -1;
  const bool first_ran = untouched.imported() && untouched.run({"--progress"}, first_progress) == 0;
  figures.push_back({"study: --progress, start to end, median of 30", progress_median, "ms",
                     "--version, start to end, median", percentile(version_ms, 0.5), "under 50 ms",
                     progress_ran && progress_median < 50});

  figures.push_back({"study: --progress, the first run after the import", first_progress, "ms",
                     "--version, start to end, median", percentile(version_ms, 0.5), "under 50 ms",
                     first_ran && first_progress < 50});

  const long before = answers_in(home);
  const std::vector<double> latencies = study_answer_latencies(home, 500);
  const bool all_kept = answers_in(home) - before == 500;
  figures.push_back({"study: answer key (feedback painted, kept), median",
                     percentile(latencies, 0.5), "us", "echo round trip, median", echo_median, "-",
                     all_kept});
  const double answer_p99 = percentile(latencies, 0.99);
  figures.push_back({"study: answer key (feedback painted, kept), p99", answer_p99, "us",
                     "echo round trip, 99th percentile", echo_p99, "within 1000 us of the echo",
                     all_kept && answer_p99 <= echo_p99 + 1000});

  const Keeping keeping = measure_keeping(home, sqlite_counted, 1000);
  figures.push_back({"study: keeping one answer, its transaction, p99", keeping.keep_p99_us, "us",
                     "-", 0, "-", keeping.keep_p99_us >= 0});
  figures.push_back({"study: heap allocations an answer kept, by operator new",
                     keeping.ours_per_answer, "", "-", 0, "reported",
                     keeping.ours_per_answer >= 0});
  figures.push_back({"study: SQLite's heap allocations an answer kept", keeping.sqlite_per_answer,
                     "", "-", 0, "reported", keeping.sqlite_per_answer >= 0});
}

// Escapes quotes and backslashes only; a control character would pass through unchanged, so the
// texts must not contain any.
std::string json_escape(const std::string& text) {
  std::string out;
  for (const char c : text) {
    out += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
  }
  return out;
}

}  // namespace
}  // namespace neurodrill

int main(int argc, char** argv) {
  using namespace neurodrill;
  std::string json_path;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--json") {
      json_path = argv[i + 1];
    }
  }
  std::vector<Figure> figures;

  const Latencies latency = measure_latencies(500);
  const double echo_median = percentile(latency.echo, 0.5);
  const double echo_p99 = percentile(latency.echo, 0.99);
  const struct {
    const char* name;
    const std::vector<double>* values;
    bool has_goal;
  } latency_rows[] = {{"key ignored at the main menu", &latency.ignored, false},
                      {"answer key (feedback painted)", &latency.answer, true},
                      {"continue key (next question)", &latency.next_question, true}};
  for (const auto& row : latency_rows) {
    figures.push_back({std::string(row.name) + ", median", percentile(*row.values, 0.5), "us",
                       "echo round trip, median", echo_median, "-", true});
    const double p99 = percentile(*row.values, 0.99);
    figures.push_back({std::string(row.name) + ", 99th percentile", p99, "us",
                       "echo round trip, 99th percentile", echo_p99,
                       row.has_goal ? "within 1000 us of the echo" : "-",
                       !row.has_goal || p99 <= echo_p99 + 1000});
  }

  const double explained_p99 = percentile(latency.explained_answer, 0.99);
  figures.push_back({"explain mode: answer key (explanation painted), 99th percentile",
                     explained_p99, "us", "echo round trip, 99th percentile", echo_p99,
                     "within 1000 us of the echo", explained_p99 <= echo_p99 + 1000});

  long written = 0;
  long lower_bound = 0;
  bool never_above_full = true;
  for (const ScreenBytes& step : measure_screen_bytes(false)) {
    written += step.written;
    lower_bound += step.reference.changed_only;
    never_above_full = never_above_full && step.written <= step.reference.full;
    figures.push_back(
        {"bytes for " + step.step, static_cast<double>(step.written), "bytes",
         "changed cells only (full redraw " + std::to_string(step.reference.full) + ")",
         static_cast<double>(step.reference.changed_only), "at most the full redraw",
         step.written <= step.reference.full});
  }
  figures.push_back({"bytes for the whole Embryology run", static_cast<double>(written), "bytes",
                     "changed cells only", static_cast<double>(lower_bound),
                     "within 1.5 x changed cells",
                     static_cast<double>(written) <= 1.5 * static_cast<double>(lower_bound)});
  figures.push_back({"screen changes above a full redraw", never_above_full ? 0.0 : 1.0, "", "-", 0,
                     "none", never_above_full});
  long explained_written = 0;
  long explained_lower_bound = 0;
  for (const ScreenBytes& step : measure_screen_bytes(true)) {
    explained_written += step.written;
    explained_lower_bound += step.reference.changed_only;
  }
  figures.push_back(
      {"explain mode: bytes for the whole Embryology run", static_cast<double>(explained_written),
       "bytes", "changed cells only", static_cast<double>(explained_lower_bound),
       "within 1.5 x changed cells",
       static_cast<double>(explained_written) <= 1.5 * static_cast<double>(explained_lower_bound)});

  const double cpu = cpu_while_waiting_ms(5);
  figures.push_back(
      {"CPU time while waiting 5 s at the title", cpu, "ms", "sleeping", 0, "under 5 ms", cpu < 5});
  const auto starts = start_up_ms(30);
  const double start_median = percentile(starts, 0.5);
  figures.push_back({"start-up until the title is written, median of 30", start_median, "ms", "-",
                     0, "under 10 ms", start_median < 10});
  const double peak = static_cast<double>(peak_memory_kib()) / 1024.0;
  figures.push_back({"peak resident memory over an Embryology run", peak, "MiB", "-", 0,
                     "under 8 MiB", peak < 8});
  const long heap = allocations_in_runs(false);
  figures.push_back({"heap allocations after start-up (subject, 1000 random)",
                     static_cast<double>(heap), "", "-", 0, "none", heap == 0});
  const long explained_heap = allocations_in_runs(true);
  figures.push_back({"explain mode: heap allocations during the runs (subject, 1000 random)",
                     static_cast<double>(explained_heap), "", "-", 0, "none", explained_heap == 0});
  add_study_figures(figures, echo_median, echo_p99, start_median);
  const auto cost = practice_cost();
  double cheapest = cost.front().second;
  double dearest = cost.front().second;
  for (const auto& [questions, per_question] : cost) {
    cheapest = std::min(cheapest, per_question);
    dearest = std::max(dearest, per_question);
    figures.push_back({"random practice of " + std::to_string(questions) + " answers, a question",
                       per_question, "us", "-", 0, "-", true});
  }
  figures.push_back({"dearest over cheapest question of those practices", dearest / cheapest, "",
                     "-", 0, "near 1: linear growth", dearest / cheapest < 1.5});

  std::printf("%-58s %10s %-5s | %-44s %10s | %-30s %s\n", "figure", "value", "unit", "reference",
              "value", "goal", "met");
  for (const Figure& f : figures) {
    std::printf("%-58s %10.1f %-5s | %-44s %10.1f | %-30s %s\n", f.name.c_str(), f.value,
                f.unit.c_str(), f.reference.c_str(), f.reference_value, f.goal.c_str(),
                f.met ? "yes" : "NO");
  }
  if (!json_path.empty()) {
    std::ofstream json(json_path);
    json << "[\n";
    for (std::size_t i = 0; i < figures.size(); ++i) {
      const Figure& f = figures[i];
      json << "  {\"figure\": \"" << json_escape(f.name) << "\", \"value\": " << f.value
           << ", \"unit\": \"" << f.unit << "\", \"reference\": \"" << json_escape(f.reference)
           << "\", \"reference_value\": " << f.reference_value << ", \"goal\": \""
           << json_escape(f.goal) << "\", \"met\": " << (f.met ? "true" : "false") << "}"
           << (i + 1 < figures.size() ? ",\n" : "\n");
    }
    json << "]\n";
  }
  return 0;
}
