// The study history end to end: the real program on a pseudo-terminal and without one, each
// test in a home of its own, the clock moved from outside with faketime.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bank/catalogue.hpp"
#include "pty_session.hpp"
#include "study/memory.hpp"

namespace neurodrill {
namespace {

namespace fs = std::filesystem;
using testing::PtySession;
using Environment = std::vector<std::pair<std::string, std::string>>;

// A home of its own with every XDG folder in it, removed at the end.
class StudyHome {
 public:
  StudyHome() {
    char pattern[] = "/tmp/neurodrill-study-XXXXXX";
    root_ = mkdtemp(pattern);
    for (const char* folder : {"home", "data", "config", "state", "cache", "runtime"}) {
      fs::create_directories(root_ / folder);
    }
  }
  ~StudyHome() {
    std::system(("chattr -R -i " + root_.string() + " 2>/dev/null").c_str());
    fs::remove_all(root_);
  }
  StudyHome(const StudyHome&) = delete;
  StudyHome& operator=(const StudyHome&) = delete;

  fs::path root() const { return root_; }
  fs::path folder() const { return root_ / "data" / "neurodrill"; }
  fs::path history() const { return folder() / "history.sqlite"; }

  // HOME, the XDG folders and the time zone; with a time, the clock set to it and running.
  Environment environment(const std::string& time = {}) const {
    Environment environment{
        {"HOME", (root_ / "home").string()},
        {"XDG_DATA_HOME", (root_ / "data").string()},
        {"XDG_CONFIG_HOME", (root_ / "config").string()},
        {"XDG_STATE_HOME", (root_ / "state").string()},
        {"XDG_CACHE_HOME", (root_ / "cache").string()},
        {"XDG_RUNTIME_DIR", (root_ / "runtime").string()},
        {"TZ", "UTC"},
    };
    if (!time.empty()) {
      const char* asan = std::getenv("ASAN_OPTIONS");
      environment.insert(environment.end(),
                         {{"LD_PRELOAD", FAKETIME_LIBRARY},
                          {"FAKETIME", "@" + time},
                          {"FAKETIME_DONT_FAKE_MONOTONIC", "1"},
                          {"FAKETIME_NO_CACHE", "1"},
                          // The sanitizers' runtime need not come first once faketime is preloaded.
                          {"ASAN_OPTIONS", std::string(asan != nullptr ? asan : "") +
                                               ":verify_asan_link_order=0"}});
    }
    return environment;
  }

