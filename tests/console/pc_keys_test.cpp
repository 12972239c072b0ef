#include "console/pc_keys.hpp"

#include <gtest/gtest.h>

namespace neurodrill {
namespace {

TEST(PcKeys, EveryPrintableCharacterHasItsKeysScanCode) {
  // The US layout's keys, in ASCII order from the space to the tilde.
  constexpr std::uint8_t expected[95] = {
      57, 2,  40, 4,  5,  6,  8,  40, 10, 11, 9,  13, 51, 12, 52, 53, 11, 2,  3,
      4,  5,  6,  7,  8,  9,  10, 39, 39, 51, 13, 52, 53, 3,  30, 48, 46, 32, 18,
      33, 34, 35, 23, 36, 37, 38, 50, 49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45,
      21, 44, 26, 43, 27, 7,  12, 41, 30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37,
      38, 50, 49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44, 26, 43, 27, 41};
  for (int c = 0x20; c < 0x7F; ++c) {
    EXPECT_EQ(scan_of(static_cast<std::uint8_t>(c)), expected[c - 0x20]) << char(c);
  }
}

}  // namespace
}  // namespace neurodrill
