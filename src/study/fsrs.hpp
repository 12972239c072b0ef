#pragma once

#include <array>
#include <cstdint>

#include "study/answer.hpp"

namespace neurodrill {

// FSRS-6's 21 published default parameters.
inline constexpr std::array<double, 21> fsrs_default_weights{
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

struct Schedule {
  std::array<double, 21> w = fsrs_default_weights;
  double retention = 0.9;  // desired retention, 0.70 to 0.99
  int maximum_interval = 36500;
};

// One question's FSRS state. A wrong answer rates Again, a right one Good; no short-term steps,
// no fuzz; intervals in whole days, at least one.
struct CardState {
  double stability = 0;
  double difficulty = 0;
  Millis last_review = 0;
  Millis due = 0;
  std::uint32_t reps = 0;
  std::uint32_t lapses = 0;
  std::int32_t interval_days = 0;
};

CardState review(const CardState& card, bool right, Millis at, const Schedule& schedule);
// The predicted probability of recall at now; 0 for a card never reviewed.
double retrievability(const CardState& card, Millis now, const Schedule& schedule);

}  // namespace neurodrill
