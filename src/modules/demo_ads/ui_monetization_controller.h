#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Button;
class Label;
}  // namespace engine

/// One booster: offered now and then for a rewarded ad of the `UniversalAdsController`, and then counted
/// down. Its time is saved, and runs only while the controller does.
class UIMonetizationController : public engine::Component {
public:
    std::string trackerName;           ///< Tells its saved values from those of other boosters.
    int durationForMonetization = 60;  ///< Game seconds.
    int randomDelayOnOffer = 10;       ///< Game seconds that a pause between panels lasts at most.

    engine::Ref<engine::Animator> panelAnimatorReference;  ///< With the states "APPEAR" and "DISAPPEAR".
    engine::Ref<engine::SceneObject> panelForOffer;
    engine::Ref<engine::SceneObject> panelForPurchased;
    engine::Ref<engine::Label> remainingTimeText;
    engine::Ref<engine::Button> adButton;

    /// Raised when the booster is granted, and again whenever its countdown starts or resumes.
    engine::BindableEvent<> OnMonetizationStart;
    engine::BindableEvent<> OnMonetizationEnd;

    bool IsMonetizationActive() const;
    void StartMonetizationController();
    void StopMonetizationController();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    std::string RemainingTimeKey() const;
    std::string ActiveKey() const;
    int RemainingTime() const;

    void AskForAd();
    void Grant();
    void Expire();

    engine::Routine Run();
    engine::Routine CountDown();
    engine::Routine Offer();
    void SwitchPanels(bool purchased) const;
    engine::Wait RandomPause(float leastShare, float mostShare) const;

    bool m_IsMonetizationControllerRunning = false;
};
