#include "terminal/history_store.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "study/memory.hpp"

namespace neurodrill {
namespace {

// "NDRL" in the file's header, so that no other program's database is taken for a history.
constexpr std::uint32_t neurodrill_application_id = 0x4E44524C;

// Step i takes the schema from version i to i + 1; a history is only ever migrated forward.
constexpr const char* migrations[] = {
    "CREATE TABLE answer ("
    "id INTEGER PRIMARY KEY,"
    "answered_at INTEGER NOT NULL,"  // milliseconds since 1970 UTC
    "question INTEGER NOT NULL,"     // 1 to 142
    "chosen TEXT NOT NULL,"          // A to E
    "right TEXT NOT NULL,"           // the key's letter
    "run INTEGER NOT NULL,"          // the kind of run, as RunKind numbers it
    "took_ms INTEGER NOT NULL);"
    // Every column, so that the history is read in time order from the index alone.
    "CREATE INDEX answer_time ON answer (answered_at, question, chosen, right, run, took_ms)",
    // The study memory as of the answer last_id, so that a start replays only what came after.
    "CREATE TABLE memory_cache (id INTEGER PRIMARY KEY CHECK (id = 1), build TEXT NOT NULL,"
    "retention REAL NOT NULL, last_id INTEGER NOT NULL, latest_at INTEGER NOT NULL,"
    "memory BLOB NOT NULL)",
};
constexpr std::uint32_t schema_version = sizeof migrations / sizeof migrations[0];

constexpr int busy_wait_ms = 5000;

template <typename... Values>
void say(Reason& why, const char* format, Values... values) {
  std::snprintf(why.text.data(), why.text.size(), format, values...);
}

std::uint32_t big_endian(const unsigned char* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
         std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
}

enum class FileState : std::uint8_t { absent, fresh, ours, refused };

bool refuse_identity(std::uint32_t application_id, std::uint32_t version, const char* path,
                     Reason& why) {
  if (application_id != neurodrill_application_id) {
    say(why, "%s is not a NEURODRILL history: it is another program's SQLite database", path);
    return true;
  }
  if (version > schema_version) {
    say(why, "%s was written by a newer NEURODRILL (history version %u; this one reads up to %u)",
        path, version, schema_version);
    return true;
  }
  return false;
}

// What the file is, from its first bytes alone, before SQLite opens it.
FileState check_file(const char* path, Reason& why) {
  struct stat file {};
  if (stat(path, &file) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) {
      return FileState::absent;
    }
    say(why, "%s cannot be read: %s", path, std::strerror(errno));
    return FileState::refused;
  }
  if (!S_ISREG(file.st_mode)) {
    say(why, "%s is not a NEURODRILL history: it is not a file", path);
    return FileState::refused;
  }
  if (file.st_size == 0) {
    return FileState::fresh;  // made by a first run that ended before its first commit
  }
  std::array<char, 4096 + 16> journal{};
  std::snprintf(journal.data(), journal.size(), "%s-journal", path);
  if (access(journal.data(), F_OK) == 0) {
    return FileState::ours;  // a commit cut short: SQLite rolls it back, then it is checked
  }
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    say(why, "%s cannot be read: %s", path, std::strerror(errno));
    return FileState::refused;
  }
  unsigned char header[100] = {};
  const ssize_t count = read(fd, header, sizeof header);
  close(fd);
  if (count != static_cast<ssize_t>(sizeof header) ||
      std::memcmp(header, "SQLite format 3", 16) != 0) {
    say(why, "%s is not a NEURODRILL history: it is not an SQLite database", path);
    return FileState::refused;
  }
  if (refuse_identity(big_endian(header + 68), big_endian(header + 60), path, why)) {
    return FileState::refused;
  }
  return FileState::ours;
}

template <typename Number>
bool pragma_number(sqlite3* db, const char* sql, Number& value) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
    return false;
  }
  const bool found = sqlite3_step(statement) == SQLITE_ROW;
  if (found) {
    value = static_cast<Number>(sqlite3_column_int64(statement, 0));
  }
  sqlite3_finalize(statement);
  return found;
}

// The identity as SQLite reads it, with whatever the journal holds. An empty database, as a
// first run cut short leaves, is a history of version 0.
enum class Identity : std::uint8_t { current, older, unreadable, refused };

