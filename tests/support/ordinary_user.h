#pragma once

namespace karvoss {

// Root may write into any folder, so a test of one that cannot be written gives that up first, in a process
// of its own (as in EXPECT_EXIT). It ends the process when it cannot.
void BecomeAnOrdinaryUser();

}  // namespace karvoss
