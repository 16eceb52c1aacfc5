#pragma once

#include "engine/scene/scene_object.h"

/// Tells collected coins where to fly.
class CoinPositionMarker : public engine::Component {
public:
    static inline engine::Ref<CoinPositionMarker> Instance;

    engine::Ref<engine::Transform> _coinDestination;

    /// In the world.
    glm::vec3 CoinDestinationPosition() const { return _coinDestination->Position(); }

protected:
    void OnCreate() override { Instance = this; }
};