Identity read_identity(History& history, std::uint32_t& version, Reason& why) {
  // One statement reads all three from one snapshot, so that a first run creating the file
  // meanwhile is never seen half made.
  sqlite3_stmt* statement = nullptr;
  std::uint32_t application_id = 0;
  std::uint32_t tables = 0;
  const bool read = sqlite3_prepare_v2(history.db,
                                       "SELECT (SELECT application_id FROM pragma_application_id), "
                                       "(SELECT user_version FROM pragma_user_version), "
                                       "(SELECT count(*) FROM sqlite_master)",
                                       -1, &statement, nullptr) == SQLITE_OK &&
                    sqlite3_step(statement) == SQLITE_ROW;
  if (read) {
    application_id = static_cast<std::uint32_t>(sqlite3_column_int64(statement, 0));
    version = static_cast<std::uint32_t>(sqlite3_column_int64(statement, 1));
    tables = static_cast<std::uint32_t>(sqlite3_column_int64(statement, 2));
  }
  sqlite3_finalize(statement);
  // Reading the schema also finds a file whose first page is damaged.
  if (!read) {
    say(why, "%s cannot be read: %s", history.path, sqlite3_errmsg(history.db));
    return Identity::unreadable;
  }
  if (application_id == 0 && version == 0 && tables == 0) {
    return Identity::older;
  }
  if (refuse_identity(application_id, version, history.path, why)) {
    return Identity::refused;
  }
  return version < schema_version ? Identity::older : Identity::current;
}

