#include "terminal/study_clock.hpp"

namespace neurodrill {

std::int64_t clock_ms(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

tm local_time(Millis at) {
  const time_t seconds = static_cast<time_t>(at / 1000);
  tm local{};
  localtime_r(&seconds, &local);
  return local;
}

Millis local_midnight(Millis at, int days) {
  tm local = local_time(at);
  local.tm_mday += days;
  local.tm_hour = 0;
  local.tm_min = 0;
  local.tm_sec = 0;
  local.tm_isdst = -1;
  return Millis{mktime(&local)} * 1000;
}

}  // namespace neurodrill
