#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "quiz/title_menu.hpp"
#include "scripted_platform.hpp"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

}  // namespace

// The replaced operators pair malloc with free themselves; GCC cannot see that.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Every allocation of the test program passes here; only those made while counting are counted.
void* operator new(std::size_t size) {
  if (counting) {
    ++allocations;
  }
  if (void* memory = std::malloc(size == 0 ? 1 : size)) {
    return memory;
  }
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

namespace neurodrill {
namespace {

long allocations_during(testing::ScriptedPlatform& platform) {
  Program program(platform);
  allocations = 0;
  counting = true;
  const testing::Outcome outcome = testing::run_scripted(program, run_quiz);
  counting = false;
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
