/*
 * Counts heap allocations while a scripted quiz runs from start to end, and expects none, for one
 * subject and for random practice.
 */
#include <gtest/gtest.h>

#include "allocation_counter.hpp"
#include "quiz/title_menu.hpp"
#include "scripted_platform.hpp"

namespace neurodrill {
namespace {

long allocations_during(testing::ScriptedPlatform& platform) {
  // Built before counting starts, so what its construction allocates is left out; counting stops
  // before the gtest check for the same reason.
  Program program(platform);
  testing::start_counting_allocations();
  const testing::Outcome outcome = testing::run_scripted(program, run_quiz);
  const long allocations = testing::stop_counting_allocations();
  EXPECT_TRUE(outcome.ended);
  return allocations;
}

TEST(NoAllocation, AWholeSubjectRunAllocatesNothing) {
  testing::ScriptedPlatform platform;
  platform.type("sx1sbaabbccddeeaabbccddeeaabbccddee");
  EXPECT_EQ(allocations_during(platform), 0);
}

TEST(NoAllocation, ARandomPracticeAllocatesNothing) {
  testing::ScriptedPlatform platform;
  platform.set_ticks({5, 900, 77, 31000, 12});
  platform.type("r?a b c d e a b c d eq");
  EXPECT_EQ(allocations_during(platform), 0);
}

}  // namespace
}  // namespace neurodrill
