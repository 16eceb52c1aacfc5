/*
 * Runs the whole game on a preferences file that is damaged while the game is stopped, then checks
 * what the player still has. PlayedGame sets up known progress, and its Restart takes the damage
 * as a callback between stop and start. Most tests edit the database with SQL; one damages the
 * file's bytes and one saves scrambled layouts through the preferences. Several restart a second
 * time, to show that a repair is saved and not repeated.
 */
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
#include "game/garage/cockpit_pane.h"
#include "game/shop/part_registry.h"
#include "scenes/saved_game.h"
#include "support/test_engine.h"

namespace {

namespace fs = std::filesystem;
using engine::Database;

// None of the first three equals what the tests expect of an unreadable entry (level 1, no coins,
// no crates), so finding them again shows that the progress itself survived.
constexpr int kLevel = 21;
constexpr int kCoins = 777;
constexpr int kCrates = 3;
constexpr int kLargest = std::numeric_limits<int>::max();

/// The real game, whose save and the copy of it both hold a player's progress.
struct PlayedGame {
    PlayedGame() {
        // SetLevelData takes the number before the one that CurrentLevel reports: 20 here is read
        // back as 21.
        LevelLoader::SetLevelData(kLevel - 1);
        engine::Preferences& prefs = engine::Prefs();
        prefs.SetInt(Currency::BALANCE, kCoins);
        prefs.SetInt(PartShopItem::InventoryKey(PartType::Block, 0), kCrates);
        prefs.SetInt(PartShopItem::InventoryKey(PartType::Wheel, 0), 0);
        prefs.SetString(DataHandler::CellDataKey, DataHandler::CellData{test::FirstVehicle()}.ToJson());
        // The values were written under a running game; the restart makes the game load them as a
        // player's save.
        Restart();
    }

    // Runs the callback while the game is stopped, then waits until the vehicle is built and the
    // level is initialised, since the checks read both. It returns void because ASSERT_TRUE
    // requires that.
    void Restart(const std::function<void()>& whileStopped = {}) {
        game.Restart(whileStopped);
        ASSERT_TRUE(game.RunUntil([] {
            return AssembleManager::Instance && AssembleManager::Instance->saveCarCreated &&
                   LevelManager::Instance->LevelInitialized();
        }));
        game.Step(2);
    }

    fs::path File() const { return game.DataFolder() / "preferences.db"; }

    // Constructed before the constructor's body runs, which already uses its preferences.
    test::TestEngine game{{.project = content::MakeProject(), .services = content::MakeLocalServices()}};
};

// Counts the shop's stock only; parts fitted to the vehicle are not in it. A part that the
// registry does not list makes at() throw.
int Owned(PartType type, int id) {
    return PartRegistry::Instance->allItemDictionary.at(type).at(id)->Inventory();
}

/// Every block, wheel and weapon that the player has, fitted or in the shop, by its code.
std::map<int, int> Holdings() {
    std::map<int, int> codes;
    for (const auto& [type, items] : PartRegistry::Instance->allItemList) {
        for (const auto& item : items) {
            // A part with no stock gets no entry, which matters because tests compare these maps
            // whole.
            if (type != PartType::Cockpit && item->Inventory() > 0)
                codes[PartCode(type, item->partID)] += item->Inventory();
        }
    }
    for (const auto& [location, cell] : AssembleManager::Instance->cells) {
        for (const auto& part : {cell.block, cell.left, cell.right, cell.front, cell.top}) {
            // A part counts only in the cell that its own location names, so one that several
            // cells refer to is counted once.
            if (part && part->type != PartType::Cockpit && part->location == location)
                ++codes[DataHandler::GetValue(part)];
        }
    }
    return codes;
}

// The key is put in quotes but the value is pasted as an SQL expression, so a text value must
// bring its own quotes and a bare 7 is stored as a number.
void SetValue(PlayedGame& played, std::string_view key, std::string_view value) {
    const std::string change =
        fmt::format("INSERT OR REPLACE INTO preferences(key, value) VALUES('{}', {})", key, value);
    Database(played.File(), Database::Access::Existing).Execute(change.c_str());
}

// Wheels may be on the vehicle or still in the shop; together they must be enough to race.
void ExpectFitToRace() {
    const AssembleManager& vehicle = *AssembleManager::Instance;
    EXPECT_TRUE(vehicle.cockpit);
    EXPECT_GE(std::ssize(vehicle.wheels) + Owned(PartType::Wheel, 0), kWheelsToRace);
}

TEST(SlowBadSaves, ADamagedFileGivesWayToItsCopy) {
    // The last case spares the first 100 bytes, the SQLite header, so the file still looks like a
    // database at its start. The generators use the default seed, so the random bytes are the same
    // in each run.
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
        // These values can no longer come from the damaged file, so they must come from its copy.
        EXPECT_EQ(LevelLoader::CurrentLevel(), kLevel);
        EXPECT_EQ(Currency::Balance(), kCoins);
        EXPECT_EQ(Owned(PartType::Block, 0), kCrates);
    }
}

