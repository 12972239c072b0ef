/*
 * Runs write_review at several widths, gathers the lines it hands to its callback, and checks
 * order, width and wording, including the case with no misses.
 */
#include "terminal/review_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace neurodrill {
namespace {

std::vector<std::string> review_lines(std::span<const MissedQuestion> misses, int width) {
  std::vector<std::string> lines;
  write_review(misses, width, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

// Gives lines.size() when no line holds the part, so callers must compare with the size before
// using the index.
std::size_t line_holding(const std::vector<std::string>& lines, std::string_view part) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(part) != std::string::npos) {
      return i;
    }
  }
  return lines.size();
}

TEST(ReviewText, NamesEachMissInOrderWithBothAnswersWithinTheWidth) {
  const MissedQuestion misses[] = {{15, 'E'}, {13, 'A'}};
  for (const int width : {80, 41, 20}) {
    SCOPED_TRACE(width);
    const auto lines = review_lines(misses, width);
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), static_cast<std::size_t>(width)) << line;
    }
    const std::size_t second = line_holding(lines, "2. Question 13,");
    ASSERT_LT(second, lines.size());
    // This also proves that the first heading is there, since a missing one would give
    // lines.size(), which is never below second.
    EXPECT_LT(line_holding(lines, "1. Question 15,"), second);
    // Long texts wrap at narrow widths, so the lines are joined with their indents removed and one
    // space between. A phrase broken over two lines at width 20 can then be found whole.
    std::string after_second;
    for (std::size_t i = second; i < lines.size(); ++i) {
      after_second += lines[i].substr(lines[i].find_first_not_of(' ')) + " ";
    }
    for (const std::string_view part :
         {std::string_view("Embryology"),
          std::string_view("The neural plate forms as a thickening of which embryonic tissue?"),
          std::string_view("You chose A: Endoderm lining the yolk sac"),
          std::string_view("The right answer was C: Ectoderm lying over the notochord"),
          question_at(13).explanation}) {
      EXPECT_NE(after_second.find(part), std::string::npos) << part;
    }
  }
}

TEST(ReviewText, SaysSoWhenNothingWasMissed) {
  const auto lines = review_lines({}, 80);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], "No question missed.");
}

}  // namespace
}  // namespace neurodrill
