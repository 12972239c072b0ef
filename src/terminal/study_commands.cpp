#include "terminal/study_commands.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "quiz/question_list.hpp"
#include "quiz/title_menu.hpp"
#include "study/csv.hpp"
#include "study/memory.hpp"
#include "terminal/history_store.hpp"
#include "terminal/progress_text.hpp"
#include "terminal/study_clock.hpp"
#include "terminal/study_platform.hpp"
#include "terminal/terminal_platform.hpp"

namespace neurodrill {
namespace {

constexpr const char* weekday_names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* month_names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

struct Study {
  HistoryPath where;
  History history;
  Schedule schedule;
  StudyMemory memory;
  Millis now = 0;
  Millis day_start = 0;
};

int say_failure(const Reason& why) {
  std::fprintf(stderr, "neurodrill: %s\n", why.text.data());
  return 1;
}

bool find_where(Study& study) {
  study.where = find_history_path();
  if (study.where.problem[0] != '\0') {
    std::fprintf(stderr, "neurodrill: %s\n", study.where.problem.data());
    return false;
  }
  return true;
}

// Opens the history; false after saying why on standard error.
bool open_study(Study& study, const CommandLine& line, HistoryUse use) {
  if (!find_where(study)) {
    return false;
  }
  study.schedule.retention = line.retention;
  study.now = clock_ms(CLOCK_REALTIME);
  study.day_start = local_midnight(study.now);
  Reason why;
  if (!open_history_file(study.history, study.where, use, why)) {
    say_failure(why);
    return false;
  }
  return true;
}

// Opens the history and replays it into the study memory.
bool load(Study& study, const CommandLine& line, HistoryUse use) {
  if (!open_study(study, line, use)) {
    return false;
  }
  Reason why;
  if (!replay_history(study.history, study.memory, study.schedule, why)) {
    say_failure(why);
    close_history(study.history);
    return false;
  }
  return true;
}

void require_terminal() {
  if (!TerminalPlatform::streams_are_terminals()) {
    std::fputs("neurodrill: standard input and standard output must be a terminal\n", stderr);
    std::exit(1);
  }
}

// A run on the terminal that keeps its answers; never returns.
template <typename Run>
[[noreturn]] void study_run(Study& study, const CommandLine& line, Run run) {
  require_terminal();
  close_history(study.history);
  Reason why;
  if (!open_history_file(study.history, study.where, HistoryUse::write, why)) {
    std::exit(say_failure(why));
  }
  TerminalPlatform terminal;
  terminal.set_explain(line.explain);
  StudyPlatform platform(terminal, study.history, why);
  Program program(platform, &platform);
  run(program);
  std::abort();  // a run never returns
}

void format_day(char* out, std::size_t size, const tm& day) {
  std::snprintf(out, size, "%s %d", weekday_names[day.tm_wday % 7], day.tm_mday);
}

void say_when_next_due(const Study& study, int new_per_day) {
  const Millis next = next_due(study.memory, study.now);
  std::fputs("Nothing is due now and no new question is left for today", stdout);
  if (next == 0) {
    std::fputs("; no question has been answered yet.\n", stdout);
    return;
  }
  const tm when = local_time(next);
  std::printf("; the next question falls due on %s %d %s %d at %02d:%02d.",
              weekday_names[when.tm_wday % 7], when.tm_mday, month_names[when.tm_mon % 12],
              when.tm_year + 1900, when.tm_hour, when.tm_min);
  const bool new_left =
      progress(study.memory, study.now, study.day_start, study.schedule).total.seen < bank_size;
  std::fputs(new_left && new_per_day > 0 ? " New questions come again tomorrow.\n" : "\n", stdout);
}

int finish_output(const char* what) {
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    std::fprintf(stderr, "neurodrill: %s: %s\n", what, std::strerror(errno));
    return 1;
  }
  return 0;
}

int due(Study& study, const CommandLine& line) {
  if (!load(study, line, HistoryUse::read)) {
    return 1;
  }
  const QuestionList list =
      due_run(study.memory, study.now, study.day_start, line.new_per_day, study.schedule);
  if (list.count == 0) {
    close_history(study.history);
    say_when_next_due(study, line.new_per_day);
    return finish_output("standard output");
  }
  study_run(study, line,
            [&list](Program& program) { run_question_list(program, list.view(), RunKind::due); });
}

int missed(Study& study, const CommandLine& line) {
  if (!load(study, line, HistoryUse::read)) {
    return 1;
  }
  const QuestionList list = missed_run(study.memory);
  if (list.count == 0) {
    close_history(study.history);
    std::fputs("No question's latest answer was wrong: nothing to retry.\n", stdout);
    return finish_output("standard output");
  }
  study_run(study, line, [&list](Program& program) {
    run_question_list(program, list.view(), RunKind::missed);
  });
}

int study_drill(Study& study, const CommandLine& line) {
  require_terminal();
  if (!find_where(study)) {
    return 1;
  }
  study_run(study, line, [](Program& program) { run_quiz(program); });
}

bool colour_wanted() {
  const char* no_colour = std::getenv("NO_COLOR");
  const char* term = std::getenv("TERM");
  return isatty(STDOUT_FILENO) == 1 && (no_colour == nullptr || no_colour[0] == '\0') &&
         term != nullptr && std::strcmp(term, "dumb") != 0;
}

int show_progress(Study& study, const CommandLine& line) {
  if (!load(study, line, HistoryUse::read)) {
    return 1;
  }
  const bool no_history = study.history.db == nullptr;
  close_history(study.history);
  // Local midnights, so that the forecast keeps to the student's days across a change of clock.
  LocalDayStarts starts{};
  ForecastDays days{};
  for (std::size_t day = 0; day < starts.size(); ++day) {
    starts[day] = local_midnight(study.now, static_cast<int>(day) + 1);
    if (day < days.size()) {
      format_day(days[day].data(), days[day].size(), local_time(starts[day]));
    }
  }
  const Progress figures = progress(study.memory, study.now, starts, study.schedule);
  print_progress(stdout, figures, days, colour_wanted());
  if (no_history) {
    std::printf("\nNo study history yet: 'neurodrill --study' or 'neurodrill --due' starts one.\n");
  }
  return finish_output("standard output");
}

// Whether both paths name one existing file, so that an export never overwrites the history.
bool same_file(const char* first, const char* second) {
  struct stat a {};
  struct stat b {};
  return stat(first, &a) == 0 && stat(second, &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

int export_history(Study& study, const CommandLine& line) {
  if (!open_study(study, line, HistoryUse::read)) {
    return 1;
  }
  const bool to_stdout = std::strcmp(line.file, "-") == 0;
  if (!to_stdout && same_file(line.file, study.where.file.data())) {
    close_history(study.history);
    std::fprintf(stderr, "neurodrill: %s is the study history itself; nothing was written\n",
                 line.file);
    return 1;
  }
  std::FILE* out = to_stdout ? stdout : std::fopen(line.file, "w");
  if (out == nullptr) {
    std::fprintf(stderr, "neurodrill: %s: %s\n", line.file, std::strerror(errno));
    return 1;
  }
  std::fwrite(history_csv_header.data(), 1, history_csv_header.size(), out);
  std::size_t rows = 0;
  Reason why;
  const bool read = each_answer(
      study.history,
      [out, &rows](const Answer& answer) {
        const CsvRow row = format_history_row(answer);
        std::fwrite(row.chars.data(), 1, row.length, out);
        ++rows;
      },
      why);
  close_history(study.history);
  const bool written = std::fflush(out) == 0 && std::ferror(out) == 0;
  const int write_error = errno;
  if (!to_stdout && std::fclose(out) != 0) {
    std::fprintf(stderr, "neurodrill: %s: %s\n", line.file, std::strerror(errno));
    return 1;
  }
  if (!read) {
    return say_failure(why);
  }
  if (!written) {
    std::fprintf(stderr, "neurodrill: %s: %s\n", to_stdout ? "standard output" : line.file,
                 std::strerror(write_error));
    return 1;
  }
  if (!to_stdout) {
    std::printf("%zu answers written to %s.\n", rows, line.file);
  }
  return finish_output("standard output");
}

bool read_whole_file(const char* path, std::string& text) {
  std::FILE* in = std::strcmp(path, "-") == 0 ? stdin : std::fopen(path, "rb");
  if (in == nullptr) {
    return false;
  }
  char buffer[65536];
  for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, in)) > 0;) {
    text.append(buffer, count);
  }
  const bool whole = std::ferror(in) == 0;
  const int read_error = errno;
  if (in != stdin) {
    std::fclose(in);
  }
  errno = read_error;
  return whole;
}

