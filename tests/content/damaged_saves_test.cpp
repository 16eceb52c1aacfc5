/*
 * Saved values and the save file itself are damaged on purpose, the game is restarted, and the
 * garage must come up playable. The fixture starts from a known level, balance and vehicle and
 * waits until the garage is open. Each harm is followed by a restart and by ExpectPlayable, after
 * which the tests check which of the known values survived.
 */
#include <climits>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "foundation/progress/currency.h"
#include "foundation/progress/level_loader.h"
#include "game/garage/assemble_manager.h"
#include "game/shop/part_registry.h"
#include "scenes/saved_game.h"
#include "support/test_engine.h"

namespace {

using engine::Prefs;

constexpr int kLevel = 9;
constexpr int kBalance = 1234;

class SlowDamagedSave : public testing::Test {
protected:
    SlowDamagedSave() { OpenGarage(); }

    void OpenGarage() {
        ASSERT_TRUE(game.RunUntil([] { return bool(AssembleManager::Instance); }));
        game.Run(0.2f);
    }

    // Wheels on the vehicle and wheels in stock are added up, since a repair may leave them in
    // either place. Two fitted and two in stock count as four. Any error still logged fails the
    // check, so errors that are expected must be taken out beforehand.
    void ExpectPlayable() {
        OpenGarage();
        ASSERT_TRUE(AssembleManager::Instance->cockpit);
        std::int64_t wheels = std::ssize(AssembleManager::Instance->wheels);
        for (const auto& item : PartRegistry::Instance->allItemList.at(PartType::Wheel)) {
            EXPECT_GE(item->Inventory(), 0);
            wheels += item->Inventory();
        }
        EXPECT_GE(wheels, kWheelsToRace);
        EXPECT_GE(Currency::Balance(), 0);
        EXPECT_GE(LevelLoader::CurrentLevel(), 1);
        EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
    }

    test::TestEngine game{
        test::GameFrom({.level = kLevel, .balance = kBalance, .layout = test::LargeVehicle()})};
};

TEST_F(SlowDamagedSave, AnyValueOfAnyKeyLeavesAPlayableGameAndTheOtherValues) {
    const std::function<void(const std::string&)> harms[] = {
        [](const auto& key) { Prefs().SetInt(key, INT_MAX); },
        [](const auto& key) { Prefs().SetInt(key, INT_MIN); },
        [](const auto& key) { Prefs().SetString(key, "{\"cellData\":[{}"); },
    };
    // The balance comes last because harms add up within the one game: once it is damaged, it can
    // no longer be compared with kBalance for another key.
    for (const char* key :
         {"关卡", "UpgradeLevel", "Part_Wheel_0_Inventory", "CellData", "LEVEL_INDEX", "balance"}) {
        for (const auto& harm : harms) {
            SCOPED_TRACE(fmt::format("{}, harm {}", key, &harm - harms));
            harm(key);
            game.Restart();
            game.Run(1.5f);
            // The start-up manager reports its own index, which the game does not use, when it is out of
            // range.
            if (key == std::string_view("LEVEL_INDEX")) game.TakeErrors();
            ExpectPlayable();
            if (key != std::string_view("balance")) {
                EXPECT_EQ(Currency::Balance(), kBalance);
            }
        }
    }
}

TEST_F(SlowDamagedSave, ARuinedFileGivesWayToTheLastGoodStart) {
    const std::filesystem::path file = game.DataFolder() / "preferences.db";
    // One harm cuts the file to 700 bytes, the other replaces it with 9000 random bytes.
    const std::function<void()> harms[] = {
        [&] { std::filesystem::resize_file(file, 700); },
        [&] {
            engine::RandomSource random;
            std::ofstream out(file, std::ios::binary);
            for (int i = 0; i < 9000; ++i) out.put(static_cast<char>(random.Range(0, 256)));
        },
    };
    // This undamaged restart comes before the part count is taken, so the count describes a
    // vehicle that has been through a save and a load.
    game.Restart();
    OpenGarage();
    const int parts = AssembleManager::Instance->PartCount();
    for (const auto& harm : harms) {
        // The harm is handed to the restart, unlike the single values above, which are changed
        // while the game is still running.
        game.Restart(harm);
        ExpectPlayable();
        EXPECT_EQ(LevelLoader::CurrentLevel(), kLevel);
        EXPECT_EQ(Currency::Balance(), kBalance);
        EXPECT_EQ(AssembleManager::Instance->PartCount(), parts);
    }
}

}  // namespace
