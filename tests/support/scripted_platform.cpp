/*
 * Stands in for a real platform: keys come from one list, ticks from another, and shown screens
 * and told meanings are kept for the test. Nothing here waits or exits; both are turned into
 * exceptions that unwind the quiz back to run_scripted, which records them in an Outcome.
 */
#include "scripted_platform.hpp"

#include <utility>

#include "bank/catalogue.hpp"

namespace neurodrill::testing {

// Room for the grids of any subject run, so that recording them allocates nothing on the way.
ScriptedPlatform::ScriptedPlatform() {
  shown.reserve(256);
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
  // A real wait would never end once the list is used up, so the run is broken off.
  if (next_key_ == keys_.size()) {
    throw KeysExhausted{};
  }
}

std::uint32_t ScriptedPlatform::tick_count() {
  const std::uint32_t tick = ticks_[next_tick_];
  // The last tick repeats: 5, 9 reads as 5, 9, 9. The list needs at least one entry.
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
  // Runs after the recording, so the callback already finds the screen in last_shown.
  if (on_show) {
    on_show(screen);
  }
}

void ScriptedPlatform::tell(const ScreenMeaning& meaning) {
  if (record_meanings) {
    meanings.push_back(meaning);
  }
}

void ScriptedPlatform::end_process(int status) {
  throw RunEnded{status};
}

namespace {

// A clock that always reads one tick.
class FixedClock final : public Platform {
 public:
  explicit FixedClock(std::uint32_t tick) : tick_(tick) {}
  std::optional<KeyCode> take_key() override { return std::nullopt; }
  void sleep_until_key() override {}
  std::uint32_t tick_count() override { return tick_; }
  void show(const Screen&) override {}
  [[noreturn]] void end_process(int status) override { throw RunEnded{status}; }

 private:
  std::uint32_t tick_;
};

}  // namespace

std::int16_t question_drawn_at(std::uint32_t tick) {
  FixedClock clock(tick);
  RandomSource random;
  // The remainder lies from 0 to bank_size - 1, and question numbers start at 1.
  return static_cast<std::int16_t>(random.draw(clock) % bank_size + 1);
}

Outcome run_scripted(Program& program, const std::function<void(Program&)>& entry) {
  Outcome outcome;
  try {
    // An entry that simply returns leaves the outcome as constructed; exceptions of other types
    // pass through to the test.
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
