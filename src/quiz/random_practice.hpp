#pragma once

#include "quiz/quiz_state.hpp"

namespace neurodrill {

// Questions drawn at random from the whole bank until Q at a feedback prompt.
[[noreturn]] void run_random_practice(Program& program);

}  // namespace neurodrill