bool run(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Brings the schema to the current version in one transaction; refused when, under the lock,
// the file turns out not to be ours.
Identity migrate(History& history, Reason& why) {
  if (!run(history.db, "BEGIN IMMEDIATE")) {
    say(why, "%s cannot be written: %s", history.path, sqlite3_errmsg(history.db));
    return Identity::unreadable;
  }
  std::uint32_t version = 0;
  Identity identity = read_identity(history, version, why);
  if (identity == Identity::older) {
    std::array<char, 96> stamp{};
    std::snprintf(stamp.data(), stamp.size(),
                  "PRAGMA application_id = %u; PRAGMA user_version = %u", neurodrill_application_id,
                  schema_version);
    bool done = true;
    for (std::uint32_t step = version; step < schema_version && done; ++step) {
      done = run(history.db, migrations[step]);
    }
    if (done && run(history.db, stamp.data()) && run(history.db, "COMMIT")) {
      return Identity::current;
    }
    say(why, "%s cannot be written: %s", history.path, sqlite3_errmsg(history.db));
    identity = Identity::unreadable;
  }
  run(history.db, identity == Identity::current ? "COMMIT" : "ROLLBACK");
  return identity;
}

bool prepare(History& history, const char* sql, sqlite3_stmt*& statement) {
  return sqlite3_prepare_v3(history.db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) ==
         SQLITE_OK;
}

// The write lock is taken at the start, where the busy wait applies, so that a run that
// commits meanwhile never makes this one's answer fail.
bool prepare_writes(History& history, Reason& why) {
  if (prepare(history, "BEGIN IMMEDIATE", history.begin) &&
      prepare(history,
              "INSERT INTO answer (answered_at, question, chosen, right, run, took_ms) "
              "VALUES (?, ?, ?, ?, ?, ?)",
              history.insert) &&
      prepare(history, "COMMIT", history.commit)) {
    return true;
  }
  say(why, "%s cannot be written: %s", history.path, sqlite3_errmsg(history.db));
  return false;
}

bool open_database(History& history, int flags, Reason& why) {
  if (sqlite3_open_v2(history.path, &history.db, flags | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    say(why, "%s cannot be opened: %s", history.path,
        history.db != nullptr ? sqlite3_errmsg(history.db) : "out of memory");
    sqlite3_close(history.db);
    history.db = nullptr;
    return false;
  }
  sqlite3_busy_timeout(history.db, busy_wait_ms);
  sqlite3_extended_result_codes(history.db, 1);
  return true;
}

// Opens for reading alone; an absent or empty file is an empty history.
bool open_for_reading(History& history, Reason& why) {
  if (!open_database(history, SQLITE_OPEN_READONLY, why)) {
    return false;
  }
  std::uint32_t version = 0;
  // Every version reads its answers alike; a study run migrates the rest.
  const Identity identity = read_identity(history, version, why);
  if (identity == Identity::current || identity == Identity::older) {
    return true;
  }
  close_history(history);
  return false;
}

// Makes the folder and the file, 0700 and 0600; another run may have made them meanwhile.
bool create_file(const HistoryPath& where, Reason& why) {
  if (!make_history_folder(where)) {
    say(why, "the folder %s cannot be made: %s", where.folder.data(), std::strerror(errno));
    return false;
  }
  const int fd = open(where.file.data(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0 && errno != EEXIST) {
    say(why, "%s cannot be made: %s", where.file.data(), std::strerror(errno));
    return false;
  }
  if (fd >= 0) {
    close(fd);
  }
  return true;
}

}  // namespace

bool open_history_file(History& history, const HistoryPath& where, HistoryUse use, Reason& why) {
  const char* const path = where.file.data();
  history = History{};
  history.path = path;
  const FileState state = check_file(path, why);
  if (state == FileState::refused) {
    return false;
  }
  if (use == HistoryUse::read) {
    return state == FileState::absent || open_for_reading(history, why);
  }
  if (state == FileState::absent && !create_file(where, why)) {
    return true;  // the run goes on, its answers not kept
  }
  if (!open_database(history, SQLITE_OPEN_READWRITE, why)) {
    open_for_reading(history, why);
    say(why, "%s cannot be written", path);
    return history.db != nullptr || state == FileState::absent;
  }
  // A file that cannot be read is refused like a foreign one; one that cannot be written is
  // read, and the run goes on without keeping its answers.
  std::uint32_t version = 0;
  const Identity found = read_identity(history, version, why);
  if (found == Identity::refused || found == Identity::unreadable) {
    close_history(history);
    return false;
  }
  if (sqlite3_db_readonly(history.db, "main") == 1) {
    say(why, "%s is read-only", path);
    return true;
  }
  const Identity identity = migrate(history, why);
  if (identity == Identity::refused) {
    close_history(history);
    return false;
  }
  if (identity != Identity::current) {
    return true;
  }
  run(history.db, "PRAGMA journal_mode = WAL");
  run(history.db, "PRAGMA synchronous = NORMAL");
  history.writable = prepare_writes(history, why);
  return true;
}

void close_history(History& history) {
  sqlite3_finalize(history.begin);
  sqlite3_finalize(history.insert);
  sqlite3_finalize(history.commit);
  sqlite3_finalize(history.merge);
  sqlite3_close(history.db);
  history.begin = nullptr;
  history.insert = nullptr;
  history.commit = nullptr;
  history.merge = nullptr;
  history.db = nullptr;
  history.writable = false;
}

namespace {

bool step_once(sqlite3_stmt* statement) {
  const int result = sqlite3_step(statement);
  sqlite3_reset(statement);
  return result == SQLITE_DONE;
}

void bind_answer(sqlite3_stmt* statement, const Answer& answer) {
  const char chosen[1] = {answer.chosen};
  const char right[1] = {answer.right};
  sqlite3_bind_int64(statement, 1, answer.answered_at);
  sqlite3_bind_int(statement, 2, answer.question);
  sqlite3_bind_text(statement, 3, chosen, 1, SQLITE_TRANSIENT);
  sqlite3_bind_text(statement, 4, right, 1, SQLITE_TRANSIENT);
  sqlite3_bind_int(statement, 5, static_cast<int>(answer.kind));
  sqlite3_bind_int64(statement, 6, answer.took_ms);
}

}  // namespace

bool keep_answer(History& history, const Answer& answer, Reason& why) {
  if (!history.writable) {
    return false;
  }
  // A file removed or moved since it was opened would take the answer and lose it.
  int moved = 0;
  if (sqlite3_file_control(history.db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
      moved != 0) {
    say(why, "%s was removed or moved during the run", history.path);
    return false;
  }
  if (!step_once(history.begin)) {
    say(why, "%s cannot be written: %s", history.path, sqlite3_errmsg(history.db));
    return false;
  }
  bind_answer(history.insert, answer);
  const bool inserted = step_once(history.insert);
  if (inserted && step_once(history.commit)) {
    return true;
  }
  say(why, "%s cannot be written: %s", history.path, sqlite3_errmsg(history.db));
  if (sqlite3_get_autocommit(history.db) == 0) {
    run(history.db, "ROLLBACK");
  }
  return false;
}

bool merge_answer(History& history, const Answer& answer, bool& added, Reason& why) {
  // Only the answers there before the import count: a file may hold two answers to one
  // question in the same millisecond, and both are kept.
  if (history.merge == nullptr &&
      (!prepare(history,
                "INSERT INTO answer (answered_at, question, chosen, right, run, took_ms) "
                "SELECT ?1, ?2, ?3, ?4, ?5, ?6 WHERE NOT EXISTS (SELECT 1 FROM answer "
                "WHERE answered_at = ?1 AND question = ?2 AND id <= ?7)",
                history.merge) ||
       !pragma_number(history.db, "SELECT coalesce(max(id), 0) FROM answer",
                      history.last_before_merge))) {
    say(why, "%s", sqlite3_errmsg(history.db));
    return false;
  }
  bind_answer(history.merge, answer);
  sqlite3_bind_int64(history.merge, 7, history.last_before_merge);
  const int result = sqlite3_step(history.merge);
  sqlite3_reset(history.merge);
  if (result != SQLITE_DONE) {
    say(why, "%s", sqlite3_errmsg(history.db));
    return false;
  }
  added = sqlite3_changes(history.db) > 0;
  return true;
}

bool begin_answers(History& history, AnswerCursor& cursor, Reason& why) {
  cursor = AnswerCursor{};
  if (history.db == nullptr) {
    return true;
  }
  std::uint32_t version = 0;
  if (!pragma_number(history.db, "PRAGMA user_version", version) || version == 0) {
    return true;  // no table yet: no answer
  }
  if (sqlite3_prepare_v2(history.db,
                         "SELECT answered_at, question, chosen, right, run, took_ms "
                         "FROM answer ORDER BY answered_at, question",
                         -1, &cursor.statement, nullptr) != SQLITE_OK) {
    say(why, "%s cannot be read: %s", history.path, sqlite3_errmsg(history.db));
    return false;
  }
  return true;
}

bool next_answer(AnswerCursor& cursor, Answer& answer) {
  if (cursor.statement == nullptr) {
    return false;
  }
  cursor.last_step = sqlite3_step(cursor.statement);
  if (cursor.last_step != SQLITE_ROW) {
    return false;
  }
  sqlite3_stmt* row = cursor.statement;
  const auto letter = [row](int column) {
    const unsigned char* text = sqlite3_column_text(row, column);
    return text != nullptr ? static_cast<char>(text[0]) : '\0';
  };
  answer.answered_at = sqlite3_column_int64(row, 0);
  answer.question = static_cast<QuestionNumber>(sqlite3_column_int(row, 1));
  answer.chosen = letter(2);
  answer.right = letter(3);
  answer.kind = static_cast<RunKind>(sqlite3_column_int(row, 4));
  answer.took_ms = static_cast<std::uint32_t>(sqlite3_column_int64(row, 5));
  return true;
}

bool end_answers(AnswerCursor& cursor, Reason& why) {
  if (cursor.statement == nullptr) {
    return true;
  }
  const bool whole = cursor.last_step == SQLITE_DONE;
  if (!whole) {
    say(why, "the history cannot be read to its end: %s",
        sqlite3_errmsg(sqlite3_db_handle(cursor.statement)));
  }
  sqlite3_finalize(cursor.statement);
  cursor.statement = nullptr;
  return whole;
}

bool run_statement(History& history, const char* sql, Reason& why) {
  if (run(history.db, sql)) {
    return true;
  }
  say(why, "%s", sqlite3_errmsg(history.db));
  return false;
}

namespace {

// What a kept memory was made by: the version, the memory's size and the schedule's parameters,
// so that a memory of another build is never taken for this one's.
struct BuildTag {
  std::array<char, 64> chars{};
};

BuildTag build_tag() {
  double weights = 0;
  for (std::size_t i = 0; i < fsrs_default_weights.size(); ++i) {
    weights += fsrs_default_weights[i] * static_cast<double>(i + 1);
  }
  BuildTag tag;
  std::snprintf(tag.chars.data(), tag.chars.size(), "%s/%zu/%.10f", NEURODRILL_VERSION,
                sizeof(StudyMemory), weights);
  return tag;
}

struct ReplayMark {
  std::int64_t last_id = 0;
  Millis latest_at = 0;
};

// The kept memory, when it was made by this build for this retention and no answer older than
// its latest has come since.
bool read_kept_memory(History& history, StudyMemory& memory, ReplayMark& mark,
                      const Schedule& schedule) {
  sqlite3_stmt* kept = nullptr;
  if (sqlite3_prepare_v2(history.db,
                         "SELECT last_id, latest_at, memory FROM memory_cache "
                         "WHERE id = 1 AND build = ? AND retention = ?",
                         -1, &kept, nullptr) != SQLITE_OK) {
    return false;
  }
  const BuildTag tag = build_tag();
  sqlite3_bind_text(kept, 1, tag.chars.data(), -1, SQLITE_STATIC);
  sqlite3_bind_double(kept, 2, schedule.retention);
  bool found = sqlite3_step(kept) == SQLITE_ROW &&
               sqlite3_column_bytes(kept, 2) == static_cast<int>(sizeof memory);
  if (found) {
    mark = {sqlite3_column_int64(kept, 0), sqlite3_column_int64(kept, 1)};
    std::memcpy(&memory, sqlite3_column_blob(kept, 2), sizeof memory);
  }
  sqlite3_finalize(kept);
  sqlite3_stmt* older = nullptr;
  found = found && sqlite3_prepare_v2(
                       history.db, "SELECT count(*) FROM answer WHERE id > ? AND answered_at < ?",
                       -1, &older, nullptr) == SQLITE_OK;
  if (found) {
    sqlite3_bind_int64(older, 1, mark.last_id);
    sqlite3_bind_int64(older, 2, mark.latest_at);
    found = sqlite3_step(older) == SQLITE_ROW && sqlite3_column_int64(older, 0) == 0;
  }
  sqlite3_finalize(older);
  return found;
}

// Keeps the memory for the next start, through a connection of its own since this one may be
// read-only; where the file cannot be written it is simply not kept.
void keep_memory(const char* path, const StudyMemory& memory, const ReplayMark& mark,
                 const Schedule& schedule) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path, &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) ==
      SQLITE_OK) {
    sqlite3_busy_timeout(db, 100);
    sqlite3_stmt* keep = nullptr;
    if (sqlite3_prepare_v2(db,
                           "INSERT OR REPLACE INTO memory_cache "
                           "(id, build, retention, last_id, latest_at, memory) "
                           "VALUES (1, ?, ?, ?, ?, ?)",
                           -1, &keep, nullptr) == SQLITE_OK) {
      const BuildTag tag = build_tag();
      sqlite3_bind_text(keep, 1, tag.chars.data(), -1, SQLITE_STATIC);
      sqlite3_bind_double(keep, 2, schedule.retention);
      sqlite3_bind_int64(keep, 3, mark.last_id);
      sqlite3_bind_int64(keep, 4, mark.latest_at);
      sqlite3_bind_blob(keep, 5, &memory, sizeof memory, SQLITE_STATIC);
      sqlite3_step(keep);
    }
    sqlite3_finalize(keep);
  }
  sqlite3_close(db);
}

}  // namespace

