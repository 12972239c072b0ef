#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "quiz/review.hpp"

namespace neurodrill {

// The run's misses as plain code page 437 lines of at most `width` characters, each handed to
// `line` in order: for each miss its number and subject, the stem, the letter chosen and the
// right one with their texts, and the explanation.
void write_review(std::span<const MissedQuestion> misses, int width,
                  const std::function<void(std::string_view)>& line);

}  // namespace neurodrill
