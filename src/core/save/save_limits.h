#pragma once

namespace karvoss {

// A save can be well-formed and still hold nonsense: it may have been edited, or come from other tables. This
// pulls every value that serves as an index or a balance back into its range, and drops records that belong
// to nothing.
void BringSaveWithinLimits();

}  // namespace karvoss
