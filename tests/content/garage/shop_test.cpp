/*
 * Plays the shop through the pointer on a real build screen, then checks the picture cache and the
 * part catalogue behind it. The screen tests build a TestGarage with a chosen level and balance,
 * act through its helpers, and read the result from slots, tabs and panels. The catalogue tests
 * start no game: they read the shipped parts.json, damage a copy in one place and expect the
 * parser's refusal to name that place. A part code holds both type and index, which TestGarage
 * splits to find the tab and the slot.
 */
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
#include "game/flow/unlock_progress_displayer.h"
#include "game/garage/cockpit_pane.h"
#include "game/vehicle/part_definitions.h"
#include "support/widget_presses.h"

namespace {

using test::TestGarage;

constexpr int kCrate = 100;
constexpr int kArmour = 101;
constexpr int kBooster = 102;

// The balance of 199 pays for one crate at 100 and leaves 99, one short of a second, so the first
// press must succeed and the later ones must be refused without touching count or balance.
TEST(Shop, APurchaseNeedsTheWholePrice) {
    TestGarage garage({.level = TestGarage::kLateLevel, .balance = 199});
    const engine::SceneObject& refusal = garage.Screen()._notEnoughMoneyText->Owner();
    garage.Buy(kCrate);
    EXPECT_FALSE(refusal.IsActive());
    EXPECT_FALSE(garage.SlotOf(kCrate).lockedOverlay->IsActive());

    // The second press comes while the refusal is still up, and the text must last another 1.5
    // seconds. A display time counted only from the first press would have run out by then.
    for (int attempt = 0; attempt < 2; ++attempt) {
        garage.Buy(kCrate);
        garage.game.Run(1.5f);
        EXPECT_TRUE(refusal.IsActive());
    }
    // Some 2.1 seconds after the last press the text must be gone, so its display time lies
    // between 1.5 seconds and that.
    garage.game.Run(0.6f);
    EXPECT_FALSE(refusal.IsActive());
    EXPECT_EQ(garage.SlotOf(kCrate).countText->text, "1");
    EXPECT_EQ(Currency::Balance(), 99);
}

TEST(Shop, PartsAndTabsAppearWithTheLevels) {
    {
        // The inner block ends this garage before the next one is built, so two games never run at
        // once.
        TestGarage garage({.level = 5});
        EXPECT_FALSE(Tab::Tabs::ButtonOf(PartType::Cockpit).Owner().IsActive());
        EXPECT_TRUE(garage.SlotOf(kCrate).unlockedPane->IsActive());
        EXPECT_FALSE(garage.SlotOf(kArmour).Owner().IsActive());
    }
    TestGarage garage({.level = 8});
    EXPECT_TRUE(garage.SlotOf(kArmour).unlockedPane->IsActive());
    // A part that is still to come shows its locked pane and offers no purchase button, whereas at
    // level 5 the armour's slot was hidden altogether.
    EXPECT_TRUE(garage.SlotOf(kBooster).lockedPane->IsActive());
    EXPECT_FALSE(garage.SlotOf(kBooster).purchaseButton->Owner().IsActive());

    EXPECT_TRUE(Tab::Tabs::ButtonOf(PartType::Block).newItemIndicator->IsActive());
    garage.OpenTab(PartType::Block);
    garage.game.Step(2);
    // The restart shows that having looked at the tab is saved, not just remembered by the running
    // screen.
    garage.Restart();
    EXPECT_FALSE(Tab::Tabs::ButtonOf(PartType::Block).newItemIndicator->IsActive());
    EXPECT_FALSE(garage.SlotOf(kArmour).profile->IsNew());
    // Opening the tab clears the mark only from parts that are unlocked. The booster stays new, so
    // that it can still be announced when its level comes.
    EXPECT_TRUE(garage.SlotOf(kBooster).profile->IsNew());
}

TEST(Shop, CockpitsAreOfferedInTurnUntilTheLast) {
    TestGarage garage({.level = TestGarage::kLateLevel, .balance = 100'000});
    const CockpitPane& pane = *engine::FindFirst<CockpitPane>();
    garage.OpenTab(PartType::Cockpit);
    // The ids count from 0 but the label counts from 1, so the offer of id 1 reads as cockpit 2
    // and the fifth offer, id 5, as cockpit 6.
    for (int id = 1; id <= 5; ++id) {
        const content::PartEntry& offer = content::Catalogue().Of(PartType::Cockpit).parts.at(id);
        EXPECT_EQ(pane.upgradeLabel->text, fmt::format("升级到驾驶舱 {}", id + 1));
        EXPECT_EQ(pane.upgradeDetails->text,
                  fmt::format(": {}\r\n: {}\r\n: {}", offer.capacity, offer.power, offer.health));
        // Read afresh on each round, as every purchase lowers it. The starting balance has to
        // cover all five prices together.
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
        // The levels are set on the live registry, which exists only once the garage is up, and
        // before the win that reads them. This keeps the percentages independent of the shipped
        // unlock levels.
        auto& items = PartRegistry::Instance->unlockableItems;
        items.rbegin()[1]->unlockLevel = 20;
        items.back()->unlockLevel = 23;

        const auto ring = engine::FindFirst<UnlockProgressDisplayer>();
        LevelManager::Instance->LevelCompleted();
        garage.game.Run(2.5f);
        ASSERT_EQ(ring->root->IsActive(), c.percentage != nullptr);
        // A hidden ring has no text or picture worth checking.
        if (!c.percentage) continue;
        EXPECT_EQ(ring->percentageText->text, c.percentage);
        EXPECT_EQ(ring->halo->IsActive(), c.halo);
        EXPECT_EQ(ring->fillImage->sprite, items.back()->proPic);
    }
}

TEST(Shop, ARetrysShopDrawsThePicturesOfTheLast) {
    TestGarage garage({.level = TestGarage::kLateLevel});
    // Weak pointers, because a shared one held by the test would itself keep the picture alive and
    // prove nothing.
    const std::weak_ptr<engine::Texture> shown = garage.SlotOf(kCrate).slotIcon->sprite->GetTexture();
    ASSERT_FALSE(shown.expired());
    const std::weak_ptr<engine::Sprite> lastShops = garage.SlotOf(kCrate).slotIcon->sprite;

    LevelLoader::RestartLevel();
    // The old shop's saveCarCreated is already true, so without this step the wait below could be
    // met by the shop that is about to go.
    garage.game.Step();
    ASSERT_TRUE(garage.game.RunUntil([] { return AssembleManager::Instance->saveCarCreated; }));
    // The sprite went with the old shop while its texture stayed, so the new slot's sprite must
    // have been made from the kept texture.
    EXPECT_TRUE(lastShops.expired());
    EXPECT_FALSE(shown.expired());
    EXPECT_EQ(garage.SlotOf(kCrate).slotIcon->sprite->GetTexture(), shown.lock());
}

TEST(Shop, PicturesOutliveTheirSpritesOnlyATabsWorthAtATime) {
    test::TestEngine game(test::GameFrom({}));
    // The sprite is a temporary that dies at the end of this statement. Only the cache can keep
    // the texture for the next line.
    const std::weak_ptr<engine::Texture> first = content::PictureOf(PartType::Wheel, 0)->GetTexture();
    EXPECT_EQ(content::PictureOf(PartType::Wheel, 0)->GetTexture(), first.lock());

    // This sprite is held to the end of the test, unlike that of wheel 0, so its texture has an
    // owner besides the cache.
    const std::shared_ptr<engine::Sprite> shown = content::PictureOf(PartType::Wheel, 1);
    const std::weak_ptr<engine::Texture> shownTexture = shown->GetTexture();
    // Asking for every weapon picture, a whole tab of them, must push the wheels out of the cache.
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
        {"/blocks/parts/Armour/price", -5, "blocks.parts.Armour.price"},
        {"/blocks/parts/Armour/health", "much", "blocks.parts.Armour.health"},
        {"/weapons/parts/Gun/power", 1, "weapons.parts.Gun.power"},
        {"/weapons/parts/Gun/title", "Pistol", "weapons.parts.Gun.title"},
        {"/wheels/parts", nlohmann::json::array(), "wheels.parts"},
        {"/wheels/parts/BasicWheel/startCount", 3, "wheels.parts.BasicWheel.startCount"},
        {"/cockpits/parts/Buggy/weight", 5, "cockpits.parts.Buggy.weight"},
        {"/cockpits/parts/OffRoader/health", 10, "cockpits.parts.OffRoader.health"},
        {"", 7, "the file"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so that the parser meets one fault at a time.
        nlohmann::json faulty = sound;
        // Indexing by pointer adds a key that is absent, so the same line can spoil a field or
        // introduce one.
        faulty[nlohmann::json::json_pointer(c.pointer)] = c.value;
        EXPECT_THAT([&] { content::ParsePartCatalogue(faulty.dump(), "parts.json"); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::StartsWith(fmt::format("parts.json: {}:", c.named))));
    }
}

TEST(PartCatalogue, EachEntryNamesAPartOfItsSection) {
    const auto sound =
        nlohmann::json::parse(engine::ReadFile(engine::DefaultAssetFolder() / "parts.json").value());
    const struct {
        const char* from;
        const char* to;  ///< Null: the entry is taken out.
        const char* refusal;
    } cases[] = {
        {"/blocks/parts/Glider", "/blocks/parts/Glidr", "blocks.parts.Glidr: is not the name of a block"},
        {"/weapons/parts/Saw", "/blocks/parts/Saw", "blocks.parts.Saw: is not the name of a block"},
        {"/wheels/parts/Treads", nullptr, "wheels.parts.Treads: is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        const nlohmann::json change = c.to ? nlohmann::json{{"op", "move"}, {"from", c.from}, {"path", c.to}}
                                           : nlohmann::json{{"op", "remove"}, {"path", c.from}};
        // patch returns a changed copy and leaves the sound catalogue as it was. It throws if the
        // entry to move or remove does not exist, so these names must stay in parts.json.
        const nlohmann::json faulty = sound.patch(nlohmann::json::array({change}));
        EXPECT_THAT([&] { content::ParsePartCatalogue(faulty.dump(), "parts.json"); },
                    testing::ThrowsMessage<std::runtime_error>(fmt::format("parts.json: {}", c.refusal)));
    }
}

TEST(PartCatalogue, HasAnEntryForEveryPartAndAPartForEveryEntry) {
    // Read as plain JSON rather than through ParsePartCatalogue, so the comparison does not lean
    // on the parser's own checks.
    const auto file =
        nlohmann::json::parse(engine::ReadFile(engine::DefaultAssetFolder() / "parts.json").value());
    const std::pair<const char*, PartType> sections[] = {{"cockpits", PartType::Cockpit},
                                                         {"blocks", PartType::Block},
                                                         {"wheels", PartType::Wheel},
                                                         {"weapons", PartType::Weapon}};
    for (const auto& [section, type] : sections) {
        const nlohmann::json& entries = file.at(section).at("parts");
        for (const PartDefinition& part : PartsOf(type)) {
            EXPECT_TRUE(entries.contains(part.name)) << part.name << " has no entry among the " << section;
        }
        for (const auto& [name, entry] : entries.items()) {
            // The lookup goes by name alone, so the type is compared too: a weapon listed among
            // the blocks would otherwise pass.
            const PartDefinition* part = FindPart(name);
            EXPECT_TRUE(part && part->type == type) << name << " among the " << section << " is no such part";
        }
    }
}

}  // namespace
