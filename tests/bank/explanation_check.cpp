// Compiled, not run: a record without an explanation, or with one that does not fit between the
// record and the band, must not build.
#include "bank/question.hpp"

namespace neurodrill {

#if defined(NEURODRILL_NO_EXPLANATION)
// The question is used here without its because part, and that alone must stop the build.
constexpr QuestionRecord record = question<'A', "    Which is it?", "", "      A. one", "      B. two",
                                           "      C. three", "      D. four", "      E. five">;
#elif defined(NEURODRILL_LONG_EXPLANATION)
// The opening sentence takes 64 columns, so no nine-letter word fits after it in a row of 72. Each
// further row holds seven such words, 69 columns with their spaces, and nine more rows would take
// 63 words; the text has more than that and needs an eleventh row.
constexpr QuestionRecord record =
    question<'A', "    Which is it?", "", "      A. one", "      B. two", "      C. three",
             "      D. four", "      E. five">
        .because<"Ten rows of seventy-two columns hold it, and eleven rows do not: "
                 "xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx "
                 "xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx "
                 "xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx "
                 "xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx "
                 "xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx "
                 "xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx "
                 "xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx "
                 "xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx "
                 "xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx "
                 "xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx "
                 "xxxxxxxxx xxxxxxxxx xxxxxxxxx">();
#else
// The same question and options with a short explanation must build, which shows that the
// explanation is what stops the other two.
constexpr QuestionRecord record =
    question<'A', "    Which is it?", "", "      A. one", "      B. two", "      C. three",
             "      D. four", "      E. five">
        .because<"One short sentence fits.">();
#endif

// Shared by the three branches, so each has to name its constant record.
static_assert(record.answer_letter == 'A');

}  // namespace neurodrill
