// The whole quiz in process, driven by chosen keys and clock ticks: it never crashes, the cursor
// stays on the screen, the counters add up at every wait outside answer input, and the summary
// shows the counters' figures.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "grid.hpp"
#include "quiz/summary.hpp"
#include "quiz/title_menu.hpp"
#include "scripted_platform.hpp"

namespace {

using namespace neurodrill;

void require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

bool waits_for_answer(const Screen& screen) {
  const auto& cells = screen.cells;
  return cells[0][0].attribute == 0x07 && cells[21][1].attribute == 0x07 &&
         cells[14][2].character != 218 && cells[2][21].character != 218;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  testing::ScriptedPlatform platform;
  platform.record_grids = false;
  // Three bytes a key: character, scan code, and a byte for the clock.
  std::vector<std::uint32_t> ticks;
  for (std::size_t i = 0; i + 2 < size; i += 3) {
    platform.press(KeyCode{data[i], data[i + 1]});
    ticks.push_back(static_cast<std::uint32_t>(data[i + 2]) * 977u);
  }
  if (!ticks.empty()) {
    platform.set_ticks(ticks);
  }
  Program program(platform);
  const Screen* last = nullptr;
  platform.on_show = [&](const Screen& screen) {
    const QuizState& state = program.state;
    require(screen.cursor.row < screen_rows && screen.cursor.column < screen_columns);
    require(state.answered == state.right + state.wrong + (waits_for_answer(screen) ? 1u : 0u));
    last = &screen;
  };
  const testing::Outcome outcome = testing::run_scripted(program, run_quiz);
  require(outcome.ended || outcome.waiting);
  const QuizState& state = program.state;
  if (outcome.ended && state.answered > 0) {
    require(last != nullptr);
    const auto figure = [&](int row, int column) {
      return testing::row_text(*last, row).substr(static_cast<std::size_t>(column), 3);
    };
    require(figure(6, 37) == std::string(count_text(state.answered).view()));
    require(figure(10, 33) == std::string(count_text(state.right).view()));
    require(figure(12, 29) == std::string(count_text(state.wrong).view()));
    require(figure(16, 46) ==
            std::string(count_text(percentage_right(state.right, state.answered)).view()));
  }
  return 0;
}
