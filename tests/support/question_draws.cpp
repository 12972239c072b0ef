// Writes, as a JSON array, the question that random practice puts at each clock tick from 0 to
// 32767, so that the browser tests take the draw from the program rather than from a copy.
#include <cstdio>

#include "scripted_platform.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: question_draws OUTPUT.json\n", stderr);
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  std::fputc('[', out);
  for (std::uint32_t tick = 0; tick < 32768; ++tick) {
    std::fprintf(out, tick == 0 ? "%d" : ",%d", neurodrill::testing::question_drawn_at(tick));
  }
  std::fputs("]\n", out);
  return std::fclose(out) == 0 ? 0 : 1;
}
