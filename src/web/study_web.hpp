#pragma once

#include "study/memory.hpp"

namespace neurodrill {

// The run that the page asks a new instance for in place of the title: questions and their kind.
struct AskedRun {
  QuestionList questions;
  RunKind kind = RunKind::due;
};

// Whether the page wants this instance to keep the history rather than run the quiz.
bool page_keeps_study();
// Holds the history for the page and waits for its calls, for ever.
[[noreturn]] void keep_study();
// An empty list when the page asks for the title.
AskedRun asked_run();

}  // namespace neurodrill
