/*
 * Collects the triangles touched during a drag and raises their vertices when the pointer goes up.
 * The plane's touch event fills two parallel lists, one of triangle indices and one of centres. On
 * release, probes cast down along the line between the first and last centres add the triangles
 * that the touch skipped, then the plane's arrays are changed, carried over to its mesh, and the
 * lists emptied.
 */
#include "modules/meshes/area_filler.h"

#include "engine/core/format.h"
#include "engine/core/services.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/debug_sketch.h"
#include "modules/meshes/flat_meshes.h"
#include "modules/meshes/touched_triangle.h"

namespace Project::Mesh {
namespace {

using engine::kUp;

constexpr float kProbeSpacing = 0.1f;
constexpr float kProbeHeight = 2.0f;
constexpr float kSketchedProbeLength = 3.0f;

void Sketch(glm::vec3 from, glm::vec3 along, engine::Color color) {
    if (auto* sketch = engine::FindService<engine::DebugSketch>()) sketch->Line(from, from + along, color);
}

}  // namespace

void AreaFiller::AddTriangleInfo(int triangleIndex, glm::vec3 position) {
    // Keeps the lists in step and in order of first touch. Returning to a recorded triangle does
    // not make it the last one.
    if (std::ranges::count(_listOfInteractedTriangleIndex, triangleIndex) > 0) return;
    _listOfInteractedTriangleIndex.push_back(triangleIndex);
    _listOfInteractedPosition.push_back(position);
}

void AreaFiller::ExcludeMesh() {
    if (_listOfInteractedPosition.size() < 2) return;
    // The two ends are passed by value because the call appends to the list they come from, which
    // may reallocate it.
    RecordTrianglesBetween(_listOfInteractedPosition.front(), _listOfInteractedPosition.back());

    PlaneMeshGeneration& plane = *_planeMeshGeneration;
    // Each entry is a position in the index array: 6 stands for entries 6, 7 and 8, which name the
    // vertices. A vertex shared by three recorded triangles rises three times.
    for (const int first : _listOfInteractedTriangleIndex) {
        for (const int corner : {0, 1, 2})
            plane.Vertecies().at(plane.Triangles().at(first + corner)).y += _exclude;
    }
    plane.UpdateMesh();
    _listOfInteractedTriangleIndex.clear();
    _listOfInteractedPosition.clear();
}

void AreaFiller::OnEnable() {
    _planeMeshGeneration->OnInteractedWithTriangle.Add(this, &AreaFiller::AddTriangleInfo);
}

void AreaFiller::OnFrame() {
    if (engine::input::PointerWentUp()) ExcludeMesh();
}

void AreaFiller::OnDisable() {
    if (_planeMeshGeneration)
        _planeMeshGeneration->OnInteractedWithTriangle.Remove(this, &AreaFiller::AddTriangleInfo);
}

void AreaFiller::RecordTrianglesBetween(glm::vec3 first, glm::vec3 last) {
    const float distance = glm::distance(first, last);
    engine::log::Info(engine::Format("distance = {0}, traveledDistance = {1}", distance, kProbeSpacing));
    Sketch(first, kUp, engine::colors::kRed);
    Sketch(last, kUp, engine::colors::kRed);

    const PlaneMeshGeneration& plane = *_planeMeshGeneration;
    if (!plane.MeshReference()) return;
    const glm::vec3 direction = engine::Normalized(last - first);
    // Both ends are already recorded, so probing starts one spacing in: a distance of 0.35 gives
    // probes at 0.1, 0.2 and 0.3.
    for (int probe = 1; float(probe) * kProbeSpacing < distance; ++probe) {
        const glm::vec3 above = first + direction * (float(probe) * kProbeSpacing) + kUp * kProbeHeight;
        const auto below = FindTriangle({above, -kUp}, *plane.MeshReference(), *plane._meshColliderReference);
        if (below) AddTriangleInfo(below->firstIndex, below->centre);
        Sketch(above, -kUp * kSketchedProbeLength, below ? engine::colors::kGreen : engine::colors::kRed);
    }
}

}  // namespace Project::Mesh
