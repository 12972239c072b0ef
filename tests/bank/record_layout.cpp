/*
 * Reads a record's lines back into its layout and reports the first house rule it breaks as a
 * sentence, or an empty string. Reading goes in stages, each resting on the one before:
 * check_lines settles length and characters, then read_layout finds option A, walks the stem above
 * it and then the options below. key_form_cue works on the option lengths this yields, while the
 * spelling and explanation checks go to the text itself.
 */
#include "record_layout.hpp"

#include <algorithm>
#include <string_view>

namespace neurodrill::testing {
namespace {

// Compared as unsigned, because a plain char holding this code may be negative and would then
// never equal 130.
constexpr unsigned char e_acute = 130;

// Word parts that only British spelling has; the bank spells the American way.
constexpr std::string_view british_word_parts[] = {
    "haem",   "oedem",  "oesoph", "anaem",    "neighbour", "flavour",   "colour", "behaviour",
    "labour", "tumour", "centre", "fibre",    "grey",      "paed",      "oestr",  "foet",
    "litre",  "metre",  "ageing", "recognis", "analyse",   "adrenalin",
};

// A key stands out by length when it is more than a quarter and more than 10 characters longer
// than every other option, or shorter than three fifths of every other option.
bool far_longer(int length, int next_length) {
  return length * 4 > next_length * 5 && length - next_length > 10;
}

// Against 14 characters, 8 is far shorter (40 < 42) and 9 is not (45 > 42).
bool far_shorter(int length, int next_length) {
  return length * 5 < next_length * 3;
}

bool allowed_character(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
    return true;
  }
  return std::string_view(" &'(),-.:;=?~").find(static_cast<char>(c)) != std::string_view::npos ||
         c == e_acute;
}

// The option letter of an option line at the given indentation, or 0.
char option_letter(std::string_view line, int indent) {
  // The size must be tested first: letter, point, blank and one character of text take four places
  // from the indent on, and all four are read below.
  if (static_cast<int>(line.size()) < indent + 4 || indentation(line) != indent) {
    return 0;
  }
  const char letter = line[indent];
  const bool shaped = letter >= 'A' && letter <= 'E' && line[indent + 1] == '.' &&
                      line[indent + 2] == ' ' && line[indent + 3] != ' ';
  return shaped ? letter : 0;
}

// Gives the first fault from the top. Seven lines are the least a record can have: one of stem, a
// blank and five options. read_layout relies on this when it reads the first line without asking.
std::string check_lines(std::span<const std::string_view> lines) {
  if (lines.size() < 7 || lines.size() > max_question_lines) {
    return "has " + std::to_string(lines.size()) + " lines, not 7 to 19";
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const std::string where = "line " + std::to_string(i + 1);
    if (line.size() > 79) {
      return where + " is longer than 79 characters";
    }
    if (!line.empty() && line.back() == ' ') {
      return where + " has trailing blanks";
    }
    if (!line.empty() && indentation(line) == static_cast<int>(line.size())) {
      return where + " holds only blanks";
    }
    for (const char c : line) {
      if (!allowed_character(static_cast<unsigned char>(c))) {
        // The cast makes the message show the code from 0 to 255, such as 196 for \xC4, and not a
        // negative number.
        return where + " holds the character " + std::to_string(static_cast<unsigned char>(c));
      }
    }
  }
  return {};
}

}  // namespace

// A line of blanks alone counts as indented by its whole length, and an empty line by 0.
int indentation(std::string_view line) {
  const auto first = line.find_first_not_of(' ');
  return static_cast<int>(first == std::string_view::npos ? line.size() : first);
}

