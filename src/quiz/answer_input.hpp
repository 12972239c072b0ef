#pragma once

#include "quiz/quiz_state.hpp"

namespace neurodrill {

// Counts the question, waits for A to E in either case and scores the answer.
void read_answer(Program& program);

}  // namespace neurodrill
