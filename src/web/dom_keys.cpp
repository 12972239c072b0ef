/*
 * Turns a browser's key text into a PC key press, and that press into the PC's key code. A text
 * that is exactly one UTF-8 character becomes a character press, and other texts are looked up by
 * name in a table. When both ways fail there is no press, and the code lookup then gives none as
 * well.
 */
#include "web/dom_keys.hpp"

#include <cstddef>
#include <cstdint>

#include "console/cp437.hpp"

namespace neurodrill {
namespace {

struct DomName {
  std::string_view key;
  KeyName name;
};

constexpr DomName dom_names[] = {
    {"Escape", KeyName::escape},
    {"Backspace", KeyName::backspace},
    {"Tab", KeyName::tab},
    {"Enter", KeyName::enter},
    {"F1", KeyName::f1},
    {"F2", KeyName::f2},
    {"F3", KeyName::f3},
    {"F4", KeyName::f4},
    {"F5", KeyName::f5},
    {"F6", KeyName::f6},
    {"F7", KeyName::f7},
    {"F8", KeyName::f8},
    {"F9", KeyName::f9},
    {"F10", KeyName::f10},
    {"F11", KeyName::f11},
    {"F12", KeyName::f12},
    {"Home", KeyName::home},
    {"ArrowUp", KeyName::up},
    {"PageUp", KeyName::page_up},
    {"ArrowLeft", KeyName::left},
    {"ArrowRight", KeyName::right},
    {"End", KeyName::end},
    {"ArrowDown", KeyName::down},
    {"PageDown", KeyName::page_down},
    {"Insert", KeyName::insert},
    {"Delete", KeyName::del},
};

// The code point of a text that is exactly one UTF-8 character, or 0.
char32_t single_character(std::string_view text) {
  // Comparing the lengths keeps key names out: "F1" starts with the one-byte character F but is
  // two bytes long, so it gives 0 and goes to the name table.
  const Utf8Read read = read_utf8(text);
  return read.status == Utf8Read::character && read.length == text.size() ? read.code_point : 0;
}

}  // namespace

std::optional<KeyPress> dom_key_press(std::string_view key, KeyModifiers modifiers) {
  const char32_t character = single_character(key);
  if (character != 0) {
    return KeyPress{KeyName::character, character, modifiers};
  }
  for (const DomName& dom : dom_names) {
    if (dom.key == key) {
      return KeyPress{dom.name, 0, modifiers};
    }
  }
  // A key such as "Shift", which is not in the table, ends here.
  return std::nullopt;
}

std::optional<KeyCode> dom_key_code(std::string_view key, KeyModifiers modifiers) {
  const std::optional<KeyPress> press = dom_key_press(key, modifiers);
  return press ? pc_key_code(*press) : std::nullopt;
}

}  // namespace neurodrill
