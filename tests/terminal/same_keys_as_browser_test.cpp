// The terminal and the browser give every key the same PC code: the terminal's bytes through
// its decoder, the browser's key name and modifiers through the page's lookup.
#include <gtest/gtest.h>

#include <string>

#include "terminal/key_decoder.hpp"
#include "web/dom_keys.hpp"

namespace neurodrill {
namespace {

using namespace std::literals;

// Both editions' results are turned into this text before they are compared, so that a failed
// check prints readable codes. Enter gives "13/28", and no key gives "none".
std::string shown(std::optional<KeyCode> code) {
  return code ? std::to_string(code->character) + "/" + std::to_string(code->scan) : "none";
}

// The one key of the bytes, the input taken as ended; "split" when the bytes are more than one.
std::string terminal_key(std::string_view text) {
  // The length comes from the view and not from a terminator, so the entry made of a single zero
  // byte is decoded as one byte.
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                            text.size());
  // A decoder remembers sequences it has begun, so each entry gets a fresh one and cannot be
  // affected by the entry before it.
  KeyDecoder decoder;
  const DecodeStep step = decode_key(decoder, bytes, false);
  // One step must use up all the bytes. If only the Escape of a three-byte arrow sequence were
  // taken, the result would be "split after 1", a text that matches no expected code, so the entry
  // fails with the reason shown.
  if (step.consumed != bytes.size()) {
    return "split after " + std::to_string(step.consumed);
  }
  // The code is read only when the step is a key. Bytes that were consumed as no key become
  // "none", which the entries with nullopt expect.
  return shown(step.kind == DecodeStep::key ? std::optional<KeyCode>(step.code) : std::nullopt);
}

// Designated initialisers must follow the order in which the fields are declared, so shift comes
// before ctrl and ctrl before alt. Fields left out keep their defaults.
constexpr KeyModifiers plain{};
constexpr KeyModifiers shift{.shift = true};
constexpr KeyModifiers ctrl{.ctrl = true};
constexpr KeyModifiers alt{.alt = true};
constexpr KeyModifiers ctrl_shift{.shift = true, .ctrl = true};
constexpr KeyModifiers alt_shift{.shift = true, .alt = true};
constexpr KeyModifiers ctrl_alt{.ctrl = true, .alt = true};
constexpr KeyModifiers meta{.meta = true};

// One key press as each edition receives it: the bytes a terminal sends, and the browser's key
// name with its modifiers. Both must give code, or no key at all where code is nullopt.
struct SameKey {
  std::string_view terminal;
  std::string_view browser;
  KeyModifiers modifiers;
  std::optional<KeyCode> code;
};

// In xterm's sequences the modifier parameter is 1 plus 1 for Shift, 2 for Alt, 4 for Ctrl and 8
// for Meta. So 7 is Ctrl with Alt (1 + 2 + 4), and 9 is Meta, which has no PC code. A key appears
// more than once where terminals send different bytes for it. The zero byte needs the sv suffix,
// because a plain literal would become an empty view. Escape and "1" are separate literals,
// because a hex escape would take in the digit after it.
constexpr SameKey same_keys[] = {
    {"q", "q", plain, KeyCode{'q', 16}},
    {"Q", "Q", shift, KeyCode{'Q', 16}},
    {"?", "?", shift, KeyCode{'?', 53}},
    {" ", " ", plain, KeyCode{' ', 57}},
    {"\xC3\xA9", "\xC3\xA9", plain, KeyCode{130, 0}},
    {"\xE2\x82\xAC", "\xE2\x82\xAC", plain, std::nullopt},
    {"\r", "Enter", plain, KeyCode{13, 28}},
    {"\x1B", "Escape", plain, KeyCode{27, 1}},
    {"\x7F", "Backspace", plain, KeyCode{8, 14}},
    {"\t", "Tab", plain, KeyCode{9, 15}},
    {"\x1B[Z", "Tab", shift, KeyCode{0, 15}},
    {"\x1BOP", "F1", plain, KeyCode{0, 59}},
    {"\x1BOQ", "F2", plain, KeyCode{0, 60}},
    {"\x1BOR", "F3", plain, KeyCode{0, 61}},
    {"\x1BOS", "F4", plain, KeyCode{0, 62}},
    {"\x1B[15~", "F5", plain, KeyCode{0, 63}},
    {"\x1B[17~", "F6", plain, KeyCode{0, 64}},
    {"\x1B[18~", "F7", plain, KeyCode{0, 65}},
    {"\x1B[19~", "F8", plain, KeyCode{0, 66}},
    {"\x1B[20~", "F9", plain, KeyCode{0, 67}},
    {"\x1B[21~", "F10", plain, KeyCode{0, 68}},
    {"\x1B[23~", "F11", plain, KeyCode{0, 133}},
    {"\x1B[24~", "F12", plain, KeyCode{0, 134}},
    {"\x1B[1;2P", "F1", shift, KeyCode{0, 84}},
    {"\x1BO2P", "F1", shift, KeyCode{0, 84}},
    {"\x1B[1;5P", "F1", ctrl, KeyCode{0, 94}},
    {"\x1B[1;3P", "F1", alt, KeyCode{0, 104}},
    {"\x1B[15;2~", "F5", shift, KeyCode{0, 88}},
    {"\x1B[28~", "F5", shift, KeyCode{0, 88}},
    {"\x1B[21;5~", "F10", ctrl, KeyCode{0, 103}},
    {"\x1B[23;2~", "F11", shift, KeyCode{0, 135}},
    {"\x1B[24;5~", "F12", ctrl, KeyCode{0, 138}},
    {"\x1B[24;3~", "F12", alt, KeyCode{0, 140}},
    {"\x1B[H", "Home", plain, KeyCode{0, 71}},
    {"\x1B[A", "ArrowUp", plain, KeyCode{0, 72}},
    {"\x1BOA", "ArrowUp", plain, KeyCode{0, 72}},
    {"\x1B[5~", "PageUp", plain, KeyCode{0, 73}},
    {"\x1B[D", "ArrowLeft", plain, KeyCode{0, 75}},
    {"\x1B[C", "ArrowRight", plain, KeyCode{0, 77}},
    {"\x1B[F", "End", plain, KeyCode{0, 79}},
    {"\x1B[B", "ArrowDown", plain, KeyCode{0, 80}},
    {"\x1B[6~", "PageDown", plain, KeyCode{0, 81}},
    {"\x1B[2~", "Insert", plain, KeyCode{0, 82}},
    {"\x1B[3~", "Delete", plain, KeyCode{0, 83}},
    {"\x1B[6;2~", "PageDown", shift, KeyCode{0, 81}},
    {"\x1B[2;2~", "Insert", shift, KeyCode{0, 82}},
    {"\x1B[1;2A", "ArrowUp", shift, KeyCode{0, 72}},
    {"\x1B[1;5A", "ArrowUp", ctrl, KeyCode{0, 141}},
    {"\x1BO5A", "ArrowUp", ctrl, KeyCode{0, 141}},
    {"\x1B[1;5D", "ArrowLeft", ctrl, KeyCode{0, 115}},
    {"\x1B[1;3B", "ArrowDown", alt, KeyCode{0, 160}},
    {"\x1B[1;7A", "ArrowUp", ctrl_alt, KeyCode{0, 152}},
    {"\x1B[1;5H", "Home", ctrl, KeyCode{0, 119}},
    {"\x1B[6;5~", "PageDown", ctrl, KeyCode{0, 118}},
    {"\x1B[2;5~", "Insert", ctrl, KeyCode{0, 146}},
    {"\x1B[3;3~", "Delete", alt, KeyCode{0, 163}},
    {"\x1B[1;9A", "ArrowUp", meta, std::nullopt},
    {"\x01", "a", ctrl, KeyCode{1, 30}},
    {"\x11", "q", ctrl, KeyCode{17, 16}},
    {"\x11", "Q", ctrl_shift, KeyCode{17, 16}},
    {"\n", "j", ctrl, KeyCode{10, 36}},
    {"\0"sv, "2", ctrl, KeyCode{0, 3}},
    {"\x1C", "\\", ctrl, KeyCode{0x1C, 43}},
    {"\x1D", "]", ctrl, KeyCode{0x1D, 27}},
    {"\x1E", "6", ctrl, KeyCode{0x1E, 7}},
    {"\x1F", "-", ctrl, KeyCode{0x1F, 12}},
    {"\x1Bq", "q", alt, KeyCode{0, 16}},
    {"\x1BQ", "Q", alt_shift, KeyCode{0, 16}},
    {"\x1B"
     "1",
     "1", alt, KeyCode{0, 120}},
    {"\x1B!", "!", alt_shift, KeyCode{0, 120}},
    {"\x1B.", ".", alt, KeyCode{0, 52}},
    {"\x1B ", " ", alt, KeyCode{' ', 57}},
    {"\x1B\r", "Enter", alt, KeyCode{0, 28}},
    {"\x1B\x7F", "Backspace", alt, KeyCode{0, 14}},
};

// Each edition is compared with the code in the table and not with the other edition, so a failure
// shows which of the two is wrong, and both being wrong in the same way is noticed too. The checks
// do not stop the loop, so one run reports every entry that differs.
TEST(SameKeysAsBrowser, EveryKeyGivesTheSameCodeInBothEditions) {
  for (const SameKey& key : same_keys) {
    const std::string expected = shown(key.code);
    EXPECT_EQ(terminal_key(key.terminal), expected) << key.browser;
    EXPECT_EQ(shown(dom_key_code(key.browser, key.modifiers)), expected) << key.browser;
  }
}

}  // namespace
}  // namespace neurodrill
