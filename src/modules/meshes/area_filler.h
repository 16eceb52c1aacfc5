#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace Project::Mesh {

class PlaneMeshGeneration;

/// When a drag over a plane ends, lifts the triangles that it touched and those on the straight line between
/// its ends.
class AreaFiller : public engine::Component {
public:
    engine::Ref<PlaneMeshGeneration> _planeMeshGeneration;
    float _exclude = 0.1f;  ///< How far a vertex rises for each lifted triangle that it belongs to.

    /// A triangle that is already recorded is ignored.
    void AddTriangleInfo(int triangleIndex, glm::vec3 position);
    /// A single recorded triangle is not lifted, but kept for the next time.
    void ExcludeMesh();

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void RecordTrianglesBetween(glm::vec3 first, glm::vec3 last);

    std::vector<int> _listOfInteractedTriangleIndex;
    std::vector<glm::vec3> _listOfInteractedPosition;
};

}  // namespace Project::Mesh
