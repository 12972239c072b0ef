#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "console/platform.hpp"

namespace neurodrill {

// A key of the PC keyboard (US layout) and the codes it gives alone and with Shift, Ctrl or Alt;
// {0, 0} where the PC gives no code. A key that types a character is named by that character,
// the others by their names.
struct PcKey {
  std::string_view name;
  KeyCode plain;
  KeyCode shift;
  KeyCode ctrl;
  KeyCode alt;
};

namespace pc_key_table {

constexpr KeyCode none{0, 0};

constexpr PcKey letter(char lower, std::uint8_t scan) {
  const auto code = static_cast<std::uint8_t>(lower);
  return {std::string_view(&"abcdefghijklmnopqrstuvwxyz"[lower - 'a'], 1), KeyCode{code, scan},
          KeyCode{static_cast<std::uint8_t>(code - 32), scan},
          KeyCode{static_cast<std::uint8_t>(code - 96), scan}, KeyCode{0, scan}};
}

// A key without a character: F1 to F10 and the cursor keys give their codes with character 0.
constexpr PcKey named(std::string_view name, std::uint8_t plain, std::uint8_t shift,
                      std::uint8_t ctrl, std::uint8_t alt) {
  return {name, KeyCode{0, plain}, KeyCode{0, shift}, KeyCode{0, ctrl}, KeyCode{0, alt}};
}

}  // namespace pc_key_table

inline constexpr PcKey pc_keys[] = {
    pc_key_table::letter('a', 30),
    pc_key_table::letter('b', 48),
    pc_key_table::letter('c', 46),
    pc_key_table::letter('d', 32),
    pc_key_table::letter('e', 18),
    pc_key_table::letter('f', 33),
    pc_key_table::letter('g', 34),
    pc_key_table::letter('h', 35),
    pc_key_table::letter('i', 23),
    pc_key_table::letter('j', 36),
    pc_key_table::letter('k', 37),
    pc_key_table::letter('l', 38),
    pc_key_table::letter('m', 50),
    pc_key_table::letter('n', 49),
    pc_key_table::letter('o', 24),
    pc_key_table::letter('p', 25),
    pc_key_table::letter('q', 16),
    pc_key_table::letter('r', 19),
    pc_key_table::letter('s', 31),
    pc_key_table::letter('t', 20),
    pc_key_table::letter('u', 22),
    pc_key_table::letter('v', 47),
    pc_key_table::letter('w', 17),
    pc_key_table::letter('x', 45),
    pc_key_table::letter('y', 21),
    pc_key_table::letter('z', 44),
    {"1", {'1', 2}, {'!', 2}, {}, {0, 120}},
    {"2", {'2', 3}, {'@', 3}, {0, 3}, {0, 121}},
    {"3", {'3', 4}, {'#', 4}, {}, {0, 122}},
    {"4", {'4', 5}, {'$', 5}, {}, {0, 123}},
    {"5", {'5', 6}, {'%', 6}, {}, {0, 124}},
    {"6", {'6', 7}, {'^', 7}, {0x1E, 7}, {0, 125}},
    {"7", {'7', 8}, {'&', 8}, {}, {0, 126}},
    {"8", {'8', 9}, {'*', 9}, {}, {0, 127}},
    {"9", {'9', 10}, {'(', 10}, {}, {0, 128}},
    {"0", {'0', 11}, {')', 11}, {}, {0, 129}},
    {"-", {'-', 12}, {'_', 12}, {0x1F, 12}, {0, 130}},
    {"=", {'=', 13}, {'+', 13}, {}, {0, 131}},
    {"[", {'[', 26}, {'{', 26}, {0x1B, 26}, {0, 26}},
    {"]", {']', 27}, {'}', 27}, {0x1D, 27}, {0, 27}},
    {";", {';', 39}, {':', 39}, {}, {0, 39}},
    {"'", {'\'', 40}, {'"', 40}, {}, {0, 40}},
    {"`", {'`', 41}, {'~', 41}, {}, {0, 41}},
    {"\\", {'\\', 43}, {'|', 43}, {0x1C, 43}, {0, 43}},
    {",", {',', 51}, {'<', 51}, {}, {0, 51}},
    {".", {'.', 52}, {'>', 52}, {}, {0, 52}},
    {"/", {'/', 53}, {'?', 53}, {}, {0, 53}},
    {" ", {' ', 57}, {' ', 57}, {' ', 57}, {' ', 57}},
    {"Escape", {27, 1}, {27, 1}, {27, 1}, {0, 1}},
    {"Backspace", {8, 14}, {8, 14}, {0x7F, 14}, {0, 14}},
    {"Tab", {9, 15}, {0, 15}, {0, 148}, {0, 165}},
    {"Enter", {13, 28}, {13, 28}, {10, 28}, {0, 28}},
    pc_key_table::named("F1", 59, 84, 94, 104),
    pc_key_table::named("F2", 60, 85, 95, 105),
    pc_key_table::named("F3", 61, 86, 96, 106),
    pc_key_table::named("F4", 62, 87, 97, 107),
    pc_key_table::named("F5", 63, 88, 98, 108),
    pc_key_table::named("F6", 64, 89, 99, 109),
    pc_key_table::named("F7", 65, 90, 100, 110),
    pc_key_table::named("F8", 66, 91, 101, 111),
    pc_key_table::named("F9", 67, 92, 102, 112),
    pc_key_table::named("F10", 68, 93, 103, 113),
    pc_key_table::named("F11", 133, 135, 137, 139),
    pc_key_table::named("F12", 134, 136, 138, 140),
    pc_key_table::named("Home", 71, 71, 119, 151),
    pc_key_table::named("ArrowUp", 72, 72, 141, 152),
    pc_key_table::named("PageUp", 73, 73, 132, 153),
    pc_key_table::named("ArrowLeft", 75, 75, 115, 155),
    pc_key_table::named("ArrowRight", 77, 77, 116, 157),
    pc_key_table::named("End", 79, 79, 117, 159),
    pc_key_table::named("ArrowDown", 80, 80, 145, 160),
    pc_key_table::named("PageDown", 81, 81, 118, 161),
    pc_key_table::named("Insert", 82, 82, 146, 162),
    pc_key_table::named("Delete", 83, 83, 147, 163),
};

namespace pc_key_table {

// The scan code of the key that types each ASCII character, 0 where no key does.
constexpr std::array<std::uint8_t, 128> ascii_scan_codes() {
  std::array<std::uint8_t, 128> scans{};
  for (const PcKey& key : pc_keys) {
    if (key.plain.character >= 0x20 && key.plain.character < 0x7F) {
      scans[key.plain.character] = key.plain.scan;
      scans[key.shift.character] = key.shift.scan;
    }
  }
  return scans;
}

}  // namespace pc_key_table

inline constexpr std::array<std::uint8_t, 128> ascii_scan_codes = pc_key_table::ascii_scan_codes();

// The scan code of the key that types a printable ASCII character.
constexpr std::uint8_t scan_of(std::uint8_t character) {
  return ascii_scan_codes[character & 0x7F];
}

struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// The PC's codes for a key press: the key is one character (as typed, in UTF-8, Shift already
// applied) or a key's name from the table; none when the PC has no code for it.
std::optional<KeyCode> pc_key_code(std::string_view key, KeyModifiers modifiers);

}  // namespace neurodrill