TEST(SlowBadSaves, BadValuesCostOnlyThemselves) {
    constexpr float kUntilResult = 2.1f;
    constexpr int kMost = PartShopItem::kMostOwned;
    // The defaults are the undamaged progress, so a row names only what its damage is expected to
    // change. A layout that cannot be used, for example, must leave level, coins and crates alone.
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
        // The value is an SQL expression that can refer to the old value, as substr and replace
        // do. The pattern % hits every entry at once, and %Inventory the stock of every part.
        const std::string damage =
            fmt::format("UPDATE preferences SET value = {} WHERE key LIKE '{}'", c.value, c.keys);
        SCOPED_TRACE(damage);
        PlayedGame played;
        played.Restart([&] { Database(played.File(), Database::Access::Existing).Execute(damage.c_str()); });
        ExpectFitToRace();
        EXPECT_EQ(LevelLoader::CurrentLevel(), c.level);
        EXPECT_EQ(Currency::Balance(), c.coins);
        EXPECT_EQ(Owned(PartType::Block, 0), c.crates);

        // The game must also be playable afterwards: finishing the level moves 21 to 22, or 1 to
        // 2, while the largest int stays where it is and does not overflow.
        LevelManager::Instance->LevelCompleted();
        played.game.Run(kUntilResult);
        EXPECT_EQ(LevelLoader::CurrentLevel(), c.level == kLargest ? kLargest : c.level + 1);
        if (c.error) {
            // Each also holds for an empty list, so this checks that no other kind of error was
            // logged.
            EXPECT_THAT(played.game.TakeErrors(), testing::Each(testing::HasSubstr(c.error)));
        }
    }
}

/// Values that this store never writes, and values of the wrong type or cut short.
constexpr std::pair<const char*, const char*> kWrongValues[] = {
    {"a blob", "CAST(value AS BLOB)"}, {"a null", "NULL"},          {"an integer out of range", "1 << 40"},
    {"a real out of range", "1e300"},  {"text", "'seven hundred'"}, {"cut short", "substr(value, 1, 2)"},
};

// A balance that is present but unreadable counts as 0 coins, not as a new player's 500. Cut
// short, 777 becomes the text '77', which must not be taken for 77 coins.
TEST(SlowBadSaves, ABalanceThatCannotBeReadIsNotPaidTheStartingCoinsAgain) {
    for (const auto& [name, value] : kWrongValues) {
        SCOPED_TRACE(name);
        PlayedGame played;
        const std::string damage =
            fmt::format("UPDATE preferences SET value = {} WHERE key = 'balance'", value);
        played.Restart([&] { Database(played.File(), Database::Access::Existing).Execute(damage.c_str()); });
        EXPECT_EQ(Currency::Balance(), 0);
        // The second start reads what the first one left behind, and must not take it for a new
        // save either.
        played.Restart();
        EXPECT_EQ(Currency::Balance(), 0);
        EXPECT_EQ(LevelLoader::CurrentLevel(), kLevel);
        EXPECT_EQ(Owned(PartType::Block, 0), kCrates);
    }
}

