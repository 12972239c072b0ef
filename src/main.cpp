#include <cstdio>
#include <cstring>

#include "quiz/title_menu.hpp"
#include "terminal/terminal_platform.hpp"

namespace {

constexpr char usage[] =
    "Usage: neurodrill [--help | --version]\n"
    "A multiple-choice drill in neuroanatomy on an 80 x 25 colour text screen:\n"
    "142 questions in fourteen subjects, five options A to E each.\n"
    "\n"
    "Keys, letters in either case:\n"
    "  title screen      Q quits, R starts a random practice, S lists the subjects\n"
    "  list of subjects  the first letter of a subject runs its questions in order\n"
    "  question          A to E answers\n"
    "  feedback          Q ends the run with the score, any other key goes on\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "See 'man neurodrill' for the rest.\n";

constexpr char version[] = "neurodrill " NEURODRILL_VERSION "\n";

// Writes the text on standard output; a failed write is reported and ends with status 1.
int print(const char* text) {
  if (std::fputs(text, stdout) < 0 || std::fflush(stdout) != 0) {
    std::perror("neurodrill: standard output");
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") != 0 && std::strcmp(argv[i], "--version") != 0) {
      std::fprintf(stderr, "neurodrill: unknown option '%s'\nTry 'neurodrill --help'.\n", argv[i]);
      return 2;
    }
  }
  if (argc > 1) {
    return print(std::strcmp(argv[1], "--help") == 0 ? usage : version);
  }
  if (!neurodrill::TerminalPlatform::streams_are_terminals()) {
    std::fputs("neurodrill: standard input and standard output must be a terminal\n", stderr);
    return 1;
  }
  neurodrill::TerminalPlatform platform;
  neurodrill::Program program(platform);
  neurodrill::run_quiz(program);
}
