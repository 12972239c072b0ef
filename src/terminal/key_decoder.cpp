#include "terminal/key_decoder.hpp"

#include <algorithm>
#include <string_view>

#include "console/cp437.hpp"
#include "console/pc_keys.hpp"

namespace neurodrill {
namespace {

constexpr std::uint8_t escape = 0x1B;

// Keys without a character, as the escape sequences of xterm and the Linux console give them.
struct Sequence {
  std::string_view bytes;  // what follows the Escape
  std::uint8_t scan;
};

constexpr Sequence sequences[] = {
    {"[A", 72},
    {"[B", 80},
    {"[C", 77},
    {"[D", 75},
    {"OA", 72},
    {"OB", 80},
    {"OC", 77},
    {"OD", 75},
    {"[H", 71},
    {"OH", 71},
    {"[1~", 71},
    {"[7~", 71},
    {"[F", 79},
    {"OF", 79},
    {"[4~", 79},
    {"[8~", 79},
    {"[2~", 82},
    {"[3~", 83},
    {"[5~", 73},
    {"[6~", 81},
    {"OP", 59},
    {"OQ", 60},
    {"OR", 61},
    {"OS", 62},
    {"[11~", 59},
    {"[12~", 60},
    {"[13~", 61},
    {"[14~", 62},
    {"[[A", 59},
    {"[[B", 60},
    {"[[C", 61},
    {"[[D", 62},
    {"[[E", 63},
    {"[15~", 63},
    {"[17~", 64},
    {"[18~", 65},
    {"[19~", 66},
    {"[20~", 67},
    {"[21~", 68},
    {"[23~", 133},
    {"[24~", 134},
    {"[Z", 15},
    {"[1;5D", 115},
    {"[1;5C", 116},
    {"[1;5F", 117},
    {"[6;5~", 118},
    {"[1;5H", 119},
    {"[5;5~", 132},
    // Shift, Ctrl and Alt with F1 to F10.
    {"[1;2P", 84},
    {"[1;2Q", 85},
    {"[1;2R", 86},
    {"[1;2S", 87},
    {"[15;2~", 88},
    {"[17;2~", 89},
    {"[18;2~", 90},
    {"[19;2~", 91},
    {"[20;2~", 92},
    {"[21;2~", 93},
    {"[1;5P", 94},
    {"[1;5Q", 95},
    {"[1;5R", 96},
    {"[1;5S", 97},
    {"[15;5~", 98},
    {"[17;5~", 99},
    {"[18;5~", 100},
    {"[19;5~", 101},
    {"[20;5~", 102},
    {"[21;5~", 103},
    {"[1;3P", 104},
    {"[1;3Q", 105},
    {"[1;3R", 106},
    {"[1;3S", 107},
    {"[15;3~", 108},
    {"[17;3~", 109},
    {"[18;3~", 110},
    {"[19;3~", 111},
    {"[20;3~", 112},
    {"[21;3~", 113},
    // The Linux console's Shift+F1 to F8.
    {"[25~", 86},
    {"[26~", 87},
    {"[28~", 88},
    {"[29~", 89},
    {"[31~", 90},
    {"[32~", 91},
    {"[33~", 92},
    {"[34~", 93},
};

constexpr DecodeStep key_step(std::uint8_t character, std::uint8_t scan, std::size_t consumed) {
  return {DecodeStep::key, KeyCode{character, scan}, consumed};
}
constexpr DecodeStep no_key_step(std::size_t consumed) {
  return {DecodeStep::no_key, {}, consumed};
}
constexpr DecodeStep need_more_step() {
  return {};
}

// Control characters as the PC keyboard gives them; Ctrl with a letter keeps its letter's key.
DecodeStep decode_control(std::uint8_t byte) {
  switch (byte) {
    case '\r':
    case '\n':
      return key_step(13, 28, 1);
    case '\t':
      return key_step(9, 15, 1);
    case 0x08:
    case 0x7F:
      return key_step(8, 14, 1);
    case 0x00:
      return key_step(0, 3, 1);  // Ctrl+@ has no character: it reads as its scan code
    default:
      if (byte >= 1 && byte <= 26) {
        return key_step(byte, scan_of(static_cast<std::uint8_t>('a' + byte - 1)), 1);
      }
      return no_key_step(1);
  }
}

// A UTF-8 character: its code page 437 code, or no key.
DecodeStep decode_utf8(std::span<const std::uint8_t> bytes, bool more_may_come) {
  const std::uint8_t lead = bytes[0];
  const std::size_t length = lead >= 0xF0 && lead < 0xF8   ? 4
                             : lead >= 0xE0                ? 3
                             : lead >= 0xC2 && lead < 0xE0 ? 2
                                                           : 0;
  if (length == 0) {
    return no_key_step(1);
  }
  char32_t character = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (i == bytes.size()) {
      return more_may_come ? need_more_step() : no_key_step(i);
    }
    if ((bytes[i] & 0xC0) != 0x80) {
      return no_key_step(i);  // the byte that broke the character starts the next key
    }
    character = (character << 6) | (bytes[i] & 0x3F);
  }
  for (std::size_t code = 128; code < cp437_glyphs.size(); ++code) {
    if (cp437_glyphs[code] == character) {
      return key_step(static_cast<std::uint8_t>(code), 0, length);
    }
  }
  return no_key_step(length);
}

// The length of a control sequence that begins the bytes after Escape, or 0 while it is
// unfinished; a byte that cannot belong to it ends it where it stands (negative length).
long sequence_length(std::span<const std::uint8_t> rest) {
  if (rest[0] == 'O') {
    if (rest.size() < 2) {
      return 0;
    }
    return rest[1] >= 0x40 && rest[1] <= 0x7E ? 2 : -1;
  }
  // "[" and then parameters, intermediates and a final byte; the Linux console's "[[" and a
  // letter for F1 to F5.
  if (rest.size() >= 2 && rest[1] == '[') {
    if (rest.size() < 3) {
      return 0;
    }
    return rest[2] >= 0x40 && rest[2] <= 0x7E ? 3 : -2;
  }
  for (std::size_t i = 1; i < rest.size(); ++i) {
    const std::uint8_t byte = rest[i];
    if (byte >= 0x40 && byte <= 0x7E) {
      return static_cast<long>(i + 1);
    }
    if (byte < 0x20 || byte > 0x3F) {
      return -static_cast<long>(i);
    }
  }
  return 0;
}

// A mouse report of the old X10 form, Escape [ M and three bytes of any value, that a terminal
// sends while mouse tracking that another program left on is still on: no key, taken whole.
constexpr std::size_t mouse_report_length = 6;

bool is_mouse_report(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 3 && bytes[1] == '[' && bytes[2] == 'M';
}

DecodeStep decode_escape(std::span<const std::uint8_t> bytes, bool more_may_come) {
  if (bytes.size() == 1) {
    return more_may_come ? need_more_step() : key_step(27, 1, 1);
  }
  if (is_mouse_report(bytes)) {
    if (bytes.size() < mouse_report_length && more_may_come) {
      return need_more_step();
    }
    return no_key_step(std::min(bytes.size(), mouse_report_length));
  }
  const std::span<const std::uint8_t> rest = bytes.subspan(1);
  const std::uint8_t next = rest[0];
  const bool alt_letter = (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z');
  if (next == '[' || next == 'O') {
    const long length = sequence_length(rest);
    if (length == 0 && more_may_come) {
      return need_more_step();
    }
    if (length == 0 || length < 0) {
      // Unfinished at the end of the input, or broken by a byte that starts the next key.
      if (next == 'O' && rest.size() == 1) {
        return key_step(0, scan_of('o'), 2);
      }
      return no_key_step(1 + static_cast<std::size_t>(length == 0 ? rest.size() : -length));
    }
    const std::string_view text(reinterpret_cast<const char*>(rest.data()),
                                static_cast<std::size_t>(length));
    for (const Sequence& sequence : sequences) {
      if (sequence.bytes == text) {
        return key_step(0, sequence.scan, 1 + static_cast<std::size_t>(length));
      }
    }
    return no_key_step(1 + static_cast<std::size_t>(length));
  }
  if (alt_letter) {
    return key_step(0, scan_of(next), 2);
  }
  if (next >= '1' && next <= '9') {
    return key_step(0, static_cast<std::uint8_t>(120 + next - '1'), 2);
  }
  if (next == '0') {
    return key_step(0, 129, 2);
  }
  // Escape before anything else is the Escape key on its own.
  return key_step(27, 1, 1);
}

}  // namespace

DecodeStep decode_key(std::span<const std::uint8_t> bytes, bool more_may_come) {
  if (bytes.empty()) {
    return need_more_step();
  }
  const std::uint8_t first = bytes[0];
  if (first == escape) {
    return decode_escape(bytes, more_may_come);
  }
  if (first >= 0x20 && first < 0x7F) {
    return key_step(first, scan_of(first), 1);
  }
  if (first < 0x20 || first == 0x7F) {
    return decode_control(first);
  }
  return decode_utf8(bytes, more_may_come);
}

}  // namespace neurodrill
