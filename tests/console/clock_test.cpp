#include "console/clock.hpp"

#include <gtest/gtest.h>

namespace neurodrill {
namespace {

TEST(Clock, CountsThePcsTicksSinceMidnight) {
  EXPECT_EQ(ticks_since_midnight(0), 0u);
  EXPECT_EQ(ticks_since_midnight(0.05), 0u);
  EXPECT_EQ(ticks_since_midnight(0.06), 1u);
  EXPECT_EQ(ticks_since_midnight(3600), 65543u);
  // A whole day is 0x1800B0 ticks, as the PC's clock counted it.
  EXPECT_EQ(ticks_since_midnight(86400), 0x1800B0u);
}

}  // namespace
}  // namespace neurodrill
