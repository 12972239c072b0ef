/*
 * Checks how browser key names and modifier states turn into pairs of PC character and scan code.
 * A single table drives the test: each row goes through dom_key_code, and the result is compared
 * as text with the expected pair, or with "none" when no code should come back.
 */
#include "web/dom_keys.hpp"

#include <gtest/gtest.h>

#include <string>

namespace neurodrill {
namespace {

// Must produce the same layout as key(), since the two strings are compared directly; 'q' with
// scan 16 gives "113/16" from both.
std::string shown(std::optional<KeyCode> code) {
  return code ? std::to_string(code->character) + "/" + std::to_string(code->scan) : "none";
}

std::string key(int character, int scan) {
  return std::to_string(character) + "/" + std::to_string(scan);
}

TEST(DomKeys, KeyPressesBecomeTheCodesOfThePc) {
  constexpr KeyModifiers plain{};
  constexpr KeyModifiers shift{true, false, false};
  constexpr KeyModifiers ctrl{false, true, false};
  constexpr KeyModifiers alt{false, false, true};
  // Ctrl and Alt held together must still yield the typed character: "@" expects 64/3, whereas
  // Ctrl with "2" expects 0/3.
  constexpr KeyModifiers alt_gr{false, true, true};
  const struct {
    std::string_view key;
    KeyModifiers modifiers;
    // A character of 0 is still a code, as in 0/15 for Shift+Tab, and differs from "none", where
    // the optional is empty.
    std::string expected;
  } cases[] = {
      {"q", plain, key('q', 16)},
      {"Q", shift, key('Q', 16)},
      {"?", shift, key('?', 53)},
      {"1", plain, key('1', 2)},
      {" ", plain, key(' ', 57)},
      {"é", plain, key(130, 0)},
      {"€", plain, "none"},
      {"Enter", plain, key(13, 28)},
      {"Escape", plain, key(27, 1)},
      {"Backspace", plain, key(8, 14)},
      {"Tab", plain, key(9, 15)},
      {"Tab", shift, key(0, 15)},
      {"F1", plain, key(0, 59)},
      {"F7", plain, key(0, 65)},
      {"F10", plain, key(0, 68)},
      {"F11", plain, key(0, 133)},
      {"F12", alt, key(0, 140)},
      {"F1", shift, key(0, 84)},
      {"F1", ctrl, key(0, 94)},
      {"F1", alt, key(0, 104)},
      {"PageDown", plain, key(0, 81)},
      {"PageDown", ctrl, key(0, 118)},
      {"Insert", plain, key(0, 82)},
      {"Delete", plain, key(0, 83)},
      {"Home", plain, key(0, 71)},
      {"End", plain, key(0, 79)},
      {"ArrowUp", plain, key(0, 72)},
      {"ArrowLeft", ctrl, key(0, 115)},
      {"c", ctrl, key(3, 46)},
      {"C", ctrl, key(3, 46)},
      {"x", alt, key(0, 45)},
      {"2", ctrl, key(0, 3)},
      {"3", ctrl, "none"},
      {"7", alt, key(0, 126)},
      {"[", ctrl, key(27, 26)},
      {"@", alt_gr, key('@', 3)},
      {"Shift", shift, "none"},
      {"Meta", plain, "none"},
      {"Unidentified", plain, "none"},
      {"", plain, "none"},
  };
  for (const auto& c : cases) {
    // Streaming the key names the failing row, and EXPECT_EQ lets the remaining rows run.
    EXPECT_EQ(shown(dom_key_code(c.key, c.modifiers)), c.expected) << c.key;
  }
}

}  // namespace
}  // namespace neurodrill
