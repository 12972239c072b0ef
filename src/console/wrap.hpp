#pragma once

#include <cstddef>
#include <string_view>

namespace neurodrill {

// One line of a text wrapped at blanks: where it starts in the text and how long it is.
struct WrappedLine {
  std::size_t start = 0;
  std::size_t length = 0;
};

// The next line of text from `from` on, at most `width` characters, broken at a blank; a word
// longer than the width is cut at the width. `from` moves past the line and the blanks after
// it. An empty line comes back once the text is used up.
constexpr WrappedLine next_wrapped_line(std::string_view text, std::size_t& from,
                                        std::size_t width) {
  while (from < text.size() && text[from] == ' ') {
    ++from;
  }
  WrappedLine line{from, 0};
  std::size_t end = from;
  while (end < text.size()) {
    std::size_t word_end = end;
    while (word_end < text.size() && text[word_end] != ' ') {
      ++word_end;
    }
    if (word_end - from > width) {
      if (end == from) {
        end = from + width;
      }
      break;
    }
    end = word_end;
    while (end < text.size() && text[end] == ' ') {
      ++end;
    }
  }
  line.length = end - from;
  while (line.length > 0 && text[line.start + line.length - 1] == ' ') {
    --line.length;
  }
  from = end;
  return line;
}

// How many lines the text takes at the width, and whether every word fits whole.
struct WrapFigures {
  std::size_t lines = 0;
  bool words_fit = true;
};

constexpr WrapFigures wrap_figures(std::string_view text, std::size_t width) {
  WrapFigures figures;
  std::size_t word = 0;
  for (const char c : text) {
    word = c == ' ' ? 0 : word + 1;
    figures.words_fit = figures.words_fit && word <= width;
  }
  for (std::size_t from = 0; width > 0;) {
    if (next_wrapped_line(text, from, width).length == 0) {
      break;
    }
    ++figures.lines;
  }
  return figures;
}

}  // namespace neurodrill
