#pragma once

#include "terminal/command_line.hpp"

namespace neurodrill {

// The commands that use the study history: the study, due and missed runs, which end the
// process themselves, and the progress, export and import, which give the exit status.
int run_study_command(const CommandLine& line);

}  // namespace neurodrill
