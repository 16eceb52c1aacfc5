#pragma once

#include "engine/scene/scene_object.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

/// Shows, when a level is won, how much nearer the next part has come. Its own object must be active from the
/// start of the level.
class UnlockProgressDisplayer final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> root;
    engine::Ref<engine::SceneObject> halo;  ///< Shown once the part is unlocked.
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Label> percentageText;
    float fillTime = 0.5f;   ///< Game seconds.
    float fillDelay = 0.5f;  ///< Game seconds from the end of the level to the start of the fill.

protected:
    void OnFirstFrame() override;

private:
    void OnLevelEnd(bool success);
    engine::Routine Fill(float from, float to);
    void ShowFill(float fill) const;
};
