/*
 * Chooses the wording of the full-vehicle message from the garage's current state and writes it to
 * the label each time the component is enabled.
 */
#include "content/garage/full_vehicle_hint.h"

#include "engine/ui/label.h"
#include "foundation/progress/currency.h"
#include "game/garage/assemble_manager.h"
#include "game/garage/cockpit_pane.h"
#include "game/garage/drag_handler.h"
#include "game/garage/tabs.h"
#include "game/shop/part_registry.h"

namespace content {
namespace {

bool CanUpgradeCockpit() {
    // The tests run from left to right, so an offer is looked up only for a level within the
    // maximum; past the last upgrade, the price is never asked for.
    const int next = CockpitPane::UpgradeLevel();
    return Tab::Tabs::ButtonOf(PartType::Cockpit).Owner().IsActive() &&
           next <= CockpitPane::maxUpgradeLevel && Currency::Balance() >= CockpitPane::OfferAt(next).price;
}

}  // namespace

std::string_view FullVehicleHint::Advice() {
    if (CanUpgradeCockpit()) return kUpgrade;
    if (AssembleManager::Instance->dragHandler->enableInventoryReturn) return kReturn;
    return kFull;
}

void FullVehicleHint::OnEnable() {
    label->text = Advice();
}

}  // namespace content
