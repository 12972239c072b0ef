#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "console/platform.hpp"

namespace neurodrill {

// One step of turning the bytes a terminal sends into PC keys.
struct DecodeStep {
  enum Kind : std::uint8_t {
    key,        // the first `consumed` bytes are this key
    no_key,     // the first `consumed` bytes are no key the program knows
    need_more,  // the bytes begin a sequence that more bytes may complete
  };
  Kind kind = need_more;
  KeyCode code;
  std::size_t consumed = 0;
};

// The most bytes, Escape included, of a sequence still waiting for its end: one as long is
// settled at once as no key, so that waiting never holds more.
inline constexpr std::size_t longest_sequence = 16;

// What the decoder keeps from one key to the next: the rest of a sequence that was settled
// before it had all come, so that its late bytes are taken as no key.
struct KeyDecoder {
  enum Tail : std::uint8_t {
    none,
    after_escape,    // a lone Escape went as the Escape key: "[", or "O" and a final byte, follow
    sequence_start,  // "Escape [" went: what a control sequence holds, or "[" and a final byte
    sequence,        // parameters and intermediates, up to the final byte
    final_byte,      // only the final byte
  };
  Tail tail = none;
};

// Decodes the first key of the bytes. With more_may_come false (the escape delay has passed,
// or the input has ended) an unfinished sequence is settled instead of waiting for more:
// a lone Escape is the Escape key, Escape and a character is Alt with that character.
DecodeStep decode_key(KeyDecoder& decoder, std::span<const std::uint8_t> bytes, bool more_may_come);

}  // namespace neurodrill
