#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "console/cp437.hpp"
#include "console/screen.hpp"

namespace neurodrill {

// Rows 2 to 20 lie between the question origin and the feedback band.
inline constexpr std::size_t max_question_lines = 19;

// One question as it stands on the screen: code page 437 lines, each printed from column 0.
struct QuestionRecord {
  char answer_letter;
  std::uint8_t line_count;
  std::array<std::string_view, max_question_lines> lines;
};

template <std::size_t N>
constexpr QuestionRecord make_record(char answer_letter, const std::string_view (&lines)[N]) {
  static_assert(N >= 7 && N <= max_question_lines, "a record has 7 to 19 lines");
  QuestionRecord record{answer_letter, static_cast<std::uint8_t>(N), {}};
  for (std::size_t i = 0; i < N; ++i) {
    record.lines[i] = lines[i];
  }
  return record;
}

// A record written as its answer letter and its lines in UTF-8.
template <char AnswerLetter, Utf8Literal... Lines>
inline constexpr QuestionRecord question = make_record(AnswerLetter, {cp437_text<Lines>...});

constexpr std::span<const std::string_view> record_lines(const QuestionRecord& record) {
  return {record.lines.data(), record.line_count};
}

// Makes the record's letter the expected answer, then prints its lines from the cursor on.
void present_question(Console& console, Text& expected_answer, const QuestionRecord& record);

// A blank screen in colour 7 on 0 with the cursor at the question origin.
void clear_to_question_origin(Console& console, int question_row, int question_column);

}  // namespace neurodrill
