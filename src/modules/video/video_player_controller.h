#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class VideoPlayer;
}

/// Plays the `engine::VideoPlayer` on its object from its first frame.
class VideoPlayerController : public engine::Component {
public:
    /// Raised once when the video is no longer playing, for whatever reason, but not within its first 2.5 s.
    engine::BindableEvent<> OnVideoEnd;

protected:
    void OnFirstFrame() override { StartRoutine(PlayToTheEnd()); }

private:
    engine::Routine PlayToTheEnd();

    engine::Ref<engine::VideoPlayer> m_VideoPlayerReference;
};
