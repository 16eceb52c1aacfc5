#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/system.h"
#include "engine/scene/layers.h"

namespace engine {

class Atmosphere;
class Camera;
class CanvasSource;
class Drawable;
class DrawList;
class SpriteMask;
class Sun;

/// Everything of the running engine that bears on the picture. Components enter and leave by themselves.
class Stage final : public System {
public:
    // In the order in which they were enabled.
    std::vector<Camera*> cameras;
    std::vector<Sun*> suns;
    std::vector<Atmosphere*> atmospheres;
    std::vector<SpriteMask*> spriteMasks;
    Refs<CanvasSource> canvasSources;

    std::vector<std::filesystem::path> screenCaptures;  ///< Files that this frame's picture is to go to.
    bool verticalSync = true;

    void Enter(Drawable& drawable);
    void Leave(Drawable& drawable);
    /// Has the drawables on these layers submit themselves.
    void Fill(DrawList& list, LayerMask layers) const;

    void Run(Phase phase) override;

private:
    std::vector<Drawable*> drawables;
};

}  // namespace engine
