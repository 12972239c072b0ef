/*
 * Checks how text is broken into lines at blanks, both by collecting the lines one after another
 * and, at compile time, through the figures for a whole text.
 */
#include "console/wrap.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace neurodrill {
namespace {

std::vector<std::string> wrapped(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  // next_wrapped_line moves "from" past each line it returns, which drives this loop; a length of
  // 0 means that no word is left, as for empty or all-blank text.
  for (std::size_t from = 0;;) {
    const WrappedLine line = next_wrapped_line(text, from, width);
    if (line.length == 0) {
      return lines;
    }
    lines.emplace_back(text.substr(line.start, line.length));
  }
}

TEST(Wrap, BreaksAtBlanksWithinTheWidth) {
  const struct {
    std::string_view text;
    std::size_t width;
    std::vector<std::string> lines;
  } cases[] = {
      {"one two three", 7, {"one two", "three"}},
      {"one two three", 13, {"one two three"}},
      {"one two three", 3, {"one", "two", "thr", "ee"}},
      {"  lead  and  gaps  ", 8, {"lead", "and", "gaps"}},
      {"exactly", 7, {"exactly"}},
      {"", 10, {}},
      {"   ", 10, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wrapped(c.text, c.width), c.lines) << c.text << " at " << c.width;
  }
}

TEST(Wrap, FiguresCountTheLinesAndSayWhetherEveryWordFits) {
  static_assert(wrap_figures("one two three", 7).lines == 2);
  static_assert(wrap_figures("one two three", 7).words_fit);
  // The longest word has five letters, so it cannot fit a width of 4.
  static_assert(!wrap_figures("one two three", 4).words_fit);
  static_assert(wrap_figures("", 7).lines == 0);
}

}  // namespace
}  // namespace neurodrill
