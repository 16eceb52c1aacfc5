#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

/// Shares the levels out among themed maps, and shows the map of the current one. Levels are passed as
/// numbers from 0. A map index out of range logs an error and reads as an empty map.
class GeoLocationManager final : public engine::Component {
public:
    using Sprite = std::shared_ptr<engine::Sprite>;
    using Music = std::shared_ptr<const engine::AudioClip>;

    struct MapInfo {
        glm::ivec2 levelRange;  ///< Its first and last level, counted from 1.
        Sprite mapIcon;
        std::string mapName;
        engine::Ref<engine::SceneObject> mapContainer;
        Music backgroundMusic;
        engine::Refs<engine::SceneObject> activeObjects;  ///< Shown and hidden with the container.
        std::vector<Sprite> spriteContainerForDecyle;
    };

    std::vector<MapInfo> mapInfo;

    /// The first map whose range holds the level, or else the last; -1 without maps.
    int GetMapIndexBasedOnLevel(int level) const;

    glm::ivec2 GetLevelRange(int map) const { return MapAt(map).levelRange; }
    Sprite GetMapIcon(int map) const { return MapAt(map).mapIcon; }
    std::string GetMapName(int map) const { return MapAt(map).mapName; }
    Music GetBackgroundMusic(int map) const { return MapAt(map).backgroundMusic; }
    std::vector<Sprite> GetSpriteContainerForDecyle(int map) const {
        return MapAt(map).spriteContainerForDecyle;
    }

    glm::ivec2 GetLevelRangeForCurrentLevel(int level) const { return MapOf(level).levelRange; }
    Sprite GetMapIconForCurrentLevel(int level) const { return MapOf(level).mapIcon; }
    std::string GetMapNameForCurrentLevel(int level) const { return MapOf(level).mapName; }
    Music GetBackgroundMusicForCurrentLevel(int level) const { return MapOf(level).backgroundMusic; }
    std::vector<Sprite> GetSpriteContainerForDecyleOfCurrentLevel(int level) const {
        return MapOf(level).spriteContainerForDecyle;
    }

    // These switch a map's `activeObjects`, but not its container.
    void ActiveObjectForMap(int map) const { SwitchObjects(MapAt(map), true); }
    void DeactiveObjectForMap(int map) const { SwitchObjects(MapAt(map), false); }
    void ActiveObjectForMapForCurrentLevel(int level) const { SwitchObjects(MapOf(level), true); }
    void DeactiveObjectForMapForCurrentLevel(int level) const { SwitchObjects(MapOf(level), false); }

    /// Shows the level's map and hides those before it; before the first comes the last.
    void ActivateMap(int level) const;
    /// Does nothing: a map is hidden by activating a later one.
    void DeactivateMap(int /*level*/) const {}

private:
    const MapInfo& MapAt(int map) const;
    const MapInfo& MapOf(int level) const { return MapAt(GetMapIndexBasedOnLevel(level)); }
    static void SwitchObjects(const MapInfo& map, bool on);
    static void SwitchMap(const MapInfo& map, bool on);
};