bool replay_history(History& history, StudyMemory& memory, const Schedule& schedule, Reason& why) {
  memory = StudyMemory{};
  std::uint32_t version = 0;
  if (history.db == nullptr || !pragma_number(history.db, "PRAGMA user_version", version) ||
      version == 0) {
    return true;  // no table yet: no answer
  }
  run(history.db, "BEGIN");  // one snapshot for the kept memory and the answers after it
  ReplayMark mark;
  if (version < 2 || !read_kept_memory(history, memory, mark, schedule)) {
    memory = StudyMemory{};
    mark = ReplayMark{};
  }
  // Those after the kept memory by their ids, sorted alone; the whole history from the index.
  const char* sql =
      mark.last_id > 0
          ? "SELECT answered_at, question, chosen, right, run, took_ms, id FROM answer "
            "WHERE id > ? ORDER BY answered_at + 0, question + 0, id"
          : "SELECT answered_at, question, chosen, right, run, took_ms, id FROM answer "
            "WHERE ? >= 0 ORDER BY answered_at, question";
  AnswerCursor cursor;
  if (sqlite3_prepare_v2(history.db, sql, -1, &cursor.statement, nullptr) != SQLITE_OK) {
    say(why, "%s cannot be read: %s", history.path, sqlite3_errmsg(history.db));
    run(history.db, "COMMIT");
    return false;
  }
  sqlite3_bind_int64(cursor.statement, 1, mark.last_id);
  std::uint32_t replayed = 0;
  for (Answer answer; next_answer(cursor, answer); ++replayed) {
    remember(memory, answer, schedule);
    mark.last_id = std::max<std::int64_t>(mark.last_id, sqlite3_column_int64(cursor.statement, 6));
    mark.latest_at = std::max(mark.latest_at, answer.answered_at);
  }
  const bool whole = end_answers(cursor, why);
  run(history.db, "COMMIT");
  if (whole && replayed > 0 && version >= 2) {
    keep_memory(history.path, memory, mark, schedule);
  }
  return whole;
}

}  // namespace neurodrill
