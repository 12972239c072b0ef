#pragma once

#include <time.h>

#include <cstdint>

#include "study/answer.hpp"

namespace neurodrill {

// Milliseconds on the clock: CLOCK_REALTIME for when an answer was given, CLOCK_MONOTONIC for
// how long it took.
std::int64_t clock_ms(clockid_t clock);

tm local_time(Millis at);

// The local midnight that starts the day `days` after the one holding the time, whatever the
// length of the days between.
Millis local_midnight(Millis at, int days = 0);

}  // namespace neurodrill
