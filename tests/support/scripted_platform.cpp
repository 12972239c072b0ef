#include "scripted_platform.hpp"

#include <utility>

#include "bank/catalogue.hpp"

namespace neurodrill::testing {

ScriptedPlatform::ScriptedPlatform() {
  keys_.reserve(key_capacity);
  shown.reserve(4096);
}

void ScriptedPlatform::type(std::string_view characters) {
  for (const char c : characters) {
    press(KeyCode{static_cast<std::uint8_t>(c), 0});
  }
}

void ScriptedPlatform::press(KeyCode key) {
  keys_.push_back(key);
}

void ScriptedPlatform::set_ticks(std::vector<std::uint32_t> ticks) {
  ticks_ = std::move(ticks);
  next_tick_ = 0;
}

std::optional<KeyCode> ScriptedPlatform::take_key() {
  if (next_key_ == keys_.size()) {
    return std::nullopt;
  }
  return keys_[next_key_++];
}

void ScriptedPlatform::sleep_until_key() {
  if (next_key_ == keys_.size()) {
    throw KeysExhausted{};
  }
}

std::uint32_t ScriptedPlatform::tick_count() {
  const std::uint32_t tick = ticks_[next_tick_];
  if (next_tick_ + 1 < ticks_.size()) {
    ++next_tick_;
  }
  return tick;
}

void ScriptedPlatform::show(const Screen& screen) {
  ++shows;
  last_shown = screen;
  if (record_grids) {
    shown.push_back(screen);
  }
  if (on_show) {
    on_show(screen);
  }
}

void ScriptedPlatform::end_process(int status) {
  throw RunEnded{status};
}

std::int16_t question_drawn_at(std::uint32_t tick) {
  ScriptedPlatform clock;
  clock.set_ticks({tick});
  RandomSource random;
  return static_cast<std::int16_t>(random.draw(clock) % bank_size + 1);
}

Outcome run_scripted(Program& program, const std::function<void(Program&)>& entry) {
  Outcome outcome;
  try {
    entry(program);
  } catch (const RunEnded& end) {
    outcome.ended = true;
    outcome.status = end.status;
  } catch (const KeysExhausted&) {
    outcome.waiting = true;
  }
  return outcome;
}

}  // namespace neurodrill::testing
