#pragma once

#include <map>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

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
using engine::MeshUvs;
using engine::Shape;

/// What `Make` returns, made once for each engine: for what every level needs.
template <auto Make>
const auto& Cached() {
    static engine::Static<decltype(Make())> value(Make);
    return *value;
}

/// The models of a kind of part, by the part's name.
template <class Model>
using ByName = std::map<std::string_view, Model>;

/// An unknown name is `std::out_of_range`.
template <class Model>
const Model& Named(const ByName<Model>& models, std::string_view name) {
    const auto found = models.find(name);
    if (found == models.end()) throw std::out_of_range(fmt::format("No part has a model named {}", name));
    return found->second;
}

/// The mesh of the shape that `Make` returns, made once for each engine.
template <auto Make>
std::shared_ptr<engine::Mesh> CachedMesh() {
    static engine::Static<std::shared_ptr<engine::Mesh>> mesh([] { return Make().ToMesh(); });
    return *mesh;
}

/// Models that only some levels show, such as a landscape's scenery and the props on its tracks. Each is made
/// when first asked for and stays on the shelf while levels keep asking for it: a level built without asking
/// for it lets it go, so that what is kept does not grow with the number of levels played.
namespace shelf {

/// The slot of `key`, marked as asked for; empty when it has to be made.
std::shared_ptr<const void>& Take(const void* key);

/// What a level's build asks for in its lifetime.
class LevelRound {
public:
    LevelRound();
    /// Lets go of what was not asked for since the round began. A scene's meshes stay with the scene.
    ~LevelRound();
    LevelRound(const LevelRound&) = delete;
    LevelRound& operator=(const LevelRound&) = delete;
};

/// How many models are on the shelf.
int Count();

/// Nothing textures the models of the levels.
template <auto Make>
auto MeshOf() {
    return Make().ToMesh(MeshUvs::None);
}

}  // namespace shelf

/// What `Make` returns, made when first needed and kept while levels ask for it.
template <auto Make>
std::shared_ptr<const decltype(Make())> ForLevels() {
    using Value = decltype(Make());
    static constexpr char kKey = 0;
    std::shared_ptr<const void>& slot = shelf::Take(&kKey);
    if (!slot) slot = std::make_shared<const Value>(Make());
    return std::static_pointer_cast<const Value>(slot);
}

/// The mesh of the shape that `Make` returns, kept like `ForLevels`.
template <auto Make>
std::shared_ptr<engine::Mesh> MeshForLevels() {
    return *ForLevels<&shelf::MeshOf<Make>>();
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
