#pragma once

#include <optional>
#include <vector>

#include "engine/engine.h"
#include "game/garage/data_handler.h"

namespace test {

/// What a player has reached. The layout's first record holds the cockpit, if there is a layout.
struct SavedGame {
    struct Stock {
        int code = 0;
        int count = 0;
    };

    int level = 1;
    std::optional<int> balance;
    std::vector<KeyValue> layout;
    std::vector<Stock> inventory;
};

/// The first cockpit on four basic wheels.
std::vector<KeyValue> FirstVehicle();
/// A late cockpit, ringed by blocks and weapons.
std::vector<KeyValue> LargeVehicle();

/// The real game, which finds this save at its first start. Later starts keep what has been played.
engine::EngineSettings GameFrom(SavedGame save);

}  // namespace test
