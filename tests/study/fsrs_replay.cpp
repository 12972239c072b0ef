// Replays answers through the schedule and prints each state, for comparison with the reference
// package. Reads lines from standard input:
//   card RETENTION MAXIMUM_INTERVAL   a new card
//   review MILLIS RIGHT               RIGHT 1 or 0; prints the state after it
//   recall MILLIS                     prints the predicted recall then
#include <cstdio>
#include <cstring>

#include "study/fsrs.hpp"

int main() {
  using namespace neurodrill;
  Schedule schedule;
  CardState card;
  char command[16];
  while (std::scanf("%15s", command) == 1) {
    if (std::strcmp(command, "card") == 0) {
      if (std::scanf("%lf %d", &schedule.retention, &schedule.maximum_interval) != 2) {
        return 2;
      }
      card = {};
    } else if (std::strcmp(command, "review") == 0) {
      long long at = 0;
      int right = 0;
      if (std::scanf("%lld %d", &at, &right) != 2) {
        return 2;
      }
      card = review(card, right != 0, at, schedule);
      std::printf("review %.17g %.17g %lld %d %u %u\n", card.stability, card.difficulty,
                  static_cast<long long>(card.due), card.interval_days, card.reps, card.lapses);
    } else if (std::strcmp(command, "recall") == 0) {
      long long at = 0;
      if (std::scanf("%lld", &at) != 1) {
        return 2;
      }
      std::printf("recall %.17g\n", retrievability(card, at, schedule));
    } else {
      std::fprintf(stderr, "unknown command %s\n", command);
      return 2;
    }
  }
  return 0;
}
