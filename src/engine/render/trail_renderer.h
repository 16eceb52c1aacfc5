#pragma once

#include <deque>
#include <memory>

#include "engine/core/curve.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

class Mesh;

/// An unlit ribbon, turned toward the camera, along the way that its object has lately come. Disabling it
/// wipes it.
class TrailRenderer final : public Drawable {
public:
    TrailRenderer();

    float duration = 0.3f;  ///< Game seconds for which a place stays part of the trail.
    float width = 0.2f;     ///< World units.
    float spacing = 0.1f;   ///< World units that the object moves before another place is noted.

    /// A factor on the width, and the colour, from the object at 0 to the end of the trail at 1.
    Curve widthAlong = Curve::Linear(1.0f, 0.0f);
    Gradient colorAlong = Gradient::Between(colors::kWhite, colors::kWhite.WithAlpha(0.0f));

    void Submit(DrawList& list) override;

protected:
    void OnDisable() override;

private:
    struct Place {
        glm::vec3 position;
        float time;
    };

    void OnLateFrame() override;

    std::vector<glm::vec3> Spine() const;
    void BuildRibbon(const std::vector<glm::vec3>& spine, glm::vec3 viewDirection);

    std::deque<Place> places;  ///< The newest first.
    std::shared_ptr<Mesh> ribbon;
    Material material;
};

}  // namespace engine
