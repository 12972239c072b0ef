// Measures the program against its limits, each figure beside the reference it is measured
// against in the same run. Prints a table; with --json FILE also writes the figures as JSON.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "allocation_counter.hpp"
#include "bank/catalogue.hpp"
#include "console/cp437.hpp"
#include "pty_session.hpp"
#include "quiz/title_menu.hpp"
#include "scripted_platform.hpp"
#include "study/csv.hpp"
#include "terminal/history_store.hpp"

namespace neurodrill {
namespace {

using Clock = std::chrono::steady_clock;
using testing::PtySession;

struct Figure {
  std::string name;
  double value;
  std::string unit;
  std::string reference;  // what the value is measured against
  double reference_value;
  std::string goal;
  bool met;
};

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
  while (!terminal.idle_now()) {
  }
  return microseconds_since(start);
}

struct Latencies {
  std::vector<double> ignored, answer, next_question, echo, explained_answer;
};

Latencies measure_latencies(int keys) {
  Latencies result;
  {
    PtySession::Options echo_program;
    echo_program.program = ECHO_BINARY;
    PtySession echo(echo_program);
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
  PtySession practice({.typed_ahead = "r"});
  practice.wait_until_idle();
  for (int i = 0; i < keys; ++i) {
    result.answer.push_back(key_latency(practice, "a"));
    result.next_question.push_back(key_latency(practice, " "));
  }
  PtySession explained({.typed_ahead = "r", .arguments = {"--explain"}});
  explained.wait_until_idle();
  for (int i = 0; i < keys; ++i) {
    result.explained_answer.push_back(key_latency(explained, "a"));
    key_latency(explained, " ");
  }
  return result;
}

// Bytes of the shortest escape sequences that xterm-256color takes.
int number_length(int n) {
  return n >= 10 ? 2 : 1;
}
int cursor_move_bytes(int row, int column) {
  return 4 + number_length(row + 1) + number_length(column + 1);
}
// A foreground takes "ESC [ 3n m" or "ESC [ 9n m"; a background "ESC [ 4n m" or "ESC [ 10n m".
int colour_change_bytes(int from, Attribute to) {
  const bool same_foreground = from >= 0 && (from & 0x0F) == (to & 0x0F);
  const bool same_background = from >= 0 && (from >> 4) == (to >> 4);
  return (same_foreground ? 0 : 5) +
         (same_background ? 0 : (testing::ansi_colour_of_pc[to >> 4] >= 8 ? 6 : 5));
}
int glyph_bytes(std::uint8_t code) {
  const char32_t c = cp437_glyphs[code];
  return c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
}

// The two references of a screen change: every cell drawn again, or only the changed cells.
struct Redraw {
  long full = 0;
  long changed_only = 0;
};

Redraw references(const Screen* before, const Screen& after) {
  Redraw redraw;
  int full_attribute = -1;
  int changed_attribute = -1;
  for (int row = 0; row < screen_rows; ++row) {
    redraw.full += cursor_move_bytes(row, 0);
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
        in_run = false;
        continue;
      }
      if (!in_run) {
        redraw.changed_only += cursor_move_bytes(row, column);
        in_run = true;
      }
      if (changed_attribute != cell.attribute) {
        redraw.changed_only += colour_change_bytes(changed_attribute, cell.attribute);
        changed_attribute = cell.attribute;
      }
      redraw.changed_only += glyph_bytes(cell.character);
    }
  }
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
  std::vector<std::string> steps = {"", "s", "e"};
  std::vector<std::string> names = {"title", "subject menu", "question 13"};
  for (QuestionNumber q = 13; q <= 20; ++q) {
    steps.push_back(std::string(1, static_cast<char>(question_at(q).answer_letter + 32)));
    names.push_back("feedback " + std::to_string(q));
    steps.push_back(" ");
    names.push_back(q < 20 ? "question " + std::to_string(q + 1) : "summary");
  }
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
    if (i + 1 < steps.size()) {
      terminal.wait_until_idle();
    } else {
      terminal.wait_for_exit();
    }
    const long written = static_cast<long>(terminal.output_bytes() - bytes_before);
    bytes_before = terminal.output_bytes();
    result.push_back({names[i], written,
                      references(i == 0 ? nullptr : &platform.shown[i - 1], platform.shown[i])});
  }
  return result;
}

