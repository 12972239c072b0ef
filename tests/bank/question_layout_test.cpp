/*
 * Sweeps the question bank from 1 to bank_size through the readers of record_layout, which give an
 * empty string for a record that keeps the rules and a message for one that does not. Small
 * records built by hand show that those readers do report a fault, so that silence over the bank
 * means something. A second group of tests adds up lines, indents and answers in bank_figures and
 * compares them with stated totals. An edit to a record that shifts a count therefore fails here
 * until the stated figure is changed with it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "bank/catalogue.hpp"
#include "record_layout.hpp"

namespace neurodrill {
namespace {

using testing::read_layout;
using testing::RecordLayout;

TEST(HouseLayout, EveryRecordKeepsTheRules) {
  for (QuestionNumber q = 1; q <= bank_size; ++q) {
    // EXPECT rather than ASSERT lets the loop go on after a failure, so one run lists every
    // question that breaks a rule.
    EXPECT_EQ(read_layout(question_at(q)).broken_rule, "") << "question " << q;
  }
}

// The reader stops at the first rule it finds broken, so each record here has to keep the rules
// that are tested before the one it is meant to break.
TEST(HouseLayout, ReaderNamesTheBrokenRule) {
  using namespace cp437_literals;
  struct Case {
    QuestionRecord record;
    std::string rule;
  };
  // Four blanks put the stem at column 4, so options at column 6 are deep enough, while those of
  // the fourth case, at column 4, are not.
  const std::string_view good_stem = "    Which is it?";
  // Lines are counted from 1 with the blank line included. In the third case D stands where C is
  // due, in the fifth line. In the fifth case "two" starts at column 8, where a continuation of an
  // option at column 6 must start at 6 + 3 = 9.
  const Case cases[] = {
      {make_record('A', {good_stem, "", "      A. one", "      B. two", "      C. three",
                         "      D. four", "      E. five "}),
       "line 7 has trailing blanks"},
      {make_record('A', {good_stem, "      A. one", "      B. two", "      C. three",
                         "      D. four", "      E. five", "         more"}),
       "no blank line followed by option A"},
      {make_record('A', {good_stem, "", "      A. one", "      B. two", "      D. four",
                         "      C. three", "      E. five"}),
       "line 5 is neither option C nor a continuation three blanks deeper"},
      {make_record('A', {good_stem, "", "    A. one", "    B. two", "    C. three", "    D. four",
                         "    E. five"}),
       "options are not indented deeper than the stem"},
      {make_record('A', {good_stem, "", "      A. one", "        two", "      B. two",
                         "      C. three", "      D. four", "      E. five"}),
       "line 4 is neither option B nor a continuation three blanks deeper"},
      {make_record('A', {"    Which is the cross-", "    over?", "", "      A. one", "      B. two",
                         "      C. three", "      D. four", "      E. five"}),
       "stem line ends in a hyphen"},
      {make_record('F', {good_stem, "", "      A. one", "      B. two", "      C. three",
                         "      D. four", "      E. five"}),
       "answer letter is not A to E"},
      {make_record(
           'A', {good_stem, "", "      A. one", "      B. two", "      C. three", "      D. four",
                 "      E. five", "         a", "         b", "         c"}),
       "option E has more than two continuation lines"},
      {make_record('A', {"    Which is \xC4 it?", "", "      A. one", "      B. two",
                         "      C. three", "      D. four", "      E. five"}),
       "line 1 holds the character 196"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(read_layout(c.record).broken_rule, c.rule);
  }
}

// A reader who knows nothing of the subject must not be able to pick the key by its length or its
// line breaks.
TEST(HouseWriting, NoKeyIsFoundByItsForm) {
  for (QuestionNumber q = 1; q <= bank_size; ++q) {
    EXPECT_EQ(testing::key_form_cue(question_at(q)), "") << "question " << q;
  }
}

TEST(HouseWriting, NoRecordSpellsTheBritishWay) {
  for (QuestionNumber q = 1; q <= bank_size; ++q) {
    EXPECT_EQ(testing::british_spelling(question_at(q)), "") << "question " << q;
  }
}

// Cases come in pairs: a record with a cue, then a near miss that must stay silent, which pins the
// limit from both sides.
TEST(HouseWriting, ReaderNamesTheCue) {
  struct Case {
    QuestionRecord record;
    std::string cue;
  };
  const std::string_view stem = "    Which is it?";
  // The lengths count the text after the letter, point and blank. In the third case the key has 32
  // characters against 13, well past both limits. In the fourth it has 22, more than a quarter
  // longer but only 9 characters more, so no cue is named. In the last, 9 characters against 9 is
  // not short.
  const Case cases[] = {
      {make_record('B',
                   {stem, "", "      A. first option", "      B. second option", "         goes on",
                    "      C. third option", "      D. fourth option", "      E. fifth option"}),
       "the key is the only option with continuation lines"},
      {make_record('B', {stem, "", "      A. first option", "      B. second option",
                         "         goes on", "      C. third option", "      D. fourth option",
                         "         goes on too", "      E. fifth option"}),
       ""},
      {make_record('C', {stem, "", "      A. one of these", "      B. two of these",
                         "      C. three of these, with a long tail", "      D. four of these",
                         "      E. five of these"}),
       "the key is the longest option by far (32 characters against 13)"},
      {make_record('C', {stem, "", "      A. one of these", "      B. two of these",
                         "      C. three of these, a tail", "      D. four of these",
                         "      E. five of these"}),
       ""},
      {make_record('A',
                   {stem, "", "      A. one", "      B. a second option", "      C. a third option",
                    "      D. a fourth option", "      E. a fifth option"}),
       "the key is the shortest option by far (3 characters against 14)"},
      {make_record('A', {stem, "", "      A. the first", "      B. the second",
                         "      C. the third", "      D. the fourth", "      E. the fifth"}),
       ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(testing::key_form_cue(c.record), c.cue);
  }
}

TEST(HouseExplanations, EveryRecordHasOneThatKeepsTheRules) {
  for (QuestionNumber q = 1; q <= bank_size; ++q) {
    EXPECT_EQ(testing::explanation_rule(question_at(q)), "") << "question " << q;
  }
}

TEST(HouseExplanations, ReaderNamesTheBrokenRule) {
  // A 7-line record with its stem at column 4: ten rows of 72 columns.
  const std::string long_word(73, 'x');
  // Each row is 71 letters and a blank, 72 columns in all, so that words and rows coincide and the
  // row count is known exactly.
  std::string eleven_rows;
  for (int row = 0; row < 11; ++row) {
    eleven_rows += std::string(71, 'y') + " ";
  }
  // The last blank has to go, or the rule on word gaps would be reported before the one on fit.
  eleven_rows.pop_back();
  // 72 * 10 - 1 = 719 characters: ten full rows without the blank after the tenth, the longest
  // text of this shape that still fits.
  std::string ten_rows = eleven_rows.substr(0, 72 * 10 - 1);
  // The rules are tested in a fixed order: presence, characters, blanks, spelling, fit. The
  // overlong texts must therefore be clean words with single gaps to get as far as the last rule.
  const struct {
    std::string explanation;
    std::string rule;
  } cases[] = {
      {"", "has no explanation"},
      {"Ninety % of them.", "explanation holds the character 37"},
      {"A \"quoted\" word.", "explanation holds the character 34"},
      {"Two  blanks.", "explanation has blanks that are not single word gaps"},
      {"The grey matter.", "explanation spells \"grey\" the British way"},
      {long_word, "explanation does not fit its 10 rows of 72 columns"},
      {eleven_rows, "explanation does not fit its 10 rows of 72 columns"},
      {ten_rows, ""},
      {"The gray matter of the cord, and its fibers.", ""},
  };
  for (const auto& c : cases) {
    // Only the explanation changes from case to case. The lines stay the same, because the room
    // for the explanation depends on them.
    QuestionRecord record =
        make_record('A', {"    Which is it?", "", "      A. one", "      B. two", "      C. three",
                          "      D. four", "      E. five"});
    record.explanation = c.explanation;
    EXPECT_EQ(testing::explanation_rule(record), c.rule) << c.explanation;
  }
}

// Among the records whose options have one longest, the longest is the key in at most 28, so
// that always choosing the longest gains little over chance.
TEST(HouseWriting, TheLongestOptionIsSeldomTheKey) {
  int with_one_longest = 0;
  int key_longest = 0;
  for (QuestionNumber q = 1; q <= bank_size; ++q) {
    const testing::RecordLayout layout = testing::read_layout(question_at(q));
    const auto& lengths = layout.option_lengths;
    // max_element gives the first of several equal lengths, so the count below is needed to leave
    // out records where the longest is shared.
    const auto longest = std::max_element(lengths.begin(), lengths.end());
    if (std::count(lengths.begin(), lengths.end(), *longest) == 1) {
      ++with_one_longest;
      // The distance from the start is the option's index, 0 for A to 4 for E. With lengths 5, 9,
      // 7, 6, 5 it is 1, which counts only if the answer is B.
      key_longest += longest - lengths.begin() == question_at(q).answer_letter - 'A' ? 1 : 0;
    }
  }
  // The limit is an absolute count, so it needs another look when records are added. The number of
  // records with one longest option only informs the message.
  EXPECT_LE(key_longest, 28) << "of " << with_one_longest << " records with one longest option";
}

TEST(HouseWriting, ReaderNamesTheBritishSpelling) {
  struct Case {
    std::string_view stem;
    std::string spelling;
  };
  // The message quotes the word part from the table, not the word in the line: "haematoma" is
  // reported as "haem", and "Colour" in lower case. The last case holds four American spellings
  // that must pass.
  const Case cases[] = {
      {"    Where does a subdural haematoma collect?", "line 1 spells \"haem\" the British way"},
      {"    Which Colour is it?", "line 1 spells \"colour\" the British way"},
      {"    Which grey matter is it?", "line 1 spells \"grey\" the British way"},
      {"    Which gray matter, fiber and tumor, at the center?", ""},
  };
  for (const Case& c : cases) {
    const QuestionRecord record =
        make_record('A', {c.stem, "", "      A. one", "      B. two", "      C. three",
                          "      D. four", "      E. five"});
    EXPECT_EQ(testing::british_spelling(record), c.spelling) << c.stem;
  }
}

// Figures of the whole bank, computed from its lines.
std::map<std::string, int> bank_figures() {
  std::map<std::string, int> figures;
  // A name that is not there yet starts at 0 in the map, so no figure has to be set up first.
  auto count = [&figures](const std::string& name, int by = 1) { figures[name] += by; };
  int longest = 0;
  // Starts above the length of any line, so the first line with text replaces it.
  int shortest = 1000;
  std::map<std::pair<int, int>, int> indent_pairs;
  for (const QuestionRecord& record : question_bank) {
    const RecordLayout layout = read_layout(record);
    const auto lines = record_lines(record);
    const int continuations = layout.continuations[0] + layout.continuations[1] +
                              layout.continuations[2] + layout.continuations[3] +
                              layout.continuations[4];
    count("records of " + std::to_string(lines.size()) + " lines");
    count("lines");
    // Together with the 1 added just above, this makes the full number of lines: 1 + 6 for a
    // record of 7.
    count("lines", static_cast<int>(lines.size()) - 1);
    count("stem lines", layout.stem_lines);
    // A blank line follows each paragraph of the stem, either before the next paragraph or before
    // option A, so paragraphs and blank lines are equal in number.
    count("blank lines", layout.stem_paragraphs);
    count("option lines", 5);
    count("continuation lines", continuations);
    // The record with two paragraphs is kept out of the figures by stem length and counted on its
    // own.
    if (layout.stem_paragraphs == 1) {
      count("records of " + std::to_string(layout.stem_lines) + " stem lines");
    } else {
      count("records with a two-paragraph stem");
    }
    count("stem indent " + std::to_string(layout.stem_indent));
    count("option indent " + std::to_string(layout.option_indent));
    count("options deeper by " + std::to_string(layout.option_indent - layout.stem_indent));
    ++indent_pairs[{layout.stem_indent, layout.option_indent}];
    for (const int c : layout.continuations) {
      if (c > 0) {
        count("options with " + std::to_string(c) + " continuation lines");
      }
    }
    if (continuations == 0) {
      count("records without continuation lines");
    }
    // A maximum over the records, not a sum, so it is set directly instead of going through count.
    figures["most continuation lines in a record"] =
        std::max(figures["most continuation lines in a record"], continuations);
    count(std::string("answer ") + record.answer_letter);
    for (const std::string_view line : lines) {
      // Blank lines are skipped, as they would make the shortest length 0.
      if (!line.empty()) {
        longest = std::max(longest, static_cast<int>(line.size()));
        shortest = std::min(shortest, static_cast<int>(line.size()));
      }
      count("e acute", static_cast<int>(std::count(line.begin(), line.end(), '\x82')));
    }
  }
  figures["longest line"] = longest;
  figures["shortest non-empty line"] = shortest;
  // Compares by how often a pair occurs. On a tie the pair that comes first in the map wins, the
  // one with the smaller stem indent. The result is read straight away, so the bank must hold at
  // least one record.
  const auto commonest = std::max_element(indent_pairs.begin(), indent_pairs.end(),
                                          [](auto& a, auto& b) { return a.second < b.second; });
  // Packs both indents into one number: stem 4 and options 6 give 406. This reads back only while
  // the option indent is below 100.
  figures["commonest indent pair (stem * 100 + options)"] =
      commonest->first.first * 100 + commonest->first.second;
  figures["records with the commonest indent pair"] = commonest->second;
  return figures;
}

TEST(BankFigures, MatchTheStatedFigures) {
  // The figures check one another. The records by length add up to 142, and so do 710 option lines
  // at five a record, which leaves no room for a length not listed. Stem, blank, option and
  // continuation lines, 260 + 143 + 710 + 140, make the 1253 lines, and 116 + 2 * 12 makes the 140
  // continuation lines.
  const std::pair<const char*, int> stated[] = {
      {"records of 7 lines", 27},
      {"records of 8 lines", 67},
      {"records of 9 lines", 15},
      {"records of 10 lines", 9},
      {"records of 11 lines", 8},
      {"records of 12 lines", 3},
      {"records of 13 lines", 7},
      {"records of 14 lines", 3},
      {"records of 15 lines", 2},
      {"records of 16 lines", 1},
      {"lines", 1253},
      {"stem lines", 260},
      {"blank lines", 143},
      {"option lines", 710},
      {"continuation lines", 140},
      {"records of 1 stem lines", 53},
      {"records of 2 stem lines", 69},
      {"records of 3 stem lines", 15},
      {"records of 4 stem lines", 4},
      {"records with a two-paragraph stem", 1},
      {"stem indent 2", 3},
      {"stem indent 3", 2},
      {"stem indent 4", 66},
      {"stem indent 5", 39},
      {"stem indent 6", 21},
      {"stem indent 7", 11},
      {"option indent 5", 13},
      {"option indent 6", 36},
      {"option indent 7", 19},
      {"option indent 8", 31},
      {"option indent 9", 19},
      {"option indent 10", 17},
      {"option indent 11", 6},
      {"option indent 13", 1},
      {"options deeper by 1", 13},
      {"options deeper by 2", 55},
      {"options deeper by 3", 36},
      {"options deeper by 4", 23},
      {"options deeper by 5", 11},
      {"options deeper by 6", 1},
      {"options deeper by 7", 1},
      {"options deeper by 8", 1},
      {"options deeper by 9", 1},
      {"commonest indent pair (stem * 100 + options)", 406},
      {"records with the commonest indent pair", 33},
      {"options with 1 continuation lines", 116},
      {"options with 2 continuation lines", 12},
      {"records without continuation lines", 100},
      {"most continuation lines in a record", 7},
      {"longest line", 76},
      {"shortest non-empty line", 10},
      {"e acute", 1},
      {"answer A", 25},
      {"answer B", 28},
      {"answer C", 27},
      {"answer D", 33},
      {"answer E", 29},
  };
  auto figures = bank_figures();
  for (const auto& [name, value] : stated) {
    // Looking up a name that was never counted yields 0, which fails because no stated value is 0.
    EXPECT_EQ(figures[name], value) << name;
  }
}

TEST(BankFigures, TwoParagraphStemIsQuestion112WithSixAndTwoLines) {
  for (QuestionNumber q = 1; q <= bank_size; ++q) {
    EXPECT_EQ(read_layout(question_at(q)).stem_paragraphs, q == 112 ? 2 : 1) << "question " << q;
  }
  // Indexes count from 0: the six lines of the first paragraph are 0 to 5, so the blanks fall at 6
  // and 9 with two lines of text between them, and option A follows at 10.
  const auto lines = record_lines(question_at(112));
  EXPECT_TRUE(lines[6].empty());
  EXPECT_FALSE(lines[7].empty());
  EXPECT_FALSE(lines[8].empty());
  EXPECT_TRUE(lines[9].empty());
}

TEST(BankFigures, TheOneEAcuteStandsInAnOptionLine) {
  for (QuestionNumber q = 1; q <= bank_size; ++q) {
    const RecordLayout layout = read_layout(question_at(q));
    for (const std::string_view line : record_lines(question_at(q))) {
      if (line.find('\x82') != std::string_view::npos) {
        // A continuation line would stand three columns deeper, so an equal indent marks the first
        // line of an option. The point after the letter confirms it.
        EXPECT_EQ(testing::indentation(line), layout.option_indent) << "question " << q;
        EXPECT_EQ(line[layout.option_indent + 1], '.') << "question " << q;
      }
    }
  }
}

}  // namespace
}  // namespace neurodrill
