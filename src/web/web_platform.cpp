#include "web/web_platform.hpp"

#include <emscripten.h>

#include <cstdlib>
#include <string_view>

#include "bank/catalogue.hpp"
#include "console/clock.hpp"
#include "console/cp437.hpp"
#include "web/dom_keys.hpp"

// The page's side of the platform, in the page script of the shell.
EM_JS(void, page_attach, (void* platform, char* key_name, const void* glyphs),
      { Module.attach(platform, key_name, glyphs); });

EM_JS(void, page_paint, (const void* cells, int cursor_row, int cursor_column, unsigned rows),
      { Module.paint(cells, cursor_row, cursor_column, rows); });

// Asyncify suspends the C++ stack here and resumes it when the page calls wake, so to the caller
// this is an ordinary blocking call.
EM_JS(void, page_wait_for_key, (),
      { Asyncify.handleSleep(function(wake) { Module.waitForKey(wake); }); });

EM_JS(void, page_ended, (), { Module.ended(); });

EM_JS(void, page_meaning, (const char* json), { Module.meaning(json); });

EM_JS(double, local_milliseconds_of_day, (), {
  const now = new Date();
  return ((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 1000 +
         now.getMilliseconds();
});

namespace neurodrill {
namespace {

// The page's modifiers are a sum of these bits: 5 is shift and alt.
constexpr int shift_bit = 1;
constexpr int ctrl_bit = 2;
constexpr int alt_bit = 4;

}  // namespace

WebPlatform::WebPlatform() {
  page_attach(this, key_name.data(), cp437_glyphs.data());
}

bool WebPlatform::press_key(int modifiers) {
  // Ends the name within the buffer, whatever was written there, so that the scan for its length
  // stops.
  key_name.back() = '\0';
  const std::optional<KeyCode> code =
      dom_key_code(std::string_view(key_name.data()),
                   KeyModifiers{(modifiers & shift_bit) != 0, (modifiers & ctrl_bit) != 0,
                                (modifiers & alt_bit) != 0});
  // A full ring also refuses the key, so no waiting key is overwritten.
  if (!code || keys_waiting_ == keys_.size()) {
    return false;
  }
  // With the start at 4095 and two keys waiting, the new one goes to index 1.
  keys_[(keys_start_ + keys_waiting_) % keys_.size()] = *code;
  ++keys_waiting_;
  return true;
}

std::optional<KeyCode> WebPlatform::take_key() {
  if (keys_waiting_ == 0) {
    return std::nullopt;
  }
  const KeyCode key = keys_[keys_start_];
  keys_start_ = (keys_start_ + 1) % keys_.size();
  --keys_waiting_;
  return key;
}

void WebPlatform::sleep_until_key() {
  if (keys_waiting_ == 0) {
    wait_for_page();
  }
}

void WebPlatform::show(const Screen& screen) {
  // One bit per row. The first call sets them all, as there is no earlier screen to compare with;
  // painted_ may be replaced only after the comparison.
  const std::uint32_t rows =
      painted_any_ ? changed_rows(painted_, screen) : (1u << screen_rows) - 1;
  painted_ = screen;
  painted_any_ = true;
  page_paint(&screen.cells[0][0], screen.cursor.row, screen.cursor.column, rows);
}

void WebPlatform::end_process(int status) {
  // Must come first, because std::exit does not return.
  page_ended();
  std::exit(status);
}

void WebPlatform::tell(const ScreenMeaning& meaning) {
  write_meaning(meaning_json_, meaning);
  page_meaning(meaning_json_.c_str());
}

const char* WebPlatform::question_json(QuestionNumber number) {
  question_json_.clear();
  // Questions count from 1, so 0 gives null.
  if (number >= 1 && number <= bank_size) {
    write_question(question_json_, number, bank_question_row);
  } else {
    question_json_.raw("null");
  }
  return question_json_.c_str();
}

void wait_for_page() {
  page_wait_for_key();
}

std::uint32_t local_tick_count() {
  return ticks_since_midnight(local_milliseconds_of_day() / 1000.0);
}

}  // namespace neurodrill

extern "C" int web_press_key(neurodrill::WebPlatform* platform, int modifiers) {
  return platform->press_key(modifiers) ? 1 : 0;
}

extern "C" void web_set_explain(neurodrill::WebPlatform* platform, int explain) {
  platform->explain = explain != 0;
}

extern "C" const char* web_question_json(neurodrill::WebPlatform* platform, int number) {
  return platform->question_json(static_cast<neurodrill::QuestionNumber>(number));
}
