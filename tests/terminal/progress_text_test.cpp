#include "terminal/progress_text.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace neurodrill {
namespace {

std::string printed(const Progress& figures, const ForecastDays& days, bool colour) {
  char* text = nullptr;
  std::size_t length = 0;
  std::FILE* out = open_memstream(&text, &length);
  print_progress(out, figures, days, colour);
  std::fclose(out);
  std::string result(text, length);
  std::free(text);
  return result;
}

std::string without_escapes(const std::string& text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\x1B') {
      i = text.find('m', i);
      continue;
    }
    plain += text[i];
  }
  return plain;
}

// The largest figures still fit 80 columns, and colour adds escapes and nothing else.
TEST(ProgressText, TheLargestFiguresFitAndColourOnlyAddsEscapes) {
  Progress figures;
  for (std::size_t s = 0; s < subject_table.size(); ++s) {
    const auto count = static_cast<std::uint16_t>(subject_table[s].last_question -
                                                  subject_table[s].first_question + 1);
    figures.subjects[s] = {count, count, count, count, s % 3 == 0 ? 1.0 : 0.004 * s};
  }
  figures.total = {bank_size, bank_size, bank_size, bank_size, 0.999};
  figures.forecast.fill(bank_size);
  ForecastDays days{};
  for (auto& day : days) {
    std::snprintf(day.data(), day.size(), "Wed 31");
  }
  const std::string plain = printed(figures, days, false);
  EXPECT_EQ(plain.find('\x1B'), std::string::npos);
  std::istringstream lines(plain);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    EXPECT_LE(line.size(), 80u) << line;
  }
  EXPECT_EQ(count, 20);
  EXPECT_NE(
      plain.find("Total                    142 of 142   142   142  100% ####################"),
      std::string::npos)
      << plain;
  const std::string coloured = printed(figures, days, true);
  EXPECT_NE(coloured.find("\x1B[32m"), std::string::npos);
  EXPECT_EQ(without_escapes(coloured), plain);
}

}  // namespace
}  // namespace neurodrill
