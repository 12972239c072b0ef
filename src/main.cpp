#include <cstdio>

#include "quiz/title_menu.hpp"
#include "terminal/command_line.hpp"
#include "terminal/study_commands.hpp"
#include "terminal/terminal_platform.hpp"

namespace {

constexpr char usage[] =
    "Usage: neurodrill [--explain] [--study | --due | --missed] [options]\n"
    "       neurodrill --progress | --export FILE | --import FILE\n"
    "       neurodrill --help | --version\n"
    "A multiple-choice drill in neuroanatomy on an 80 x 25 colour text screen:\n"
    "142 questions in fourteen subjects, five options A to E each.\n"
    "\n"
    "Keys: at the title screen Q quits, R starts a random practice, S lists the\n"
    "subjects; at the list of subjects a subject's first letter runs it; at a\n"
    "question A to E answers; at the feedback Q ends the run, other keys go on.\n"
    "\n"
    "  --explain      explain each answer; list the misses below the score\n"
    "  --study        the drill as above, each answer kept in the study history\n"
    "  --due          at once the questions due for review, then new ones\n"
    "  --missed       at once the questions whose latest answer was wrong\n"
    "  --progress     each subject's progress and the next 7 days' reviews\n"
    "  --new N        new questions a day for --due (default 20)\n"
    "  --retention R  recall to schedule for, 0.70 to 0.99 (default 0.90)\n"
    "  --export FILE  write the history as CSV to FILE (- for standard output)\n"
    "  --import FILE  merge a CSV history into the history\n"
    "  -h, --help     show this help and exit\n"
    "  --version      show the version and exit\n"
    "\n"
    "The history is kept in $XDG_DATA_HOME/neurodrill/; see 'man neurodrill'.\n";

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
  const neurodrill::CommandLine line = neurodrill::read_command_line(argc, argv);
  switch (line.command) {
    case neurodrill::Command::refused:
      std::fputs(line.refusal.data(), stderr);
      return 2;
    case neurodrill::Command::help:
      return print(usage);
    case neurodrill::Command::version:
      return print(version);
    case neurodrill::Command::drill:
      break;
    default:
      return neurodrill::run_study_command(line);
  }
  if (!neurodrill::TerminalPlatform::streams_are_terminals()) {
    std::fputs("neurodrill: standard input and standard output must be a terminal\n", stderr);
    return 1;
  }
  neurodrill::TerminalPlatform platform;
  platform.set_explain(line.explain);
  neurodrill::Program program(platform, &platform);
  neurodrill::run_quiz(program);
}
