/*
 * Stores a short text inside the object itself, without heap memory, with a separate length that
 * sets how much of the array counts. The constructors fill it, and size, comparison and views go
 * by that length.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace neurodrill {

// A text of 0 to 80 code page 437 characters, held in place. Code 0 ends a text.
class Text {
 public:
  static constexpr std::size_t capacity = 80;

  constexpr Text() = default;
  constexpr Text(std::string_view characters) {
    for (const char c : characters) {
      // Characters past the 80th are dropped silently.
      if (c == '\0' || length_ == capacity) {
        break;
      }
      characters_[length_++] = c;
    }
  }
  template <std::size_t N>
  constexpr Text(const char (&literal)[N]) : Text(std::string_view(literal, N - 1)) {}

  // The view points into this object and must not outlive it.
  constexpr std::string_view view() const { return {characters_.data(), length_}; }
  constexpr operator std::string_view() const { return view(); }
  constexpr std::size_t size() const { return length_; }
  constexpr bool empty() const { return length_ == 0; }
  constexpr char& operator[](std::size_t i) { return characters_[i]; }
  constexpr char operator[](std::size_t i) const { return characters_[i]; }

  friend constexpr bool operator==(const Text& a, const Text& b) { return a.view() == b.view(); }

 private:
  std::array<char, capacity> characters_{};
  std::uint8_t length_ = 0;
};

}  // namespace neurodrill
