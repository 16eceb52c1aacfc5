/*
 * Declares a shared access point to a coin booster and a water booster.
 */
#pragma once

#include "engine/scene/component.h"
#include "modules/earning/earning_controller.h"

class UIMonetizationController;

/// Holds the gameplay library's two boosters.
class GlobalMonetizationStateController : public engine::Component, public EarningBoost {
public:
    static inline engine::Ref<GlobalMonetizationStateController> Instance;

    engine::Ref<UIMonetizationController> earningBooster;
    engine::Ref<UIMonetizationController> waterPowerBooster;

    void StartMonetization();
    void StopMonetization();

    // Answers through the EarningBoost interface, so a caller that holds only that interface need
    // not know about the boosters.
    bool IsCoinEarnBoostEnabled() const override;
    bool IsWaterBoostEnabled() const;

protected:
    void OnCreate() override;
};