// When a rule is broken, the figures hold only what was read up to that point and the rest stay 0,
// so they mean something only while broken_rule is empty.
RecordLayout read_layout(const QuestionRecord& record) {
  RecordLayout layout;
  const auto lines = record_lines(record);
  layout.broken_rule = check_lines(lines);
  if (!layout.broken_rule.empty()) {
    return layout;
  }
  auto broken = [&layout](std::string rule) {
    layout.broken_rule = std::move(rule);
    return layout;
  };
  if (record.answer_letter < 'A' || record.answer_letter > 'E') {
    return broken("answer letter is not A to E");
  }
  // The stem runs up to the blank line that comes right before option A.
  std::size_t first_option = 1;
  // Starts at 1 because it looks at the line before. Each line is tried at its own indentation,
  // since the depth of the options is not known yet. A blank between paragraphs is passed over, as
  // no option A follows it.
  while (first_option < lines.size() &&
         !(lines[first_option - 1].empty() &&
           option_letter(lines[first_option], indentation(lines[first_option])) == 'A')) {
    ++first_option;
  }
  if (first_option >= lines.size()) {
    return broken("no blank line followed by option A");
  }
  layout.stem_indent = indentation(lines[0]);
  layout.stem_paragraphs = 1;
  // Stops short of the blank line before option A, which was counted beforehand by starting the
  // paragraphs at 1.
  for (std::size_t i = 0; i + 1 < first_option; ++i) {
    const std::string_view line = lines[i];
    if (line.empty()) {
      if (i == 0 || lines[i - 1].empty()) {
        return broken("stem starts with or repeats a blank line");
      }
      ++layout.stem_paragraphs;
      continue;
    }
    if (indentation(line) != layout.stem_indent) {
      return broken("stem lines differ in indentation");
    }
    if (line.back() == '-') {
      return broken("stem line ends in a hyphen");
    }
    ++layout.stem_lines;
  }
  // The limit of 4 holds for a stem of one paragraph only.
  if (layout.stem_lines > 4 && layout.stem_paragraphs == 1) {
    return broken("stem has more than 4 lines");
  }
  layout.option_indent = indentation(lines[first_option]);
  if (layout.option_indent <= layout.stem_indent) {
    return broken("options are not indented deeper than the stem");
  }
  // The letter due next. After E it becomes F, which option_letter never returns, so whatever
  // follows E has to be a continuation.
  char expected = 'A';
  for (std::size_t i = first_option; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const int text_start = layout.option_indent + 3;
    if (option_letter(line, layout.option_indent) == expected) {
      // For "      A. one" the line has 12 characters and the text starts at 9, which leaves 3.
      layout.option_lengths[expected - 'A'] = static_cast<int>(line.size()) - text_start;
      ++expected;
      continue;
    }
    const bool continuation = expected > 'A' && indentation(line) == text_start &&
                              static_cast<int>(line.size()) > text_start;
    if (!continuation) {
      return broken("line " + std::to_string(i + 1) + " is neither option " +
                    std::string(1, expected) + " nor a continuation three blanks deeper");
    }
    // The line belongs to the option before the one expected: with C due, 'C' - 'B' is index 1,
    // option B. The extra 1 stands for the blank that joins the lines, so 13 characters and a
    // continuation of 7 make 21.
    layout.option_lengths[expected - 'B'] += 1 + static_cast<int>(line.size()) - text_start;
    if (++layout.continuations[expected - 'B'] > 2) {
      return broken("option " + std::string(1, static_cast<char>(expected - 1)) +
                    " has more than two continuation lines");
    }
  }
  if (expected != 'F') {
    return broken("options A to E are not all there");
  }
  return layout;
}

// Needs a record that passes read_layout, because the answer letter serves as an index and the
// lengths are taken as complete. Where several cues apply, only the first is named.
std::string key_form_cue(const QuestionRecord& record) {
  const RecordLayout layout = read_layout(record);
  const int key = record.answer_letter - 'A';
  int longest_other = 0;
  // Above any option, which has at most three lines of at most 79 characters.
  int shortest_other = 1000;
  bool other_continues = false;
  for (int option = 0; option < 5; ++option) {
    if (option != key) {
      longest_other = std::max(longest_other, layout.option_lengths[option]);
      shortest_other = std::min(shortest_other, layout.option_lengths[option]);
      other_continues = other_continues || layout.continuations[option] > 0;
    }
  }
  const int length = layout.option_lengths[key];
  const auto against = [&](int other) {
    return " (" + std::to_string(length) + " characters against " + std::to_string(other) + ")";
  };
  if (layout.continuations[key] > 0 && !other_continues) {
    return "the key is the only option with continuation lines";
  }
  // Beating the longest of the others means beating them all, so one comparison is enough. The
  // same holds for the shortest below.
  if (far_longer(length, longest_other)) {
    return "the key is the longest option by far" + against(longest_other);
  }
  if (far_shorter(length, shortest_other)) {
    return "the key is the shortest option by far" + against(shortest_other);
  }
  return {};
}

// The British word part that the text holds, or empty.
std::string_view british_part(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  for (const std::string_view part : british_word_parts) {
    if (lower.find(part) != std::string::npos) {
      return part;
    }
  }
  return {};
}

std::string british_spelling(const QuestionRecord& record) {
  const auto lines = record_lines(record);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (const std::string_view part = british_part(lines[i]); !part.empty()) {
      return "line " + std::to_string(i + 1) + " spells \"" + std::string(part) +
             "\" the British way";
    }
  }
  return {};
}

std::string explanation_rule(const QuestionRecord& record) {
  const std::string_view text = record.explanation;
  if (text.find_first_not_of(' ') == std::string_view::npos) {
    return "has no explanation";
  }
  for (const char c : text) {
    if (!allowed_character(static_cast<unsigned char>(c))) {
      return "explanation holds the character " + std::to_string(static_cast<unsigned char>(c));
    }
  }
  // The first check has ruled out an empty text, which front and back require.
  if (text.find("  ") != std::string_view::npos || text.front() == ' ' || text.back() == ' ') {
    return "explanation has blanks that are not single word gaps";
  }
  if (const std::string_view part = british_part(text); !part.empty()) {
    return "explanation spells \"" + std::string(part) + "\" the British way";
  }
  if (!explanation_fits(record, bank_question_row)) {
    return "explanation does not fit its " + std::to_string(explanation_room(record, 2)) +
           " rows of " + std::to_string(explanation_width(record)) + " columns";
  }
  return {};
}

}  // namespace neurodrill::testing
