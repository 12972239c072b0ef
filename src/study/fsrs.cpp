#include "study/fsrs.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace neurodrill {
namespace {

// The reference rounds most intermediate figures to 8 decimals, half up; doing the same keeps the
// two in step over long histories.
double round_half_up(double value) {
  const double whole = std::floor(value);
  return value - whole >= 0.5 ? whole + 1 : whole;
}

double round8(double value) {
  return round_half_up(value * 1e8) / 1e8;
}

constexpr double minimum_stability = 0.001;
constexpr double maximum_stability = 36500.0;

enum Grade : int { again = 1, hard = 2, good = 3, easy = 4 };

struct Curve {
  double decay;
  double factor;
};

Curve forgetting_curve_of(const Schedule& schedule) {
  const double decay = -schedule.w[20];
  return {decay, round8(std::exp(std::log(0.9) / decay) - 1.0)};
}

double forgetting_curve(const Curve& curve, double elapsed_days, double stability) {
  return round8(std::pow(1 + curve.factor * elapsed_days / stability, curve.decay));
}

double interval_modifier(const Curve& curve, double retention) {
  return round8((std::pow(retention, 1 / curve.decay) - 1) / curve.factor);
}

std::int32_t next_interval(double stability, double modifier, const Schedule& schedule) {
  const double days = std::max(1.0, round_half_up(stability * modifier));
  return static_cast<std::int32_t>(std::min(days, static_cast<double>(schedule.maximum_interval)));
}

double initial_stability(Grade grade, const Schedule& schedule) {
  return std::max(schedule.w[grade - 1], 0.1);
}

double initial_difficulty(Grade grade, const Schedule& schedule) {
  const auto& w = schedule.w;
  return round8(w[4] - std::exp((grade - 1) * w[5]) + 1);
}

double next_difficulty(double difficulty, Grade grade, const Schedule& schedule) {
  const auto& w = schedule.w;
  const double change = -w[6] * (grade - 3);
  const double damped = difficulty + round8(change * (10 - difficulty) / 9);
  const double reverted = round8(w[7] * initial_difficulty(easy, schedule) + (1 - w[7]) * damped);
  return std::clamp(reverted, 1.0, 10.0);
}

double recall_stability(double difficulty, double stability, double recall, Grade grade,
                        const Schedule& schedule) {
  const auto& w = schedule.w;
  const double hard_penalty = grade == hard ? w[15] : 1;
  const double easy_bonus = grade == easy ? w[16] : 1;
  const double growth = std::exp(w[8]) * (11 - difficulty) * std::pow(stability, -w[9]) *
                        (std::exp((1 - recall) * w[10]) - 1) * hard_penalty * easy_bonus;
  return round8(std::clamp(stability * (1 + growth), minimum_stability, maximum_stability));
}

double forget_stability(double difficulty, double stability, double recall,
                        const Schedule& schedule) {
  const auto& w = schedule.w;
  const double after_lapse =
      round8(std::clamp(w[11] * std::pow(difficulty, -w[12]) *
                            (std::pow(stability + 1, w[13]) - 1) * std::exp((1 - recall) * w[14]),
                        minimum_stability, maximum_stability));
  // A lapse never raises stability.
  return std::min(std::max(round8(stability), minimum_stability), after_lapse);
}

struct Stabilities {
  double again;
  double hard;
  double good;
};

Stabilities next_stabilities(const CardState& card, std::int64_t elapsed_days, const Curve& curve,
                             const Schedule& schedule) {
  if (card.reps == 0) {
    return {initial_stability(again, schedule), initial_stability(hard, schedule),
            initial_stability(good, schedule)};
  }
  const double recall = forgetting_curve(curve, static_cast<double>(elapsed_days), card.stability);
  const double d = card.difficulty;
  const double s = card.stability;
  return {forget_stability(d, s, recall, schedule), recall_stability(d, s, recall, hard, schedule),
          recall_stability(d, s, recall, good, schedule)};
}

std::int64_t day_number(Millis at) {
  return at >= 0 ? at / millis_per_day : -((-at + millis_per_day - 1) / millis_per_day);
}

}  // namespace

CardState review(const CardState& card, bool right, Millis at, const Schedule& schedule) {
  const Curve curve = forgetting_curve_of(schedule);
  const double modifier = interval_modifier(curve, schedule.retention);
  // Days elapsed are counted between UTC calendar dates, not in 24-hour spans.
  const std::int64_t elapsed =
      card.reps == 0 ? 0 : std::max<std::int64_t>(day_number(at) - day_number(card.last_review), 0);
  const Stabilities next = next_stabilities(card, elapsed, curve, schedule);

  // Each grade's interval is kept above the one below it, as the four buttons' intervals are.
  const std::int32_t again_days = std::min(next_interval(next.again, modifier, schedule),
                                           next_interval(next.hard, modifier, schedule));
  const std::int32_t hard_days =
      std::max(next_interval(next.hard, modifier, schedule), again_days + 1);
  const std::int32_t good_days =
      std::max(next_interval(next.good, modifier, schedule), hard_days + 1);

  CardState after = card;
  const Grade grade = right ? good : again;
  if (card.reps == 0) {
    after.difficulty = std::clamp(initial_difficulty(grade, schedule), 1.0, 10.0);
  } else {
    after.difficulty = next_difficulty(card.difficulty, grade, schedule);
    after.lapses += right ? 0 : 1;
  }
  after.stability = right ? next.good : next.again;
  after.interval_days = right ? good_days : again_days;
  after.last_review = at;
  after.due = at + after.interval_days * millis_per_day;
  after.reps += 1;
  return after;
}

double retrievability(const CardState& card, Millis now, const Schedule& schedule) {
  if (card.reps == 0) {
    return 0;
  }
  // Here the reference counts whole 24-hour spans since the review, never fewer than none.
  const Millis elapsed = std::max<Millis>(now - card.last_review, 0) / millis_per_day;
  return forgetting_curve(forgetting_curve_of(schedule), static_cast<double>(elapsed),
                          round8(card.stability));
}

}  // namespace neurodrill
