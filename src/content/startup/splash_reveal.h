#pragma once

#include <memory>
#include <vector>

#include "engine/render/lighting.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class Image;
class SceneObject;
}  // namespace engine

namespace content {

/// The sky that a level camera sees, as a column of pixels from the bottom of the screen to the top.
std::shared_ptr<engine::Texture> PaintSky(const engine::Camera& camera,
                                          const engine::AtmosphereSettings& air);

/// Brings the splash's tableau in behind its interface. A software renderer compiles each piece of its
/// drawing pipeline the first time that it is used, which would make the first frame slow, and make a long
/// frame that the splash's wait does not count in full. So the first frame shows the interface alone, over a
/// picture of the sky, and the tableau is only built after it; the next frames draw the tableau under that
/// picture a part at a time, then a picture that the build screen will draw as well, and the advertisement
/// card's, which would otherwise lengthen the frame where the first level ends; then the sky fades away.
class SplashReveal : public engine::Component {
public:
    /// Disabled until the first frame has been drawn.
    engine::Ref<engine::Camera> camera;
    /// The parts of the tableau, once built, each inactive until its turn, one a frame.
    std::vector<engine::Ref<engine::SceneObject>> stages;
    /// Drawn with the last of those, and put away again before the sky fades.
    std::vector<engine::Ref<engine::SceneObject>> rehearsals;
    /// Covers the screen; it is switched off once faded.
    engine::Ref<engine::Image> sky;

protected:
    void OnFirstFrame() override;

private:
    engine::Routine Reveal();
};

/// Makes the splash's canvas reveal the tableau that `camera` sees, which it disables for now. Call it before
/// anything else is added to `screen`, since what it adds there must lie under the rest.
SplashReveal& AddSplashReveal(engine::SceneObject& screen, engine::Camera& camera);

}  // namespace content
