#include "web/meaning_json.hpp"

#include "console/cp437.hpp"

namespace neurodrill {

// The length stops at capacity, and the array has one byte more, so the terminator written by
// c_str always has room.
void JsonText::put(char c) {
  if (length_ < capacity) {
    chars_[length_++] = c;
  }
}

void JsonText::raw(std::string_view text) {
  for (const char c : text) {
    put(c);
  }
}

void JsonText::clear() {
  length_ = 0;
  after_value_ = false;
}

// Called before each value and key. After {"a":1 the flag is set, so the next key is preceded by a
// comma; after an opening bracket or a colon it is not.
void JsonText::begin_value() {
  if (after_value_) {
    put(',');
  }
  after_value_ = true;
}

void JsonText::open(char bracket) {
  begin_value();
  put(bracket);
  after_value_ = false;
}

// The closed object or array is itself a value, so the flag is set even if it was empty, and
// whatever follows gets its comma.
void JsonText::close(char bracket) {
  put(bracket);
  after_value_ = true;
}

// The name is written without escapes, so it must hold no quote, backslash or control character.
// Clearing the flag lets the value follow the colon without a comma.
void JsonText::key(std::string_view name) {
  begin_value();
  put('"');
  raw(name);
  raw("\":");
  after_value_ = false;
}

void JsonText::boolean(bool value) {
  begin_value();
  raw(value ? "true" : "false");
}

void JsonText::string(std::string_view cp437) {
  begin_value();
  put('"');
  for (const char c : cp437) {
    // Where char is signed, bytes from 128 up would be negative indexes without the cast.
    const char32_t glyph = cp437_glyphs[static_cast<unsigned char>(c)];
    if (glyph == U'"' || glyph == U'\\') {
      put('\\');
      put(static_cast<char>(glyph));
    } else if (glyph < 0x20) {
      // JSON allows no bare control characters inside a string.
      put(' ');
    } else {
      std::array<char, 4> bytes{};
      raw({bytes.data(), utf8_bytes(glyph, bytes.data())});
    }
  }
  put('"');
}

void JsonText::number(long long value) {
  begin_value();
  std::array<char, 24> digits{};
  std::size_t at = digits.size();
  unsigned long long rest = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : value;
  do {
    digits[--at] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest > 0);
  if (value < 0) {
    digits[--at] = '-';
  }
  raw({digits.data() + at, digits.size() - at});
}

const char* JsonText::c_str() {
  // The terminator is not counted in length_, so text added later overwrites it.
  chars_[length_] = '\0';
  return chars_.data();
}

namespace {

// Indexed by the number of a ScreenKind, so the order here must follow that enumeration.
constexpr std::string_view kind_names[] = {"title", "subject_menu", "question", "feedback",
                                           "summary"};

// The view points at the caller's own char, hence the reference: a copy would be gone on return.
// The letter must outlive the view; 0 gives an empty string.
std::string_view letter_text(const char& letter) {
  return letter == 0 ? std::string_view() : std::string_view(&letter, 1);
}

void write_choices(JsonText& json, const ScreenMeaning& meaning) {
  json.key("choices");
  json.open('[');
  for (const MenuChoice& choice : meaning.choices) {
    json.open('{');
    json.key("key");
    json.string(letter_text(choice.key));
    json.key("label");
    json.string(choice.label);
    json.key("row");
    json.number(choice.row);
    json.key("column");
    json.number(choice.column);
    json.key("rows");
    json.number(choice.rows);
    json.close('}');
  }
  json.close(']');
}

void write_summary(JsonText& json, const ScreenMeaning& meaning) {
  const std::pair<std::string_view, AnswerCount> figures[] = {
      {"answered", meaning.answered},
      {"rightAnswers", meaning.right_answers},
      {"wrongAnswers", meaning.wrong_answers},
      {"percentage", meaning.percentage},
  };
  for (const auto& [name, value] : figures) {
    json.key(name);
    json.number(static_cast<long>(value));
  }
  json.key("misses");
  json.open('[');
  for (const MissedQuestion& miss : meaning.misses) {
    json.open('{');
    json.key("number");
    json.number(miss.question);
    json.key("chosen");
    json.string(letter_text(miss.chosen));
    json.close('}');
  }
  json.close(']');
}

}  // namespace

void write_question(JsonText& json, QuestionNumber number, int question_row) {
  const QuestionRecord& record = question_at(number);
  const QuestionParts parts = question_parts(record);
  json.open('{');
  json.key("number");
  json.number(number);
  json.key("subject");
  json.string(subject_of(number).name);
  json.key("stem");
  json.string(stem_text(record).view());
  json.key("options");
  json.open('[');
  for (int k = 0; k < 5; ++k) {
    const char letter = static_cast<char>('A' + k);
    json.open('{');
    json.key("letter");
    json.string(letter_text(letter));
    json.key("text");
    json.string(option_text(record, letter).view());
    json.key("row");
    json.number(question_row + parts.options[k].first_line);
    json.key("rows");
    json.number(parts.options[k].line_count);
    json.close('}');
  }
  json.close(']');
  json.key("answer");
  json.string(letter_text(record.answer_letter));
  json.key("explanation");
  json.string(record.explanation);
  json.close('}');
}

void write_meaning(JsonText& json, const ScreenMeaning& meaning) {
  json.clear();
  json.open('{');
  json.key("kind");
  json.string(kind_names[static_cast<int>(meaning.kind)]);
  write_choices(json, meaning);
  if (meaning.question > 0) {
    json.key("question");
    write_question(json, meaning.question, meaning.question_row);
  }
  if (meaning.kind == ScreenKind::question || meaning.kind == ScreenKind::feedback) {
    json.key("run");
    json.number(static_cast<long long>(meaning.run));
  }
  if (meaning.kind == ScreenKind::feedback) {
    json.key("chosen");
    json.string(letter_text(meaning.chosen));
    json.key("right");
    json.string(letter_text(meaning.right));
    json.key("correct");
    json.boolean(meaning.correct);
    json.key("explained");
    json.boolean(meaning.explained);
  }
  if (meaning.kind == ScreenKind::summary) {
    write_summary(json, meaning);
  }
  json.close('}');
}

}  // namespace neurodrill
