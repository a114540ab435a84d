#pragma once
// The step lists of recorded pages, handed on from a page that is done with
// its steps to one about to be recorded. A report's pages are much alike and
// each list holds a few hundred kilobytes: reused, a list is neither faulted
// in afresh nor left behind in the allocator's heaps, which a list freed on
// another thread than the one that made it would be.
#include <cstddef>
#include <vector>

#include "PrintPage.h"

namespace PrintSteps {

using Steps = PrintOps::Steps;

// An empty list with room for at least this many steps: a list given back
// where there is one.
Steps Take(std::size_t room);

// Lets the steps go and keeps the list's room for a page to come (a few
// lists at most); the caller's list is left empty.
void Give(Steps&& steps);

} // namespace PrintSteps
