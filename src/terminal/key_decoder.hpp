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

// Decodes the first key of the bytes. With more_may_come false (the escape delay has passed,
// or the input has ended) an unfinished sequence is settled instead of waiting for more:
// a lone Escape is the Escape key, Escape and a character is Alt with that character.
DecodeStep decode_key(std::span<const std::uint8_t> bytes, bool more_may_come);

}  // namespace neurodrill
