// Compiled, not run: the build of a literal without a code page 437 code must fail.
#include "console/cp437.hpp"

using namespace neurodrill::cp437_literals;

#ifdef NEURODRILL_UNMAPPED_GLYPH
constexpr auto text = "\xE2\x82\xAC"_cp437;  // the euro sign
#else
constexpr auto text = "\xE2\x94\x80"_cp437;  // the box-drawing line
#endif

static_assert(text.size() == 1);
