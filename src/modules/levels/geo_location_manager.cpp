/*
 * Finds the map whose range holds a level, and switches map containers together with their extra
 * objects.
 */
#include "modules/levels/geo_location_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

int GeoLocationManager::GetMapIndexBasedOnLevel(int level) const {
    // Level 9 is looked up as number 10. The wider type keeps the addition from overflowing at the
    // largest `int`.
    const std::int64_t number = std::int64_t{level} + 1;
    for (int map = 0; map < std::ssize(mapInfo); ++map) {
        if (number >= mapInfo[map].levelRange.x && number <= mapInfo[map].levelRange.y) return map;
    }
    return int(mapInfo.size()) - 1;
}

void GeoLocationManager::ActivateMap(int level) const {
    if (mapInfo.empty()) return;
    const int current = GetMapIndexBasedOnLevel(level);
    for (int map = 0; map < current; ++map) SwitchMap(mapInfo[map], false);
    // With a single map, `back()` is the current one, so this has to come before the line that
    // shows it.
    if (current == 0) SwitchMap(mapInfo.back(), false);
    SwitchMap(mapInfo[current], true);
}

const GeoLocationManager::MapInfo& GeoLocationManager::MapAt(int map) const {
    if (map >= 0 && map < std::ssize(mapInfo)) return mapInfo[map];
    engine::log::Error("Invalid MapIndex");
    static const MapInfo kEmptyMap;
    return kEmptyMap;
}

void GeoLocationManager::SwitchObjects(const MapInfo& map, bool on) {
    for (const auto& object : map.activeObjects) object->SetActive(on);
}

void GeoLocationManager::SwitchMap(const MapInfo& map, bool on) {
    // A container already in the wanted state is skipped along with its objects, so those switched
    // separately keep their state.
    if (map.mapContainer->IsActive() == on) return;
    map.mapContainer->SetActive(on);
    SwitchObjects(map, on);
}
