#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "console/platform.hpp"

namespace neurodrill {

// The keys of the PC keyboard that type no character of their own.
enum class KeyName : std::uint8_t {
  character,  // a key that types a character: named by that character
  escape,
  backspace,
  tab,
  enter,
  f1,
  f2,
  f3,
  f4,
  f5,
  f6,
  f7,
  f8,
  f9,
  f10,
  f11,
  f12,
  home,
  up,
  page_up,
  left,
  right,
  end,
  down,
  page_down,
  insert,
  del,
};

// A key of the PC keyboard (US layout) and the codes it gives alone and with Shift, Ctrl or Alt;
// {0, 0} where the PC gives no code.
struct PcKey {
  KeyName name;
  KeyCode plain;
  KeyCode shift;
  KeyCode ctrl;
  KeyCode alt;
};

namespace pc_key_table {

constexpr KeyCode none{0, 0};

constexpr PcKey letter(char lower, std::uint8_t scan) {
  const auto code = static_cast<std::uint8_t>(lower);
  return {KeyName::character, KeyCode{code, scan},
          KeyCode{static_cast<std::uint8_t>(code - 32), scan},
          KeyCode{static_cast<std::uint8_t>(code - 96), scan}, KeyCode{0, scan}};
}

// A key without a character: F1 to F10 and the cursor keys give their codes with character 0.
constexpr PcKey named(KeyName name, std::uint8_t plain, std::uint8_t shift, std::uint8_t ctrl,
                      std::uint8_t alt) {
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
    {KeyName::character, {'1', 2}, {'!', 2}, {}, {0, 120}},
    {KeyName::character, {'2', 3}, {'@', 3}, {0, 3}, {0, 121}},
    {KeyName::character, {'3', 4}, {'#', 4}, {}, {0, 122}},
    {KeyName::character, {'4', 5}, {'$', 5}, {}, {0, 123}},
    {KeyName::character, {'5', 6}, {'%', 6}, {}, {0, 124}},
    {KeyName::character, {'6', 7}, {'^', 7}, {0x1E, 7}, {0, 125}},
    {KeyName::character, {'7', 8}, {'&', 8}, {}, {0, 126}},
    {KeyName::character, {'8', 9}, {'*', 9}, {}, {0, 127}},
    {KeyName::character, {'9', 10}, {'(', 10}, {}, {0, 128}},
    {KeyName::character, {'0', 11}, {')', 11}, {}, {0, 129}},
    {KeyName::character, {'-', 12}, {'_', 12}, {0x1F, 12}, {0, 130}},
    {KeyName::character, {'=', 13}, {'+', 13}, {}, {0, 131}},
    {KeyName::character, {'[', 26}, {'{', 26}, {0x1B, 26}, {0, 26}},
    {KeyName::character, {']', 27}, {'}', 27}, {0x1D, 27}, {0, 27}},
    {KeyName::character, {';', 39}, {':', 39}, {}, {0, 39}},
    {KeyName::character, {'\'', 40}, {'"', 40}, {}, {0, 40}},
    {KeyName::character, {'`', 41}, {'~', 41}, {}, {0, 41}},
    {KeyName::character, {'\\', 43}, {'|', 43}, {0x1C, 43}, {0, 43}},
    {KeyName::character, {',', 51}, {'<', 51}, {}, {0, 51}},
    {KeyName::character, {'.', 52}, {'>', 52}, {}, {0, 52}},
    {KeyName::character, {'/', 53}, {'?', 53}, {}, {0, 53}},
    {KeyName::character, {' ', 57}, {' ', 57}, {' ', 57}, {' ', 57}},
    {KeyName::escape, {27, 1}, {27, 1}, {27, 1}, {0, 1}},
    {KeyName::backspace, {8, 14}, {8, 14}, {0x7F, 14}, {0, 14}},
    {KeyName::tab, {9, 15}, {0, 15}, {0, 148}, {0, 165}},
    {KeyName::enter, {13, 28}, {13, 28}, {10, 28}, {0, 28}},
    pc_key_table::named(KeyName::f1, 59, 84, 94, 104),
    pc_key_table::named(KeyName::f2, 60, 85, 95, 105),
    pc_key_table::named(KeyName::f3, 61, 86, 96, 106),
    pc_key_table::named(KeyName::f4, 62, 87, 97, 107),
    pc_key_table::named(KeyName::f5, 63, 88, 98, 108),
    pc_key_table::named(KeyName::f6, 64, 89, 99, 109),
    pc_key_table::named(KeyName::f7, 65, 90, 100, 110),
    pc_key_table::named(KeyName::f8, 66, 91, 101, 111),
    pc_key_table::named(KeyName::f9, 67, 92, 102, 112),
    pc_key_table::named(KeyName::f10, 68, 93, 103, 113),
    pc_key_table::named(KeyName::f11, 133, 135, 137, 139),
    pc_key_table::named(KeyName::f12, 134, 136, 138, 140),
    pc_key_table::named(KeyName::home, 71, 71, 119, 151),
    pc_key_table::named(KeyName::up, 72, 72, 141, 152),
    pc_key_table::named(KeyName::page_up, 73, 73, 132, 153),
    pc_key_table::named(KeyName::left, 75, 75, 115, 155),
    pc_key_table::named(KeyName::right, 77, 77, 116, 157),
    pc_key_table::named(KeyName::end, 79, 79, 117, 159),
    pc_key_table::named(KeyName::down, 80, 80, 145, 160),
    pc_key_table::named(KeyName::page_down, 81, 81, 118, 161),
    pc_key_table::named(KeyName::insert, 82, 82, 146, 162),
    pc_key_table::named(KeyName::del, 83, 83, 147, 163),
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
  bool meta = false;  // the PC has no such key: with it no key has a code
};

// A key press: a key without a character by its name, or a key by the character it types (as
// typed, Shift already applied), and the modifiers held.
struct KeyPress {
  KeyName name = KeyName::character;
  char32_t character = 0;
  KeyModifiers modifiers;
};

// The PC's codes for a key press; none when the PC has no code for it.
std::optional<KeyCode> pc_key_code(const KeyPress& press);

}  // namespace neurodrill
