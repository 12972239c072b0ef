#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "quiz/meaning.hpp"

namespace neurodrill {

// JSON text in a buffer of its own; what does not fit is left out, never written past the end.
// Values, objects and arrays are separated by commas as they come.
class JsonText {
 public:
  static constexpr std::size_t capacity = 32768;

  void clear();
  void open(char bracket);  // '{' or '['
  void close(char bracket);
  void key(std::string_view name);
  // A string of code page 437 characters, in UTF-8 with JSON's escapes.
  void string(std::string_view cp437);
  void number(long long value);
  void boolean(bool value);
  void raw(std::string_view text);  // as it stands, JSON already
  const char* c_str();

 private:
  void put(char c);
  void begin_value();
  std::array<char, capacity + 1> chars_{};
  std::size_t length_ = 0;
  bool after_value_ = false;
};

// What the screen means, for the page: the kind, the keys it takes, the question and its texts,
// the verdict, the summary's figures and the run's misses.
void write_meaning(JsonText& json, const ScreenMeaning& meaning);

// A question's number, subject, stem, options with their screen rows, answer and explanation.
void write_question(JsonText& json, QuestionNumber number, int question_row);

}  // namespace neurodrill
