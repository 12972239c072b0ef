#pragma once

#include <span>

#include "quiz/quiz_state.hpp"

namespace neurodrill {

// A run over given questions, without the title screen: start-up, each question in the order
// given, answered and judged as in a subject run, then the summary. The list is not empty and
// stays alive for the run.
[[noreturn]] void run_question_list(Program& program, std::span<const QuestionNumber> questions,
                                    RunKind kind);

}  // namespace neurodrill
