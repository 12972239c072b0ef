// Any bytes through the key decoder: only valid keys or no key, all bytes accounted for, the
// same keys however the bytes are split between reads, never more bytes waiting than a key's
// sequence takes, a mouse report before them ignored whole, and a key after them never lost.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "terminal/key_decoder.hpp"

namespace {

using neurodrill::decode_key;
using neurodrill::DecodeStep;
using neurodrill::KeyDecoder;

struct Decoded {
  std::vector<std::uint16_t> keys;  // character * 256 + scan, or 0xFFFF for no key
  std::size_t consumed = 0;
  KeyDecoder decoder;  // as the bytes leave it
};

void require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

// Decodes as the terminal does: bytes arrive in pieces, an unfinished sequence waits for the
// next piece, and at the end the escape delay settles whatever is left.
Decoded decode_in_pieces(std::span<const std::uint8_t> bytes, std::size_t split) {
  Decoded decoded;
  std::vector<std::uint8_t> pending;
  auto run = [&](bool more_may_come) {
    std::size_t at = 0;
    while (at < pending.size()) {
      const DecodeStep step = decode_key(
          decoded.decoder, std::span<const std::uint8_t>(pending).subspan(at), more_may_come);
      if (step.kind == DecodeStep::need_more) {
        require(more_may_come && pending.size() - at < neurodrill::longest_sequence);
        break;
      }
      require(step.consumed >= 1 && step.consumed <= pending.size() - at);
      if (step.kind == DecodeStep::key) {
        require(step.code.character != 0 || step.code.scan != 0);
        decoded.keys.push_back(
            static_cast<std::uint16_t>(step.code.character * 256 + step.code.scan));
      } else {
        decoded.keys.push_back(0xFFFF);
      }
      at += step.consumed;
      decoded.consumed += step.consumed;
    }
    pending.erase(pending.begin(), pending.begin() + static_cast<long>(at));
  };
  pending.assign(bytes.begin(), bytes.begin() + static_cast<long>(split));
  run(true);
  pending.insert(pending.end(), bytes.begin() + static_cast<long>(split), bytes.end());
  run(true);
  run(false);
  require(pending.empty());
  return decoded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  // The first byte chooses where the bytes are split between two reads.
  const std::span<const std::uint8_t> bytes(data + 1, size - 1);
  const std::size_t split = bytes.empty() ? 0 : data[0] % (bytes.size() + 1);
  const Decoded whole = decode_in_pieces(bytes, 0);
  const Decoded pieces = decode_in_pieces(bytes, split);
  require(whole.consumed == bytes.size());
  require(whole.keys == pieces.keys);
  // A mouse report of the X10 form before the bytes, its three bytes taken from them, is one
  // no key and changes nothing after it.
  if (bytes.size() >= 3) {
    std::vector<std::uint8_t> report = {0x1B, '[', 'M'};
    report.insert(report.end(), bytes.begin(), bytes.end());
    const Decoded after = decode_in_pieces(bytes.subspan(3), 0);
    const Decoded clicked = decode_in_pieces(report, split % report.size());
    require(!clicked.keys.empty() && clicked.keys.front() == 0xFFFF);
    require(std::equal(clicked.keys.begin() + 1, clicked.keys.end(), after.keys.begin(),
                       after.keys.end()));
  }
  // After the bytes have been settled, the next key read arrives whole.
  const std::uint8_t enter[] = {'\r'};
  KeyDecoder decoder = whole.decoder;
  const DecodeStep next = decode_key(decoder, enter, true);
  require(next.kind == DecodeStep::key && next.code.character == 13 && next.code.scan == 28);
  return 0;
}
