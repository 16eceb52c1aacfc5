/*
 * Sells cockpits one level at a time and swaps the bought one into the vehicle, keeping the weapon
 * and wheels fitted to the old one. One saved number drives it all: it picks the offer in the
 * shop's catalogue, and the owned cockpit is worked out from it.
 */
#include "game/garage/cockpit_pane.h"

#include "engine/render/particle_system.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/garage/assemble_manager.h"
#include "game/garage/data_handler.h"
#include "game/garage/pools.h"
#include "game/shop/part_registry.h"

int CockpitPane::UpgradeLevel() {
    const int saved = engine::Prefs().GetInt(kUpgradeLevelKey, kFirstUpgradeLevel);
    // One past the last offer is a valid value, 7 here, and means that no upgrade is left to buy.
    return engine::Clamp(saved, kFirstUpgradeLevel, maxUpgradeLevel + 1);
}

void CockpitPane::SetUpgradeLevel(int level) {
    engine::Prefs().SetInt(kUpgradeLevelKey, level);
}

const PartShopItem& CockpitPane::OfferAt(int upgradeLevel) {
    // The list counts from 0, so level 2 reads entry 1, while OwnedCockpit gives ID 0 for the same
    // level.
    return *PartRegistry::Instance->tabs.at(PartRegistry::kCockpitTab)->parts.at(upgradeLevel - 1);
}

void CockpitPane::OnFirstFrame() {
    am = AssembleManager::Instance;
    upgradeButton->onClick.Add(this, &CockpitPane::OnUpgradeButton);
    UpdateUpgradeLevel(UpgradeLevel());
}

void CockpitPane::UpdateUpgradeLevel(int upgradeLevel) {
    if (upgradeLevel > maxUpgradeLevel) {
        upgradePanel->SetActive(false);
        maxUpgradePanel->SetActive(true);
        return;
    }
    const PartShopItem& offer = OfferAt(upgradeLevel);
    const auto [capacity, power, maxHealth] = Pools::GetCockpitDetails(offer.partID);
    upgradeLabel->text = engine::Format("升级到驾驶舱 {0}", upgradeLevel);
    upgradeDetails->text = engine::Format(": {0}\r\n: {1}\r\n: {2}", capacity, power, maxHealth);
    upgradeButtonText->text = offer.PriceText();
    previewIcon->sprite = offer.proPic;
}

void CockpitPane::OnUpgradeButton() {
    if (!OfferAt(UpgradeLevel()).Pay()) return;
    SetUpgradeLevel(UpgradeLevel() + 1);
    UpdateUpgradeLevel(UpgradeLevel());

    // The order matters: the swap reads the level just saved, the capacity comes from the new
    // cockpit, and the layout is saved with the new cockpit's code.
    SwapCockpit();
    am->SetCockpitCapacity();
    am->dataHandler->SaveCellData();
    am->cockpitParticle->Play();
    onUpgraded.Raise();
}

void CockpitPane::SwapCockpit() {
    Cell& cell = am->cells.At(kCockpitCell);
    // A copy, because cell.block is overwritten below and the wheels are still compared with the
    // old cockpit.
    const engine::Ref<Part> old = cell.block;
    Pools::Release(*old);

    Part& cockpit = Pools::GetCockpit(OwnedCockpit());
    engine::Transform& transform = cockpit.GetTransform();
    transform.SetParent(am->carBody);
    transform.SetLocalPose({}, {});
    transform.SetLocalScale(1.0f);
    cockpit.location = kCockpitCell;
    cockpit.assembled = true;
    cockpit.vehicle = am;

    cell.block = cockpit;
    am->cockpit = cell.block.As<Cockpit>();
    if (cell.top) cell.top->GetTransform().SetPosition(cockpit.weaponSlot->Position());
    for (const auto& wheel : am->wheels) {
        if (wheel->root == old) wheel->root = cockpit;
    }
}
