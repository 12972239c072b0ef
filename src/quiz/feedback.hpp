#pragma once

#include "quiz/quiz_state.hpp"

namespace neurodrill {

// Paints rows 21 to 24, columns 1 to 78 in black on light grey.
void clear_feedback_band(Program& program);

// The verdict, the boxed right letter and the prompt; Q ends the run, any other key clears the
// screen for the next question.
void show_feedback(Program& program);

// The student's whole turn once a question is on the screen.
void answer_step(Program& program);

}  // namespace neurodrill
