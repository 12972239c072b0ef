#pragma once

#include "bank/catalogue.hpp"
#include "quiz/quiz_state.hpp"

namespace neurodrill {

// The menu panel in the current colour with the fourteen subjects inside.
void draw_subject_menu(Program& program);

// Waits for a subject's letter and runs that subject; any other key draws the menu again.
[[noreturn]] void run_subject_menu(Program& program);

// The subject's questions in order, then the summary.
[[noreturn]] void run_subject(Program& program, const SubjectEntry& entry);

}  // namespace neurodrill
