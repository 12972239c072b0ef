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
#include <tuple>
#include <vector>

#include "bank/catalogue.hpp"
#include "program_run.hpp"
#include "pty_session.hpp"
#include "study/memory.hpp"

namespace neurodrill {
namespace {

namespace fs = std::filesystem;
using testing::Environment;
using testing::PtySession;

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

using testing::Finished;

Finished run_command(const std::vector<std::string>& arguments, const Environment& environment) {
  return testing::run_without_terminal(arguments, environment);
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

// The rows one after another, each filled out to the width, so that a line the terminal wrapped
// reads whole.
std::string joined_rows(const PtySession& terminal) {
  std::string text;
  for (int row = 0; row < 25; ++row) {
    std::string line = terminal.row_text(row);
    line.resize(80, ' ');
    text += line;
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

void run_sql(const fs::path& path, const char* sql) {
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
std::map<std::string, std::string> tree(const fs::path& root) {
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
  EXPECT_EQ(rows[18], "   Fri 8   Sat 9  Sun 10  Mon 11  Tue 12  Wed 13  Thu 14");
  ASSERT_EQ(rows.size(), 20u) << shown.out;

  const Finished nothing_due = run_command({"--due", "--new", "0"}, same_day);
  EXPECT_EQ(nothing_due.status, 0);
  EXPECT_TRUE(
      nothing_due.out.starts_with("Nothing is due now and no new question is left for "
                                  "today; the next question falls due on "))
      << nothing_due.out;
  EXPECT_NE(nothing_due.out.find(" Jan 2027 at "), std::string::npos) << nothing_due.out;
  EXPECT_TRUE(nothing_due.out.ends_with(".\n")) << nothing_due.out;
  // Today's two new questions were asked: more come tomorrow.
  const Finished new_tomorrow = run_command({"--due", "--new", "2"}, same_day);
  EXPECT_EQ(new_tomorrow.status, 0);
  EXPECT_TRUE(new_tomorrow.out.ends_with(". New questions come again tomorrow.\n"))
      << new_tomorrow.out;
  EXPECT_EQ(read_history(home.history()).answers.size(), 20u);
}

void write_file(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A header and rows of answers, each a time, a question and the letter chosen, the key's
// letter added.
std::string history_csv(const std::vector<std::tuple<std::string, int, char>>& rows) {
  std::string text = "answered_at,question,chosen,right\r\n";
  for (const auto& [time, q, chosen] : rows) {
    text += time + "," + std::to_string(q) + "," + chosen + "," +
            right_letter(static_cast<QuestionNumber>(q)) + "\r\n";
  }
  return text;
}

// Whatever is in the folder where the history should be, each command refuses it before any
// screen, naming the file and what is wrong, and leaves it as it was.
TEST(Study, AFileThatIsNoHistoryIsRefusedAndLeftAsItIs) {
  const struct {
    const char* name;
    void (*make)(const fs::path& history);
    const char* fault;
  } cases[] = {
      {"garbage",
       [](const fs::path& history) {
         write_file(history, std::string(300, 'x') + "\n\x01\x02 not a database\n");
       },
       "is not a NEURODRILL history: it is not an SQLite database"},
      {"a short file", [](const fs::path& history) { write_file(history, "notes\n"); },
       "is not a NEURODRILL history: it is not an SQLite database"},
      {"a damaged history",
       [](const fs::path& history) {
         run_sql(history,
                 "PRAGMA application_id = 1313100364; PRAGMA user_version = 2;"
                 "CREATE TABLE answer (x)");
         std::fstream file(history, std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(100);
         file << std::string(900, '\x7F');
       },
       "cannot be read: database disk image is malformed"},
      {"another program's database",
       [](const fs::path& history) {
         run_sql(history, "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('mine')");
       },
       "is not a NEURODRILL history: it is another program's SQLite database"},
      {"another program's database in WAL mode",
       [](const fs::path& history) {
         run_sql(history,
                 "PRAGMA journal_mode = WAL; PRAGMA application_id = 7; "
                 "CREATE TABLE answer (x); PRAGMA user_version = 1");
       },
       "is not a NEURODRILL history: it is another program's SQLite database"},
      {"a newer history",
       [](const fs::path& history) { run_sql(history, "PRAGMA user_version = 3"); },
       "was written by a newer NEURODRILL (history version 3; this one reads up to 2)"},
      {"a folder", [](const fs::path& history) { fs::create_directory(history); },
       "is not a NEURODRILL history: it is not a file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StudyHome home;
    const Environment environment = home.environment();
    if (std::string_view(c.name) == "a newer history") {
      write_file(home.root() / "one.csv", history_csv({{"2027-01-04T10:00:00.000Z", 13, 'A'}}));
      ASSERT_EQ(run_command({"--import", (home.root() / "one.csv").string()}, environment).status,
                0);
    }
    fs::create_directories(home.folder());
    c.make(home.history());
    const auto before = tree(home.folder());
    const std::string message = "neurodrill: " + home.history().string() + " " + c.fault + "\n";
    write_file(home.root() / "good.csv", history_csv({{"2027-01-04T10:00:00.000Z", 14, 'A'}}));
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--progress"},
                                               {"--due"},
                                               {"--missed"},
                                               {"--export", "-"},
                                               {"--import", (home.root() / "good.csv").string()}}) {
      const Finished refused = run_command(arguments, environment);
      EXPECT_EQ(refused.status, 1) << arguments[0];
      EXPECT_EQ(refused.out, "") << arguments[0];
      EXPECT_EQ(refused.err, message) << arguments[0];
    }
    PtySession terminal(on_terminal(home, {"--study"}));
    EXPECT_EQ(exit_status(terminal.wait_for_exit()), 1);
    EXPECT_EQ(screen_text(terminal).find("NEUROANATOMY"), std::string::npos);
    EXPECT_NE(joined_rows(terminal).find(message.substr(0, message.size() - 1)), std::string::npos)
        << screen_text(terminal);
    EXPECT_EQ(tree(home.folder()), before);
  }
}

// The history cannot be written during a run: the run goes on to its end, and then one line
// says how many answers were not kept and why.
TEST(Study, AnswersThatCannotBeKeptAreCountedAfterTheRun) {
  StudyHome home;
  PtySession terminal(on_terminal(home, {"--study"}));
  ASSERT_TRUE(terminal.wait_until_idle());
  terminal.type("r");
  ASSERT_TRUE(terminal.wait_until_idle());
  answer(terminal, true);
  go_on(terminal);
  fs::remove_all(home.root() / "data");
  for (int i = 0; i < 2; ++i) {
    answer(terminal, false);
    go_on(terminal);
  }
  answer(terminal, true);
  terminal.type("q");
  EXPECT_EQ(exit_status(terminal.wait_for_exit()), 0);
  const std::string screen = joined_rows(terminal);
  EXPECT_NE(screen.find("answered"), std::string::npos) << screen_text(terminal);
  EXPECT_NE(screen.find("neurodrill: 3 answers were not kept in the study history: " +
                        home.history().string()),
            std::string::npos)
      << screen_text(terminal);
}

TEST(Study, AHistoryFolderThatCannotBeMadeKeepsNothingAndTheRunGoesOn) {
  StudyHome home;
  write_file(home.root() / "a-file", "");
  PtySession::Options options = on_terminal(home, {"--study"});
  options.environment.push_back({"XDG_DATA_HOME", (home.root() / "a-file").string()});
  PtySession terminal(options);
  ASSERT_TRUE(terminal.wait_until_idle());
  terminal.type("r");
  ASSERT_TRUE(terminal.wait_until_idle());
  answer(terminal, true);
  terminal.type("q");
  EXPECT_EQ(exit_status(terminal.wait_for_exit()), 0);
  EXPECT_NE(joined_rows(terminal).find("neurodrill: 1 answer was not kept in the study history: "
                                       "the folder "),
            std::string::npos)
      << screen_text(terminal);
}

// An immutable file stands for a read-only one, since the tests may run as root.
TEST(Study, AReadOnlyHistoryIsReadAndLeftAsItIs) {
  StudyHome home;
  write_file(home.root() / "one.csv", history_csv({{"2027-01-04T10:00:00.000Z", 13, 'A'}}));
  ASSERT_EQ(
      run_command({"--import", (home.root() / "one.csv").string()}, home.environment()).status, 0);
  const auto before = tree(home.folder());
  const bool owner_cannot_write = geteuid() != 0 && chmod(home.history().c_str(), 0400) == 0;
  if (!owner_cannot_write &&
      std::system(("chattr +i " + home.history().string() + " 2>/dev/null").c_str()) != 0) {
    GTEST_SKIP() << "no way here to make a file read-only";
  }
  const Finished shown = run_command({"--progress"}, home.environment());
  EXPECT_EQ(shown.status, 0);
  EXPECT_EQ(shown.err, "");
  PtySession terminal(on_terminal(home, {"--missed"}));
  ASSERT_TRUE(terminal.wait_until_idle());
  EXPECT_EQ(answer(terminal, true), 13);
  go_on(terminal);
  EXPECT_EQ(exit_status(terminal.wait_for_exit()), 0);
  EXPECT_NE(joined_rows(terminal).find("neurodrill: 1 answer was not kept in the study history: " +
                                       home.history().string() + " is read-only"),
            std::string::npos)
      << screen_text(terminal);
  EXPECT_EQ(tree(home.folder()).at(home.history().string()), before.at(home.history().string()));
}

// Killed at any moment, the run leaves every answer whose feedback was shown, in a valid file.
TEST(Study, SigkillKeepsEveryAnswerWhoseFeedbackWasShown) {
  for (int shown = 1; shown <= 4; ++shown) {
    for (const bool at_feedback : {true, false}) {
      SCOPED_TRACE(::testing::Message() << shown << (at_feedback ? " at the feedback" : " later"));
      StudyHome home;
      {
        PtySession terminal(on_terminal(home, {"--study"}));
        ASSERT_TRUE(terminal.wait_until_idle());
        terminal.type("r");
        ASSERT_TRUE(terminal.wait_until_idle());
        for (int i = 0; i < shown; ++i) {
          answer(terminal, i % 2 == 0);
          if (i + 1 < shown || !at_feedback) {
            go_on(terminal);
          }
        }
        if (!at_feedback) {
          terminal.type("a");  // killed while this one's feedback may be on its way
        }
        terminal.send_signal(SIGKILL);
        EXPECT_TRUE(terminal.wait_for_exit());
      }
      const Stored stored = read_history(home.history());
      EXPECT_EQ(stored.integrity, "ok");
      EXPECT_GE(stored.answers.size(), static_cast<std::size_t>(shown));
      EXPECT_LE(stored.answers.size(), static_cast<std::size_t>(shown + (at_feedback ? 0 : 1)));
    }
  }
}

// Two first runs started at once on no history: neither finds the file half made and refuses it.
TEST(Study, TwoFirstRunsAtOnceBothStart) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    StudyHome home;
    PtySession first(on_terminal(home, {"--study"}));
    PtySession second(on_terminal(home, {"--study"}));
    ASSERT_TRUE(first.wait_until_idle()) << screen_text(first);
    ASSERT_TRUE(second.wait_until_idle()) << screen_text(second);
    first.type("q");
    second.type("q");
    EXPECT_EQ(exit_status(first.wait_for_exit()), 0) << screen_text(first);
    EXPECT_EQ(exit_status(second.wait_for_exit()), 0) << screen_text(second);
  }
}

// Two runs answering at once, keys typed ahead as fast as they come: both keep every answer.
TEST(Study, TwoRunsAtOnceKeepEveryAnswer) {
  StudyHome home;
  constexpr int answers_each = 40;
  std::string keys = "r";
  for (int i = 0; i < answers_each - 1; ++i) {
    keys += i % 3 == 0 ? "b " : "a ";
  }
  keys += "cq";
  PtySession first(on_terminal(home, {"--study"}));
  PtySession second(on_terminal(home, {"--study", "--explain"}));
  ASSERT_TRUE(first.wait_until_idle());
  ASSERT_TRUE(second.wait_until_idle()) << screen_text(second);
  for (const char key : keys) {
    first.type(std::string(1, key));
    second.type(std::string(1, key));
  }
  EXPECT_EQ(exit_status(first.wait_for_exit(30000)), 0);
  EXPECT_EQ(exit_status(second.wait_for_exit(30000)), 0);
  const Stored stored = read_history(home.history());
  EXPECT_EQ(stored.answers.size(), 2u * answers_each) << screen_text(first) << screen_text(second);
  EXPECT_EQ(stored.integrity, "ok");
}

// A file with one bad row is refused whole, naming the file, the line and the fault; the
// history stays as it was, or absent when there was none.
TEST(Study, AnImportWithABadRowKeepsNothing) {
  const std::string good_row = "2027-01-05T10:00:00.000Z,14,A," + std::string(1, right_letter(14));
  const struct {
    std::string row;
    const char* fault;
  } cases[] = {
      {"2027-01-05T10:00:00.000Z,14,A", "a column is missing"},
      {"2027-01-05T10:00:00.000Z,0,A,C", "the question is not a number from 1 to 142"},
      {"2027-01-05T10:00:00.000Z,143,A,C", "the question is not a number from 1 to 142"},
      {"2027-01-05T10:00:00.000Z,x,A,C", "the question is not a number from 1 to 142"},
      {"2027-01-05T10:00:00.000Z,13,F," + std::string(1, right_letter(13)),
       "the letter chosen is not one of A to E"},
      {"2027-01-05T10:00:00.000Z,13,A,Z", "the right letter is not one of A to E"},
      {"2027-01-05T10:00:00.000Z,13,A," + std::string(1, wrong_letter(13)),
       "the right letter is not the question's key"},
      {"2027-01-32T10:00:00.000Z,13,A," + std::string(1, right_letter(13)),
       "answered_at is not a time"},
      {"yesterday,13,A," + std::string(1, right_letter(13)), "answered_at is not a time"},
  };
  for (const bool history_there : {true, false}) {
    StudyHome home;
    const Environment environment = home.environment();
    if (history_there) {
      write_file(home.root() / "first.csv", history_csv({{"2027-01-04T10:00:00.000Z", 13, 'A'}}));
      ASSERT_EQ(run_command({"--import", (home.root() / "first.csv").string()}, environment).status,
                0);
    }
    const std::string before = run_command({"--export", "-"}, environment).out;
    for (const auto& c : cases) {
      SCOPED_TRACE(c.row);
      const fs::path file = home.root() / "bad.csv";
      write_file(file,
                 "answered_at,question,chosen,right\r\n" + good_row + "\r\n" + c.row + "\r\n");
      const Finished refused = run_command({"--import", file.string()}, environment);
      EXPECT_EQ(refused.status, 1);
      EXPECT_TRUE(refused.err.starts_with("neurodrill: " + file.string() + ", line 3: " + c.fault))
          << refused.err;
      EXPECT_NE(refused.err.find("nothing was imported"), std::string::npos) << refused.err;
      EXPECT_EQ(fs::exists(home.folder()), history_there);
      EXPECT_EQ(run_command({"--export", "-"}, environment).out, before);
    }
    const fs::path no_header = home.root() / "no-header.csv";
    write_file(no_header, good_row + "\r\n");
    EXPECT_EQ(run_command({"--import", no_header.string()}, environment).status, 1);
    EXPECT_EQ(
        run_command({"--import", (home.root() / "absent.csv").string()}, environment).err,
        "neurodrill: " + (home.root() / "absent.csv").string() + ": No such file or directory\n");
    EXPECT_EQ(fs::exists(home.folder()), history_there);
  }
}

// Export on one machine, import on another, and again: the same history, nothing doubled, and
// two answers of the same time to the same question both kept.
TEST(Study, AHistoryMovesByExportAndImport) {
  StudyHome first;
  StudyHome second;
  write_file(first.root() / "start.csv",
             history_csv({{"2027-01-04T10:00:00.000Z", 13, 'A'},
                          {"2027-01-04T10:00:05.250Z", 14, 'B'},
                          {"2027-01-04T10:00:05.250Z", 14, 'B'}}));  // two runs at once
  ASSERT_EQ(
      run_command({"--import", (first.root() / "start.csv").string()}, first.environment()).status,
      0);
  PtySession terminal(on_terminal(first, {"--study"}, "2027-01-05 08:00:00"));
  ASSERT_TRUE(terminal.wait_until_idle());
  terminal.type("r");
  ASSERT_TRUE(terminal.wait_until_idle());
  answer(terminal, false);
  terminal.type("q");
  ASSERT_EQ(exit_status(terminal.wait_for_exit()), 0);

  const fs::path moved = first.root() / "moved.csv";
  const Finished exported = run_command({"--export", moved.string()}, first.environment());
  EXPECT_EQ(exported.status, 0) << exported.err;
  EXPECT_EQ(exported.out, "4 answers written to " + moved.string() + ".\n");
  const std::string whole = run_command({"--export", "-"}, first.environment()).out;
  std::ifstream in(moved, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), whole);
  EXPECT_TRUE(
      whole.starts_with("answered_at,question,chosen,right,kind,took_ms\r\n"
                        "2027-01-04T10:00:00.000Z,13,A,"))
      << whole;

  EXPECT_EQ(run_command({"--import", moved.string()}, second.environment()).out,
            "4 answers imported from " + moved.string() + ", 0 already in the history.\n");
  EXPECT_EQ(run_command({"--import", moved.string()}, second.environment()).out,
            "0 answers imported from " + moved.string() + ", 4 already in the history.\n");
  EXPECT_EQ(run_command({"--export", "-"}, second.environment()).out, whole);
  EXPECT_EQ(run_command({"--missed"}, second.environment()).err,
            "neurodrill: standard input and standard output must be a terminal\n");

  const Finished onto_itself =
      run_command({"--export", second.history().string()}, second.environment());
  EXPECT_EQ(onto_itself.status, 1);
  EXPECT_EQ(onto_itself.err, "neurodrill: " + second.history().string() +
                                 " is the study history itself; nothing was written\n");
  EXPECT_EQ(run_command({"--export", "-"}, second.environment()).out, whole);
}

// Conflicting modes and bad values are refused like an unknown option, and nothing is made.
TEST(Study, BadStudyOptionsAreRefusedWithStatus2) {
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"--due", "--missed"}, "--due and --missed cannot be used together"},
      {{"--study", "--progress"}, "--study and --progress cannot be used together"},
      {{"--export", "-", "--import", "x.csv"}, "--export and --import cannot be used together"},
      {{"--new", "5"}, "--new goes only with --due or --progress"},
      {{"--study", "--retention", "0.8"}, "--retention goes only with --due or --progress"},
      {{"--missed", "--new", "3"}, "--new goes only with --due or --progress"},
      {{"--due", "--new", "-1"}, "--new takes a number of questions from 0 to 9999, not '-1'"},
      {{"--due", "--new", "many"}, "--new takes a number of questions from 0 to 9999, not 'many'"},
      {{"--due", "--new", ""}, "--new takes a number of questions from 0 to 9999, not ''"},
      {{"--progress", "--retention", "0.5"},
       "--retention takes a number from 0.70 to 0.99, not '0.5'"},
      {{"--progress", "--retention", "1"}, "--retention takes a number from 0.70 to 0.99, not '1'"},
      {{"--progress", "--retention=nan"},
       "--retention takes a number from 0.70 to 0.99, not 'nan'"},
      {{"--export"}, "option '--export' needs a value"},
      {{"--due", "--import"}, "option '--import' needs a value"},
      {{"--due", "today"}, "unknown option 'today'"},
      {{"--studies"}, "unknown option '--studies'"},
  };
  StudyHome home;
  for (const auto& c : cases) {
    const Finished refused = run_command(c.arguments, home.environment());
    EXPECT_EQ(refused.status, 2) << c.message;
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "neurodrill: " + c.message + "\nTry 'neurodrill --help'.\n");
  }
  for (const std::vector<std::string>& accepted :
       std::vector<std::vector<std::string>>{{"--progress", "--retention", "0.70", "--explain"},
                                             {"--progress", "--retention=0.99", "--new", "0"},
                                             {"--export", "-", "--explain"}}) {
    EXPECT_EQ(run_command(accepted, home.environment()).status, 0) << accepted[0];
  }
  EXPECT_FALSE(fs::exists(home.folder()));
}

