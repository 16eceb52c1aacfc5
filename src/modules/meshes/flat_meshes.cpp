/*
 * Supplies the vertices and indices from which the base class builds a flat grid or a disc, and
 * passes touches on the grid to its event.
 */
#include "modules/meshes/flat_meshes.h"

#include <cmath>

namespace Project::Mesh {
namespace {

constexpr int kFullCircle = 360;
constexpr int kCoarsestStep = 45;
constexpr int kFinestStep = 5;

}  // namespace

std::vector<glm::vec3> PlaneMeshGeneration::GetVertecies() const {
    const glm::vec2 counts = Grid().Size();
    // A grid of 5 by 3 with a length of 2 measures 2 by 1.2.
    return Grid().Positions(counts / std::max(counts.x, counts.y) * _vertexDistance);
}

void PlaneMeshGeneration::OnInteractedTriangleIndex(int triangleIndex, glm::vec3 triangluerMidPosition) {
    OnInteractedWithTriangle.Raise(triangleIndex, triangluerMidPosition);
}

std::vector<glm::vec3> CirculerMeshGeneration::GetVertecies() const {
    const auto onRim = [this](int degrees) {
        const float angle = glm::radians(float(degrees));
        return glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * _radius;
    };
    const int step = StepInDegrees();
    std::vector<glm::vec3> listOfVertecies;
    // Makes 360 / step + 1 triples, one more than GetTriangles uses: 9 against 8 for a step of 45.
    // Both must keep the same three-vertex layout.
    for (int angle = 0; angle <= kFullCircle; angle += step)
        listOfVertecies.insert(listOfVertecies.end(), {onRim(angle), glm::vec3(0.0f), onRim(angle + step)});
    return listOfVertecies;
}

std::vector<std::uint32_t> CirculerMeshGeneration::GetTriangles() const {
    std::vector<std::uint32_t> indices;
    for (int triangle = 0; triangle < kFullCircle / StepInDegrees(); ++triangle) {
        const std::uint32_t first = 3 * triangle;
        indices.insert(indices.end(), {first + 2, first + 1, first});
    }
    return indices;
}

int CirculerMeshGeneration::StepInDegrees() const {
    // A smoothness of 0.3 gives about 33, which is cut to 30, a multiple of 5. The step has to
    // stay above 0, as the builders divide and advance by it.
    const int step = engine::FloorToInt(engine::Lerp<float>(kCoarsestStep, kFinestStep, _smoothness));
    return step - step % kFinestStep;
}

}  // namespace Project::Mesh
