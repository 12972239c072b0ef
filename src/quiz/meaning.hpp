#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "bank/catalogue.hpp"
#include "quiz/review.hpp"
#include "study/answer.hpp"

namespace neurodrill {

// The counters are 32 bits and stop at their maximum, so that a long random practice can never
// turn them negative; they would take over a century at one answer a second to get there.
using AnswerCount = std::uint32_t;

enum class ScreenKind : std::uint8_t { title, subject_menu, question, feedback, summary };

// A key that a menu screen takes, with what it does in words and where it stands.
struct MenuChoice {
  char key;
  std::string_view label;
  std::uint8_t row;
  std::uint8_t column;
  std::uint8_t rows;  // screen rows that the choice's text takes
};

// What the screen on display means, beside its cells. Question texts are found from the
// question's number in the bank.
struct ScreenMeaning {
  ScreenKind kind = ScreenKind::title;
  std::span<const MenuChoice> choices;  // title and subject menu
  QuestionNumber question = 0;          // question and feedback
  std::int16_t question_row = 0;        // where the record's first line stands
  char chosen = 0;                      // feedback: the letter typed
  char right = 0;                       // feedback: the right letter
  bool correct = false;
  bool explained = false;  // the feedback shows the explanation and the marks
  RunKind run = RunKind::random;  // question and feedback: the kind of run
  AnswerCount answered = 0;
  AnswerCount right_answers = 0;
  AnswerCount wrong_answers = 0;
  AnswerCount percentage = 0;
  std::span<const MissedQuestion> misses;  // summary: the run's misses in order
};

// The platform's side of the meaning: told before every wait for a key, and asked whether the
// feedback should explain each answer.
class MeaningSink {
 public:
  virtual void tell(const ScreenMeaning& meaning) = 0;
  virtual bool explain_each_answer() = 0;

 protected:
  ~MeaningSink() = default;
};

// Where a record's stem and options stand among its lines.
struct OptionPlace {
  std::uint8_t first_line = 0;
  std::uint8_t line_count = 0;
  std::uint8_t indent = 0;  // the column of its letter
};

struct QuestionParts {
  std::uint8_t stem_lines = 0;  // the stem's lines, blank lines between paragraphs included
  std::array<OptionPlace, 5> options{};
};

// The options follow the record's last blank line; each goes on until the next letter.
constexpr QuestionParts question_parts(const QuestionRecord& record) {
  QuestionParts parts;
  std::size_t blank = 0;
  for (std::size_t i = 0; i < record.line_count; ++i) {
    if (record.lines[i].empty()) {
      blank = i;
    }
  }
  parts.stem_lines = static_cast<std::uint8_t>(blank);
  const int indent = leading_blanks(record.lines[blank + 1]);
  int option = -1;
  for (std::size_t i = blank + 1; i < record.line_count; ++i) {
    const std::string_view line = record.lines[i];
    if (leading_blanks(line) == indent && option < 4) {
      ++option;
      parts.options[option] = {static_cast<std::uint8_t>(i), 0, static_cast<std::uint8_t>(indent)};
    }
    ++parts.options[option].line_count;
  }
  return parts;
}

// A part of a record as one text: its lines without their indentation, joined by blanks.
struct JoinedText {
  std::array<char, 1024> chars{};
  std::size_t length = 0;

  std::string_view view() const { return {chars.data(), length}; }
};

// The stem, paragraphs joined.
JoinedText stem_text(const QuestionRecord& record);
// The option's text after its letter.
JoinedText option_text(const QuestionRecord& record, char letter);

}  // namespace neurodrill
