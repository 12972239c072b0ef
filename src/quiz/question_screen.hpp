#pragma once

#include "bank/question.hpp"
#include "console/screen.hpp"

namespace neurodrill {

// Makes the record's letter the expected answer, then prints its lines from the cursor on.
void present_question(Console& console, Text& expected_answer, const QuestionRecord& record);

// A blank screen in colour 7 on 0 with the cursor at the question origin.
void clear_to_question_origin(Console& console, int question_row, int question_column);

}  // namespace neurodrill
