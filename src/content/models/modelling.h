#pragma once

#include "content/models/palette.h"
#include "engine/core/static.h"
#include "engine/render/shape_kit.h"

/// What the sources of the models share: the kit, the palette and a few small fittings.
namespace content::modelling {

using namespace engine::shapes;
using namespace palette;
using engine::kForward;
using engine::kRight;
using engine::kUp;
using engine::Shape;

/// What `Make` returns, made once for each engine.
template <auto Make>
const auto& Cached() {
    static engine::Static<decltype(Make())> value(Make);
    return *value;
}

/// The mesh of the shape that `Make` returns, made once for each engine.
template <auto Make>
std::shared_ptr<engine::Mesh> CachedMesh() {
    static engine::Static<std::shared_ptr<engine::Mesh>> mesh([] { return Make().ToMesh(); });
    return *mesh;
}

/// Picks the faces that look roughly along `direction`, for `Shape::Painted`.
std::function<bool(const Shape::Face&)> Facing(glm::vec3 direction, float withinDegrees = 30.0f);

/// The head of a rivet, standing on the origin.
Shape Rivet(float radius, Color color = kChrome);
/// A round lamp in a chrome bowl that shines along +z.
Shape Headlamp(float radius, Color lens = Color::Hex(0xFFE566));
/// The open end of a pipe, standing on the origin.
Shape PipeEnd(float radius, float length, Color color = kChrome);
/// A spike standing on the origin.
Shape Spike(float radius, float length, Color color = kChrome, int sides = 5);
/// A flat arrowhead that looks up and points along +z.
Shape Chevron(float width, float depth, float thickness, Color color);
/// A flat rectangle that looks toward -z, at whoever drives up to it.
Shape Panel(float width, float height, Color color);
/// A flat rectangle that looks toward +z.
Shape FrontPanel(float width, float height, Color color);
/// The outline of a star or a cog, with `points` tips.
std::vector<glm::vec2> StarOutline(int points, float outerRadius, float innerRadius);
/// A rough ball of few faces: foliage, a boulder, a puff of cloud.
Shape Lump(float radius, Color color, int seed, int sides = 6);
/// A trunk under a crown of leaves, about 6 tall.
Shape LeafyTree(Color leaves, int seed);
/// A small saloon 4 long that points along +x, as seen from afar.
Shape PlainCar(Color paint, Color windows);
/// A planked wooden box with a braced frame.
Shape Crate(float size);
/// An oil drum, 1 across and 1.25 tall, standing on the origin.
Shape Barrel(Color color, Color band);
/// 0.9 tall, standing on the origin.
Shape TrafficCone();
/// Black and white squares that look up.
Shape Chequers(int columns, int rows, float size);

}  // namespace content::modelling
