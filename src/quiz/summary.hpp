#pragma once

#include "quiz/quiz_state.hpp"

namespace neurodrill {

// The floor of right * 100 / answered: 0 to 100 for every count the counters reach.
AnswerCount percentage_right(AnswerCount right, AnswerCount answered);

// A count as three characters: right-aligned below 1000, its last three digits from 1000 on.
Text count_text(AnswerCount count);

void show_summary(Program& program);
[[noreturn]] void finish_run(Program& program);

}  // namespace neurodrill
