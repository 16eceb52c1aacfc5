/*
 * Registers a coin with the `CoinManager` on its first frame and, on the first touch by a
 * "Player", queues its payment before it destroys the coin's object.
 */
#include "modules/coins/coin_attribute.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "modules/coins/coin_manager.h"

void CoinAttribute::OnGameEndCollect() {
    spent = true;
    engine::Destroy(Owner());
}

void CoinAttribute::OnFirstFrame() {
    CoinManager::Instance->AddOre(GetTransform(), trailRendererReference);
}

void CoinAttribute::OnTriggerEnter(engine::Collider& other) {
    if (spent || other.Owner().tag != "Player") return;
    CoinManager::Instance->AddCoinToUser(coinToBeAwarded, particleColor);
    OnGameEndCollect();
}
