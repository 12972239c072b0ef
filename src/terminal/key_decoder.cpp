#include "terminal/key_decoder.hpp"

#include <algorithm>
#include <optional>

#include "console/cp437.hpp"
#include "console/pc_keys.hpp"

namespace neurodrill {
namespace {

constexpr std::uint8_t escape = 0x1B;

// The parts of a control sequence: parameter bytes, intermediate bytes, and the final byte.
constexpr bool is_parameter(std::uint8_t byte) {
  return byte >= 0x30 && byte <= 0x3F;
}
constexpr bool is_intermediate(std::uint8_t byte) {
  return byte >= 0x20 && byte <= 0x2F;
}
constexpr bool is_final(std::uint8_t byte) {
  return byte >= 0x40 && byte <= 0x7E;
}

// Keys named by the final byte of "Escape [ 1 ; m X" or "Escape O m X".
struct LetterKey {
  std::uint8_t final;
  KeyName name;
};

constexpr LetterKey letter_keys[] = {
    {'A', KeyName::up},   {'B', KeyName::down}, {'C', KeyName::right}, {'D', KeyName::left},
    {'H', KeyName::home}, {'F', KeyName::end},  {'P', KeyName::f1},    {'Q', KeyName::f2},
    {'R', KeyName::f3},   {'S', KeyName::f4},   {'Z', KeyName::tab},  // Z: Shift with Tab
};

// Keys named by the number of "Escape [ n ; m ~".
struct NumberedKey {
  unsigned number;
  KeyName name;
  bool shift = false;
};

constexpr NumberedKey numbered_keys[] = {
    {1, KeyName::home},
    {2, KeyName::insert},
    {3, KeyName::del},
    {4, KeyName::end},
    {5, KeyName::page_up},
    {6, KeyName::page_down},
    {7, KeyName::home},
    {8, KeyName::end},
    {11, KeyName::f1},
    {12, KeyName::f2},
    {13, KeyName::f3},
    {14, KeyName::f4},
    {15, KeyName::f5},
    {17, KeyName::f6},
    {18, KeyName::f7},
    {19, KeyName::f8},
    {20, KeyName::f9},
    {21, KeyName::f10},
    {23, KeyName::f11},
    {24, KeyName::f12},
    // The Linux console's Shift with F3 to F10.
    {25, KeyName::f3, true},
    {26, KeyName::f4, true},
    {28, KeyName::f5, true},
    {29, KeyName::f6, true},
    {31, KeyName::f7, true},
    {32, KeyName::f8, true},
    {33, KeyName::f9, true},
    {34, KeyName::f10, true},
};

// The Linux console's F1 to F5: "Escape [ [" and a letter.
constexpr KeyName console_function_keys[] = {KeyName::f1, KeyName::f2, KeyName::f3, KeyName::f4,
                                             KeyName::f5};

// One step of reading: a key press, no key, or a wait for more bytes, and the decoder after it.
struct Read {
  DecodeStep::Kind kind = DecodeStep::need_more;
  KeyPress press;
  std::size_t consumed = 0;
  KeyDecoder after;
};

constexpr Read key_read(KeyPress press, std::size_t consumed, KeyDecoder after = {}) {
  return {DecodeStep::key, press, consumed, after};
}
constexpr Read no_key_read(std::size_t consumed, KeyDecoder after = {}) {
  return {DecodeStep::no_key, {}, consumed, after};
}
constexpr Read need_more_read() {
  return {};
}

constexpr KeyPress named(KeyName name, KeyModifiers modifiers = {}) {
  return {name, 0, modifiers};
}

// At most two numbers separated by ";", each 0 where left out.
struct Parameters {
  unsigned values[2] = {0, 0};
  std::size_t count = 0;
  bool valid = true;
};

Parameters parameters_of(std::span<const std::uint8_t> bytes) {
  Parameters parameters;
  parameters.count = bytes.empty() ? 0 : 1;
  for (const std::uint8_t byte : bytes) {
    if (byte == ';' && parameters.count < 2) {
      ++parameters.count;
    } else if (byte >= '0' && byte <= '9') {
      unsigned& value = parameters.values[parameters.count - 1];
      value = std::min(value * 10 + (byte - '0'), 1000u);
    } else {
      parameters.valid = false;
    }
  }
  return parameters;
}

// xterm's modifier parameter: 1 and the sum of Shift 1, Alt 2, Ctrl 4 and Meta 8.
std::optional<KeyModifiers> modifiers_of(unsigned parameter) {
  const unsigned bits = parameter == 0 ? 0 : parameter - 1;
  if (bits > 15) {
    return std::nullopt;
  }
  return KeyModifiers{(bits & 1) != 0, (bits & 4) != 0, (bits & 2) != 0, (bits & 8) != 0};
}

// The key of a whole sequence: after Escape the introducer ("[" or "O"), the bytes between, and
// the final byte.
std::optional<KeyPress> sequence_key(std::uint8_t introducer, std::span<const std::uint8_t> between,
                                     std::uint8_t final) {
  const Parameters parameters = parameters_of(between);
  if (!parameters.valid) {
    return std::nullopt;
  }
  if (final == '~') {
    const auto numbered =
        std::find_if(std::begin(numbered_keys), std::end(numbered_keys),
                     [&](const NumberedKey& key) { return key.number == parameters.values[0]; });
    const auto modifiers = modifiers_of(parameters.values[1]);
    if (introducer != '[' || numbered == std::end(numbered_keys) || !modifiers) {
      return std::nullopt;
    }
    KeyPress press = named(numbered->name, *modifiers);
    press.modifiers.shift = press.modifiers.shift || numbered->shift;
    return press;
  }
  const auto letter = std::find_if(std::begin(letter_keys), std::end(letter_keys),
                                   [&](const LetterKey& key) { return key.final == final; });
  // The modifier comes last, after a 1 that stands for the key when there are two numbers.
  const auto modifiers =
      modifiers_of(parameters.count == 0 ? 1 : parameters.values[parameters.count - 1]);
  if (letter == std::end(letter_keys) || !modifiers ||
      (parameters.count == 2 && parameters.values[0] > 1)) {
    return std::nullopt;
  }
  KeyPress press = named(letter->name, *modifiers);
  press.modifiers.shift = press.modifiers.shift || final == 'Z';
  return press;
}

// A control character: Enter, Tab and Backspace are their keys' own; the others are Ctrl with
// the key whose Ctrl gives that character on the PC.
std::optional<KeyPress> control_key(std::uint8_t byte) {
  switch (byte) {
    case '\r':
      return named(KeyName::enter);
    case '\t':
      return named(KeyName::tab);
    case 0x08:
    case 0x7F:
      return named(KeyName::backspace);
    default:
      break;
  }
  for (const PcKey& key : pc_keys) {
    if (key.name == KeyName::character && key.ctrl.character == byte && key.ctrl.scan != 0) {
      return KeyPress{KeyName::character, key.plain.character, KeyModifiers{.ctrl = true}};
    }
  }
  return std::nullopt;
}

Read read_control(std::uint8_t byte) {
  const std::optional<KeyPress> press = control_key(byte);
  return press ? key_read(*press, 1) : no_key_read(1);
}

// A UTF-8 character beyond ASCII.
Read read_character(std::span<const std::uint8_t> bytes, bool more_may_come) {
  const Utf8Read read =
      read_utf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (read.status == Utf8Read::incomplete) {
    return more_may_come ? need_more_read() : no_key_read(read.length);
  }
  if (read.status == Utf8Read::malformed) {
    // The byte that broke the character starts the next key; one spelt too long is none.
    return no_key_read(read.length);
  }
  return key_read(KeyPress{KeyName::character, read.code_point, {}}, read.length);
}

// A mouse report of the old X10 form, Escape [ M and three bytes of any value, that a terminal
// sends while mouse tracking that another program left on is still on: no key, taken whole.
constexpr std::size_t mouse_report_length = 6;

// The Linux console's "Escape [ [" and a letter.
Read read_console_function_key(std::span<const std::uint8_t> bytes, bool more_may_come) {
  if (bytes.size() < 4) {
    return more_may_come ? need_more_read() : no_key_read(3, {KeyDecoder::final_byte});
  }
  if (!is_final(bytes[3])) {
    return no_key_read(3);
  }
  if (bytes[3] >= 'A' && bytes[3] <= 'E') {
    return key_read(named(console_function_keys[bytes[3] - 'A']), 4);
  }
  return no_key_read(4);
}

// "Escape [" or "Escape O", then parameters, intermediates and a final byte; a byte that cannot
// belong to the sequence ends it where it stands and starts the next key.
Read read_sequence(std::span<const std::uint8_t> bytes, bool more_may_come) {
  const std::uint8_t introducer = bytes[1];
  if (introducer == '[' && bytes.size() >= 3 && bytes[2] == 'M') {
    if (bytes.size() < mouse_report_length && more_may_come) {
      return need_more_read();
    }
    return no_key_read(std::min(bytes.size(), mouse_report_length));
  }
  if (introducer == '[' && bytes.size() >= 3 && bytes[2] == '[') {
    return read_console_function_key(bytes, more_may_come);
  }
  for (std::size_t i = 2; i < bytes.size() && i < longest_sequence; ++i) {
    const std::uint8_t byte = bytes[i];
    if (is_final(byte)) {
      const std::optional<KeyPress> press = sequence_key(introducer, bytes.subspan(2, i - 2), byte);
      return press ? key_read(*press, i + 1) : no_key_read(i + 1);
    }
    if (!is_parameter(byte) && !is_intermediate(byte)) {
      return no_key_read(i);
    }
  }
  if (bytes.size() >= longest_sequence) {
    return no_key_read(longest_sequence, {KeyDecoder::sequence});
  }
  if (more_may_come) {
    return need_more_read();
  }
  // Settled unfinished: what comes of it later is no key. Escape and O alone is Alt with O.
  if (bytes.size() == 2) {
    return introducer == 'O'
               ? key_read(KeyPress{KeyName::character, 'O', KeyModifiers{.alt = true}}, 2,
                          {KeyDecoder::sequence})
               : no_key_read(2, {KeyDecoder::sequence_start});
  }
  return no_key_read(bytes.size(), {KeyDecoder::sequence});
}

Read read_escape(std::span<const std::uint8_t> bytes, bool more_may_come) {
  if (bytes.size() == 1) {
    return more_may_come ? need_more_read()
                         : key_read(named(KeyName::escape), 1, {KeyDecoder::after_escape});
  }
  const std::uint8_t next = bytes[1];
  if (next == '[' || next == 'O') {
    return read_sequence(bytes, more_may_come);
  }
  constexpr KeyModifiers alt{.alt = true};
  if (next >= 0x20 && next < 0x7F) {
    return key_read(KeyPress{KeyName::character, next, alt}, 2);
  }
  if (const std::optional<KeyPress> control = control_key(next);
      control && control->name != KeyName::character) {
    return key_read(named(control->name, alt), 2);
  }
  // Escape before anything else is the Escape key on its own.
  return key_read(named(KeyName::escape), 1);
}

Read read_key(std::span<const std::uint8_t> bytes, bool more_may_come) {
  const std::uint8_t first = bytes[0];
  if (first == escape) {
    return read_escape(bytes, more_may_come);
  }
  if (first >= 0x20 && first < 0x7F) {
    return key_read(KeyPress{KeyName::character, first, {}}, 1);
  }
  if (first < 0x20 || first == 0x7F) {
    return read_control(first);
  }
  return read_character(bytes, more_may_come);
}

// The bytes after a sequence was settled unfinished: those that continue it are no key, up to
// and including its final byte; any other byte is read afresh.
Read read_tail(KeyDecoder::Tail tail, std::span<const std::uint8_t> bytes, bool more_may_come) {
  const std::uint8_t byte = bytes[0];
  switch (tail) {
    case KeyDecoder::after_escape:
      if (byte == '[') {
        return no_key_read(1, {KeyDecoder::sequence_start});
      }
      // O is a subject's letter: it continues the Escape only with its final byte close behind.
      if (byte == 'O' && bytes.size() == 1 && more_may_come) {
        return need_more_read();
      }
      if (byte == 'O' && bytes.size() > 1 && (is_final(bytes[1]) || is_parameter(bytes[1]))) {
        return no_key_read(1, {KeyDecoder::sequence});
      }
      break;
    case KeyDecoder::sequence_start:
      if (byte == '[') {
        return no_key_read(1, {KeyDecoder::final_byte});
      }
      [[fallthrough]];
    case KeyDecoder::sequence:
      if (is_parameter(byte) || is_intermediate(byte)) {
        return no_key_read(1, {KeyDecoder::sequence});
      }
      [[fallthrough]];
    case KeyDecoder::final_byte:
      if (is_final(byte)) {
        return no_key_read(1);
      }
      break;
    case KeyDecoder::none:
      break;
  }
  return read_key(bytes, more_may_come);
}

}  // namespace

DecodeStep decode_key(KeyDecoder& decoder, std::span<const std::uint8_t> bytes,
                      bool more_may_come) {
  if (bytes.empty()) {
    return {};
  }
  const Read read = read_tail(decoder.tail, bytes, more_may_come);
  if (read.kind == DecodeStep::need_more) {
    return {};
  }
  decoder = read.after;
  if (read.kind == DecodeStep::key) {
    if (const std::optional<KeyCode> code = pc_key_code(read.press)) {
      return {DecodeStep::key, *code, read.consumed};
    }
  }
  return {DecodeStep::no_key, {}, read.consumed};
}

}  // namespace neurodrill
