/*
 * Adds two motions as components: a steady turn for rays, and a springing scale that restarts
 * whenever its object is enabled.
 */
#include "content/ui/flourishes.h"

#include "engine/core/time.h"
#include "engine/tween/tween.h"

namespace content {
namespace {

// Clockwise, with a full turn in about 26 seconds.
constexpr float kRayDegreesPerSecond = -14.0f;
constexpr float kPopTime = 0.3f;

class TurningRays : public engine::Component {
protected:
    void OnFrame() override { GetTransform().Rotate({0, 0, kRayDegreesPerSecond * engine::time::Delta()}); }
};

class PopIn : public engine::Component {
public:
    float delay = 0.0f;

protected:
    void OnEnable() override {
        // Starting from zero keeps the object unseen during the wait. The easing then overshoots
        // full size before it settles.
        GetTransform().SetLocalScale(0.0f);
        pop = engine::tween::Sequence(*this)
                  .ThenWait(delay)
                  .Then(engine::tween::Scale(GetTransform(), glm::vec3(1.0f), kPopTime)
                            .Eased(engine::Ease::OutBack))
                  .Start();
    }
    // Stops an unfinished sequence, so that it cannot compete with the one that the next enabling
    // starts.
    void OnDisable() override { pop.Kill(); }

private:
    engine::TweenHandle pop;
};

}  // namespace

engine::Image& AddRays(engine::SceneObject& parent, glm::vec2 position, float size, engine::Color color) {
    engine::Image& rays = AddImage(parent, "Rays", sprites::Sunburst(), {position, glm::vec2(size)}, color);
    rays.Owner().Add<TurningRays>();
    return rays;
}

void PopInWhenShown(engine::SceneObject& object, float delay) {
    // `OnEnable` reads the delay, so it has to be set before then.
    object.Add<PopIn>([delay](PopIn& popIn) { popIn.delay = delay; });
}

}  // namespace content
