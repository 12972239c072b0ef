/*
 * Reads the command line, then either prints a text and exits or runs the quiz on the terminal.
 * main checks the options first, answers help and version through print, and only then requires
 * terminal streams, so help and version also work through a pipe. Exit status 2 means an unknown
 * option, and 1 a failed write or a stream that is no terminal.
 */
#include <cstdio>
#include <cstring>
#include <string_view>

#include "quiz/title_menu.hpp"
#include "terminal/terminal_platform.hpp"

namespace {

constexpr char usage[] =
    "Usage: neurodrill [--explain] | --help | --version\n"
    "A multiple-choice drill in neuroanatomy on an 80 x 25 colour text screen:\n"
    "142 questions in fourteen subjects, five options A to E each.\n"
    "\n"
    "Keys, letters in either case:\n"
    "  title screen      Q quits, R starts a random practice, S lists the subjects\n"
    "  list of subjects  the first letter of a subject runs its questions in order\n"
    "  question          A to E answers\n"
    "  feedback          Q ends the run with the score, any other key goes on\n"
    "\n"
    "  --explain  explain each answer, mark the right and the chosen option, and\n"
    "             list the questions missed below the score at the end\n"
    "  -h, --help show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "See 'man neurodrill' for the rest.\n";

constexpr char version[] = "neurodrill " NEURODRILL_VERSION "\n";

// Writes the text on standard output; a failed write is reported and ends with status 1.
int print(const char* text) {
  // fputs may only fill the buffer; the flush brings out errors such as a full disk while they can
  // still be reported.
  if (std::fputs(text, stdout) < 0 || std::fflush(stdout) != 0) {
    std::perror("neurodrill: standard output");
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bool explain = false;
  bool help = false;
  bool show_version = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    help = help || option == "--help" || option == "-h";
    show_version = show_version || option == "--version";
    explain = explain || option == "--explain";
    // Every option is checked before any takes effect, so --help followed by an unknown option
    // still ends with status 2.
    if (option != "--help" && option != "-h" && option != "--version" && option != "--explain") {
      std::fprintf(stderr, "neurodrill: unknown option '%s'\nTry 'neurodrill --help'.\n", argv[i]);
      return 2;
    }
  }
  if (help || show_version) {
    // Help wins when both are asked for.
    return print(help ? usage : version);
  }
  if (!neurodrill::TerminalPlatform::streams_are_terminals()) {
    std::fputs("neurodrill: standard input and standard output must be a terminal\n", stderr);
    return 1;
  }
  neurodrill::TerminalPlatform platform;
  platform.set_explain(explain);
  neurodrill::Program program(platform, &platform);
  neurodrill::run_quiz(program);
}
