#pragma once

#include <cstdint>

namespace test {

/// While it lives, every file that SQLite opens goes through a layer that counts the steps that change a
/// disk (writes, syncs, truncations, renames and removals, the store's own included) and can end the
/// process right after one of them, as a crash or a loss of power would.
class FaultyDisk {
public:
    /// The exit status of a process that the layer ended.
    static constexpr int kEnded = 86;

    FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;
    ~FaultyDisk();

    /// Ends the process right after the step of that number, counted from 1. With `losingPower`, every
    /// write that SQLite has made and not yet synced is undone first.
    void EndAfter(std::int64_t step, bool losingPower);

    /// The steps taken so far.
    std::int64_t Steps() const;
};

}  // namespace test
