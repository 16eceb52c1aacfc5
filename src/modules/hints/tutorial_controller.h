#pragma once

#include "modules/touch/global_touch_controller.h"

namespace engine {
class Animator;
}
namespace gameplay {
class LevelManager;
}

/// One animated hint for the first few levels.
class TutorialController final : public engine::Component {
public:
    /// The first of those alive.
    static inline engine::Ref<TutorialController> Instance;

    engine::Ref<gameplay::LevelManager> levelManagerReference;  ///< Without one, the hint always shows.
    int showTutorialUntillLevel = 3;                            ///< The first level without the hint.
    engine::Ref<engine::Animator> tutorialAnimator;             ///< With "APPEAR" and "DISAPPEAR".

    /// Does nothing while the hint is showing.
    void ShowTutorial(bool hideOnTouch);
    void HideTutorial();

protected:
    void OnCreate() override;
    void OnDestroy() override { GlobalTouchController::Unregister(TouchHandlers()); }

private:
    GlobalTouchController::Handlers TouchHandlers();
    void OnTouchDown(glm::vec3 /*position*/, int /*index*/) { HideTutorial(); }

    bool m_IsTutorialShowing = false;
    bool m_IsTutorialDisappearByUserInput = false;  ///< Whether the showing hint listens for a touch.
};
