#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "study/csv.hpp"
#include "study/memory.hpp"
#include "web/meaning_json.hpp"

namespace neurodrill {

// An answer as the page stores it and hands it over, 16 bytes little-endian: the time, the
// milliseconds taken, the question, the letters as their codes and the kind as RunKind's number.
struct PageAnswer {
  double answered_at;
  std::uint32_t took_ms;
  std::uint8_t question;
  std::uint8_t chosen;
  std::uint8_t right;
  std::uint8_t kind;
};
static_assert(sizeof(PageAnswer) == 16);

// The page's study history, in a module instance of its own that lives as long as the page: the
// memory replayed from the stored answers, and the buffers through which answers and CSV pass.
struct WebStudy {
  static constexpr std::size_t text_capacity = 65536;
  // A row of the history's CSV takes more than 16 bytes, so a full text never holds more answers.
  static constexpr std::size_t answer_capacity = text_capacity / 16;
  // Rows of answers that fit in the text beside the header.
  static constexpr std::size_t rows_per_text = text_capacity / sizeof(CsvRow::chars) - 1;

  StudyMemory memory;
  Schedule schedule;
  std::array<PageAnswer, answer_capacity> answers{};
  std::array<char, text_capacity> text{};
  JsonText json;
  // The starts of the next 8 local days, as the page writes them before it asks for the state.
  std::array<double, 8> day_starts{};
  // The import being read: the reader's line count and the header's columns, and the bytes of
  // an unfinished row kept at the text's start for the next piece.
  HistoryReader import;
  bool header_read = false;
  std::size_t carried = 0;
};

// Replays answers[0, count), oldest first, into the memory.
void remember_page_answers(WebStudy& study, std::size_t count);

// What the page shows of the history at now: each subject's figures in menu order, the total,
// the forecast of the 7 local days from day_starts, the due run (at most 20 new questions a day
// since day_start, today's), the missed run and the next due time.
void write_study_state(JsonText& json, const StudyMemory& memory, Millis now, Millis day_start,
                       const LocalDayStarts& day_starts, const Schedule& schedule);

// One piece of an imported file, in text[0, carried + length); the last piece ends the file.
// Writes {"answers": rows read into answers, "carried": bytes kept for the next piece} or, at
// the first bad row, {"line": its line, "fault": what is wrong}.
void import_piece(WebStudy& study, std::size_t length, bool first, bool last);

// The answers' rows, after the header when asked, into text; the count is at most rows_per_text.
std::size_t export_rows(WebStudy& study, std::size_t count, bool header);

}  // namespace neurodrill
