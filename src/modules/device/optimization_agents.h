#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/helpers/math_function.h"

// Components that fit objects to what an orthographic main camera shows, on their first frame and on request.
// They need a `DeviceInfoManager`, and skip entries without a reference.

struct PositionalObject {
    engine::Ref<engine::Transform> reference;
    UnitVector2D position;  ///< From -1 to 1, edge to edge.
};

/// Pins objects to places on the screen, in the plane z = 0.
class DevicePositionOptimizationAgent : public engine::Component {
public:
    bool enableScaleWithAxis = false;
    glm::vec2 scaledWithAxis{1.0f};  ///< Factors on the entries' positions.
    std::vector<PositionalObject> positionalObject;

    void SetPositionOfAllObject() const;
    /// Moves one of the entries' objects elsewhere, without the factors and without changing its entry.
    void SetPositionOfObject(engine::Ref<engine::Transform> reference, UnitVector2D position) const;
    /// Marks each object on the `engine::DebugSketch`, if there is one.
    void SketchObjects() const;

protected:
    void OnFirstFrame() override { SetPositionOfAllObject(); }
};

/// Sizes objects as a share of the screen: by their rectangle if they have one, otherwise by their scale.
class DeviceScaleOptimizationAgent : public engine::Component {
public:
    struct ScalableObject {
        float scaleFactor = 1.0f;
        engine::Ref<engine::Transform> reference;
    };

    std::vector<ScalableObject> scalableObject;

    void OptimizeObjectScaling() const;

protected:
    void OnFirstFrame() override { OptimizeObjectScaling(); }
};