// Without a study option the program reads and writes nothing: every folder it could use
// stays as it was, though a history is there.
TEST(Study, APlainRunWritesNothing) {
  StudyHome home;
  write_file(home.root() / "one.csv", history_csv({{"2027-01-04T10:00:00.000Z", 13, 'A'}}));
  ASSERT_EQ(
      run_command({"--import", (home.root() / "one.csv").string()}, home.environment()).status, 0);
  const auto before = tree(home.root());
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{}, {"--explain"}}) {
    PtySession terminal(on_terminal(home, arguments));
    ASSERT_TRUE(terminal.wait_until_idle());
    terminal.type("se");
    ASSERT_TRUE(terminal.wait_until_idle());
    answer(terminal, false);
    terminal.type("q");
    EXPECT_EQ(exit_status(terminal.wait_for_exit()), 0);
  }
  EXPECT_EQ(run_command({"--help"}, home.environment()).status, 0);
  EXPECT_EQ(tree(home.root()), before);
}

// The progress has colour on a terminal, and none there when NO_COLOR is set.
TEST(Study, ProgressHasColourOnlyOnATerminalWithoutNoColor) {
  StudyHome home;
  write_file(home.root() / "one.csv", history_csv({{"2027-01-04T10:00:00.000Z", 13, 'A'}}));
  ASSERT_EQ(
      run_command({"--import", (home.root() / "one.csv").string()}, home.environment()).status, 0);
  for (const bool no_color : {false, true}) {
    PtySession::Options options = on_terminal(home, {"--progress"}, "2027-01-04 12:00:00");
    if (no_color) {
      options.environment.push_back({"NO_COLOR", "1"});
    }
    PtySession terminal(options);
    EXPECT_EQ(exit_status(terminal.wait_for_exit()), 0);
    const std::string_view output = terminal.output_since(0);
    EXPECT_EQ(output.find("\x1B["), no_color ? std::string_view::npos : output.find("\x1B[3"))
        << output;
    EXPECT_NE(joined_rows(terminal).find("Embryology                 1 of   8     0     0"),
              std::string::npos)
        << screen_text(terminal);
  }
}

