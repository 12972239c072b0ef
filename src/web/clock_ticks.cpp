/*
 * Counts ticks from the local clock alone, with no other source.
 */
#include "web/web_platform.hpp"

namespace neurodrill {

std::uint32_t WebPlatform::tick_count() {
  return local_tick_count();
}

}  // namespace neurodrill