// The balance is unreadable in each row, so the other entries decide. With none the player gets
// the 500 starting coins; a single sign of earlier play is enough to withhold them.
TEST(SlowBadSaves, OnlyASaveThatShowsNoPlayIsPaidTheStartingCoins) {
    // The quotes belong to the value, because SetValue pastes it into the statement as it is.
    const std::string layout = fmt::format("'{}'", DataHandler::CellData{test::FirstVehicle()}.ToJson());
    const std::string crates = PartShopItem::InventoryKey(PartType::Block, 0);
    const struct {
        const char* name;
        std::string key;
        std::string value;
        int coins;
    } cases[] = {
        {"nothing", "", "", 500},
        {"a level", "关卡", "1", 0},
        {"a layout", "CellData", layout, 0},
        {"a part bought", crates, "7", 0},
        {"a cockpit bought", "UpgradeLevel", "3", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayedGame played;
        played.Restart([&] {
            // Clears everything that PlayedGame saved, so that the row's own entry is the only
            // sign of play.
            Database(played.File(), Database::Access::Existing).Execute("DELETE FROM preferences");
            SetValue(played, "balance", "x'3737'");
            if (!c.key.empty()) SetValue(played, c.key, c.value);
        });
        EXPECT_EQ(Currency::Balance(), c.coins);
        ExpectFitToRace();
    }
}

// Parts that the damaged text still names must turn up in the shop or on the vehicle, and only
// those no longer named may be gone.
TEST(SlowBadSaves, AVehicleThatCannotBeReadGivesTheShopWhatItStillNames) {
    const std::vector<KeyValue> vehicle = test::LargeVehicle();
    // Collects the part codes of the records from the first index up to, but not including, the
    // second. Codes below kCodesPerType are skipped, the cockpit's 5 among them, because Holdings
    // leaves cockpits out as well.
    const auto codesOf = [&](std::size_t from, std::size_t to) {
        std::vector<int> codes;
        for (std::size_t i = from; i < to; ++i) {
            for (const int code : {vehicle[i].blockVal, vehicle[i].leftVal, vehicle[i].rightVal,
                                   vehicle[i].frontVal, vehicle[i].topVal}) {
                if (code >= kCodesPerType) codes.push_back(code);
            }
        }
        return codes;
    };
    const std::vector<int> everything = codesOf(0, vehicle.size());
    // The records from the one of (0, -2) on are cut off.
    const std::vector<int> cutOff = codesOf(7, vehicle.size());
    // The lost codes are those that the damage makes unreadable. In the last row only the
    // cockpit's code turns into text, so no other part may be missing.
    const struct {
        const char* name;
        std::string value;
        std::vector<int> lost;
    } cases[] = {
        {"a blob", "CAST(value AS BLOB)", everything},
        {"a null", "NULL", everything},
        {"an integer out of range", "1 << 40", everything},
        {"a real out of range", "1e300", everything},
        {"text", "'nonsense'", everything},
        {"cut short", "substr(value, 1, instr(value, '\"positionY\":-2'))", cutOff},
        {"its cockpit unreadable", "replace(value, '\"blockVal\":5,', '\"blockVal\":\"5\",')", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayedGame played;
        engine::Prefs().SetString(DataHandler::CellDataKey, DataHandler::CellData{vehicle}.ToJson());
        // The upgrade level is saved apart from the layout and points to the same cockpit, so the
        // cockpit can be restored even when nothing of the layout is left.
        CockpitPane::SetUpgradeLevel(CockpitPane::kFirstUpgradeLevel + vehicle.front().blockVal);
        played.Restart();
        // Taken after an undamaged restart, so it counts both the fitted parts and the stock in
        // the shop.
        std::map<int, int> expected = Holdings();
        for (const int code : c.lost) --expected[code];
        // Holdings has no entries of zero, so those must go before the maps are compared.
        std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });

        const std::string damage =
            fmt::format("UPDATE preferences SET value = {} WHERE key = 'CellData'", c.value);
        played.Restart([&] { Database(played.File(), Database::Access::Existing).Execute(damage.c_str()); });
        std::map<int, int> held = Holdings();
        // Only the wheels that any vehicle needs to race come from nowhere.
        int wheels = 0;
        // A code divided by kCodesPerType gives its type, and 2 is the wheel. If fewer than
        // kWheelsToRace are left, the game makes up the difference in wheels of code 200; with
        // none left it adds all of them.
        for (const auto& [code, count] : expected) wheels += code / kCodesPerType == 2 ? count : 0;
        if (wheels < kWheelsToRace) expected[200] += kWheelsToRace - wheels;
        EXPECT_EQ(held, expected);
        EXPECT_EQ(AssembleManager::Instance->cockpit->ID, vehicle.front().blockVal);

        // The repaired state must have been saved: another start may neither lose parts nor hand
        // out more wheels.
        played.Restart();
        EXPECT_EQ(Holdings(), held);
        EXPECT_EQ(Currency::Balance(), kCoins);
    }
}

// Saves twenty randomly altered layouts in one game and restarts twice after each. The first start
// may repair the vehicle; the second must find nothing more to do.
TEST(SlowBadSaves, AScrambledVehicleIsRepairedOnceAndThenStays) {
    constexpr int kVehicles = 20;
    // Pointers to members let a random index choose which slot of a record to overwrite.
    constexpr int KeyValue::*kSlots[] = {&KeyValue::blockVal, &KeyValue::leftVal, &KeyValue::rightVal,
                                         &KeyValue::frontVal, &KeyValue::topVal};
    // The default seed gives the same series of layouts in each run, so a failure can be repeated.
    std::mt19937 random;
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
    PlayedGame played;
    for (int vehicle = 0; vehicle < kVehicles; ++vehicle) {
        std::vector<KeyValue> layout = test::LargeVehicle();
        // Makes 1 to 12 edits, and the same record may be hit more than once.
        for (int edits = 1 + below(12); edits > 0; --edits) {
            KeyValue& record = layout[below(layout.size())];
            // Draws a type from 0 to 3 and a number from -1 to 6. A type of 0 with -1 gives the
            // code -1, and a type of 2 with 0 gives 200, the first wheel.
            record.*kSlots[below(std::size(kSlots))] = below(4) * kCodesPerType + below(8) - 1;
            // One edit in three also moves the record, along x or y, to a position from -4 to 4,
            // where it may collide with another or lose its neighbours.
            if (below(3) == 0) (below(2) == 0 ? record.positionX : record.positionY) = below(9) - 4;
        }
        const std::string text = DataHandler::CellData{layout}.ToJson();
        // Prints the altered layout with a failure, so the case can be tried alone.
        SCOPED_TRACE(text);
        engine::Prefs().SetString(DataHandler::CellDataKey, text);
        played.Restart();
        const int parts = AssembleManager::Instance->PartCount();
        // The game lives through all twenty vehicles, so the count is compared with the one taken
        // here and not with zero.
        const int repairs = played.game.CountLogged("has been repaired");

        played.Restart();
        EXPECT_EQ(AssembleManager::Instance->PartCount(), parts);
        EXPECT_EQ(played.game.CountLogged("has been repaired"), repairs);
    }
}

}  // namespace