long cpu_nanoseconds(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/schedstat");
  long nanoseconds = 0;
  file >> nanoseconds;
  return nanoseconds;
}

double cpu_while_waiting_ms(int seconds) {
  PtySession terminal({});
  terminal.wait_until_idle();
  const long before = cpu_nanoseconds(terminal.pid());
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  return static_cast<double>(cpu_nanoseconds(terminal.pid()) - before) / 1e6;
}

std::vector<double> start_up_ms(int runs) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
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
  PtySession terminal({.typed_ahead = keys});
  terminal.wait_for_exit();
  return terminal.peak_resident_kib();
}

// The scripted keys of a random practice of this many answers, every third one wrong.
void script_practice(testing::ScriptedPlatform& platform, int questions) {
  std::vector<std::uint32_t> ticks;
  platform.type("r");
  for (int i = 0; i < questions; ++i) {
    const auto tick = static_cast<std::uint32_t>(i * 7919);
    ticks.push_back(tick);
    const char key = question_at(testing::question_drawn_at(tick)).answer_letter;
    platform.type(std::string(1, i % 3 != 0 ? key : 'A' + (key - 'A' + 1) % 5));
    platform.type(i + 1 < questions ? " " : "q");
  }
  platform.set_ticks(ticks);
}

long allocations_in_runs(bool explain) {
  long total = 0;
  for (const bool random : {false, true}) {
    testing::ScriptedPlatform platform;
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
    testing::start_counting_allocations();
    testing::run_scripted(program, run_quiz);
    total += testing::stop_counting_allocations();
  }
  return total;
}

// Microseconds a question over practices of growing length.
std::vector<std::pair<int, double>> practice_cost() {
  std::vector<std::pair<int, double>> cost;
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

// A study history of this many answers in a home of its own, made by an import of generated
// rows over 200 days that ended a month ago, so that questions are due; removed at the end.
class StudyHome {
 public:
  explicit StudyHome(int answers) {
    char pattern[] = "/tmp/neurodrill-bench-XXXXXX";
    root_ = mkdtemp(pattern);
    std::filesystem::create_directories(root_ + "/data");
    const std::string csv = root_ + "/history.csv";
    std::ofstream out(csv, std::ios::binary);
    out << "answered_at,question,chosen,right\r\n";
    const Millis now = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    const Millis start = now - 230 * millis_per_day;
    const Millis step = 200 * millis_per_day / answers;
    for (int i = 0; i < answers; ++i) {
      const auto q = static_cast<QuestionNumber>(1 + (i * 7919) % bank_size);
      const char right = question_at(q).answer_letter;
      const char chosen = i % 4 == 0 ? static_cast<char>('A' + (right - 'A' + 1) % 5) : right;
      out << format_iso_time(start + i * step).view() << ',' << q << ',' << chosen << ',' << right
          << "\r\n";
    }
    out.close();
    run({"--import", csv});
  }
  ~StudyHome() { std::filesystem::remove_all(root_); }
  StudyHome(const StudyHome&) = delete;
  StudyHome& operator=(const StudyHome&) = delete;

  std::vector<std::pair<std::string, std::string>> environment() const {
    return {{"HOME", root_}, {"XDG_DATA_HOME", root_ + "/data"}};
  }
  std::string history() const { return root_ + "/data/neurodrill/history.sqlite"; }

  // Runs the program without a terminal, its output thrown away; the milliseconds it took.
  double run(const std::vector<std::string>& arguments) const {
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
      const int null = open("/dev/null", O_RDWR);
      dup2(null, STDIN_FILENO);
      dup2(null, STDOUT_FILENO);
      for (const auto& [name, value] : environment()) {
        setenv(name.c_str(), value.c_str(), 1);
      }
      std::vector<char*> argv{const_cast<char*>(NEURODRILL_BINARY)};
      for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
      }
      argv.push_back(nullptr);
      execv(NEURODRILL_BINARY, argv.data());
      _exit(127);
    }
    waitpid(child, nullptr, 0);
    return microseconds_since(start) / 1000.0;
  }

 private:
  std::string root_;
};

