#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "console/platform.hpp"

namespace neurodrill {

// The console's machine in a web page: the page paints the grid and hands in the keys; waiting
// for a key gives control back to the browser until one comes.
class WebPlatform final : public Platform {
 public:
  // Tells the page where the platform, the key name buffer, the font and the glyph table are.
  WebPlatform();
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  std::optional<KeyCode> take_key() override;
  void sleep_until_key() override;
  std::uint32_t tick_count() override;
  void show(const Screen& screen) override;
  [[noreturn]] void end_process(int status) override;

  // A key press from the page, named in key_name; false when the PC has no code for it, so that
  // the browser may act on it.
  bool press_key(int modifiers);

  std::array<char, 32> key_name{};

 private:
  std::array<KeyCode, 4096> keys_{};  // typed ahead, oldest first from keys_start_
  std::size_t keys_start_ = 0;
  std::size_t keys_waiting_ = 0;
};

// Clock ticks since local midnight, about 18.2 a second.
std::uint32_t local_tick_count();

}  // namespace neurodrill
