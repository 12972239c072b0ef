#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "console/platform.hpp"
#include "quiz/meaning.hpp"
#include "quiz/quiz_state.hpp"

namespace neurodrill::testing {

// Keys of the PC keyboard that have no character of their own, and a few that do.
namespace keys {
inline constexpr KeyCode enter{13, 28};
inline constexpr KeyCode escape{27, 1};
inline constexpr KeyCode space{32, 57};
inline constexpr KeyCode f1{0, 59};
inline constexpr KeyCode f7{0, 65};
inline constexpr KeyCode f10{0, 68};
inline constexpr KeyCode home{0, 71};
inline constexpr KeyCode up{0, 72};
inline constexpr KeyCode page_up{0, 73};
inline constexpr KeyCode left{0, 75};
inline constexpr KeyCode right{0, 77};
inline constexpr KeyCode end{0, 79};
inline constexpr KeyCode down{0, 80};
inline constexpr KeyCode page_down{0, 81};
inline constexpr KeyCode insert{0, 82};
inline constexpr KeyCode del{0, 83};
inline constexpr KeyCode no_key{0, 0};
}  // namespace keys

// Thrown by the scripted end of the process.
struct RunEnded {
  int status;
};

// Thrown when the program waits and no scripted key is left.
struct KeysExhausted {};

// Keys typed ahead, a scripted clock, and a record of every grid shown.
class ScriptedPlatform final : public Platform, public MeaningSink {
 public:
  ScriptedPlatform();

  void type(std::string_view characters);
  void press(KeyCode key);
  // Each reading of the clock takes the next tick count; the last one stays.
  void set_ticks(std::vector<std::uint32_t> ticks);

  std::optional<KeyCode> take_key() override;
  void sleep_until_key() override;
  std::uint32_t tick_count() override;
  void show(const Screen& screen) override;
  [[noreturn]] void end_process(int status) override;
  void tell(const ScreenMeaning& meaning) override;
  bool explain_each_answer() override { return explain; }

  bool record_grids = true;  // otherwise only the last grid is kept
  std::vector<Screen> shown;
  Screen last_shown;
  std::size_t shows = 0;
  std::function<void(const Screen&)> on_show;
  bool explain = false;
  bool record_meanings = true;
  std::vector<ScreenMeaning> meanings;  // each told, in order

 private:
  std::vector<KeyCode> keys_;
  std::size_t next_key_ = 0;
  std::vector<std::uint32_t> ticks_{0};
  std::size_t next_tick_ = 0;
};

// How a scripted run stopped.
struct Outcome {
  bool ended = false;  // the program ended the process
  int status = -1;
  bool waiting = false;  // the keys ran out while it waited
};

// The question that random practice puts when the clock reads this tick.
std::int16_t question_drawn_at(std::uint32_t tick);

// Runs the program's entry on a fresh program until it ends or runs out of keys.
Outcome run_scripted(Program& program, const std::function<void(Program&)>& entry);

}  // namespace neurodrill::testing
