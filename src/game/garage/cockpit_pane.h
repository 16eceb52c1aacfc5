#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

class AssembleManager;
class PartShopItem;

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

/// Offers the next cockpit, and swaps it for the fitted one when it is bought.
class CockpitPane final : public engine::Component {
public:
    static constexpr std::string_view kUpgradeLevelKey = "UpgradeLevel";
    static constexpr int kFirstUpgradeLevel = 2;
    static constexpr int maxUpgradeLevel = 6;  ///< The last one with an offer.

    engine::Ref<engine::SceneObject> upgradePanel;
    engine::Ref<engine::SceneObject> maxUpgradePanel;  ///< Shown instead when no upgrade is left.
    engine::Ref<engine::Label> upgradeLabel;
    engine::Ref<engine::Label> upgradeDetails;  ///< Capacity, power and health, a line each.
    engine::Ref<engine::Label> upgradeButtonText;
    engine::Ref<engine::Image> previewIcon;
    engine::Ref<engine::Button> upgradeButton;

    engine::BindableEvent<> onUpgraded;

    /// The saved number of the cockpit on offer, counted from 1.
    static int UpgradeLevel();
    static void SetUpgradeLevel(int level);
    /// The ID of the last cockpit bought.
    static int OwnedCockpit() { return UpgradeLevel() - kFirstUpgradeLevel; }
    /// The cockpit of this number in the shop's catalogue.
    static const PartShopItem& OfferAt(int upgradeLevel);

    /// Shows the offer of this level.
    void UpdateUpgradeLevel(int upgradeLevel);
    void OnUpgradeButton();

protected:
    void OnFirstFrame() override;

private:
    void SwapCockpit();

    engine::Ref<AssembleManager> am;
};
