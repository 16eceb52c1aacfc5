/*
 * Passes starts, stops and queries on to the two boosters, which keep their own state. Both
 * references must be set before these calls.
 */
#include "modules/demo_ads/global_monetization_state_controller.h"

#include "foundation/helpers/single_instance.h"
#include "modules/demo_ads/ui_monetization_controller.h"

void GlobalMonetizationStateController::StartMonetization() {
    earningBooster->StartMonetizationController();
    waterPowerBooster->StartMonetizationController();
}

void GlobalMonetizationStateController::StopMonetization() {
    earningBooster->StopMonetizationController();
    waterPowerBooster->StopMonetizationController();
}

bool GlobalMonetizationStateController::IsCoinEarnBoostEnabled() const {
    return earningBooster->IsMonetizationActive();
}

bool GlobalMonetizationStateController::IsWaterBoostEnabled() const {
    return waterPowerBooster->IsMonetizationActive();
}

void GlobalMonetizationStateController::OnCreate() {
    // Registers this object as the shared Instance, through which other code can reach the
    // boosters.
    BecomeLastingInstance(Instance, *this);
}
