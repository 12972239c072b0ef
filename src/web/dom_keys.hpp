#pragma once

#include <optional>
#include <string_view>

#include "console/pc_keys.hpp"

namespace neurodrill {

// The PC key press of a browser key event: its key (a KeyboardEvent.key text, one character in
// UTF-8 or a key's name) and the modifiers held; none for a key the PC keyboard lacks.
std::optional<KeyPress> dom_key_press(std::string_view key, KeyModifiers modifiers);

// The PC's codes for a browser key event, none when the PC has no code for it.
std::optional<KeyCode> dom_key_code(std::string_view key, KeyModifiers modifiers);

}  // namespace neurodrill
