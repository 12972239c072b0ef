#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace neurodrill {

// The glyph that each code page 437 code shows as; code 0 shows as a blank.
inline constexpr std::array<char32_t, 256> cp437_glyphs = {
    U' ', U'☺', U'☻',  U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○',  U'◙', U'♂', U'♀', U'♪', U'♫',
    U'☼', U'►', U'◄',  U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑',  U'↓', U'→', U'←', U'∟', U'↔',
    U'▲', U'▼', U' ',  U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',',
    U'-', U'.', U'/',  U'0', U'1', U'2', U'3', U'4', U'5', U'6',  U'7', U'8', U'9', U':', U';',
    U'<', U'=', U'>',  U'?', U'@', U'A', U'B', U'C', U'D', U'E',  U'F', U'G', U'H', U'I', U'J',
    U'K', U'L', U'M',  U'N', U'O', U'P', U'Q', U'R', U'S', U'T',  U'U', U'V', U'W', U'X', U'Y',
    U'Z', U'[', U'\\', U']', U'^', U'_', U'`', U'a', U'b', U'c',  U'd', U'e', U'f', U'g', U'h',
    U'i', U'j', U'k',  U'l', U'm', U'n', U'o', U'p', U'q', U'r',  U's', U't', U'u', U'v', U'w',
    U'x', U'y', U'z',  U'{', U'|', U'}', U'~', U'⌂', U'Ç', U'ü',  U'é', U'â', U'ä', U'à', U'å',
    U'ç', U'ê', U'ë',  U'è', U'ï', U'î', U'ì', U'Ä', U'Å', U'É',  U'æ', U'Æ', U'ô', U'ö', U'ò',
    U'û', U'ù', U'ÿ',  U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',  U'á', U'í', U'ó', U'ú', U'ñ',
    U'Ñ', U'ª', U'º',  U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«',  U'»', U'░', U'▒', U'▓', U'│',
    U'┤', U'╡', U'╢',  U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜',  U'╛', U'┐', U'└', U'┴', U'┬',
    U'├', U'─', U'┼',  U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠',  U'═', U'╬', U'╧', U'╨', U'╤',
    U'╥', U'╙', U'╘',  U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█',  U'▄', U'▌', U'▐', U'▀', U'α',
    U'ß', U'Γ', U'π',  U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω',  U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥',  U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙',  U'·', U'√', U'ⁿ', U'²', U'■',
    U' ',
};

// The code page 437 code that shows a Unicode character, or 0 when none does.
constexpr std::uint8_t cp437_code_of(char32_t character) {
  if (character >= 1 && character < 0x7F) {
    return static_cast<std::uint8_t>(character);
  }
  for (std::size_t code = 1; code < cp437_glyphs.size(); ++code) {
    if (cp437_glyphs[code] == character) {
      return static_cast<std::uint8_t>(code);
    }
  }
  return 0;
}

// The code page 437 code of a Unicode character. Characters without one stop the
// compilation, since this only runs on literals.
consteval std::uint8_t cp437_code(char32_t character) {
  const std::uint8_t code = cp437_code_of(character);
  if (code == 0) {
    throw "character has no code page 437 code";
  }
  return code;
}

// One UTF-8 character read from the start of some bytes: the character and the bytes it takes;
// or, when the bytes end inside it, the bytes there are; or, when they are no character, the
// bytes up to the one that broke it.
struct Utf8Read {
  enum Status : std::uint8_t { character, incomplete, malformed };
  Status status = malformed;
  char32_t code_point = 0;
  std::size_t length = 0;
};

constexpr Utf8Read read_utf8(std::string_view bytes) {
  if (bytes.empty()) {
    return {Utf8Read::incomplete, 0, 0};
  }
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const std::size_t length = lead < 0x80                   ? 1
                             : lead >= 0xC2 && lead < 0xE0 ? 2
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xF0 && lead < 0xF8 ? 4
                                                           : 0;
  if (length == 0) {
    return {Utf8Read::malformed, 0, 1};
  }
  char32_t code_point = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (i == bytes.size()) {
      return {Utf8Read::incomplete, 0, i};
    }
    const auto next = static_cast<unsigned char>(bytes[i]);
    if ((next & 0xC0) != 0x80) {
      return {Utf8Read::malformed, 0, i};
    }
    code_point = (code_point << 6) | (next & 0x3F);
  }
  const bool overlong = (length == 2 && code_point < 0x80) || (length == 3 && code_point < 0x800) ||
                        (length == 4 && code_point < 0x10000);
  return {overlong ? Utf8Read::malformed : Utf8Read::character, code_point, length};
}

// The UTF-8 bytes of a character of the glyph table (under U+10000), written to out; returns
// their count, 1 to 3.
constexpr std::size_t utf8_bytes(char32_t character, char* out) {
  if (character < 0x80) {
    out[0] = static_cast<char>(character);
    return 1;
  }
  if (character < 0x800) {
    out[0] = static_cast<char>(0xC0 | (character >> 6));
    out[1] = static_cast<char>(0x80 | (character & 0x3F));
    return 2;
  }
  out[0] = static_cast<char>(0xE0 | (character >> 12));
  out[1] = static_cast<char>(0x80 | ((character >> 6) & 0x3F));
  out[2] = static_cast<char>(0x80 | (character & 0x3F));
  return 3;
}

// A string literal as a template argument, so that it can be converted once at compile time.
template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  consteval Utf8Literal(const char (&literal)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
      bytes[i] = literal[i];
    }
  }
};

// Converted text: never longer than its UTF-8 source.
template <std::size_t N>
struct Cp437Chars {
  char chars[N]{};
  std::size_t length = 0;
};

consteval char32_t decode_utf8(std::string_view bytes, std::size_t& at) {
  const Utf8Read read = read_utf8(bytes.substr(at));
  if (read.status != Utf8Read::character) {
    throw "malformed UTF-8";
  }
  at += read.length;
  return read.code_point;
}

template <std::size_t N>
consteval Cp437Chars<N> to_cp437(const Utf8Literal<N>& source) {
  Cp437Chars<N> result;
  std::size_t at = 0;
  while (at + 1 < N) {
    const std::string_view bytes(source.bytes, N - 1);
    result.chars[result.length++] = static_cast<char>(cp437_code(decode_utf8(bytes, at)));
  }
  return result;
}

template <Utf8Literal Source>
inline constexpr auto cp437_storage = to_cp437(Source);

// The text of a UTF-8 literal in code page 437, converted at compile time.
template <Utf8Literal Source>
inline constexpr std::string_view cp437_text{cp437_storage<Source>.chars,
                                             cp437_storage<Source>.length};

namespace cp437_literals {

// "│"_cp437 is the one-character text holding code 179.
template <Utf8Literal Source>
consteval std::string_view operator""_cp437() {
  return cp437_text<Source>;
}

}  // namespace cp437_literals

}  // namespace neurodrill