// A history of the first version is read as it is, and a study run brings it up to date with
// every answer kept.
TEST(Study, AnOlderHistoryIsMigratedForward) {
  StudyHome home;
  fs::create_directories(home.folder());
  const std::string right(1, right_letter(13));
  run_sql(home.history(),
          ("CREATE TABLE answer (id INTEGER PRIMARY KEY, answered_at INTEGER NOT NULL,"
           "question INTEGER NOT NULL, chosen TEXT NOT NULL, right TEXT NOT NULL,"
           "run INTEGER NOT NULL, took_ms INTEGER NOT NULL);"
           "CREATE INDEX answer_time ON answer "
           "(answered_at, question, chosen, right, run, took_ms);"
           "INSERT INTO answer (answered_at, question, chosen, right, run, took_ms) VALUES "
           "(1799056800000, 13, 'A', '" +
           right +
           "', 2, 1500);"
           "PRAGMA application_id = 1313100364; PRAGMA user_version = 1")
              .c_str());
  const Finished before = run_command({"--progress"}, home.environment("2027-01-04 12:00:00"));
  EXPECT_EQ(before.status, 0) << before.err;
  PtySession terminal(on_terminal(home, {"--study"}, "2027-01-04 12:00:00"));
  ASSERT_TRUE(terminal.wait_until_idle());
  terminal.type("se");
  ASSERT_TRUE(terminal.wait_until_idle());
  answer(terminal, true);
  terminal.type("q");
  EXPECT_EQ(exit_status(terminal.wait_for_exit()), 0);
  const Stored stored = read_history(home.history());
  ASSERT_EQ(stored.answers.size(), 2u);
  EXPECT_EQ(stored.answers[0].took_ms, 1500);
  EXPECT_EQ(stored.integrity, "ok");
  sqlite3* db = nullptr;
  sqlite3_open_v2(home.history().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* version = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &version, nullptr);
  EXPECT_EQ(sqlite3_step(version), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(version, 0), 2);
  sqlite3_finalize(version);
  sqlite3_close(db);
}