// Every row in one transaction: all of them are kept, or none.
bool merge_file(History& history, std::string_view text, std::size_t& added, std::size_t& present,
                Reason& why) {
  if (!run_statement(history, "BEGIN IMMEDIATE", why)) {
    return false;
  }
  HistoryReader reader = open_history(text);
  for (Answer answer; read_history_row(reader, answer);) {
    bool was_added = false;
    if (!merge_answer(history, answer, was_added, why)) {
      Reason ignored;
      run_statement(history, "ROLLBACK", ignored);
      return false;
    }
    ++(was_added ? added : present);
  }
  if (reader.fault != CsvFault::none) {
    std::snprintf(why.text.data(), why.text.size(), "line %zu: %.*s", reader.line,
                  static_cast<int>(describe(reader.fault).size()), describe(reader.fault).data());
    Reason ignored;
    run_statement(history, "ROLLBACK", ignored);
    return false;
  }
  return run_statement(history, "COMMIT", why);
}

int import_history(Study& study, const CommandLine& line) {
  std::string text;
  if (!read_whole_file(line.file, text)) {
    std::fprintf(stderr, "neurodrill: %s: %s\n", line.file, std::strerror(errno));
    return 1;
  }
  const CsvProblem problem = check_history(text);
  if (problem.fault != CsvFault::none) {
    const std::string_view fault = describe(problem.fault);
    std::fprintf(stderr, "neurodrill: %s, line %zu: %.*s; nothing was imported\n", line.file,
                 problem.line, static_cast<int>(fault.size()), fault.data());
    return 1;
  }
  if (!find_where(study)) {
    return 1;
  }
  Reason why;
  if (!open_history_file(study.history, study.where, HistoryUse::write, why)) {
    return say_failure(why);
  }
  if (!study.history.writable) {
    close_history(study.history);
    std::fprintf(stderr, "neurodrill: %s; nothing was imported\n", why.text.data());
    return 1;
  }
  std::size_t added = 0;
  std::size_t present = 0;
  const bool merged = merge_file(study.history, text, added, present, why);
  if (merged && added > 0) {
    // Replayed once here, so that the next start need not replay the whole history.
    Reason ignored;
    replay_history(study.history, study.memory, study.schedule, ignored);
  }
  close_history(study.history);
  if (!merged) {
    std::fprintf(stderr, "neurodrill: %s: %s; nothing was imported\n", line.file, why.text.data());
    return 1;
  }
  std::printf("%zu answers imported from %s, %zu already in the history.\n", added, line.file,
              present);
  return finish_output("standard output");
}

}  // namespace

int run_study_command(const CommandLine& line) {
  Study study;
  switch (line.command) {
    case Command::study:
      return study_drill(study, line);
    case Command::due:
      return due(study, line);
    case Command::missed:
      return missed(study, line);
    case Command::progress:
      return show_progress(study, line);
    case Command::export_history:
      return export_history(study, line);
    case Command::import_history:
      return import_history(study, line);
    default:
      return 2;
  }
}

}  // namespace neurodrill
