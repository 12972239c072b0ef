/*
 * Pins the question bank and its subject table to expected values. The first tests walk the
 * records through each subject's range of question numbers, the next ones check the table's
 * ranges, letters and menu places, and the last ones look subjects up by letter. The expected
 * tables run in the same order as subject_table, so moving a subject or question means changing
 * them too.
 */
#include "bank/catalogue.hpp"

#include <gtest/gtest.h>

#include <string>

namespace neurodrill {
namespace {

// The answer key and the lines of each record, subject by subject in menu order.
constexpr std::string_view answer_key[] = {
    "EEABDDBEBDAE", "CBDCDCAE",   "BBDDDBBACEBD", "ADBDDDCBBEAADA", "CAADDCBEAA",
    "BECCADEBEC",   "BAEDABAD",   "CDCABCBC",     "DCCAEEEEBD",     "EBDCDACACEDEBE",
    "BAEDBDCBEC",   "CCAEACBEDC", "DBCEEDAE",     "EDADDCEB",
};
// One row per subject and one number per question, parallel to answer_key.
constexpr std::initializer_list<int> lines_per_record[] = {
    {8, 14, 7, 8, 7, 12, 11, 7, 8, 11, 7, 11},
    {7, 7, 8, 8, 11, 13, 8, 8},
    {8, 8, 15, 8, 13, 7, 8, 7, 8, 10, 8, 8},
    {8, 8, 7, 7, 8, 8, 9, 8, 10, 8, 9, 10, 8, 7},
    {8, 13, 8, 9, 7, 8, 7, 8, 7, 8},
    {8, 8, 8, 9, 8, 8, 7, 7, 8, 8},
    {8, 9, 11, 9, 9, 8, 14, 7},
    {12, 8, 8, 8, 8, 10, 8, 8},
    {7, 8, 10, 8, 11, 8, 9, 9, 8, 10},
    {8, 7, 8, 13, 10, 8, 8, 9, 8, 10, 13, 8, 10, 8},
    {9, 8, 8, 11, 8, 15, 14, 8, 8, 9},
    {8, 13, 11, 7, 7, 8, 7, 8, 9, 13},
    {7, 8, 7, 7, 8, 7, 8, 12},
    {8, 8, 8, 7, 8, 9, 16, 9},
};

TEST(Catalogue, EachSubjectsRecordsHaveTheKeyedLettersAndLineCounts) {
  for (std::size_t s = 0; s < subject_table.size(); ++s) {
    const SubjectEntry& subject = subject_table[s];
    // These are ASSERTs because the loop below steps through both lists by the subject's range and
    // would run past their ends if the sizes differed.
    ASSERT_EQ(answer_key[s].size(), lines_per_record[s].size()) << subject.name;
    ASSERT_EQ(static_cast<int>(answer_key[s].size()),
              subject.last_question - subject.first_question + 1)
        << subject.name;
    auto lines = lines_per_record[s].begin();
    for (QuestionNumber q = subject.first_question; q <= subject.last_question; ++q, ++lines) {
      const QuestionRecord& record = question_at(q);
      // The offset restarts with each subject: for the one that begins at 117, question 119 reads
      // index 2, the letter A.
      EXPECT_EQ(record.answer_letter, answer_key[s][q - subject.first_question])
          << "question " << q;
      EXPECT_EQ(record.line_count, *lines) << "question " << q;
    }
  }
}

TEST(Catalogue, QuestionAtCountsFromOne) {
  // Comparing addresses shows that the very first and last records are returned, not merely equal
  // ones.
  EXPECT_EQ(&question_at(1), &question_bank.front());
  EXPECT_EQ(&question_at(142), &question_bank.back());
  EXPECT_EQ(question_at(1).answer_letter, 'E');
  EXPECT_EQ(question_at(142).answer_letter, 'B');
  EXPECT_EQ(question_at(141).line_count, 16);
}

TEST(SubjectTable, RangesFollowOneAnotherAndCoverTheBank) {
  QuestionNumber next = 1;
  for (const SubjectEntry& subject : subject_table) {
    // next is one past the previous range, so a gap and an overlap both fail here, and a bank not
    // fully covered fails after the loop.
    EXPECT_EQ(subject.first_question, next) << subject.name;
    EXPECT_LE(subject.first_question, subject.last_question) << subject.name;
    next = static_cast<QuestionNumber>(subject.last_question + 1);
  }
  EXPECT_EQ(next, bank_size + 1);
}

TEST(SubjectTable, LettersAreFirstCharactersAndDistinct) {
  std::string letters;
  for (const SubjectEntry& subject : subject_table) {
    EXPECT_EQ(subject.letter, subject.name.front()) << subject.name;
    // Two subjects sharing a letter could not both be reached by it.
    EXPECT_EQ(letters.find(subject.letter), std::string::npos) << subject.name;
    letters += subject.letter;
  }
}

TEST(SubjectTable, TwoColumnsOfSevenInsideTheMenuPanelInterior) {
  for (std::size_t i = 0; i < subject_table.size(); ++i) {
    const SubjectEntry& subject = subject_table[i];
    // Entries fill the left column downwards first: index 8 belongs at row 17, column 20.
    EXPECT_EQ(subject.menu_row, 16 + static_cast<int>(i % 7)) << subject.name;
    EXPECT_EQ(subject.menu_column, i < 7 ? 4 : 20) << subject.name;
    const int last_column = subject.menu_column + static_cast<int>(subject.name.size()) - 1;
    // This leaves 12 characters for a name on the left and 23 on the right. "Cells of nervous
    // system" has exactly 23 and ends at column 42.
    EXPECT_LE(last_column, i < 7 ? 15 : 42) << subject.name;
  }
}

TEST(FindSubject, EachLetterFindsItsOwnEntry) {
  for (const SubjectEntry& subject : subject_table) {
    // The result must point into subject_table itself, not to a copy.
    EXPECT_EQ(find_subject(std::string(1, subject.letter)), &subject) << subject.name;
  }
  const SubjectEntry* cranial = find_subject("T");
  ASSERT_NE(cranial, nullptr);
  EXPECT_EQ(cranial->name, "The cranial nerves");
  EXPECT_EQ(cranial->first_question, 117);
  EXPECT_EQ(cranial->last_question, 126);
  const SubjectEntry* cells = find_subject("C");
  ASSERT_NE(cells, nullptr);
  EXPECT_EQ(cells->name, "Cells of nervous system");
  EXPECT_EQ(cells->first_question, 135);
  EXPECT_EQ(cells->last_question, 142);
}

TEST(FindSubject, OtherTextsSelectNothing) {
  // The menu upper-cases a key first, so lower-case letters never reach a subject here.
  for (const std::string_view key : {"",  "Q", "R", "H", "J", "K", "L", "P", "U",  "W",  "X",
                                     "Y", "Z", "1", ".", " ", "t", "i", "c", "TT", "IE", "\x82"}) {
    // "TT" and "IE" begin with letters that do find a subject, so the whole text has to match and
    // not just its first character.
    EXPECT_EQ(find_subject(key), nullptr) << "key '" << key << "'";
  }
}

}  // namespace
}  // namespace neurodrill
