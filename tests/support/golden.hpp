#pragma once

#include <string>
#include <string_view>

#include "console/screen.hpp"

namespace neurodrill::testing {

// A grid as fixture text: the cursor, 25 rows of glyphs in UTF-8 and 25 rows of attribute
// letters (see the legend in each fixture).
std::string grid_text(const Screen& screen, std::string_view description);

// The cells where the grid differs from the named fixture under tests/quiz/golden, one line
// each (row, column, expected, got), or empty when they agree. With NEURODRILL_UPDATE_GOLDEN
// set, the fixture is written from the grid instead.
std::string golden_differences(const Screen& screen, std::string_view name,
                               std::string_view description);

}  // namespace neurodrill::testing
