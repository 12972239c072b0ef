#include <emscripten.h>

#include "web/web_platform.hpp"

// The test page's ticks: the page's list neurodrillTicks is used up first, then the clock.
EM_JS(double, next_scripted_tick, (), {
  const ticks = globalThis.neurodrillTicks;
  return ticks && ticks.length ? ticks.shift() : -1;
});

namespace neurodrill {

std::uint32_t WebPlatform::tick_count() {
  const double tick = next_scripted_tick();
  return tick >= 0 ? static_cast<std::uint32_t>(tick) : local_tick_count();
}

}  // namespace neurodrill
