#pragma once

#include <string>
#include <utility>
#include <vector>

namespace neurodrill::testing {

using Environment = std::vector<std::pair<std::string, std::string>>;

struct Finished {
  int status = -1;  // the exit status, -1 when the program did not exit
  std::string out;
  std::string err;
};

// The program without a terminal: input from /dev/null, standard output and error read back,
// the variables set over the test's own; with an output path, standard output goes there.
Finished run_without_terminal(const std::vector<std::string>& arguments,
                              const Environment& environment = {},
                              const char* output_path = nullptr);

}  // namespace neurodrill::testing
