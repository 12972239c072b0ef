#pragma once

namespace neurodrill::testing {

// Counts the allocations through operator new between start and stop; the program that links
// this file has its global operator new replaced.
void start_counting_allocations();
long stop_counting_allocations();

}  // namespace neurodrill::testing
