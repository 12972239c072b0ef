/*
 * Reseeds from the tick count before one generator step, so draws within one tick repeat.
 */
#include "console/random_source.hpp"

#include "console/platform.hpp"

namespace neurodrill {

std::int16_t RandomSource::draw(Platform& clock) {
  state = clock.tick_count();
  state = state * 1103515245u + 12345u;
  return static_cast<std::int16_t>(state & 0x7FFF);
}

}  // namespace neurodrill
