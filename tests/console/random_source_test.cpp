/*
 * Checks the random draws against a scripted clock: each test sets the tick count, draws, and
 * compares the value, so no real time is involved. The values repeat every 32768 ticks.
 */
#include "console/random_source.hpp"

#include <gtest/gtest.h>

#include "bank/catalogue.hpp"
#include "scripted_platform.hpp"

namespace neurodrill {
namespace {

TEST(RandomSource, EachDrawIsAFunctionOfTheTickCountAlone) {
  const struct {
    std::uint32_t tick;
    std::int16_t value;
  } cases[] = {{0, 12345}, {1, 32422}, {2, 19731}, {32768, 12345}, {65536, 12345}};
  testing::ScriptedPlatform clock;
  RandomSource random;
  for (const auto& c : cases) {
    clock.set_ticks({c.tick});
    EXPECT_EQ(random.draw(clock), c.value) << "tick " << c.tick;
    EXPECT_EQ(random.draw(clock), c.value) << "the same tick again";
  }
}

TEST(RandomSource, AllTicksGiveEveryValueFrom0To32767OnceAndEveryQuestion) {
  testing::ScriptedPlatform clock;
  RandomSource random;
  std::vector<int> seen(32768, 0);
  std::vector<int> questions(bank_size + 1, 0);
  for (std::uint32_t tick = 0; tick < 32768; ++tick) {
    // The added offset is a multiple of 32768, so it must not change the values drawn.
    clock.set_ticks({tick + 0x12340000u});
    const std::int16_t value = random.draw(clock);
    ASSERT_GE(value, 0);
    ++seen[value];
    ++questions[value % bank_size + 1];
  }
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 32768);
  EXPECT_EQ(questions[0], 0);
  // With 142 questions, 32768 = 142 * 230 + 108: remainders 0 to 107 come up 231 times, the other
  // 34 come up 230 times.
  EXPECT_EQ(std::count(questions.begin() + 1, questions.begin() + 109, 231), 108);
  EXPECT_EQ(std::count(questions.begin() + 109, questions.end(), 230), 34);
}

}  // namespace
}  // namespace neurodrill
