#pragma once

#include "engine/core/color.h"
#include "engine/render/mesh.h"

namespace engine {

/// Receives what code sketches for a developer's eyes, in world space. It is a service that only a tool or
/// a test provides, so the game itself shows none of it.
class DebugSketch {
public:
    virtual ~DebugSketch() = default;

    virtual void Line(glm::vec3 from, glm::vec3 to, Color color) = 0;
    virtual void Surface(const Mesh& mesh, Color color) = 0;
};

}  // namespace engine
