/*
 * Splits amounts into packets of equal coins and hands the coins out in turn, each packet at its
 * own pace; `TakeTurn` expects to be called repeatedly until the queue is empty.
 */
#include "modules/coins/coin_packets.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"

void CoinPackets::Add(std::int64_t amount, engine::Color color, std::span<const int> denominations) {
    if (amount <= 0) return;
    const auto fitting =
        std::ranges::find_if(denominations, [amount](int value) { return amount % value == 0; });
    const int value = fitting == denominations.end() ? 1 : *fitting;
    // An amount of 50 in coins of 25 makes two coins, at least 1/50 = 0.02 seconds apart.
    packets.push_back({amount / value, value, color, 1.0f / float(amount), engine::time::Now()});
}

std::optional<CoinPackets::Coin> CoinPackets::TakeTurn() {
    if (packets.empty()) return std::nullopt;
    CoinData packet = packets.front();
    packets.pop_front();

    const bool due = engine::time::Now() > packet.timeForNextCoinSpawn;
    if (due) {
        --packet.numberOfCoinToBeSpawned;
        packet.timeForNextCoinSpawn = engine::time::Now() + packet.coinSpawnDelay;
    }
    // A packet goes to the back even when it was not due, so that it does not hold up the others.
    if (packet.numberOfCoinToBeSpawned > 0) packets.push_back(packet);
    return due ? std::optional(Coin{packet.coinValue, packet.coinColor}) : std::nullopt;
}

glm::vec2 ScatterAround(glm::vec2 centre, float reach) {
    for (const int axis : {0, 1}) {
        const float side = engine::random::Value() <= 0.5f ? -1.0f : 1.0f;
        centre[axis] += side * engine::random::Range(0.0f, reach);
    }
    return centre;
}