// The memory kept in the file for a quick start never hides an answer imported later with an
// older time: the figures are those of the whole history read afresh.
TEST(Study, TheKeptMemoryGivesWayToOlderAnswers) {
  const std::string later = "2027-01-04T10:00:00.000Z";
  const std::string earlier = "2027-01-03T10:00:00.000Z";
  StudyHome kept;
  StudyHome afresh;
  const Environment kept_at = kept.environment("2027-01-06 10:00:00");
  const Environment afresh_at = afresh.environment("2027-01-06 10:00:00");
  write_file(kept.root() / "later.csv",
             history_csv({{later, 13, right_letter(13)}, {later, 14, right_letter(14)}}));
  write_file(kept.root() / "earlier.csv", history_csv({{earlier, 13, wrong_letter(13)}}));
  write_file(afresh.root() / "all.csv", history_csv({{earlier, 13, wrong_letter(13)},
                                                     {later, 13, right_letter(13)},
                                                     {later, 14, right_letter(14)}}));
  ASSERT_EQ(run_command({"--import", (kept.root() / "later.csv").string()}, kept_at).status, 0);
  const std::string only_later = run_command({"--progress"}, kept_at).out;
  EXPECT_EQ(run_command({"--progress"}, kept_at).out, only_later);
  ASSERT_EQ(run_command({"--import", (kept.root() / "earlier.csv").string()}, kept_at).status, 0);
  ASSERT_EQ(run_command({"--import", (afresh.root() / "all.csv").string()}, afresh_at).status, 0);
  const std::string whole = run_command({"--progress"}, afresh_at).out;
  EXPECT_NE(whole, only_later);
  EXPECT_EQ(run_command({"--progress"}, kept_at).out, whole);
  EXPECT_EQ(run_command({"--progress"}, kept_at).out, whole);
}

