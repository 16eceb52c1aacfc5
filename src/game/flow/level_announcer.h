#pragma once

#include "engine/scene/component.h"

/// Raises the level channels of `Shared::GameManager`, which the track, the camera and the zombies wait for:
/// started at the launch, complete or failed when the level ends. A race that is left in the middle is
/// announced as failed, so that the next build screen does not count as playing.
class LevelAnnouncer : public engine::Component {
public:
    /// Bind this to the launch of the race.
    void AnnounceLaunch();

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void AnnounceEnd(bool completed);
};
