/*
 * Turns a key press into the character and scan codes a PC keyboard would report, or none.
 * pc_key_code sends character keys to character_code and looks up the others by name in pc_keys,
 * where the modifiers pick one of four code columns. Characters typed without Ctrl or Alt are
 * coded directly by typed_character.
 */
#include "console/pc_keys.hpp"

#include "console/cp437.hpp"

namespace neurodrill {
namespace {

constexpr bool has_code(KeyCode code) {
  return code.character != 0 || code.scan != 0;
}

const PcKey* key_typing(char32_t character) {
  for (const PcKey& key : pc_keys) {
    if (key.name == KeyName::character &&
        (key.plain.character == character || key.shift.character == character)) {
      return &key;
    }
  }
  return nullptr;
}

const PcKey* key_named(KeyName name) {
  for (const PcKey& key : pc_keys) {
    if (key.name == name) {
      return &key;
    }
  }
  return nullptr;
}

std::optional<KeyCode> code_if_any(KeyCode code) {
  return has_code(code) ? std::optional<KeyCode>(code) : std::nullopt;
}

std::optional<KeyCode> typed_character(char32_t character) {
  if (character >= 0x20 && character < 0x7F) {
    const auto code = static_cast<std::uint8_t>(character);
    return KeyCode{code, scan_of(code)};
  }
  const std::uint8_t code = character >= 0x80 ? cp437_code_of(character) : 0;
  // Codes below 128 are refused here, since a glyph such as U'☺' (code 1) would pass for a control
  // key. U'é' gives {130, 0}.
  return code >= 128 ? std::optional<KeyCode>(KeyCode{code, 0}) : std::nullopt;
}

std::optional<KeyCode> character_code(char32_t character, KeyModifiers modifiers) {
  // Ctrl and Alt together type a layout's third character (AltGr): the character counts.
  if (modifiers.ctrl == modifiers.alt) {
    return typed_character(character);
  }
  const PcKey* typing = key_typing(character);
  if (typing == nullptr) {
    return std::nullopt;
  }
  // Ctrl with 'c' gives {3, 46}; Ctrl with '1' has an empty entry and gives none.
  return code_if_any(modifiers.alt ? typing->alt : typing->ctrl);
}

}  // namespace

std::optional<KeyCode> pc_key_code(const KeyPress& press) {
  const KeyModifiers modifiers = press.modifiers;
  if (modifiers.meta) {
    return std::nullopt;
  }
  if (press.name == KeyName::character) {
    return character_code(press.character, modifiers);
  }
  const PcKey* named = key_named(press.name);
  if (named == nullptr) {
    return std::nullopt;
  }
  // Alt outranks Ctrl, and Ctrl outranks Shift: Ctrl+Shift+F1 gives scan code 94.
  if (modifiers.alt) {
    return code_if_any(named->alt);
  }
  if (modifiers.ctrl) {
    return code_if_any(named->ctrl);
  }
  return code_if_any(modifiers.shift ? named->shift : named->plain);
}

}  // namespace neurodrill
