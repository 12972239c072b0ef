#include <cstdio>

#include "quiz/title_menu.hpp"
#include "terminal/terminal_platform.hpp"

int main() {
  if (!neurodrill::TerminalPlatform::streams_are_terminals()) {
    std::fputs("neurodrill: standard input and standard output must be a terminal\n", stderr);
    return 1;
  }
  neurodrill::TerminalPlatform platform;
  neurodrill::Program program(platform);
  neurodrill::run_quiz(program);
}
