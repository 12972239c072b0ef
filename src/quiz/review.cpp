/*
 * Keeps the missed questions packed at the front of a fixed array, oldest first.
 */
#include "quiz/review.hpp"

#include <algorithm>

namespace neurodrill {

void MissStore::record(QuestionNumber question, char chosen) {
  auto* const end = misses_.begin() + count_;
  auto* const earlier = std::find_if(misses_.begin(), end, [question](const MissedQuestion& miss) {
    return miss.question == question;
  });
  if (earlier != end) {
    // Closes the gap, so a question missed again moves to the newest place.
    std::move(earlier + 1, end, earlier);
    --count_;
  } else if (count_ == capacity) {
    // When full, the oldest miss is dropped.
    std::move(misses_.begin() + 1, end, misses_.begin());
    --count_;
  }
  misses_[count_++] = {question, chosen};
}

}  // namespace neurodrill
