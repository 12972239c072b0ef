#pragma once

#include <array>
#include <string>

#include "bank/question.hpp"

namespace neurodrill::testing {

// What a record's lines say about its layout, read by the house rules.
struct RecordLayout {
  int stem_lines = 0;  // text lines of the stem, without the blank between paragraphs
  int stem_paragraphs = 0;
  int stem_indent = 0;
  int option_indent = 0;
  std::array<int, 5> continuations{};   // continuation lines of options A to E
  std::array<int, 5> option_lengths{};  // characters of each option's text, lines joined by a blank
  std::string broken_rule;              // empty when the record keeps every rule
};

RecordLayout read_layout(const QuestionRecord& record);

int indentation(std::string_view line);

// How the key of a well-laid-out record stands out from the other options by form alone, or
// empty when it does not.
std::string key_form_cue(const QuestionRecord& record);

// The British spelling that a record's lines hold, or empty.
std::string british_spelling(const QuestionRecord& record);

// The house rule that a record's explanation breaks, or empty: it must be there, hold only the
// bank's characters, be spelt the American way and fit between the record and the band.
std::string explanation_rule(const QuestionRecord& record);

}  // namespace neurodrill::testing
