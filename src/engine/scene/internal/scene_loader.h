#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

/// Holds the requested scene loads until the start of a frame, and carries them out.
class SceneLoader {
public:
    Event<const Scene&, LoadMode> onLoaded;
    Event<const Scene&> onUnloaded;

    /// Runs the start hooks, and builds the first scene of the build list around whatever they have made.
    void OpenFirstScene();
    /// A load without `background` is carried out in the very next frame.
    void Request(int buildIndex, LoadMode mode, std::shared_ptr<SceneLoad> background);
    void CarryOutRequests();

private:
    struct LoadRequest {
        int buildIndex;
        LoadMode mode;
        std::shared_ptr<SceneLoad> background;
    };

    void Open(const LoadRequest& request);
    void Furnish(Scene& scene, LoadMode mode);

    std::vector<LoadRequest> requests;
};

}  // namespace engine
