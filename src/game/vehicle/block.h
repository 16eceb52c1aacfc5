#pragma once

#include "game/vehicle/body_part.h"

/// A piece of the vehicle's body, which carries health and whatever is fitted to its cells.
class Block final : public BodyPart {
public:
    bool isCritical = false;  ///< Its health is gone: it has fallen, or waits to.

    /// The block falls, with all that is fitted to it and the wrecked blocks that hang on it. If a healthy
    /// one hangs on it, it waits instead. `flushOldCriticalParts` gives the waiting blocks another try.
    void OnPartCriticalDamage(bool flushOldCriticalParts);

protected:
    void OnHealthIsZero() override;

private:
    void Fall();
    void RetryWaitingBlocks();
};
