#include "web/meaning_json.hpp"

#include "console/cp437.hpp"

namespace neurodrill {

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

void JsonText::string(std::string_view cp437) {
  put('"');
  for (const char c : cp437) {
    const char32_t glyph = cp437_glyphs[static_cast<unsigned char>(c)];
    if (glyph == U'"' || glyph == U'\\') {
      put('\\');
      put(static_cast<char>(glyph));
    } else if (glyph < 0x20) {
      put(' ');
    } else {
      std::array<char, 4> bytes{};
      raw({bytes.data(), utf8_bytes(glyph, bytes.data())});
    }
  }
  put('"');
}

void JsonText::number(long value) {
  std::array<char, 24> digits{};
  std::size_t at = digits.size();
  unsigned long rest = value < 0 ? 0UL - static_cast<unsigned long>(value) : value;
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
  chars_[length_] = '\0';
  return chars_.data();
}

namespace {

constexpr std::string_view kind_names[] = {"title", "subject_menu", "question", "feedback",
                                           "summary"};

std::string_view letter_text(const char& letter) {
  return letter == 0 ? std::string_view() : std::string_view(&letter, 1);
}

void write_choices(JsonText& json, const ScreenMeaning& meaning) {
  json.raw(",\"choices\":[");
  bool first = true;
  for (const MenuChoice& choice : meaning.choices) {
    json.raw(first ? "{\"key\":" : ",{\"key\":");
    first = false;
    json.string(std::string_view(&choice.key, 1));
    json.raw(",\"label\":");
    json.string(choice.label);
    json.raw(",\"row\":");
    json.number(choice.row);
    json.raw(",\"column\":");
    json.number(choice.column);
    json.raw(",\"rows\":");
    json.number(choice.rows);
    json.raw("}");
  }
  json.raw("]");
}

}  // namespace

void write_question(JsonText& json, QuestionNumber number, int question_row) {
  const QuestionRecord& record = question_at(number);
  const QuestionParts parts = question_parts(record);
  json.raw("{\"number\":");
  json.number(number);
  json.raw(",\"subject\":");
  json.string(subject_of(number).name);
  json.raw(",\"stem\":");
  json.string(stem_text(record).view());
  json.raw(",\"options\":[");
  for (int k = 0; k < 5; ++k) {
    const char letter = static_cast<char>('A' + k);
    json.raw(k == 0 ? "{\"letter\":" : ",{\"letter\":");
    json.string(std::string_view(&letter, 1));
    json.raw(",\"text\":");
    json.string(option_text(record, letter).view());
    json.raw(",\"row\":");
    json.number(question_row + parts.options[k].first_line);
    json.raw(",\"rows\":");
    json.number(parts.options[k].line_count);
    json.raw("}");
  }
  json.raw("],\"answer\":");
  json.string(std::string_view(&record.answer_letter, 1));
  json.raw(",\"explanation\":");
  json.string(record.explanation);
  json.raw("}");
}

void write_meaning(JsonText& json, const ScreenMeaning& meaning) {
  json.clear();
  json.raw("{\"kind\":\"");
  json.raw(kind_names[static_cast<int>(meaning.kind)]);
  json.raw("\"");
  write_choices(json, meaning);
  if (meaning.question > 0) {
    json.raw(",\"question\":");
    write_question(json, meaning.question, meaning.question_row);
  }
  if (meaning.kind == ScreenKind::feedback) {
    json.raw(",\"chosen\":");
    json.string(letter_text(meaning.chosen));
    json.raw(",\"right\":");
    json.string(letter_text(meaning.right));
    json.raw(meaning.correct ? ",\"correct\":true" : ",\"correct\":false");
    json.raw(meaning.explained ? ",\"explained\":true" : ",\"explained\":false");
  }
  if (meaning.kind == ScreenKind::summary) {
    const std::pair<std::string_view, AnswerCount> figures[] = {
        {",\"answered\":", meaning.answered},
        {",\"rightAnswers\":", meaning.right_answers},
        {",\"wrongAnswers\":", meaning.wrong_answers},
        {",\"percentage\":", meaning.percentage},
    };
    for (const auto& [name, value] : figures) {
      json.raw(name);
      json.number(static_cast<long>(value));
    }
    json.raw(",\"misses\":[");
    bool first = true;
    for (const MissedQuestion& miss : meaning.misses) {
      json.raw(first ? "{\"number\":" : ",{\"number\":");
      first = false;
      json.number(miss.question);
      json.raw(",\"chosen\":");
      json.string(letter_text(miss.chosen));
      json.raw("}");
    }
    json.raw("]");
  }
  json.raw("}");
}

}  // namespace neurodrill
