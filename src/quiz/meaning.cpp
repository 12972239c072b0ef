/*
 * Turns parts of a question record into running text. stem_text and option_text pick the lines,
 * and joined_lines strips their indentation and joins them with single blanks in a fixed buffer,
 * cutting off what does not fit.
 */
#include "quiz/meaning.hpp"

namespace neurodrill {
namespace {

void append(JoinedText& text, std::string_view part) {
  // Blank lines between paragraphs add nothing, so they leave no double blank.
  if (part.empty()) {
    return;
  }
  if (text.length > 0 && text.length < text.chars.size()) {
    text.chars[text.length++] = ' ';
  }
  for (const char c : part) {
    if (text.length == text.chars.size()) {
      return;
    }
    text.chars[text.length++] = c;
  }
}

JoinedText joined_lines(const QuestionRecord& record, std::size_t first, std::size_t count,
                        std::size_t skip_in_first) {
  JoinedText text;
  for (std::size_t i = first; i < first + count; ++i) {
    std::string_view line = record.lines[i];
    line.remove_prefix(static_cast<std::size_t>(leading_blanks(line)));
    if (i == first) {
      line.remove_prefix(std::min(skip_in_first, line.size()));
    }
    append(text, line);
  }
  return text;
}

}  // namespace

JoinedText stem_text(const QuestionRecord& record) {
  return joined_lines(record, 0, question_parts(record).stem_lines, 0);
}

JoinedText option_text(const QuestionRecord& record, char letter) {
  // The letter must be 'A' to 'E', as it indexes the five options unchecked.
  const OptionPlace place = question_parts(record).options[letter - 'A'];
  // Skips the letter and the two characters after it.
  return joined_lines(record, place.first_line, place.line_count, 3);
}

}  // namespace neurodrill
