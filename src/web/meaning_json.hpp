#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "quiz/meaning.hpp"

namespace neurodrill {

// JSON text in a buffer of its own; what does not fit is left out, never written past the end.
class JsonText {
 public:
  static constexpr std::size_t capacity = 32768;

  void clear() { length_ = 0; }
  void raw(std::string_view text);
  // A string of code page 437 characters, in UTF-8 with JSON's escapes.
  void string(std::string_view cp437);
  void number(long value);
  const char* c_str();

 private:
  void put(char c);
  std::array<char, capacity + 1> chars_{};
  std::size_t length_ = 0;
};

// What the screen means, for the page: the kind, the keys it takes, the question and its texts,
// the verdict, the summary's figures and the run's misses.
void write_meaning(JsonText& json, const ScreenMeaning& meaning);

// A question's number, subject, stem, options with their screen rows, answer and explanation.
void write_question(JsonText& json, QuestionNumber number, int question_row);

}  // namespace neurodrill
