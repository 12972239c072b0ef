#include "console/pc_keys.hpp"

#include "console/cp437.hpp"

namespace neurodrill {
namespace {

constexpr bool has_code(KeyCode code) {
  return code.character != 0 || code.scan != 0;
}

// The code point of a text that is exactly one UTF-8 character, or 0.
char32_t single_character(std::string_view text) {
  if (text.empty()) {
    return 0;
  }
  const auto lead = static_cast<std::uint8_t>(text[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (text.size() != length) {
    return 0;
  }
  char32_t character = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    character = (character << 6) | (static_cast<std::uint8_t>(text[i]) & 0x3F);
  }
  return character;
}

const PcKey* key_typing(char32_t character) {
  for (const PcKey& key : pc_keys) {
    if (key.plain.character != 0 &&
        (key.plain.character == character || key.shift.character == character)) {
      return &key;
    }
  }
  return nullptr;
}

const PcKey* key_named(std::string_view name) {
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
  for (std::size_t code = 128; code < cp437_glyphs.size(); ++code) {
    if (cp437_glyphs[code] == character) {
      return KeyCode{static_cast<std::uint8_t>(code), 0};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<KeyCode> pc_key_code(std::string_view key, KeyModifiers modifiers) {
  const char32_t character = single_character(key);
  if (character != 0) {
    // Ctrl and Alt together type a layout's third character (AltGr): the character counts.
    if (modifiers.ctrl == modifiers.alt) {
      return typed_character(character);
    }
    const PcKey* typing = key_typing(character);
    if (typing == nullptr) {
      return std::nullopt;
    }
    return code_if_any(modifiers.alt ? typing->alt : typing->ctrl);
  }
  const PcKey* named = key_named(key);
  if (named == nullptr) {
    return std::nullopt;
  }
  if (modifiers.alt) {
    return code_if_any(named->alt);
  }
  if (modifiers.ctrl) {
    return code_if_any(named->ctrl);
  }
  return code_if_any(modifiers.shift ? named->shift : named->plain);
}

}  // namespace neurodrill
