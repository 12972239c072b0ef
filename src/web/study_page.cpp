#include "web/study_page.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

namespace neurodrill {
namespace {

constexpr int new_per_day = 20;

// What the page hands over is taken as it stands, but for a time that is no number; a question
// outside the bank is ignored by the memory.
Answer answer_of(const PageAnswer& given) {
  const double at = given.answered_at >= -1e15 ? std::min(given.answered_at, 1e15) : 0;
  return {static_cast<Millis>(at),          static_cast<QuestionNumber>(given.question),
          static_cast<char>(given.chosen),  static_cast<char>(given.right),
          static_cast<RunKind>(given.kind), given.took_ms};
}

PageAnswer page_answer(const Answer& answer) {
  return {static_cast<double>(answer.answered_at),    answer.took_ms,
          static_cast<std::uint8_t>(answer.question), static_cast<std::uint8_t>(answer.chosen),
          static_cast<std::uint8_t>(answer.right),    static_cast<std::uint8_t>(answer.kind)};
}

void write_figures(JsonText& json, const SubjectProgress& figures) {
  const std::pair<std::string_view, long long> named[] = {
      {"seen", figures.seen},
      {"count", figures.count},
      {"right", figures.right},
      {"due", figures.due},
      {"recall", std::llround(figures.mean_recall * 100)},
  };
  for (const auto& [name, value] : named) {
    json.key(name);
    json.number(value);
  }
}

void write_list(JsonText& json, std::string_view name, const QuestionList& list) {
  json.key(name);
  json.open('[');
  for (const QuestionNumber q : list.view()) {
    json.number(q);
  }
  json.close(']');
}

// Where the last whole row of text[0, end) ends: after its line end, outside any quotes.
std::size_t whole_rows_end(const char* text, std::size_t end) {
  bool quoted = false;
  std::size_t rows_end = 0;
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '"') {
      quoted = !quoted;
    } else if (text[i] == '\n' && !quoted) {
      rows_end = i + 1;
    }
  }
  return rows_end;
}

void write_fault(JsonText& json, std::size_t line, std::string_view fault) {
  json.clear();
  json.open('{');
  json.key("line");
  json.number(static_cast<long long>(line));
  json.key("fault");
  json.string(fault);
  json.close('}');
}

}  // namespace

void write_study_state(JsonText& json, const StudyMemory& memory, Millis now, Millis day_start,
                       const LocalDayStarts& day_starts, const Schedule& schedule) {
  const Progress figures = progress(memory, now, day_starts, schedule);
  json.clear();
  json.open('{');
  json.key("answers");
  json.number(memory.answers);
  json.key("subjects");
  json.open('[');
  for (std::size_t s = 0; s < subject_table.size(); ++s) {
    json.open('{');
    json.key("name");
    json.string(subject_table[s].name);
    write_figures(json, figures.subjects[s]);
    json.close('}');
  }
  json.close(']');
  json.key("total");
  json.open('{');
  write_figures(json, figures.total);
  json.close('}');
  json.key("forecast");
  json.open('[');
  for (const std::uint16_t day : figures.forecast) {
    json.number(day);
  }
  json.close(']');
  write_list(json, "due", due_run(memory, now, day_start, new_per_day, schedule));
  write_list(json, "missed", missed_run(memory));
  json.key("nextDue");
  json.number(next_due(memory, now));
  json.close('}');
}

void import_piece(WebStudy& study, std::size_t length, bool first, bool last) {
  if (first) {
    study.import = {};
    study.header_read = false;
    study.carried = 0;
  }
  const std::size_t end = std::min(study.carried + length, study.text.size());
  const std::size_t rows_end = last ? end : whole_rows_end(study.text.data(), end);
  if (rows_end == 0 && end == study.text.size()) {
    write_fault(study.json, study.import.next_line, "a row is longer than 64 KB");
    return;
  }
  const std::string_view rows(study.text.data(), rows_end);
  if (!study.header_read && (rows_end > 0 || last)) {
    study.import = open_history(rows);
    study.header_read = true;
  } else {
    study.import.text = rows;
    study.import.offset = 0;
  }
  std::size_t count = 0;
  Answer answer;
  while (study.import.fault == CsvFault::none && count < study.answers.size() &&
         read_history_row(study.import, answer)) {
    study.answers[count++] = page_answer(answer);
  }
  if (study.import.fault != CsvFault::none) {
    write_fault(study.json, study.import.line, describe(study.import.fault));
    return;
  }
  std::memmove(study.text.data(), study.text.data() + rows_end, end - rows_end);
  study.carried = end - rows_end;
  study.json.clear();
  study.json.open('{');
  study.json.key("answers");
  study.json.number(static_cast<long long>(count));
  study.json.key("carried");
  study.json.number(static_cast<long long>(study.carried));
  study.json.close('}');
}

void remember_page_answers(WebStudy& study, std::size_t count) {
  for (std::size_t i = 0; i < std::min(count, study.answers.size()); ++i) {
    remember(study.memory, answer_of(study.answers[i]), study.schedule);
  }
}

std::size_t export_rows(WebStudy& study, std::size_t count, bool header) {
  std::size_t length = 0;
  const auto put = [&](std::string_view text) {
    std::memcpy(study.text.data() + length, text.data(), text.size());
    length += text.size();
  };
  if (header) {
    put(history_csv_header);
  }
  for (std::size_t i = 0; i < std::min(count, WebStudy::rows_per_text); ++i) {
    put(format_history_row(answer_of(study.answers[i])).view());
  }
  return length;
}

}  // namespace neurodrill
