#include "study/csv.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstring>

#include "bank/catalogue.hpp"

namespace neurodrill {
namespace {

namespace chrono = std::chrono;

constexpr Millis earliest_time = -62'167'219'200'000;  // 0000-01-01T00:00:00.000Z
constexpr Millis latest_time = 253'402'300'799'999;    // 9999-12-31T23:59:59.999Z

struct KindName {
  RunKind kind;
  std::string_view name;
};

constexpr std::array<KindName, 5> kind_names{{
    {RunKind::random, "random"},
    {RunKind::subject, "subject"},
    {RunKind::due, "due"},
    {RunKind::missed, "missed"},
    {RunKind::imported, "imported"},
}};

void put_digits(char* out, int value, int width) {
  for (int i = width - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
}

// A run of exactly `width` digits at the text's start.
std::optional<int> digits(std::string_view text, std::size_t width) {
  if (text.size() < width) {
    return std::nullopt;
  }
  int value = 0;
  for (std::size_t i = 0; i < width; ++i) {
    if (text[i] < '0' || text[i] > '9') {
      return std::nullopt;
    }
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Minutes east of UTC from "Z", "+HH:MM" or "-HH:MM" making up the whole text.
std::optional<int> offset_minutes(std::string_view text) {
  if (text == "Z") {
    return 0;
  }
  if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':') {
    return std::nullopt;
  }
  const auto hours = digits(text.substr(1), 2);
  const auto minutes = digits(text.substr(4), 2);
  if (!hours || !minutes || *hours > 23 || *minutes > 59) {
    return std::nullopt;
  }
  const int offset = *hours * 60 + *minutes;
  return text[0] == '+' ? offset : -offset;
}

// Whole non-negative decimal numbers, without sign or blanks.
template <typename Number>
std::optional<Number> whole_number(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || !is_digit(text[0]) || error != std::errc{} || stop != end) {
    return std::nullopt;
  }
  return value;
}

std::optional<char> option_letter(std::string_view text) {
  if (text.size() != 1) {
    return std::nullopt;
  }
  const char letter = text[0] >= 'a' && text[0] <= 'e' ? static_cast<char>(text[0] - 32) : text[0];
  if (letter < 'A' || letter > 'E') {
    return std::nullopt;
  }
  return letter;
}

// A row's fields; a quoted field's view is what stands between its quotes, doubled quotes left
// as they are, since no value that is read may hold a quote.
constexpr std::size_t kept_columns = 16;

struct Record {
  std::array<std::string_view, kept_columns> fields{};
  std::size_t count = 0;
};

std::string_view field(const Record& record, int column) {
  return column >= 0 && static_cast<std::size_t>(column) < record.count ? record.fields[column]
                                                                        : std::string_view{};
}

bool at_line_end(std::string_view text, std::size_t at) {
  return at == text.size() || text[at] == '\n' || text.substr(at, 2) == "\r\n";
}

void skip_line_end(HistoryReader& reader) {
  if (reader.text.substr(reader.offset, 2) == "\r\n") {
    reader.offset += 2;
  } else if (reader.offset < reader.text.size()) {
    ++reader.offset;
  }
  ++reader.next_line;
}

CsvFault quoted_field(HistoryReader& reader, std::string_view& value) {
  const std::string_view text = reader.text;
  const std::size_t start = ++reader.offset;
  while (true) {
    const std::size_t quote = text.find('"', reader.offset);
    if (quote == std::string_view::npos) {
      return CsvFault::open_quote;
    }
    reader.next_line += static_cast<std::size_t>(
        std::count(text.begin() + static_cast<std::ptrdiff_t>(reader.offset),
                   text.begin() + static_cast<std::ptrdiff_t>(quote), '\n'));
    reader.offset = quote + 1;
    if (text.substr(reader.offset, 1) != "\"") {
      value = text.substr(start, quote - start);
      return reader.offset == text.size() || text[reader.offset] == ',' ||
                     at_line_end(text, reader.offset)
                 ? CsvFault::none
                 : CsvFault::stray_quote;
    }
    ++reader.offset;
  }
}

CsvFault plain_field(HistoryReader& reader, std::string_view& value) {
  const std::string_view text = reader.text;
  const std::size_t start = reader.offset;
  while (reader.offset < text.size() && text[reader.offset] != ',' &&
         !at_line_end(text, reader.offset)) {
    if (text[reader.offset] == '"') {
      return CsvFault::stray_quote;
    }
    ++reader.offset;
  }
  value = text.substr(start, reader.offset - start);
  return CsvFault::none;
}

// Reads the record at the reader's offset and its line end; blank lines before it are skipped.
// False at the end of the text or at a fault.
bool read_record(HistoryReader& reader, Record& record) {
  while (reader.offset < reader.text.size() && at_line_end(reader.text, reader.offset)) {
    skip_line_end(reader);
  }
  if (reader.offset >= reader.text.size()) {
    return false;
  }
  reader.line = reader.next_line;
  record.count = 0;
  while (true) {
    std::string_view value;
    const bool quoted = reader.offset < reader.text.size() && reader.text[reader.offset] == '"';
    const CsvFault fault = quoted ? quoted_field(reader, value) : plain_field(reader, value);
    if (fault != CsvFault::none) {
      reader.fault = fault;
      return false;
    }
    if (record.count < kept_columns) {
      record.fields[record.count] = value;
    }
    ++record.count;
    if (reader.offset < reader.text.size() && reader.text[reader.offset] == ',') {
      ++reader.offset;
      continue;
    }
    skip_line_end(reader);
    return true;
  }
}

CsvFault answer_of(const Record& record, const HistoryReader& reader, Answer& answer) {
  if (record.count < 4) {
    return CsvFault::missing_column;
  }
  const auto at = parse_iso_time(record.fields[0]);
  if (!at) {
    return CsvFault::bad_time;
  }
  const auto question = whole_number<int>(record.fields[1]);
  if (!question || *question < 1 || *question > bank_size) {
    return CsvFault::bad_question;
  }
  const auto chosen = option_letter(record.fields[2]);
  if (!chosen) {
    return CsvFault::bad_chosen;
  }
  const auto right = option_letter(record.fields[3]);
  if (!right) {
    return CsvFault::bad_right;
  }
  const auto number = static_cast<QuestionNumber>(*question);
  if (*right != question_at(number).answer_letter) {
    return CsvFault::wrong_key;
  }
  const std::string_view kind_text = field(record, reader.kind_column);
  const auto kind = kind_text.empty() ? RunKind::imported : run_kind_named(kind_text);
  if (!kind) {
    return CsvFault::bad_kind;
  }
  const std::string_view took_text = field(record, reader.took_column);
  const auto took = took_text.empty() ? 0u : whole_number<std::uint32_t>(took_text);
  if (!took) {
    return CsvFault::bad_took;
  }
  answer = {*at, number, *chosen, *right, *kind, *took};
  return CsvFault::none;
}

}  // namespace

IsoTime format_iso_time(Millis at) {
  at = std::clamp(at, earliest_time, latest_time);
  const chrono::sys_time<chrono::milliseconds> time{chrono::milliseconds{at}};
  const auto day = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date{day};
  const Millis in_day = (time - day).count();
  IsoTime iso;
  std::memcpy(iso.chars.data(), "0000-00-00T00:00:00.000Z", iso.chars.size());
  char* out = iso.chars.data();
  put_digits(out, static_cast<int>(date.year()), 4);
  put_digits(out + 5, static_cast<int>(static_cast<unsigned>(date.month())), 2);
  put_digits(out + 8, static_cast<int>(static_cast<unsigned>(date.day())), 2);
  put_digits(out + 11, static_cast<int>(in_day / 3'600'000), 2);
  put_digits(out + 14, static_cast<int>(in_day / 60'000 % 60), 2);
  put_digits(out + 17, static_cast<int>(in_day / 1000 % 60), 2);
  put_digits(out + 20, static_cast<int>(in_day % 1000), 3);
  return iso;
}

std::optional<Millis> parse_iso_time(std::string_view text) {
  constexpr std::string_view shape = "0000-00-00T00:00:00";
  if (text.size() < shape.size() + 1) {
    return std::nullopt;
  }
  for (std::size_t i = 0; i < shape.size(); ++i) {
    if (shape[i] == '0' ? !is_digit(text[i]) : text[i] != shape[i]) {
      return std::nullopt;
    }
  }
  const int year = *digits(text, 4);
  const int month = *digits(text.substr(5), 2);
  const int day = *digits(text.substr(8), 2);
  const int hours = *digits(text.substr(11), 2);
  const int minutes = *digits(text.substr(14), 2);
  const int seconds = *digits(text.substr(17), 2);
  const chrono::year_month_day date{chrono::year{year}, chrono::month{static_cast<unsigned>(month)},
                                    chrono::day{static_cast<unsigned>(day)}};
  if (!date.ok() || hours > 23 || minutes > 59 || seconds > 59) {
    return std::nullopt;
  }
  std::size_t at = shape.size();
  int millis = 0;
  if (text[at] == '.') {
    const std::size_t first = ++at;
    while (at < text.size() && is_digit(text[at])) {
      millis = at - first < 3 ? millis * 10 + (text[at] - '0') : millis;
      ++at;
    }
    const std::size_t count = at - first;
    if (count < 1 || count > 9) {
      return std::nullopt;
    }
    for (std::size_t i = count; i < 3; ++i) {
      millis *= 10;
    }
  }
  const auto offset = offset_minutes(text.substr(at));
  if (!offset) {
    return std::nullopt;
  }
  const Millis days = chrono::sys_days{date}.time_since_epoch().count();
  return days * millis_per_day + ((hours * 60 + minutes - *offset) * 60 + seconds) * Millis{1000} +
         millis;
}

std::string_view run_kind_name(RunKind kind) {
  for (const KindName& entry : kind_names) {
    if (entry.kind == kind) {
      return entry.name;
    }
  }
  return "imported";
}

std::optional<RunKind> run_kind_named(std::string_view name) {
  for (const KindName& entry : kind_names) {
    if (entry.name == name) {
      return entry.kind;
    }
  }
  return std::nullopt;
}

CsvRow format_history_row(const Answer& answer) {
  CsvRow row;
  char* const start = row.chars.data();
  char* const end = start + row.chars.size();
  char* out = start;
  const auto put = [&](std::string_view text) { out = std::copy(text.begin(), text.end(), out); };
  put(format_iso_time(answer.answered_at).view());
  put(",");
  out = std::to_chars(out, end, answer.question).ptr;
  put(",");
  *out++ = answer.chosen;
  put(",");
  *out++ = answer.right;
  put(",");
  put(run_kind_name(answer.kind));
  put(",");
  out = std::to_chars(out, end, answer.took_ms).ptr;
  put("\r\n");
  row.length = static_cast<std::size_t>(out - start);
  return row;
}

std::string_view describe(CsvFault fault) {
  switch (fault) {
    case CsvFault::none:
      return "no fault";
    case CsvFault::bad_header:
      return "the first line is not a header starting answered_at,question,chosen,right";
    case CsvFault::open_quote:
      return "a quoted field is never closed";
    case CsvFault::stray_quote:
      return "a quote stands inside a field";
    case CsvFault::missing_column:
      return "a column is missing (answered_at, question, chosen and right are needed)";
    case CsvFault::bad_time:
      return "answered_at is not a time like 2027-01-04T10:00:00.000Z";
    case CsvFault::bad_question:
      return "the question is not a number from 1 to 142";
    case CsvFault::bad_chosen:
      return "the letter chosen is not one of A to E";
    case CsvFault::bad_right:
      return "the right letter is not one of A to E";
    case CsvFault::wrong_key:
      return "the right letter is not the question's key";
    case CsvFault::bad_kind:
      return "the kind is not one of random, subject, due, missed, imported";
    case CsvFault::bad_took:
      return "took_ms is not a whole number of milliseconds";
  }
  return "unknown fault";
}

HistoryReader open_history(std::string_view text) {
  HistoryReader reader;
  reader.text = text;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") {
    reader.offset = 3;
  }
  Record header;
  const bool read = read_record(reader, header);
  reader.line = 1;
  if (reader.fault != CsvFault::none) {
    return reader;
  }
  constexpr std::array<std::string_view, 4> required{"answered_at", "question", "chosen", "right"};
  if (!read || reader.next_line != 2 || header.count < required.size() ||
      !std::equal(required.begin(), required.end(), header.fields.begin())) {
    reader.fault = CsvFault::bad_header;
    return reader;
  }
  for (std::size_t i = required.size(); i < std::min(header.count, kept_columns); ++i) {
    if (header.fields[i] == "kind") {
      reader.kind_column = static_cast<int>(i);
    } else if (header.fields[i] == "took_ms") {
      reader.took_column = static_cast<int>(i);
    }
  }
  return reader;
}

bool read_history_row(HistoryReader& reader, Answer& answer) {
  Record record;
  if (reader.fault != CsvFault::none || !read_record(reader, record)) {
    return false;
  }
  reader.fault = answer_of(record, reader, answer);
  return reader.fault == CsvFault::none;
}

CsvProblem check_history(std::string_view text) {
  HistoryReader reader = open_history(text);
  Answer answer;
  while (read_history_row(reader, answer)) {
  }
  return reader.fault == CsvFault::none ? CsvProblem{} : CsvProblem{reader.line, reader.fault};
}

}  // namespace neurodrill
