#pragma once

#include <cstdint>

#include "bank/catalogue.hpp"

namespace neurodrill {

// Milliseconds since 1970-01-01T00:00:00Z.
using Millis = std::int64_t;

inline constexpr Millis millis_per_day = 86'400'000;

// Which kind of run an answer was given in; stored with it as this number.
enum class RunKind : std::uint8_t { random = 1, subject = 2, due = 3, missed = 4, imported = 5 };

// One answer as the history keeps it.
struct Answer {
  Millis answered_at = 0;
  QuestionNumber question = 0;  // 1 to bank_size
  char chosen = 0;              // 'A' to 'E'
  char right = 0;               // the key's letter
  RunKind kind = RunKind::random;
  std::uint32_t took_ms = 0;  // from the question on the screen to its answer
};

}  // namespace neurodrill