// A study run shows the drill's own screens, the explanations too, step by step.
TEST(Study, AStudyRunShowsTheDrillsScreens) {
  StudyHome home;
  std::vector<std::string> steps = {"", "s", "e"};
  for (QuestionNumber q = 13; q <= 20; ++q) {
    steps.push_back(std::string(1, q % 2 == 0 ? right_letter(q) : wrong_letter(q)));
    steps.push_back(" ");
  }
  for (const bool explain : {false, true}) {
    std::vector<std::string> plain_arguments;
    std::vector<std::string> study_arguments = {"--study"};
    if (explain) {
      plain_arguments.push_back("--explain");
      study_arguments.push_back("--explain");
    }
    PtySession plain(on_terminal(home, plain_arguments));
    PtySession study(on_terminal(home, study_arguments));
    for (const std::string& step : steps) {
      plain.type(step);
      study.type(step);
      if (&step != &steps.back()) {
        ASSERT_TRUE(plain.wait_until_idle());
        ASSERT_TRUE(study.wait_until_idle());
        EXPECT_EQ(screen_text(study), screen_text(plain)) << "after '" << step << "'";
      }
    }
    EXPECT_EQ(exit_status(plain.wait_for_exit()), 0);
    EXPECT_EQ(exit_status(study.wait_for_exit()), 0);
    if (!explain) {  // the review below the summary is another test's
      EXPECT_EQ(screen_text(study), screen_text(plain));
    }
  }
  EXPECT_EQ(read_history(home.history()).answers.size(), 16u);
}

}  // namespace neurodrill
