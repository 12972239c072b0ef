// The page's history passes through fixed buffers: an imported file in pieces, whatever their
// size, reads as the whole file does, and exported rows read back as the answers they came from.
#include "web/study_page.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace neurodrill {
namespace {

struct Imported {
  std::vector<Answer> answers;
  std::string fault;  // "line N: what", empty when the file was taken
};

Answer answer_of_page(const PageAnswer& a) {
  return {static_cast<Millis>(a.answered_at), a.question,
          static_cast<char>(a.chosen),        static_cast<char>(a.right),
          static_cast<RunKind>(a.kind),       a.took_ms};
}

// As the page feeds a file: each piece written after the bytes kept from the last, at most
// piece bytes at a time and never more than the room left.
Imported import_in_pieces(WebStudy& study, const std::string& file, std::size_t piece) {
  Imported result;
  std::size_t at = 0;
  std::size_t carried = 0;
  bool last = false;
  for (bool first = true; !last; first = false) {
    const std::size_t length = std::min({piece, study.text.size() - carried, file.size() - at});
    std::memcpy(study.text.data() + carried, file.data() + at, length);
    at += length;
    last = at == file.size();
    import_piece(study, length, first, last);
    const std::string said = study.json.c_str();
    if (said.find("\"fault\"") != std::string::npos) {
      const std::size_t line = said.find("\"line\":") + 7;
      const std::size_t fault = said.find("\"fault\":\"") + 9;
      result.fault = "line " + said.substr(line, said.find(',', line) - line) + ": " +
                     said.substr(fault, said.rfind('"') - fault);
      return result;
    }
    const std::size_t count = std::stoul(said.substr(said.find("\"answers\":") + 10));
    carried = std::stoul(said.substr(said.find("\"carried\":") + 10));
    for (std::size_t i = 0; i < count; ++i) {
      result.answers.push_back(answer_of_page(study.answers[i]));
    }
  }
  return result;
}

// The same file read whole by the history reader.
Imported read_whole(const std::string& file) {
  Imported result;
  HistoryReader reader = open_history(file);
  Answer answer;
  while (read_history_row(reader, answer)) {
    result.answers.push_back(answer);
  }
  if (reader.fault != CsvFault::none) {
    result.fault =
        "line " + std::to_string(reader.line) + ": " + std::string(describe(reader.fault));
  }
  return result;
}

bool same(const std::vector<Answer>& a, const std::vector<Answer>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Answer& x, const Answer& y) {
    return x.answered_at == y.answered_at && x.question == y.question && x.chosen == y.chosen &&
           x.right == y.right && x.kind == y.kind && x.took_ms == y.took_ms;
  });
}

Answer answer(int i) {
  const auto q = static_cast<QuestionNumber>(i % bank_size + 1);
  const char key = question_at(q).answer_letter;
  return {1'798'000'000'000 + i * 61'000LL, q,
          static_cast<char>('A' + i % 5),   key,
          static_cast<RunKind>(1 + i % 5),  static_cast<std::uint32_t>(i * 37 % 9000)};
}

std::string row(const Answer& a) {
  return std::string(format_history_row(a).view());
}

std::string file_of(int rows, const std::string& header = std::string(history_csv_header)) {
  std::string file = header;
  for (int i = 0; i < rows; ++i) {
    file += row(answer(i));
  }
  return file;
}

class StudyPage : public ::testing::Test {
 protected:
  std::unique_ptr<WebStudy> study = std::make_unique<WebStudy>();
};

