#pragma once

#include "quiz/quiz_state.hpp"

namespace neurodrill {

// Marks the right option, and a wrong choice, before their letters and in colour, and writes
// the explanation between the record and the feedback band.
void show_explanation(Program& program);

}  // namespace neurodrill
