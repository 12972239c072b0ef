#include "study/csv.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bank/catalogue.hpp"

namespace neurodrill {
namespace {

constexpr Millis monday = 1'799'056'800'000;  // 2027-01-04T10:00:00.000Z

TEST(IsoTime, KnownTimesBothWays) {
  struct Case {
    std::string_view text;
    Millis at;
  };
  for (const Case c :
       {Case{"2027-01-04T10:00:00.000Z", monday}, Case{"1970-01-01T00:00:00.000Z", 0},
        Case{"1969-12-31T23:59:59.999Z", -1}, Case{"1999-12-31T23:59:59.999Z", 946'684'799'999},
        Case{"2000-02-29T00:00:00.001Z", 951'782'400'001},
        Case{"2028-02-29T23:59:59.999Z", 1'835'481'599'999},
        Case{"2100-03-01T00:00:00.000Z", 4'107'542'400'000},
        Case{"0000-01-01T00:00:00.000Z", -62'167'219'200'000},
        Case{"9999-12-31T23:59:59.999Z", 253'402'300'799'999}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(format_iso_time(c.at).view(), c.text);
    EXPECT_EQ(parse_iso_time(c.text), c.at);
  }
}

// Every day from 1968 to 2104, counted with plain month lengths, at an hour with every part
// non-zero: parsing gives the counted time and formatting gives the text back.
TEST(IsoTime, ParseAndFormatAreInversesOverEveryDay) {
  const auto leap = [](int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; };
  constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const Millis in_day = ((13 * 60 + 7) * 60 + 9) * 1000 + 42;
  Millis day = -731;  // 1968-01-01
  for (int year = 1968; year <= 2104; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const int length = lengths[month - 1] + (month == 2 && leap(year) ? 1 : 0);
      for (int d = 1; d <= length; ++d, ++day) {
        char text[48];
        std::snprintf(text, sizeof text, "%04d-%02d-%02dT13:07:09.042Z", year, month, d);
        const Millis at = day * millis_per_day + in_day;
        ASSERT_EQ(parse_iso_time(text), at) << text;
        ASSERT_EQ(format_iso_time(at).view(), text);
      }
    }
  }
}

TEST(IsoTime, OtherFormsReadAndNonTimesRefused) {
  EXPECT_EQ(parse_iso_time("2027-01-04T10:00:00Z"), monday);
  EXPECT_EQ(parse_iso_time("2027-01-04T10:00:00.5Z"), monday + 500);
  EXPECT_EQ(parse_iso_time("2027-01-04T10:00:00.123456789Z"), monday + 123);
  EXPECT_EQ(parse_iso_time("2027-01-04T11:30:00.000+01:30"), monday);
  EXPECT_EQ(parse_iso_time("2027-01-04T05:00:00.000-05:00"), monday);
  for (const std::string_view bad : {"",
                                     "2027-01-04",
                                     "2027-01-04T10:00:00.000",
                                     "2027-01-04 10:00:00.000Z",
                                     "2027-02-29T10:00:00.000Z",
                                     "1900-02-29T10:00:00.000Z",
                                     "2027-13-01T10:00:00.000Z",
                                     "2027-00-10T10:00:00.000Z",
                                     "2027-01-32T10:00:00.000Z",
                                     "2027-01-04T24:00:00.000Z",
                                     "2027-01-04T10:60:00.000Z",
                                     "2027-01-04T10:00:60.000Z",
                                     "2027-01-04T10:00:00.Z",
                                     "2027-01-04T10:00:00.1234567890Z",
                                     "2027-01-04T10:00:00.000z",
                                     "2027-01-04T10:00:00.000Z ",
                                     "2027-1-04T10:00:00.000Z",
                                     "+027-01-04T10:00:00.000Z",
                                     "2027-01-04T10:00:00.000+1:00",
                                     "2027-01-04T10:00:00.000+24:00"}) {
    EXPECT_EQ(parse_iso_time(bad), std::nullopt) << bad;
  }
}

std::vector<Answer> read_all(std::string_view text, CsvProblem& problem) {
  std::vector<Answer> answers;
  HistoryReader reader = open_history(text);
  Answer answer;
  while (read_history_row(reader, answer)) {
    answers.push_back(answer);
  }
  problem = {reader.fault == CsvFault::none ? 0 : reader.line, reader.fault};
  return answers;
}

bool same(const Answer& a, const Answer& b) {
  return a.answered_at == b.answered_at && a.question == b.question && a.chosen == b.chosen &&
         a.right == b.right && a.kind == b.kind && a.took_ms == b.took_ms;
}

TEST(HistoryCsv, ExportedRowsReadBackAsTheyWere) {
  const std::vector<Answer> answers{
      {monday, 1, 'A', question_at(1).answer_letter, RunKind::random, 0},
      {monday + 1, 142, 'E', question_at(142).answer_letter, RunKind::subject, 4'294'967'295},
      {-1, 75, 'C', question_at(75).answer_letter, RunKind::due, 17},
      {monday + 999, 33, 'B', question_at(33).answer_letter, RunKind::missed, 1200},
      {0, 20, 'D', question_at(20).answer_letter, RunKind::imported, 5},
  };
  std::string text(history_csv_header);
  for (const Answer& answer : answers) {
    text += format_history_row(answer).view();
  }
  const std::string first_row =
      "2027-01-04T10:00:00.000Z,1,A," + std::string(1, answers[0].right) + ",random,0\r\n";
  EXPECT_EQ(text.substr(0, history_csv_header.size() + first_row.size()),
            "answered_at,question,chosen,right,kind,took_ms\r\n" + first_row);
  EXPECT_EQ(check_history(text).fault, CsvFault::none);
  CsvProblem problem;
  const std::vector<Answer> read = read_all(text, problem);
  EXPECT_EQ(problem.fault, CsvFault::none);
  ASSERT_EQ(read.size(), answers.size());
  for (std::size_t i = 0; i < answers.size(); ++i) {
    EXPECT_TRUE(same(read[i], answers[i])) << i;
  }
}

std::string key(QuestionNumber q) {
  return std::string(1, question_at(q).answer_letter);
}

std::string not_key(QuestionNumber q) {
  return std::string(1, question_at(q).answer_letter == 'A' ? 'B' : 'A');
}

// Quoted fields, LF or CRLF, a BOM, blank lines, no last line end, columns in another order or
// absent, and columns of another program's: all read.
TEST(HistoryCsv, ReadsTheFormsAWrittenOrEditedFileTakes) {
  const std::string text =
      "\xEF\xBB\xBF"
      "answered_at,question,chosen,right,note,took_ms,kind\n"
      "\"2027-01-04T10:00:00.000Z\",\"5\",\"a\"," +
      key(5) +
      ",\"said \"\"maybe\"\"\r\nover two lines\",\"700\",due\r\n"
      "\n"
      "2027-01-04T10:00:01.000Z,6,B," +
      key(6) +
      ",,,\n"
      "2027-01-04T10:00:02.000Z,7,C," +
      key(7);
  CsvProblem problem;
  const std::vector<Answer> read = read_all(text, problem);
  EXPECT_EQ(problem.fault, CsvFault::none);
  ASSERT_EQ(read.size(), 3u);
  EXPECT_TRUE(same(read[0], {monday, 5, 'A', key(5)[0], RunKind::due, 700}));
  EXPECT_TRUE(same(read[1], {monday + 1000, 6, 'B', key(6)[0], RunKind::imported, 0}));
  EXPECT_TRUE(same(read[2], {monday + 2000, 7, 'C', key(7)[0], RunKind::imported, 0}));

  const std::string four_columns =
      "answered_at,question,chosen,right\r\n"
      "2027-01-04T10:00:00.000Z,8,E," +
      key(8) + "\r\n";
  EXPECT_EQ(read_all(four_columns, problem).size(), 1u);
  EXPECT_EQ(problem.fault, CsvFault::none);
}

// Each bad row is refused with its line and fault; the rows before it are read.
TEST(HistoryCsv, TheFirstBadRowIsNamedByLineAndFault) {
  const std::string header = "answered_at,question,chosen,right,kind,took_ms\r\n";
  const std::string good = "2027-01-04T10:00:00.000Z,3,A," + key(3) + ",subject,10\r\n";
  struct Case {
    std::string text;
    std::size_t line;
    CsvFault fault;
  };
  const std::vector<Case> cases{
      {"", 1, CsvFault::bad_header},
      {"question,answered_at,chosen,right\r\n" + good, 1, CsvFault::bad_header},
      {"answered_at,question,chosen\r\n" + good, 1, CsvFault::bad_header},
      {"\r\n" + header + good, 1, CsvFault::bad_header},
      {header + good + "2027-01-04T10:00:00.000Z,3,A\r\n", 3, CsvFault::missing_column},
      {header + good + "2027-01-04T10:00:00.000Z\r\n" + good, 3, CsvFault::missing_column},
      {header + good + good + "2027-01-04T10:00:00.000Z,0,A," + key(3) + "\r\n", 4,
       CsvFault::bad_question},
      {header + "2027-01-04T10:00:00.000Z,143,A,A\r\n", 2, CsvFault::bad_question},
      {header + "2027-01-04T10:00:00.000Z,-1,A,A\r\n", 2, CsvFault::bad_question},
      {header + "2027-01-04T10:00:00.000Z, 3,A," + key(3) + "\r\n", 2, CsvFault::bad_question},
      {header + "2027-01-04T10:00:00.000Z,x,A,A\r\n", 2, CsvFault::bad_question},
      {header + "2027-01-04T10:00:00.000Z,3,F," + key(3) + "\r\n", 2, CsvFault::bad_chosen},
      {header + "2027-01-04T10:00:00.000Z,3,AB," + key(3) + "\r\n", 2, CsvFault::bad_chosen},
      {header + "2027-01-04T10:00:00.000Z,3,A,\r\n", 2, CsvFault::bad_right},
      {header + "2027-01-04T10:00:00.000Z,3,A,Z\r\n", 2, CsvFault::bad_right},
      {header + good + "2027-01-04T10:00:00.000Z,3,A," + not_key(3) + "\r\n", 3,
       CsvFault::wrong_key},
      {header + "2027-02-30T10:00:00.000Z,3,A," + key(3) + "\r\n", 2, CsvFault::bad_time},
      {header + "yesterday,3,A," + key(3) + "\r\n", 2, CsvFault::bad_time},
      {header + "2027-01-04T10:00:00.000Z,3,A," + key(3) + ",someday,1\r\n", 2, CsvFault::bad_kind},
      {header + "2027-01-04T10:00:00.000Z,3,A," + key(3) + ",due,1.5\r\n", 2, CsvFault::bad_took},
      {header + "2027-01-04T10:00:00.000Z,3,A," + key(3) + ",due,4294967296\r\n", 2,
       CsvFault::bad_took},
      {header + good + "\"2027-01-04T10:00:00.000Z,3,A," + key(3) + "\r\n" + good, 3,
       CsvFault::open_quote},
      {header + "2027-01-04T10:00:00.000Z,\"3\"x,A," + key(3) + "\r\n", 2, CsvFault::stray_quote},
      {header + "2027-01-04T10:00:00.000Z,3,A\"," + key(3) + "\r\n", 2, CsvFault::stray_quote},
      // A quoted line end inside a row moves the later rows' line numbers on.
      {header + "2027-01-04T10:00:00.000Z,3,A," + key(3) + ",due,1,\"a\r\nb\"\r\n" +
           "2027-01-04T10:00:00.000Z,3,A,Z\r\n",
       4, CsvFault::bad_right},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const CsvProblem problem = check_history(c.text);
    EXPECT_EQ(problem.fault, c.fault) << describe(problem.fault);
    EXPECT_EQ(problem.line, c.line);
    EXPECT_NE(describe(c.fault), describe(CsvFault::none));
  }
}

}  // namespace
}  // namespace neurodrill
