#pragma once

#include <sqlite3.h>

#include <array>
#include <cstdint>

#include "study/answer.hpp"
#include "study/memory.hpp"
#include "terminal/history_path.hpp"

namespace neurodrill {

// A message for the student, a whole sentence without the program's name.
struct Reason {
  std::array<char, 5120> text{};
};

// The study history: one SQLite file with a table of answers.
struct History {
  sqlite3* db = nullptr;          // none when there is no file yet and none was asked for
  sqlite3_stmt* begin = nullptr;  // these three prepared once, before the run
  sqlite3_stmt* insert = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* merge = nullptr;       // prepared at the first merge
  std::int64_t last_before_merge = 0;  // the last answer's id before the first merge
  bool writable = false;
  const char* path = nullptr;
};

enum class HistoryUse : std::uint8_t {
  read,   // nothing is created; an absent file reads as an empty history
  write,  // the folder and the file are created when missing, the schema migrated forward
};

// Checks the file before anything else: false, with why, when it is not a NEURODRILL history
// (not SQLite, another program's database, a newer schema), the file untouched. A history that
// cannot be written is opened for reading alone (writable false).
bool open_history_file(History& history, const HistoryPath& where, HistoryUse use, Reason& why);
void close_history(History& history);

// Keeps one answer in a transaction of its own; false, with SQLite's reason, when it is not kept.
bool keep_answer(History& history, const Answer& answer, Reason& why);

// Adds the answer unless one of the same time and question is there; for an import, inside a
// transaction of the caller's.
bool merge_answer(History& history, const Answer& answer, bool& added, Reason& why);

// Reads the answers oldest first: begin, then next until it gives false, then end.
struct AnswerCursor {
  sqlite3_stmt* statement = nullptr;
  int last_step = SQLITE_DONE;
};
bool begin_answers(History& history, AnswerCursor& cursor, Reason& why);
bool next_answer(AnswerCursor& cursor, Answer& answer);
bool end_answers(AnswerCursor& cursor, Reason& why);

template <typename Each>
bool each_answer(History& history, Each each, Reason& why) {
  AnswerCursor cursor;
  if (!begin_answers(history, cursor, why)) {
    return false;
  }
  for (Answer answer; next_answer(cursor, answer);) {
    each(answer);
  }
  return end_answers(cursor, why);
}

// The study memory from every answer oldest first. The memory is kept in the file for the next
// start, which then replays only the answers that came after it.
bool replay_history(History& history, StudyMemory& memory, const Schedule& schedule, Reason& why);

// Runs a statement without results; false with SQLite's reason.
bool run_statement(History& history, const char* sql, Reason& why);

}  // namespace neurodrill
