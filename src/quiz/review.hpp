#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "bank/catalogue.hpp"

namespace neurodrill {

struct MissedQuestion {
  QuestionNumber question = 0;
  char chosen = 0;
};

// The questions missed in a run, oldest first: each question once, with its latest wrong answer,
// the last `capacity` at most.
class MissStore {
 public:
  static constexpr std::size_t capacity = 500;

  void record(QuestionNumber question, char chosen);
  std::span<const MissedQuestion> in_order() const { return {misses_.data(), count_}; }

 private:
  std::array<MissedQuestion, capacity> misses_{};
  std::size_t count_ = 0;
};

}  // namespace neurodrill
