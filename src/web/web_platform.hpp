#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "console/platform.hpp"
#include "quiz/meaning.hpp"
#include "web/meaning_json.hpp"

namespace neurodrill {

// The console's machine in a web page: the page paints the grid and hands in the keys; waiting
// for a key gives control back to the browser until one comes.
class WebPlatform final : public Platform, public MeaningSink {
 public:
  // Tells the page where the platform, the key name buffer and the glyph table are.
  WebPlatform();
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  std::optional<KeyCode> take_key() override;
  void sleep_until_key() override;
  std::uint32_t tick_count() override;
  void show(const Screen& screen) override;
  [[noreturn]] void end_process(int status) override;

  // Hands the page the screen's meaning as JSON.
  void tell(const ScreenMeaning& meaning) override;
  bool explain_each_answer() override { return explain; }

  // The page's "Explain each answer", read at each feedback.
  bool explain = false;
  // A question's texts for the page, as JSON that stays until the next call.
  const char* question_json(QuestionNumber number);

  // A key press from the page, named in key_name; false when the PC has no code for it, so that
  // the browser may act on it.
  bool press_key(int modifiers);

  std::array<char, 32> key_name{};

 private:
  std::array<KeyCode, 4096> keys_{};  // typed ahead, oldest first from keys_start_
  std::size_t keys_start_ = 0;
  std::size_t keys_waiting_ = 0;
  JsonText meaning_json_;
  Screen painted_;  // what the page shows, so that only changed rows are painted again
  bool painted_any_ = false;
  JsonText question_json_;
};

// Clock ticks since local midnight, about 18.2 a second.
std::uint32_t local_tick_count();

// Gives control back to the browser until the page wakes the program.
void wait_for_page();

}  // namespace neurodrill
