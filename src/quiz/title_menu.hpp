#pragma once

#include "quiz/quiz_state.hpp"

namespace neurodrill {

// Draws the title screen and waits for Q, R or S; on return mode holds the choice.
void show_title_menu(Program& program);

// The program entry: start-up, the title screen, then the chosen mode.
[[noreturn]] void run_quiz(Program& program);

}  // namespace neurodrill
