#pragma once

#include <filesystem>
#include <functional>

namespace karvoss {

// What a kill can leave on the disk, one moment at a time. Plays in a process of its own and kills it just
// before its n-th change (a write, a rename, a removal, a new file) to FILE or a file beside it whose name
// begins with FILE's, for n = 1, 2, ...; `afterKill` looks at what is left, with n. Those files are put back
// as they are now before each round. Ends at the first round that plays to its end unkilled, and returns
// the number of changes that it made.
int KillAtEveryStep(const std::filesystem::path& file, const std::function<void()>& play,
                    const std::function<void(int step)>& afterKill);

}  // namespace karvoss
