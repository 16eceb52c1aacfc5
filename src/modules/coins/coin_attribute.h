#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {
class TrailRenderer;
}

/// A coin in the world. The `CoinManager` moves it, and pays its value when something tagged "Player"
/// touches its trigger.
class CoinAttribute : public engine::Component {
public:
    int coinToBeAwarded = 1;
    engine::Color particleColor;  ///< Of its flying coins and their labels.
    engine::Ref<engine::TrailRenderer>
        trailRendererReference;  ///< Enabled when a magnet catches it; optional.

    /// Removes the coin without paying.
    void OnGameEndCollect();

protected:
    void OnFirstFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool spent = false;  ///< It lasts until the end of the frame, and more contacts may come before that.
};
