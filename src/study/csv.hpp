#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "study/answer.hpp"

namespace neurodrill {

// The history as CSV (RFC 4180, UTF-8, CRLF line ends), one answer a row under this header. On
// reading, the first four columns are required; kind and took_ms are found by their names and
// may be absent; other columns are ignored.
inline constexpr std::string_view history_csv_header =
    "answered_at,question,chosen,right,kind,took_ms\r\n";

// A time as ISO 8601 in UTC with milliseconds: 2027-01-04T10:00:00.000Z.
struct IsoTime {
  std::array<char, 24> chars{};
  std::string_view view() const { return {chars.data(), chars.size()}; }
};

// Years 0000 to 9999.
IsoTime format_iso_time(Millis at);
// The form above; a fraction of 1 to 9 digits (cut to milliseconds) and an offset +HH:MM or
// -HH:MM in place of Z are read too. Nothing when the text is no such time.
std::optional<Millis> parse_iso_time(std::string_view text);

std::string_view run_kind_name(RunKind kind);
std::optional<RunKind> run_kind_named(std::string_view name);

// One answer as a row, its line end included.
struct CsvRow {
  std::array<char, 64> chars{};
  std::size_t length = 0;
  std::string_view view() const { return {chars.data(), length}; }
};

CsvRow format_history_row(const Answer& answer);

enum class CsvFault : std::uint8_t {
  none,
  bad_header,
  open_quote,
  stray_quote,
  missing_column,
  bad_time,
  bad_question,
  bad_chosen,
  bad_right,
  wrong_key,
  bad_kind,
  bad_took,
};

// The fault in words, for a message that names the file and the line.
std::string_view describe(CsvFault fault);

// Reads a whole file's text row by row, without copying it: open_history reads the header, then
// each read_history_row gives the next answer, until it returns false at the end or at a fault.
struct HistoryReader {
  std::string_view text;
  std::size_t offset = 0;
  std::size_t line = 0;  // the line that the last row read, or the fault, starts on (1 = header)
  std::size_t next_line = 1;
  CsvFault fault = CsvFault::none;
  int kind_column = -1;  // -1: not in the file
  int took_column = -1;
};

HistoryReader open_history(std::string_view text);
bool read_history_row(HistoryReader& reader, Answer& answer);

struct CsvProblem {
  std::size_t line = 0;
  CsvFault fault = CsvFault::none;
};

// The first fault of a whole file, so that a file is checked whole before any row is kept;
// fault none when every row is good.
CsvProblem check_history(std::string_view text);

}  // namespace neurodrill
