#include <limits>
#include <random>

#include <gmock/gmock.h>

#include "content/project.h"
#include "engine/storage/backend/database.h"
#include "engine/storage/files.h"
#include "foundation/progress/currency.h"
#include "foundation/progress/level_loader.h"
#include "game/flow/level_manager.h"
#include "game/garage/assemble_manager.h"
#include "game/shop/part_registry.h"
#include "scenes/saved_game.h"
#include "support/test_engine.h"

namespace {

namespace fs = std::filesystem;
using engine::Database;

constexpr int kLevel = 21;
constexpr int kCoins = 777;
constexpr int kCrates = 3;
constexpr int kLargest = std::numeric_limits<int>::max();

/// The real game, whose save and the copy of it both hold a player's progress.
struct PlayedGame {
    PlayedGame() {
        LevelLoader::SetLevelData(kLevel - 1);
        engine::Preferences& prefs = engine::Prefs();
        prefs.SetInt(Currency::BALANCE, kCoins);
        prefs.SetInt(PartShopItem::InventoryKey(PartType::Block, 0), kCrates);
        prefs.SetInt(PartShopItem::InventoryKey(PartType::Wheel, 0), 0);
        prefs.SetString(DataHandler::CellDataKey, DataHandler::CellData{test::FirstVehicle()}.ToJson());
        Restart();
    }

    void Restart(const std::function<void()>& whileStopped = {}) {
        game.Restart(whileStopped);
        ASSERT_TRUE(game.RunUntil([] {
            return AssembleManager::Instance && AssembleManager::Instance->saveCarCreated &&
                   LevelManager::Instance->LevelInitialized();
        }));
        game.Step(2);
    }

    fs::path File() const { return game.DataFolder() / "preferences.db"; }

    test::TestEngine game{{.project = content::MakeProject(), .services = content::MakeLocalServices()}};
};

int Owned(PartType type, int id) {
    return PartRegistry::Instance->allItemDictionary.at(type).at(id)->Inventory();
}

void ExpectFitToRace() {
    const AssembleManager& vehicle = *AssembleManager::Instance;
    EXPECT_TRUE(vehicle.cockpit);
    EXPECT_GE(std::ssize(vehicle.wheels) + Owned(PartType::Wheel, 0), kWheelsToRace);
}

TEST(SlowBadSaves, ADamagedFileGivesWayToItsCopy) {
    const std::pair<const char*, void (*)(std::string&)> cases[] = {
        {"emptied", [](std::string& bytes) { bytes.clear(); }},
        {"cut in half", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
        {"random", [](std::string& bytes) { std::ranges::generate(bytes, std::mt19937()); }},
        {"random after the header",
         [](std::string& bytes) { std::generate(bytes.begin() + 100, bytes.end(), std::mt19937()); }},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        PlayedGame played;
        played.Restart([&, damage = damage] {
            std::string bytes = engine::ReadFile(played.File()).value();
            damage(bytes);
            engine::WriteFile(played.File(), bytes);
        });
        ExpectFitToRace();
        EXPECT_EQ(LevelLoader::CurrentLevel(), kLevel);
        EXPECT_EQ(Currency::Balance(), kCoins);
        EXPECT_EQ(Owned(PartType::Block, 0), kCrates);
    }
}

TEST(SlowBadSaves, BadValuesCostOnlyThemselves) {
    constexpr float kUntilResult = 2.1f;
    constexpr int kMost = PartShopItem::kMostOwned;
    const struct {
        const char* keys;  ///< An SQL pattern.
        const char* value;
        int level = kLevel;
        int coins = kCoins;
        int crates = kCrates;
        const char* error = nullptr;  ///< Part of what the log says of it.
    } cases[] = {
        {.keys = "关卡", .value = "-5", .level = 1},
        {.keys = "关卡", .value = "2147483647", .level = kLargest},
        {.keys = "balance", .value = "-5", .coins = 0},
        {.keys = "balance", .value = "2147483647", .coins = kLargest},
        {.keys = "%Inventory", .value = "-2147483648", .crates = 0},
        {.keys = "%Inventory", .value = "2147483647", .crates = kMost},
        {.keys = "CellData", .value = "7"},
        {.keys = "CellData", .value = "substr(value, 1, 60)"},
        {.keys = "CellData", .value = "replace(value, '200', '-1')"},
        {.keys = "%", .value = "'nonsense'", .level = 1, .coins = 0, .crates = 0, .error = "not a number"},
        {.keys = "%", .value = "0.5", .level = 1, .coins = 0, .crates = 0},
        {.keys = "%",
         .value = "-2147483648",
         .level = 1,
         .coins = 0,
         .crates = 0,
         .error = "outside the list"},
        {"%", "2147483647", kLargest, kLargest, kMost, "outside the list"},
    };
    for (const auto& c : cases) {
        const std::string damage =
            fmt::format("UPDATE preferences SET value = {} WHERE key LIKE '{}'", c.value, c.keys);
        SCOPED_TRACE(damage);
        PlayedGame played;
        played.Restart([&] { Database(played.File(), Database::Access::Existing).Execute(damage.c_str()); });
        ExpectFitToRace();
        EXPECT_EQ(LevelLoader::CurrentLevel(), c.level);
        EXPECT_EQ(Currency::Balance(), c.coins);
        EXPECT_EQ(Owned(PartType::Block, 0), c.crates);

        LevelManager::Instance->LevelCompleted();
        played.game.Run(kUntilResult);
        EXPECT_EQ(LevelLoader::CurrentLevel(), c.level == kLargest ? kLargest : c.level + 1);
        if (c.error) {
            EXPECT_THAT(played.game.TakeErrors(), testing::Each(testing::HasSubstr(c.error)));
        }
    }
}

TEST(SlowBadSaves, AScrambledVehicleIsRepairedOnceAndThenStays) {
    constexpr int kVehicles = 20;
    constexpr int KeyValue::*kSlots[] = {&KeyValue::blockVal, &KeyValue::leftVal, &KeyValue::rightVal,
                                         &KeyValue::frontVal, &KeyValue::topVal};
    std::mt19937 random;
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
    PlayedGame played;
    for (int vehicle = 0; vehicle < kVehicles; ++vehicle) {
        std::vector<KeyValue> layout = test::LargeVehicle();
        for (int edits = 1 + below(12); edits > 0; --edits) {
            KeyValue& record = layout[below(layout.size())];
            record.*kSlots[below(std::size(kSlots))] = below(4) * kCodesPerType + below(8) - 1;
            if (below(3) == 0) (below(2) == 0 ? record.positionX : record.positionY) = below(9) - 4;
        }
        const std::string text = DataHandler::CellData{layout}.ToJson();
        SCOPED_TRACE(text);
        engine::Prefs().SetString(DataHandler::CellDataKey, text);
        played.Restart();
        const int parts = AssembleManager::Instance->PartCount();
        const int repairs = played.game.CountLogged("has been repaired");

        played.Restart();
        EXPECT_EQ(AssembleManager::Instance->PartCount(), parts);
        EXPECT_EQ(played.game.CountLogged("has been repaired"), repairs);
    }
}

}  // namespace
