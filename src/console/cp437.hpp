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

// The code page 437 code of a Unicode character. Characters without one stop the
// compilation, since this only runs on literals.
consteval std::uint8_t cp437_code(char32_t character) {
  if (character >= 1 && character < 0x7F) {
    return static_cast<std::uint8_t>(character);
  }
  for (std::size_t code = 1; code < cp437_glyphs.size(); ++code) {
    if (cp437_glyphs[code] == character) {
      return static_cast<std::uint8_t>(code);
    }
  }
  throw "character has no code page 437 code";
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

consteval char32_t decode_utf8(const char* bytes, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(bytes[at++]);
  if (lead < 0x80) {
    return lead;
  }
  int follow = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (follow < 0) {
    throw "malformed UTF-8";
  }
  char32_t character = lead & (0x3F >> follow);
  for (; follow > 0; --follow) {
    const auto next = static_cast<unsigned char>(bytes[at++]);
    if ((next & 0xC0) != 0x80) {
      throw "malformed UTF-8";
    }
    character = (character << 6) | (next & 0x3F);
  }
  return character;
}

template <std::size_t N>
consteval Cp437Chars<N> to_cp437(const Utf8Literal<N>& source) {
  Cp437Chars<N> result;
  std::size_t at = 0;
  while (at + 1 < N) {
    result.chars[result.length++] = static_cast<char>(cp437_code(decode_utf8(source.bytes, at)));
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
