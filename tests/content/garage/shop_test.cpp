#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "content/garage/part_catalogue.h"
#include "content/garage/part_templates.h"
#include "content/garage/test_garage.h"
#include "engine/storage/files.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "foundation/progress/currency.h"
#include "foundation/progress/level_loader.h"
#include "game/flow/level_manager.h"
#include "game/shop/cockpit_pane.h"
#include "game/shop/unlock_progress_displayer.h"
#include "support/widget_presses.h"

namespace {

using test::TestGarage;

constexpr int kCrate = 100;
constexpr int kArmour = 101;
constexpr int kBooster = 102;

TEST(Shop, APurchaseNeedsTheWholePrice) {
    TestGarage garage({.level = TestGarage::kLateLevel, .balance = 199});
    const engine::SceneObject& refusal = garage.Screen()._notEnoughMoneyText->Owner();
    garage.Buy(kCrate);
    EXPECT_FALSE(refusal.IsActive());
    EXPECT_FALSE(garage.SlotOf(kCrate).lockedOverlay->IsActive());

    for (int attempt = 0; attempt < 2; ++attempt) {
        garage.Buy(kCrate);
        garage.game.Run(1.5f);
        EXPECT_TRUE(refusal.IsActive());
    }
    garage.game.Run(0.6f);
    EXPECT_FALSE(refusal.IsActive());
    EXPECT_EQ(garage.SlotOf(kCrate).countText->text, "1");
    EXPECT_EQ(Currency::Balance(), 99);
}

TEST(Shop, PartsAndTabsAppearWithTheLevels) {
    {
        TestGarage garage({.level = 5});
        EXPECT_FALSE(Tab::Tabs::ButtonOf(PartType::Cockpit).Owner().IsActive());
        EXPECT_TRUE(garage.SlotOf(kCrate).unlockedPane->IsActive());
        EXPECT_FALSE(garage.SlotOf(kArmour).Owner().IsActive());
    }
    TestGarage garage({.level = 8});
    EXPECT_TRUE(garage.SlotOf(kArmour).unlockedPane->IsActive());
    EXPECT_TRUE(garage.SlotOf(kBooster).lockedPane->IsActive());
    EXPECT_FALSE(garage.SlotOf(kBooster).purchaseButton->Owner().IsActive());

    EXPECT_TRUE(Tab::Tabs::ButtonOf(PartType::Block).newItemIndicator->IsActive());
    garage.OpenTab(PartType::Block);
    garage.game.Step(2);
    garage.Restart();
    EXPECT_FALSE(Tab::Tabs::ButtonOf(PartType::Block).newItemIndicator->IsActive());
    EXPECT_FALSE(garage.SlotOf(kArmour).profile->IsNew());
    EXPECT_TRUE(garage.SlotOf(kBooster).profile->IsNew());
}

TEST(Shop, CockpitsAreOfferedInTurnUntilTheLast) {
    TestGarage garage({.level = TestGarage::kLateLevel, .balance = 100'000});
    const CockpitPane& pane = *engine::FindFirst<CockpitPane>();
    garage.OpenTab(PartType::Cockpit);
    for (int id = 1; id <= 5; ++id) {
        const content::PartEntry& offer = content::Catalogue().Of(PartType::Cockpit).parts.at(id);
        EXPECT_EQ(pane.upgradeLabel->text, fmt::format("升级到驾驶舱 {}", id + 1));
        EXPECT_EQ(pane.upgradeDetails->text,
                  fmt::format(": {}\r\n: {}\r\n: {}", offer.capacity, offer.power, offer.health));
        const int balance = Currency::Balance();
        test::Click(garage.game, pane.upgradeButton->Owner());
        EXPECT_EQ(garage.Vehicle().cockpit->ID, id);
        EXPECT_EQ(Currency::Balance(), balance - offer.price);
    }
    EXPECT_FALSE(pane.upgradePanel->IsActive());
    EXPECT_TRUE(pane.maxUpgradePanel->IsActive());
}

TEST(Shop, AWinFillsTheRingTowardTheNextPart) {
    const struct {
        int level;
        const char* percentage;
        bool halo;
    } cases[] = {{21, "33%", false}, {23, "100%", true}, {24, nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        TestGarage garage({.level = c.level});
        auto& items = PartRegistry::Instance->unlockableItems;
        items.rbegin()[1]->unlockLevel = 20;
        items.back()->unlockLevel = 23;

        const auto ring = engine::FindFirst<UnlockProgressDisplayer>();
        LevelManager::Instance->LevelCompleted();
        garage.game.Run(2.5f);
        ASSERT_EQ(ring->root->IsActive(), c.percentage != nullptr);
        if (!c.percentage) continue;
        EXPECT_EQ(ring->percentageText->text, c.percentage);
        EXPECT_EQ(ring->halo->IsActive(), c.halo);
        EXPECT_EQ(ring->fillImage->sprite, items.back()->proPic);
    }
}

TEST(Shop, ARetrysShopDrawsThePicturesOfTheLast) {
    TestGarage garage({.level = TestGarage::kLateLevel});
    const std::weak_ptr<engine::Texture> shown = garage.SlotOf(kCrate).slotIcon->sprite->GetTexture();
    ASSERT_FALSE(shown.expired());
    const std::weak_ptr<engine::Sprite> lastShops = garage.SlotOf(kCrate).slotIcon->sprite;

    LevelLoader::RestartLevel();
    garage.game.Step();
    ASSERT_TRUE(garage.game.RunUntil([] { return AssembleManager::Instance->saveCarCreated; }));
    EXPECT_TRUE(lastShops.expired());
    EXPECT_FALSE(shown.expired());
    EXPECT_EQ(garage.SlotOf(kCrate).slotIcon->sprite->GetTexture(), shown.lock());
}

TEST(Shop, PicturesOutliveTheirSpritesOnlyATabsWorthAtATime) {
    test::TestEngine game(test::GameFrom({}));
    const std::weak_ptr<engine::Texture> first = content::PictureOf(PartType::Wheel, 0)->GetTexture();
    EXPECT_EQ(content::PictureOf(PartType::Wheel, 0)->GetTexture(), first.lock());

    const std::shared_ptr<engine::Sprite> shown = content::PictureOf(PartType::Wheel, 1);
    const std::weak_ptr<engine::Texture> shownTexture = shown->GetTexture();
    for (int id = 0; id < std::ssize(content::Catalogue().Of(PartType::Weapon).parts); ++id) {
        content::PictureOf(PartType::Weapon, id)->GetTexture();
    }
    EXPECT_TRUE(first.expired());
    // What is still shown is drawn again from the same picture.
    EXPECT_EQ(content::PictureOf(PartType::Wheel, 1)->GetTexture(), shownTexture.lock());
}

TEST(PartCatalogue, AFaultIsNamedByFileAndField) {
    const auto sound =
        nlohmann::json::parse(engine::ReadFile(engine::DefaultAssetFolder() / "parts.json").value());
    const struct {
        const char* pointer;
        nlohmann::json value;
        const char* named;
    } cases[] = {
        {"/blocks/parts/1/price", -5, "blocks.parts[1].price"},
        {"/blocks/parts/1/health", "much", "blocks.parts[1].health"},
        {"/weapons/parts/0/power", 1, "weapons.parts[0].power"},
        {"/weapons/parts/0/title", "", "weapons.parts[0].title"},
        {"/wheels/parts", nlohmann::json::array(), "wheels.parts"},
        {"/wheels/parts/0/startCount", 3, "wheels.parts[0].startCount"},
        {"/cockpits/parts/0/weight", 5, "cockpits.parts[0].weight"},
        {"/cockpits/parts/2/health", 10, "cockpits.parts[2].health"},
        {"", 7, "the file"},
    };
    for (const auto& c : cases) {
        nlohmann::json faulty = sound;
        faulty[nlohmann::json::json_pointer(c.pointer)] = c.value;
        EXPECT_THAT([&] { content::ParsePartCatalogue(faulty.dump(), "parts.json"); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::StartsWith(fmt::format("parts.json: {}:", c.named))));
    }
}

}  // namespace
