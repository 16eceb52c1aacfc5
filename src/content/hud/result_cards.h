#pragma once

#include "engine/scene/scene_object.h"

class FailureHandler;
class SuccessHandler;

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace content {

/// The amounts on a result panel.
struct EarningsLabels {
    engine::Ref<engine::Label> race;   ///< What was collected on the way.
    engine::Ref<engine::Label> bonus;  ///< For finishing. Its parent is its whole row, and may be hidden.
};

/// The card under the success panel that shows how near the next part is.
struct UnlockCard {
    engine::Ref<engine::SceneObject> root;  ///< Inactive to begin with.
    engine::Ref<engine::SceneObject> halo;
    engine::Ref<engine::Image> silhouette;  ///< Both of these take the part's picture.
    engine::Ref<engine::Image> fill;        ///< The ring around them follows its fill amount.
    engine::Ref<engine::Label> percentage;
};

struct SuccessPanel {
    engine::Ref<SuccessHandler> handler;
    EarningsLabels earnings;
    UnlockCard unlock;
};

struct FailurePanel {
    engine::Ref<FailureHandler> handler;
    EarningsLabels earnings;
};

// Each panel covers the canvas, and is inactive to begin with.
SuccessPanel AddSuccessPanel(engine::SceneObject& canvas);
FailurePanel AddFailurePanel(engine::SceneObject& canvas);

}  // namespace content
