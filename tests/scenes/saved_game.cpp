/*
 * Starts the real game from a given state of play by writing it into the preferences. GameFrom
 * puts a hook before those of the project, and the hook calls Write unless a vehicle is already
 * stored. The two vehicle functions supply layouts for such a save.
 */
#include "scenes/saved_game.h"

#include "content/project.h"
#include "engine/storage/preferences.h"
#include "foundation/progress/currency.h"
#include "foundation/progress/level_loader.h"
#include "game/garage/cockpit_pane.h"
#include "game/shop/part_registry.h"

namespace test {
namespace {

void Write(const SavedGame& save) {
    engine::Preferences& prefs = engine::Prefs();
    // SavedGame counts levels from 1, while the stored number is one less: level 1 is written as
    // 0.
    LevelLoader::SetLevelData(save.level - 1);
    if (save.balance) prefs.SetInt(Currency::BALANCE, *save.balance);
    for (const auto& [code, count] : save.inventory) {
        // A code packs the type and the index within it: 3 * kCodesPerType + 4 gives type 3 and
        // index 4.
        const auto type = static_cast<PartType>(code / kCodesPerType);
        prefs.SetInt(PartShopItem::InventoryKey(type, code % kCodesPerType), count);
    }
    // Without a layout there is no first record to read the cockpit from below.
    if (save.layout.empty()) return;
    prefs.SetString(DataHandler::CellDataKey, DataHandler::CellData{save.layout}.ToJson());
    // The cockpit's number counts up from the first upgrade level, so LargeVehicle, with 5, is
    // stored as that level plus 5.
    CockpitPane::SetUpgradeLevel(CockpitPane::kFirstUpgradeLevel + save.layout.front().blockVal);
}

}  // namespace

std::vector<KeyValue> FirstVehicle() {
    // The second record has no block of its own and only carries the other pair of wheels.
    return {{0, 0, 0, 200, 200}, {0, 1, kNoPart, 200, 200}};
}

// Twelve cells, three wide and four long, mirrored about x = 0. Fields not named keep the defaults
// of KeyValue. The cockpit must stay first, because Write reads its level there.
std::vector<KeyValue> LargeVehicle() {
    return {
        {.blockVal = 5, .topVal = 304},
        {.positionY = 1, .frontVal = 301},
        {.positionX = -1, .positionY = 1, .blockVal = 101, .leftVal = 201, .frontVal = 303},
        {.positionX = 1, .positionY = 1, .blockVal = 101, .rightVal = 201, .frontVal = 303},
        {.positionX = -1, .blockVal = 100, .leftVal = 305, .topVal = 302},
        {.positionX = 1, .blockVal = 100, .rightVal = 305, .topVal = 302},
        {.positionY = -1, .blockVal = 104},
        {.positionY = -2},
        {.positionX = -1, .positionY = -1, .blockVal = 100, .topVal = 300},
        {.positionX = 1, .positionY = -1, .blockVal = 100, .topVal = 300},
        {.positionX = -1, .positionY = -2, .blockVal = 102, .leftVal = 202},
        {.positionX = 1, .positionY = -2, .blockVal = 102, .rightVal = 202},
    };
}

engine::EngineSettings GameFrom(SavedGame save) {
    engine::Project project = content::MakeProject();
    // At the front, so that the save is in place before the project's own hooks run. The hook
    // outlives this call and therefore owns the save.
    project.startHooks.insert(project.startHooks.begin(), [save = std::move(save)] {
        if (!DataHandler::HasCellData()) Write(save);
    });
    return {.project = std::move(project), .services = content::MakeLocalServices()};
}

}  // namespace test
