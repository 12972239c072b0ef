#pragma once

#include <array>

namespace neurodrill {

// What the command line asks for. Without any of the study modes the program is the drill
// alone, which touches no file.
enum class Command : unsigned char {
  drill,
  study,
  due,
  missed,
  progress,
  export_history,
  import_history,
  help,
  version,
  refused,  // a bad option or value: the message is said, the status is 2
};

struct CommandLine {
  Command command = Command::drill;
  bool explain = false;
  int new_per_day = 20;
  double retention = 0.9;
  const char* file = nullptr;       // --export and --import; "-" is standard output
  std::array<char, 512> refusal{};  // the message for a refused command line, lines ended
};

// Reads the arguments with getopt_long; never writes anything.
CommandLine read_command_line(int argc, char** argv);

}  // namespace neurodrill
