#pragma once

#include <cstdint>

namespace neurodrill {

// The PC's timer ran at 1,193,180 Hz divided by 65,536: about 18.2 ticks a second.
inline constexpr double ticks_per_second = 1193180.0 / 65536.0;

// The clock's tick count for a time of day, in seconds since local midnight.
constexpr std::uint32_t ticks_since_midnight(double seconds_of_day) {
  return static_cast<std::uint32_t>(seconds_of_day * ticks_per_second);
}

}  // namespace neurodrill
