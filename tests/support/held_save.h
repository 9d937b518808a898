#pragma once

namespace tavolin {

/// Stops a process at a step of its next save, so that a test can show what others do meanwhile. Made before a fork:
/// the child holds, and the parent waits for it to get there and lets it go.
class HeldSave {
public:
    enum class Step {
        Sync,    ///< Its file is written, and not yet synced.
        Rename,  ///< Its file is written and synced, and not yet in place.
    };

    HeldSave();
    ~HeldSave();
    HeldSave(const HeldSave&) = delete;
    HeldSave& operator=(const HeldSave&) = delete;

    /// In the process that saves: the next time it comes to the step, it waits for `Release`.
    void HoldAt(Step step);
    /// False when nothing was held within a few seconds.
    bool WaitUntilHeld();
    void Release();

private:
    int fHeld[2] = {-1, -1};
    int fReleased[2] = {-1, -1};
};

}  // namespace tavolin
