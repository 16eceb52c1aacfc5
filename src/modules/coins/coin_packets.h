#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>

#include <glm/glm.hpp>

#include "engine/core/color.h"

/// Amounts that wait to be paid out coin by coin. Each is a packet of equal coins, and the packets take
/// turns.
class CoinPackets {
public:
    struct Coin {
        int value = 0;
        engine::Color color;
    };

    /// The coins are of the first of `denominations` that divides the amount, or else of 1.
    void Add(std::int64_t amount, engine::Color color, std::span<const int> denominations);
    /// Gives the next packet its turn, in which it parts with a coin if one is due.
    std::optional<Coin> TakeTurn();

    bool IsEmpty() const { return packets.empty(); }
    void Clear() { packets.clear(); }

private:
    struct CoinData {
        std::int64_t numberOfCoinToBeSpawned;
        int coinValue;
        engine::Color coinColor;
        float coinSpawnDelay;        ///< Game seconds.
        float timeForNextCoinSpawn;  ///< Game time.
    };

    std::deque<CoinData> packets;
};

/// A random point no further than `reach` from `centre` along either axis.
glm::vec2 ScatterAround(glm::vec2 centre, float reach);
