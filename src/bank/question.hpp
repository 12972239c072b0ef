#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "console/cp437.hpp"
#include "console/screen.hpp"
#include "console/wrap.hpp"

namespace neurodrill {

// Rows 2 to 20 lie between the question origin and the feedback band.
inline constexpr std::size_t max_question_lines = 19;

// One question as it stands on the screen: code page 437 lines, each printed from column 0, and
// the explanation of its answer.
struct QuestionRecord {
  char answer_letter;
  std::uint8_t line_count;
  std::array<std::string_view, max_question_lines> lines;
  std::string_view explanation;
};

// The explanation stands from the stem's indentation, from the second row after the record's last
// line down to the last row above the feedback band's prompt, no line past 76 columns.
inline constexpr int explanation_last_row = 19;
inline constexpr int explanation_right_edge = 76;

// The blanks a line starts with; all of them for a blank line.
constexpr int leading_blanks(std::string_view line) {
  const auto first = line.find_first_not_of(' ');
  return static_cast<int>(first == std::string_view::npos ? line.size() : first);
}

constexpr int explanation_column(const QuestionRecord& record) {
  return leading_blanks(record.lines[0]);
}

constexpr std::size_t explanation_width(const QuestionRecord& record) {
  return static_cast<std::size_t>(explanation_right_edge - explanation_column(record));
}

constexpr int explanation_first_row(const QuestionRecord& record, int question_row) {
  return question_row + record.line_count + 1;
}

// Rows that the explanation may take when the record starts at the given row.
constexpr int explanation_room(const QuestionRecord& record, int question_row) {
  return explanation_last_row - explanation_first_row(record, question_row) + 1;
}

constexpr bool explanation_fits(const QuestionRecord& record, int question_row) {
  const WrapFigures figures = wrap_figures(record.explanation, explanation_width(record));
  return figures.lines > 0 && figures.words_fit &&
         static_cast<int>(figures.lines) <= explanation_room(record, question_row);
}

// The bank's records all start at the question origin.
inline constexpr int bank_question_row = 2;

template <std::size_t N>
constexpr QuestionRecord make_record(char answer_letter, const std::string_view (&lines)[N]) {
  static_assert(N >= 7 && N <= max_question_lines, "a record has 7 to 19 lines");
  QuestionRecord record{answer_letter, static_cast<std::uint8_t>(N), {}, {}};
  for (std::size_t i = 0; i < N; ++i) {
    record.lines[i] = lines[i];
  }
  return record;
}

// A record's lines before its explanation is given with because<"...">().
struct UnexplainedQuestion {
  QuestionRecord record;

  template <Utf8Literal Explanation>
  consteval QuestionRecord because() const {
    QuestionRecord explained = record;
    explained.explanation = cp437_text<Explanation>;
    if (!explanation_fits(explained, bank_question_row)) {
      throw "the explanation is empty or does not fit between the record and the band";
    }
    return explained;
  }
};

// A record written as its answer letter and its lines in UTF-8.
template <char AnswerLetter, Utf8Literal... Lines>
inline constexpr UnexplainedQuestion question{make_record(AnswerLetter, {cp437_text<Lines>...})};

constexpr std::span<const std::string_view> record_lines(const QuestionRecord& record) {
  return {record.lines.data(), record.line_count};
}

}  // namespace neurodrill