 private:
  fs::path root_;
};

struct Finished {
  int status = -1;
  std::string out;
  std::string err;
};

std::string read_all(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t count; (count = read(fd, buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(count));
  }
  close(fd);
  return text;
}

// The program without a terminal: input from /dev/null, output into pipes.
Finished run_command(const std::vector<std::string>& arguments, const Environment& environment) {
  int out[2];
  int err[2];
  if (pipe(out) != 0 || pipe(err) != 0) {
    return {};
  }
  const pid_t child = fork();
  if (child == 0) {
    const int input = open("/dev/null", O_RDONLY);
    dup2(input, STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    for (const auto& [name, value] : environment) {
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
  close(out[1]);
  close(err[1]);
  Finished finished;
  finished.out = read_all(out[0]);
  finished.err = read_all(err[0]);
  int status = 0;
  waitpid(child, &status, 0);
  finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return finished;
}

PtySession::Options on_terminal(const StudyHome& home, std::vector<std::string> arguments,
                                const std::string& time = {}) {
  PtySession::Options options;
  options.arguments = std::move(arguments);
  options.environment = home.environment(time);
  return options;
}

int exit_status(std::optional<int> status) {
  return status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
}

// The question on the screen: the record whose lines stand from row 2, as the terminal shows
// them (characters beyond ASCII read as '#').
QuestionNumber question_shown(const PtySession& terminal) {
  for (QuestionNumber q = 1; q <= bank_size; ++q) {
    bool all = true;
    int row = 2;
    for (const std::string_view line : record_lines(question_at(q))) {
      std::string text;
      for (const char c : line) {
        text += static_cast<unsigned char>(c) < 128 ? c : '#';
      }
      all = all && terminal.row_text(row++) == text.substr(0, text.find_last_not_of(' ') + 1);
    }
    if (all) {
      return q;
    }
  }
  return 0;
}

char right_letter(QuestionNumber q) {
  return question_at(q).answer_letter;
}

char wrong_letter(QuestionNumber q) {
  return right_letter(q) == 'A' ? 'B' : 'A';
}

// Answers the question on the screen, right or wrong, and waits at its feedback; the question.
QuestionNumber answer(PtySession& terminal, bool right) {
  const QuestionNumber q = question_shown(terminal);
  if (q == 0) {
    ADD_FAILURE() << "no question on the screen";
    return 0;
  }
  terminal.type(std::string(1, right ? right_letter(q) : wrong_letter(q)));
  EXPECT_TRUE(terminal.wait_until_idle());
  return q;
}

// Goes on from a feedback screen to the next question or the summary.
void go_on(PtySession& terminal) {
  terminal.type(" ");
  terminal.wait_until_idle();
}

std::string screen_text(const PtySession& terminal) {
  std::string text;
  for (int row = 0; row < 25; ++row) {
    text += terminal.row_text(row) + "\n";
  }
  return text;
}

struct StoredAnswer {
  long long answered_at;
  int question;
  std::string chosen;
  std::string right;
  int run;
  long long took_ms;
};

// The history's answers oldest first, read with SQLite itself, and its integrity check.
struct Stored {
  std::vector<StoredAnswer> answers;
  std::string integrity;
};

Stored read_history(const fs::path& path) {
  Stored stored;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return stored;
  }
  sqlite3_busy_timeout(db, 5000);
  sqlite3_stmt* rows = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT answered_at, question, chosen, right, run, took_ms FROM answer "
                     "ORDER BY answered_at",
                     -1, &rows, nullptr);
  while (rows != nullptr && sqlite3_step(rows) == SQLITE_ROW) {
    stored.answers.push_back({sqlite3_column_int64(rows, 0), sqlite3_column_int(rows, 1),
                              reinterpret_cast<const char*>(sqlite3_column_text(rows, 2)),
                              reinterpret_cast<const char*>(sqlite3_column_text(rows, 3)),
                              sqlite3_column_int(rows, 4), sqlite3_column_int64(rows, 5)});
  }
  sqlite3_finalize(rows);
  sqlite3_stmt* check = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
  if (check != nullptr && sqlite3_step(check) == SQLITE_ROW) {
    stored.integrity = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
  }
  sqlite3_finalize(check);
  sqlite3_close(db);
  return stored;
}

[[maybe_unused]] void run_sql(const fs::path& path, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK)
      << (error != nullptr ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

constexpr long long day_one_ms = 1'799'056'800'000;  // 2027-01-04T10:00:00Z
constexpr long long day_ms = 86'400'000;

// Every file below the folder with its bytes, to see that nothing changed.
[[maybe_unused]] std::map<std::string, std::string> tree(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    std::ostringstream content;
    if (entry.is_regular_file()) {
      content << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    }
    files[entry.path().string()] = content.str();
  }
  return files;
}

}  // namespace

// The due run's questions as the study memory orders them from the history's answers.
std::vector<QuestionNumber> due_order(const Stored& stored, long long now, int new_per_day) {
  StudyMemory memory;
  const Schedule schedule;
  for (const StoredAnswer& kept : stored.answers) {
    remember(memory,
             Answer{kept.answered_at, static_cast<QuestionNumber>(kept.question), kept.chosen[0],
                    kept.right[0], static_cast<RunKind>(kept.run),
                    static_cast<std::uint32_t>(kept.took_ms)},
             schedule);
  }
  const QuestionList list = due_run(memory, now, now - now % day_ms, new_per_day, schedule);
  return {list.view().begin(), list.view().end()};
}

// A run on the terminal at the given time, each question answered right but those listed; the
// questions in the order put.
std::vector<QuestionNumber> study_run(const StudyHome& home, std::vector<std::string> arguments,
                                      const std::string& time, std::vector<QuestionNumber> missed,
                                      std::string typed_first = {}) {
  PtySession terminal(on_terminal(home, std::move(arguments), time));
  EXPECT_TRUE(terminal.wait_until_idle());
  if (!typed_first.empty()) {
    terminal.type(typed_first);
    EXPECT_TRUE(terminal.wait_until_idle());
  }
  std::vector<QuestionNumber> order;
  while (question_shown(terminal) != 0) {
    const QuestionNumber q = question_shown(terminal);
    order.push_back(answer(terminal, std::find(missed.begin(), missed.end(), q) == missed.end()));
    go_on(terminal);
  }
  EXPECT_NE(screen_text(terminal).find("answered"), std::string::npos) << screen_text(terminal);
  EXPECT_EQ(exit_status(terminal.wait_for_exit()), 0);
  return order;
}

// A study run on the first day, due runs on later days in the order of predicted recall, then
// the new questions, a retry of the misses, the progress, and a due run with nothing left.
TEST(Study, OverSeveralDays) {
  StudyHome home;
  const std::vector<QuestionNumber> embryology{13, 14, 15, 16, 17, 18, 19, 20};
  EXPECT_EQ(study_run(home, {"--study"}, "2027-01-04 10:00:00", {13, 15}, "se"), embryology);
  const Stored first = read_history(home.history());
  ASSERT_EQ(first.answers.size(), 8u);
  for (std::size_t i = 0; i < first.answers.size(); ++i) {
    const StoredAnswer& kept = first.answers[i];
    const QuestionNumber q = static_cast<QuestionNumber>(13 + i);
    EXPECT_EQ(kept.question, q);
    EXPECT_EQ(kept.right, std::string(1, right_letter(q)));
    EXPECT_EQ(kept.chosen, std::string(1, q == 13 || q == 15 ? wrong_letter(q) : right_letter(q)));
    EXPECT_EQ(kept.run, 2);  // a subject run
    EXPECT_GE(kept.answered_at, day_one_ms);
    EXPECT_LT(kept.answered_at, day_one_ms + 120'000);
    EXPECT_LT(kept.took_ms, 60'000);
  }
  EXPECT_EQ(fs::status(home.folder()).permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(home.history()).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);

  // The next day the two missed are due; one is missed again.
  const long long day_two = day_one_ms + day_ms + 2 * 3'600'000;
  const std::vector<QuestionNumber> second_order = due_order(first, day_two, 0);
  EXPECT_EQ(second_order.size(), 2u);
  EXPECT_EQ(study_run(home, {"--due", "--new", "0"}, "2027-01-05 12:00:00", {15}), second_order);

  // Two days later the one missed twice is the least likely recalled; then the new ones.
  const long long day_four = day_one_ms + 3 * day_ms + 2 * 3'600'000;
  const std::vector<QuestionNumber> fourth_order =
      due_order(read_history(home.history()), day_four, 2);
  ASSERT_EQ(fourth_order.size(), 9u) << ::testing::PrintToString(fourth_order);
  EXPECT_EQ(fourth_order.front(), 15);
  EXPECT_EQ(std::vector<QuestionNumber>(fourth_order.end() - 2, fourth_order.end()),
            (std::vector<QuestionNumber>{1, 2}));
  EXPECT_EQ(study_run(home, {"--due", "--new", "2"}, "2027-01-07 12:00:00", {15}), fourth_order);
  EXPECT_EQ(study_run(home, {"--missed", "--explain"}, "2027-01-07 12:10:00", {}),
            (std::vector<QuestionNumber>{15}));

  const Stored later = read_history(home.history());
  ASSERT_EQ(later.answers.size(), 20u);
  EXPECT_EQ(later.answers[8].run, 3);   // due
  EXPECT_EQ(later.answers[19].run, 4);  // missed
  EXPECT_EQ(later.integrity, "ok");

  const Environment same_day = home.environment("2027-01-07 12:20:00");
  const Finished none_missed = run_command({"--missed"}, same_day);
  EXPECT_EQ(none_missed.status, 0);
  EXPECT_EQ(none_missed.out, "No question's latest answer was wrong: nothing to retry.\n");

  const Finished shown = run_command({"--progress"}, same_day);
  EXPECT_EQ(shown.status, 0) << shown.err;
  EXPECT_EQ(shown.out.find('\x1B'), std::string::npos);
  std::istringstream lines(shown.out);
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(line.size(), 80u) << line;
    rows.push_back(line);
  }
  ASSERT_GE(rows.size(), 19u) << shown.out;
  EXPECT_TRUE(rows[1].starts_with("Introduction ")) << rows[1];
  EXPECT_NE(rows[1].find("2 of  12     2     0  100% ####################"), std::string::npos)
      << rows[1];
  EXPECT_TRUE(rows[2].starts_with("Embryology ")) << rows[2];
  EXPECT_NE(rows[2].find("8 of   8     8     0   "), std::string::npos) << rows[2];
  EXPECT_TRUE(rows[3].ends_with("0 of  12     0     0     -")) << rows[3];
  EXPECT_TRUE(rows[15].starts_with("Total ")) << rows[15];
  EXPECT_NE(rows[15].find("10 of 142    10     0"), std::string::npos) << rows[15];
  EXPECT_TRUE(rows[18].starts_with("Fri 8: ")) << rows[18];

  const Finished nothing_due = run_command({"--due", "--new", "0"}, same_day);
  EXPECT_EQ(nothing_due.status, 0);
  EXPECT_TRUE(
      nothing_due.out.starts_with("Nothing is due now and no new question is left for "
                                  "today; the next question falls due on "))
      << nothing_due.out;
  EXPECT_NE(nothing_due.out.find(" Jan 2027 at "), std::string::npos) << nothing_due.out;
  EXPECT_EQ(read_history(home.history()).answers.size(), 20u);
}

}  // namespace neurodrill
