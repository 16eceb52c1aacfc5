#pragma once

#include <cstddef>
#include <limits>

#include "engine/scene/component.h"

namespace engine {

class DrawList;

/// A component that puts something into the picture while it is active and enabled.
class Drawable : public Component {
public:
    /// World units from the camera beyond which it is left out. What the fog hides is left out anyway.
    float drawDistance = std::numeric_limits<float>::infinity();
    /// Among blended surfaces, higher orders are drawn later whatever their distance.
    int sortingOrder = 0;

    /// Adds its meshes for one camera. Never called without a window.
    virtual void Submit(DrawList& list) = 0;

protected:
    // An override must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Stage;

    std::size_t placeOnStage = 0;
};

}  // namespace engine
