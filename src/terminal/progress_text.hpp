#pragma once

#include <array>
#include <cstdio>

#include "study/memory.hpp"

namespace neurodrill {

// The days of the forecast as the student's calendar names them, "Fri 1" and so on.
using ForecastDays = std::array<std::array<char, 16>, 7>;

// One line a subject in menu order, a total line, then the forecast. With colour, the recall
// bars are drawn in colour with the terminal's escape codes; without, the text is plain.
void print_progress(std::FILE* out, const Progress& figures, const ForecastDays& days, bool colour);

}  // namespace neurodrill
