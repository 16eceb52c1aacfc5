#pragma once

#include <memory>

#include "engine/render/lighting.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

namespace content {

/// The sky that a level camera sees, as a column of pixels from the bottom of the screen to the top.
std::shared_ptr<engine::Texture> PaintSky(const engine::Camera& camera,
                                          const engine::AtmosphereSettings& air);

/// Brings the splash's tableau in behind its interface. The first frame shows the interface alone, over a
/// picture of the sky, because a software renderer compiles much of its drawing pipeline the first time that
/// a scene is drawn: the next frame draws the tableau under that picture, which then fades away.
class SplashReveal : public engine::Component {
public:
    /// Disabled until the first frame has been drawn.
    engine::Ref<engine::Camera> camera;
    /// Covers the screen; it is switched off once faded.
    engine::Ref<engine::Image> sky;

protected:
    void OnFirstFrame() override;

private:
    engine::Routine Reveal();
};

}  // namespace content
