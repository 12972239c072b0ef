#include "terminal/progress_text.hpp"

#include <algorithm>
#include <cmath>

namespace neurodrill {
namespace {

constexpr int bar_width = 20;

void print_row(std::FILE* out, std::string_view name, const SubjectProgress& figures, bool colour) {
  std::fprintf(out, "%-24.*s %3u of %3u %5u %5u  ", static_cast<int>(name.size()), name.data(),
               figures.seen, figures.count, figures.right, figures.due);
  if (figures.seen == 0) {
    std::fprintf(out, "   -\n");
    return;
  }
  const double recall = std::clamp(figures.mean_recall, 0.0, 1.0);
  const int filled = static_cast<int>(std::lround(recall * bar_width));
  std::fprintf(out, "%3ld%% ", std::lround(recall * 100));
  if (colour) {
    std::fputs(recall >= 0.8 ? "\x1B[32m" : recall >= 0.5 ? "\x1B[33m" : "\x1B[31m", out);
  }
  for (int i = 0; i < bar_width; ++i) {
    if (colour && i == filled) {
      std::fputs("\x1B[2m", out);
    }
    std::fputc(i < filled ? '#' : '.', out);
  }
  std::fputs(colour ? "\x1B[0m\n" : "\n", out);
}

}  // namespace

void print_progress(std::FILE* out, const Progress& figures, const ForecastDays& days,
                    bool colour) {
  std::fprintf(out, "%-24s %10s %5s %5s  %s\n", "Subject", "Seen", "Right", "Due",
               "Predicted recall");
  for (std::size_t s = 0; s < subject_table.size(); ++s) {
    print_row(out, subject_table[s].name, figures.subjects[s], colour);
  }
  print_row(out, "Total", figures.total, colour);
  // The days over their counts, in columns wide enough for any day and count.
  std::fputs("\nFalling due in the next 7 days:\n", out);
  for (const auto& day : days) {
    std::fprintf(out, "%8.7s", day.data());
  }
  std::fputc('\n', out);
  for (const std::uint16_t count : figures.forecast) {
    std::fprintf(out, "%8u", count);
  }
  std::fputc('\n', out);
}

}  // namespace neurodrill