// From the start until the first screen is written and the program waits, over this many runs.
std::vector<double> study_start_ms(const StudyHome& home, const char* option, int runs) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    PtySession terminal({.arguments = {option}, .environment = home.environment()});
    while (!terminal.idle_now() && microseconds_since(start) < 5e6) {
    }
    times.push_back(microseconds_since(start) / 1000.0);
  }
  return times;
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

// SQLite's own allocations, counted through its allocator, beside operator new's.
long sqlite_allocations = 0;
sqlite3_mem_methods sqlite_default_memory{};

void* counted_malloc(int size) {
  ++sqlite_allocations;
  return sqlite_default_memory.xMalloc(size);
}

void* counted_realloc(void* memory, int size) {
  ++sqlite_allocations;
  return sqlite_default_memory.xRealloc(memory, size);
}

// Allocations for each answer kept, as the study run keeps them after each feedback.
double allocations_per_answer(const StudyHome& home, int answers) {
  sqlite3_config(SQLITE_CONFIG_GETMALLOC, &sqlite_default_memory);
  sqlite3_mem_methods counted = sqlite_default_memory;
  counted.xMalloc = counted_malloc;
  counted.xRealloc = counted_realloc;
  sqlite3_config(SQLITE_CONFIG_MALLOC, &counted);
  for (const auto& [name, value] : home.environment()) {
    setenv(name.c_str(), value.c_str(), 1);
  }
  const HistoryPath where = find_history_path();
  History history;
  Reason why;
  open_history_file(history, where, HistoryUse::write, why);
  Answer answer{0, 13, 'A', question_at(13).answer_letter, RunKind::random, 900};
  answer.answered_at = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
  keep_answer(history, answer, why);  // the first one reads the schema in
  sqlite_allocations = 0;
  testing::start_counting_allocations();
  for (int i = 0; i < answers; ++i) {
    ++answer.answered_at;
    keep_answer(history, answer, why);
  }
  const long total = testing::stop_counting_allocations() + sqlite_allocations;
  close_history(history);
  return static_cast<double>(total) / answers;
}

void add_study_figures(std::vector<Figure>& figures, double echo_p99) {
  constexpr int history_answers = 100000;
  const StudyHome home(history_answers);
  const std::string answers = std::to_string(history_answers / 1000) + "k answers";
  const double size_mib =
      static_cast<double>(std::filesystem::file_size(home.history())) / (1024.0 * 1024.0);
  figures.push_back({"study: history file of " + answers, size_mib, "MiB", "-", 0, "under 10 MiB",
                     size_mib < 10});
  const double answer_p99 = percentile(study_answer_latencies(home, 500), 0.99);
  figures.push_back({"study: answer key with the history kept, 99th percentile", answer_p99, "us",
                     "echo round trip, 99th percentile", echo_p99, "within 1000 us of the echo",
                     answer_p99 <= echo_p99 + 1000});
  for (const char* option : {"--study", "--due"}) {
    const double median = percentile(study_start_ms(home, option, 30), 0.5);
    figures.push_back({std::string("study: ") + option + " start to the first screen, median of 30",
                       median, "ms", answers + " in the history", 0, "under 10 ms", median < 10});
  }
  std::vector<double> progress_times;
  for (int i = 0; i < 30; ++i) {
    progress_times.push_back(home.run({"--progress"}));
  }
  const double progress_median = percentile(progress_times, 0.5);
  figures.push_back({"study: --progress, start to end, median of 30", progress_median, "ms",
                     answers + " in the history", 0, "under 50 ms", progress_median < 50});
  figures.push_back({"study: allocations for each answer kept (SQLite's and ours)",
                     allocations_per_answer(home, 1000), "", "-", 0, "-", true});
}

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
  add_study_figures(figures, echo_p99);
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
