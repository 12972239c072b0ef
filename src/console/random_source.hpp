#pragma once

#include <cstdint>

namespace neurodrill {

class Platform;

// A linear congruential generator seeded afresh from the clock at every draw.
struct RandomSource {
  std::uint32_t state = 0;

  // 0 to 32767: a function of the tick count alone.
  std::int16_t draw(Platform& clock);
};

}  // namespace neurodrill