TEST_F(StudyPage, AFileInPiecesReadsAsTheWholeFile) {
  std::string extra_columns = "answered_at,question,chosen,right,note,kind,took_ms\r\n";
  for (int i = 0; i < 300; ++i) {
    const std::string plain = row(answer(i));
    const std::size_t third_comma = plain.find(',', plain.find(',', plain.find(',') + 1) + 1);
    const std::size_t fourth_comma = plain.find(',', third_comma + 1);
    // A quoted note, some with a line end and a doubled quote inside.
    const std::string note = i % 7 == 0 ? "\"said \"\"why\"\",\r\nthen moved on\"" : "plain";
    extra_columns += plain.substr(0, fourth_comma) + "," + note + plain.substr(fourth_comma);
  }
  const std::string files[] = {file_of(3000), extra_columns, file_of(5) + "\r\n\r\n",
                               file_of(2).substr(0, file_of(2).size() - 2)};
  for (const std::string& file : files) {
    const Imported whole = read_whole(file);
    ASSERT_EQ(whole.fault, "");
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{100},
                                    std::size_t{4099}, WebStudy::text_capacity}) {
      const Imported pieces = import_in_pieces(*study, file, piece);
      EXPECT_EQ(pieces.fault, "") << piece;
      EXPECT_TRUE(same(pieces.answers, whole.answers)) << piece << " " << pieces.answers.size();
    }
  }
}

TEST_F(StudyPage, TheFirstBadRowIsNamedByItsLineInWhicheverPiece) {
  const std::string good = file_of(4000);
  const std::string bad_rows[] = {"2027-01-04T10:00:00.000Z,143,A,A,random,5\r\n",
                                  "yesterday,1,A,A\r\n", "2027-01-04T10:00:00.000Z,1\r\n",
                                  "2027-01-04T10:00:00.000Z,1,\"A,A\r\n"};
  for (const std::string& bad : bad_rows) {
    const std::string file = good + bad + row(answer(1));
    const Imported whole = read_whole(file);
    ASSERT_NE(whole.fault, "");
    EXPECT_EQ(whole.fault.substr(0, 10), "line 4002:");
    for (const std::size_t piece : {std::size_t{13}, std::size_t{5000}, WebStudy::text_capacity}) {
      EXPECT_EQ(import_in_pieces(*study, file, piece).fault, whole.fault) << bad << piece;
    }
  }
  EXPECT_EQ(import_in_pieces(*study, "question,answered_at\r\n", 100).fault,
            "line 1: " + std::string(describe(CsvFault::bad_header)));
  EXPECT_EQ(import_in_pieces(*study, "", 100).fault,
            "line 1: " + std::string(describe(CsvFault::bad_header)));
}

TEST_F(StudyPage, ARowLongerThanTheTextIsRefused) {
  const std::string file = file_of(2) + "2027-01-04T10:00:00.000Z,1,A,A,\"" +
                           std::string(WebStudy::text_capacity, 'x') + "\"\r\n";
  EXPECT_EQ(import_in_pieces(*study, file, WebStudy::text_capacity).fault,
            "line 4: a row is longer than 64 KB");
}

TEST_F(StudyPage, ExportedRowsReadBackAsTheirAnswers) {
  std::vector<Answer> given;
  std::string file;
  for (std::size_t from = 0; from < 2500; from += WebStudy::rows_per_text) {
    const std::size_t count = std::min<std::size_t>(WebStudy::rows_per_text, 2500 - from);
    for (std::size_t i = 0; i < count; ++i) {
      const Answer a = answer(static_cast<int>(from + i));
      given.push_back(a);
      study->answers[i] = {
          static_cast<double>(a.answered_at),    a.took_ms,
          static_cast<std::uint8_t>(a.question), static_cast<std::uint8_t>(a.chosen),
          static_cast<std::uint8_t>(a.right),    static_cast<std::uint8_t>(a.kind)};
    }
    file.append(study->text.data(), export_rows(*study, count, from == 0));
  }
  EXPECT_EQ(file.substr(0, history_csv_header.size()), history_csv_header);
  EXPECT_TRUE(same(read_whole(file).answers, given));
  EXPECT_EQ(export_rows(*study, 0, true), history_csv_header.size());
}

}  // namespace
}  // namespace neurodrill
