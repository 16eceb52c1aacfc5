/*
 * Gathers gameplay helpers: random spread, layers, reparenting, delayed actions, scoring and debug
 * shapes. `DoAfter` hands its work to the `Act` coroutine, and both reparenting shortcuts end in
 * `SetParentWithLocalsLikeAnother`. The disc and sight shapes are special cases of `DrawArcYaxis`,
 * which builds its mesh with `FlatFan`. `SharedList` holds the one result list behind the header's
 * `GetAllOfType`.
 */
#include "foundation/helpers/handy.h"

#include "engine/core/services.h"
#include "engine/core/static.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/debug_sketch.h"

namespace Handy {
namespace {

constexpr int kMostDivisions = 100;

engine::Static<engine::Refs<engine::Component>> trlist;

/// Its first vertex is the centre, and the others run along the arc.
engine::Mesh FlatFan(glm::vec3 centre, glm::vec3 spoke, float angle, std::uint32_t divisions) {
    engine::Mesh fan;
    fan.positions.push_back(centre);
    // One more arc point than there are divisions, so the last pass adds a vertex but no triangle.
    // 90 degrees in 2 divisions turns the spoke by -45, 0 and 45, and gives the triangles 0 1 2
    // and 0 2 3. `divisions` must be at least 1, as it is a divisor.
    for (std::uint32_t k = 0; k <= divisions; ++k) {
        const float turn = angle * float(k) / float(divisions) - angle / 2.0f;
        fan.positions.push_back(centre + engine::AngleAxis(turn, engine::kUp) * spoke);
        if (k < divisions) fan.indices.insert(fan.indices.end(), {0, k + 1, k + 2});
    }
    fan.normals.assign(fan.positions.size(), engine::kUp);
    return fan;
}

}  // namespace

// The instantiations of `GetAllOfType` for different types share this list, so a search for one
// type overwrites the result of another. Copy a result that must outlive the next search.
engine::Refs<engine::Component>& detail::SharedList() {
    return *trlist;
}

float Deviate(float baseValue, float deviationFraction) {
    // A base of 10 with a fraction of 0.2 gives a value from 8 to 12.
    return baseValue * (1.0f + engine::random::Range(-deviationFraction, deviationFraction));
}

void SetHorizontalSpinByVelocity(engine::RigidBody& body, float mult) {
    const glm::vec3 velocity = body.Velocity();
    body.SetAngularVelocity({velocity.z * mult, body.AngularVelocity().y, velocity.x * mult});
}

void SetLayer(engine::SceneObject& object, int layer, bool includeChildren) {
    object.SetLayer(layer);
    if (!includeChildren) return;
    // The inner call leaves `includeChildren` at its default of true, so the layer reaches the
    // whole subtree and not just the direct children.
    for (const auto& child : object.GetTransform().Children()) SetLayer(child->Owner(), layer);
}

void SetLayer(engine::SceneObject& object, std::string_view layerName, bool includeChildren) {
    // The name is resolved before the first object is touched, so an unknown layer changes
    // nothing.
    SetLayer(object, engine::LayerNamed(layerName), includeChildren);
}

engine::Transform& Duplicate_WithLocalVals(const engine::Transform& sample,
                                           engine::Ref<engine::Transform> nuparent,
                                           const engine::ObjectTemplate& contents) {
    engine::SceneObject& copy = contents ? contents.Instantiate() : engine::CreateObject({});
    copy.name = sample.Owner().name;
    SetParentWithLocalsLikeAnother(copy.GetTransform(), nuparent, sample);
    return copy.GetTransform();
}

void SetParent_WithSameLocals(engine::Transform& target, engine::Ref<engine::Transform> nuparent) {
    SetParentWithLocalsLikeAnother(target, nuparent, target);
}

void SetParentWithLocalsLikeAnother(engine::Transform& target, engine::Ref<engine::Transform> nuparent,
                                    const engine::Transform& sample) {
    // `sample` may be `target` itself, as in `SetParent_WithSameLocals`, so its pose is copied
    // before the parent changes. The pose is set afterwards because it is meant relative to the
    // new parent.
    const glm::vec3 position = sample.LocalPosition();
    const glm::quat rotation = sample.LocalRotation();
    target.SetParent(nuparent);
    target.SetLocalPose(position, rotation);
}

// The parameters are taken by value so that they live in the coroutine's frame across the waits.
// The condition is tested once before any frame is waited for, and not again during the delay.
engine::Routine Act(std::function<void()> action, float delay, std::function<bool()> ShouldWait) {
    while (ShouldWait && ShouldWait()) co_await engine::NextFrame();
    co_await engine::Seconds(delay);
    if (action) action();
}

void DoAfter(engine::Ref<engine::Component> component, std::function<void()> action, float delay,
             std::function<bool()> ShouldWait) {
    // The action is dropped here, not postponed until the object is switched on.
    if (!component || !component->Owner().IsActiveSelf()) return;
    component->StartRoutine(Act(std::move(action), delay, std::move(ShouldWait)));
}

float EvaluatePerformance(float progress, float overcutRatio, float completionDilution,
                          float unreachableRatio) {
    // The shortfall is squared, so early progress counts most: with the default dilution, 0.485 is
    // halfway and already scores 0.75. An overcut of 0.1 with nothing unreachable then takes a
    // tenth off, leaving 0.675.
    const float shortfall = 1.0f - progress / completionDilution;
    const float penalty = engine::Clamp01(overcutRatio / (1.0f - unreachableRatio));
    return engine::Clamp01((1.0f - shortfall * shortfall) * (1.0f - penalty));
}

float DisplayValueOfSatisFection(float performance, float SATISFACTION_MIDPOINT, float grace) {
    const float midpoint = SATISFACTION_MIDPOINT;
    // Two straight pieces meet at a half. With the midpoint at 0.85, 0.425 shows as 0.25 and 0.925
    // as 0.75.
    const float shown = performance <= midpoint
                            ? performance * 0.5f / midpoint
                            : ((performance - midpoint) / (1.0f - midpoint) + 1.0f) * 0.5f;
    // The grace applies to the shown value: at the defaults, a performance above about 0.985 shows
    // as 1.
    return shown > 1.0f - grace ? 1.0f : shown;
}

void DrawArcYaxis(glm::vec3 position, glm::vec3 direction, float radius, float angle, int divisions,
                  engine::Color border, engine::Color fill) {
    auto* sketch = engine::FindService<engine::DebugSketch>();
    if (!sketch) return;
    const engine::Mesh fan =
        FlatFan(position, direction * radius, angle, std::clamp(divisions, 1, kMostDivisions));
    // Vertex 0 is the centre and vertex 1 starts the arc, so the border follows the arc only and
    // leaves the two straight sides undrawn.
    for (int i = 2; i < fan.VertexCount(); ++i) sketch->Line(fan.positions[i - 1], fan.positions[i], border);
    sketch->Surface(fan, fill);
}

void DrawDiscYaxis(glm::vec3 position, float radius, int divisions, engine::Color border,
                   engine::Color fill) {
    // At 360 degrees the first and last arc points fall together, which closes the ring.
    DrawArcYaxis(position, engine::kForward, radius, 360.0f, divisions, border, fill);
}

void DrawSight(float angle, float range, int divisions, const engine::Transform& transform,
               engine::Color color) {
    DrawArcYaxis(transform.Position(), transform.Forward(), range, angle, divisions, engine::colors::kClear,
                 color);
}

}  // namespace Handy
