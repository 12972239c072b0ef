#pragma once

#include <cstdint>
#include <optional>

#include "console/screen.hpp"

namespace neurodrill {

// A key as the PC keyboard reports it: character code 0 for keys without a character.
struct KeyCode {
  std::uint8_t character = 0;
  std::uint8_t scan = 0;
};

// All that the console needs of the machine it runs on.
class Platform {
 public:
  // The oldest waiting key, or none; never waits.
  virtual std::optional<KeyCode> take_key() = 0;
  // Sleeps until a key may be waiting, so that waiting never spins.
  virtual void sleep_until_key() = 0;
  // Clock ticks since midnight, about 18.2 a second.
  virtual std::uint32_t tick_count() = 0;
  // Makes the display show the grid; called whenever the program waits for a key, and at the end.
  virtual void show(const Screen& screen) = 0;
  [[noreturn]] virtual void end_process(int status) = 0;

 protected:
  ~Platform() = default;
};

}  // namespace neurodrill
