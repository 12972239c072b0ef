/*
 * Turns a run's missed questions into plain lines and hands them one by one to a callback, which
 * decides where they go. write_review builds each piece of a miss in turn, and write_wrapped
 * breaks it to the width and indents it. The lines handed over are views, some into buffers that
 * are used again, so the callback must use or copy a line before it returns.
 */
#include "terminal/review_text.hpp"

#include <algorithm>
#include <array>
#include <cstdio>

#include "console/wrap.hpp"
#include "quiz/meaning.hpp"

namespace neurodrill {
namespace {

constexpr std::size_t body_indent = 3;

// The text in lines of at most the width, each after `indent` blanks.
void write_wrapped(std::string_view text, std::size_t width, std::size_t indent,
                   const std::function<void(std::string_view)>& line) {
  std::array<char, 256> out{};
  out.fill(' ');
  // The indent must be below the width, since this unsigned subtraction would wrap round;
  // write_review passes at least 20 columns and an indent of 0 or 3.
  const std::size_t room = std::min(width, out.size()) - indent;
  for (std::size_t from = 0;;) {
    const WrappedLine part = next_wrapped_line(text, from, room);
    if (part.length == 0) {
      return;
    }
    // The copy starts after the indent, so the blanks filled in once serve every line; what a
    // longer line left behind stays outside the view's length.
    std::copy_n(text.begin() + static_cast<std::ptrdiff_t>(part.start), part.length,
                out.begin() + static_cast<std::ptrdiff_t>(indent));
    line({out.data(), indent + part.length});
  }
}

// "B: Paraxial mesoderm" after the words before it, as one text.
JoinedText answer_text(std::string_view before, const QuestionRecord& record, char letter) {
  JoinedText text;
  const JoinedText option = option_text(record, letter);
  text.length = static_cast<std::size_t>(std::snprintf(
      text.chars.data(), text.chars.size(), "%.*s %c: %.*s", static_cast<int>(before.size()),
      before.data(), letter, static_cast<int>(option.length), option.chars.data()));
  // snprintf returns the length the whole text would need, so a cut text is held to the characters
  // stored, without the closing null.
  text.length = std::min(text.length, text.chars.size() - 1);
  return text;
}

}  // namespace

void write_review(std::span<const MissedQuestion> misses, int width,
                  const std::function<void(std::string_view)>& line) {
  // A width of 0 gives 20 columns and 300 gives 256, the size of write_wrapped's buffer.
  const auto columns = static_cast<std::size_t>(std::clamp(width, 20, 256));
  std::array<char, 96> heading{};
  line("");
  if (misses.empty()) {
    line("No question missed.");
    return;
  }
  const int length =
      std::snprintf(heading.data(), heading.size(), "Questions missed: %zu", misses.size());
  line({heading.data(), static_cast<std::size_t>(length)});
  for (std::size_t i = 0; i < misses.size(); ++i) {
    const MissedQuestion& miss = misses[i];
    const QuestionRecord& record = question_at(miss.question);
    const std::string_view subject = subject_of(miss.question).name;
    line("");
    const int heading_length =
        std::snprintf(heading.data(), heading.size(), "%zu. Question %d, %.*s", i + 1,
                      miss.question, static_cast<int>(subject.size()), subject.data());
    write_wrapped({heading.data(), static_cast<std::size_t>(heading_length)}, columns, 0, line);
    write_wrapped(stem_text(record).view(), columns, body_indent, line);
    write_wrapped(answer_text("You chose", record, miss.chosen).view(), columns, body_indent, line);
    write_wrapped(answer_text("The right answer was", record, record.answer_letter).view(), columns,
                  body_indent, line);
    write_wrapped(record.explanation, columns, body_indent, line);
  }
}

}  // namespace neurodrill
