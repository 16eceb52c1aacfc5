/*
 * Decides what a view has to draw and in what order. Each added item is bounded by a box in world
 * space, dropped if it is empty, too far or lost in fog, and otherwise filed as a shadow caster,
 * as visible, or as both. Visibility is judged by the heights of boxes over planes that face
 * inwards. Sorting is a separate step, for after the last item is added.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

/// The height over the plane of the box's highest corner.
float Highest(const Bounds& bounds, glm::vec4 plane) {
    const glm::vec3 normal = plane;
    return glm::dot(normal, bounds.Centre()) + glm::dot(glm::abs(normal), bounds.Size()) * 0.5f + plane.w;
}

float Lowest(const Bounds& bounds, glm::vec4 plane) {
    return -Highest(bounds, -plane);
}

std::array<glm::vec4, 6> PlanesOf(const glm::mat4& toClip) {
    // Clip space keeps -w <= x <= w, so x + w >= 0 gives the sum of two rows as a plane. The
    // planes are not normalised: only the sign of a height counts.
    const glm::mat4 rows = glm::transpose(toClip);
    return {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
            rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

float DistanceTo(const Bounds& bounds, glm::vec3 point) {
    return glm::distance(point, glm::clamp(point, bounds.min, bounds.max));
}

}  // namespace

DrawList::DrawList(const View& view)
    : view(view),
      frustum(PlanesOf(view.toClip)),
      depthPlane(view.Forward(), -glm::dot(view.Forward(), view.position)) {}

bool DrawList::Sees(const Bounds& bounds) const {
    return std::ranges::all_of(frustum, [&](glm::vec4 plane) { return Highest(bounds, plane) >= 0.0f; });
}

bool DrawList::ShadowMayShow(const Bounds& bounds) const {
    const auto mayCross = [&](glm::vec4 plane) {
        // A box outside a plane still matters if sunlight travels inwards across it, carrying the
        // shadow into view.
        return Highest(bounds, plane) >= 0.0f || glm::dot(glm::vec3(plane), view.sunDirection) > 0.0f;
    };
    // Positive nearer than the shadow distance: at depth 45 of 60 the height is 15.
    const glm::vec4 shadowsEnd = glm::vec4(0.0f, 0.0f, 0.0f, view.sun.shadowDistance) - depthPlane;
    if (!mayCross(shadowsEnd) || !std::ranges::all_of(frustum, mayCross)) return false;

    const Bounds onMap = bounds.Transformed(view.shadows->toClip);
    // Depth has no lower test, since a caster nearer the sun than the map's range can still shade
    // what is inside.
    return onMap.max.x >= -1.0f && onMap.max.y >= -1.0f &&
           glm::all(glm::lessThanEqual(onMap.min, glm::vec3(1.0f)));
}

void DrawList::Add(DrawItem item, const Drawable* source) {
    const Bounds bounds = item.mesh->GetBounds().Transformed(item.matrix);
    if (item.mesh->IndexCount() == 0 || !IsFinite(bounds.Centre())) return;
    if (source && DistanceTo(bounds, view.position) > source->drawDistance) return;

    const Material& material = *item.material;
    const float nearest = Lowest(bounds, depthPlane);
    const float farthest = Highest(bounds, depthPlane);
    if (material.fogged && nearest > view.atmosphere.fogEnd) return;

    const bool isOpaque = material.blend == Blend::Opaque;
    // Comes before the visibility test, because an unseen object may cast a visible shadow.
    if (view.shadows && item.castsShadow && isOpaque && ShadowMayShow(bounds)) casters.push_back(item);
    if (!Sees(bounds)) return;

    item.sortingOrder = source ? source->sortingOrder : 0;
    item.depth = (nearest + farthest) * 0.5f;
    item.shadowed = view.shadows && material.receivesShadows && nearest < view.sun.shadowDistance;
    item.fogged = material.fogged && farthest > view.atmosphere.fogStart;
    (isOpaque ? opaque : blended).push_back(std::move(item));
}

void DrawList::Sort() {
    // Ground casts no shadow and lies behind whatever stands on it, wherever its centre may be.
    std::ranges::stable_sort(opaque, {},
                             [](const DrawItem& item) { return std::pair(!item.castsShadow, item.depth); });
    // Within a sorting order the farthest come first, as blending needs; ties keep the order of
    // adding.
    std::ranges::stable_sort(blended, {},
                             [](const DrawItem& item) { return std::pair(item.sortingOrder, -item.depth); });
}

}  // namespace engine
