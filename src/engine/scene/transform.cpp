/*
 * Keeps a tree of local poses and works out world poses only when they are read. Setters compare,
 * store and then mark the branch as stale; `Refresh` later rebuilds the caches from the parent
 * down. A fresh transform has fresh ancestors, so a stale one has only stale descendants, and both
 * invalidation walks rely on that to skip branches. World-space setters convert into the parent's
 * space and end in the local setters.
 */
#include "engine/scene/transform.h"

#include <stdexcept>

#include "engine/internal/runtime.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Divides axis by axis, and takes `fallback` where the divisor is zero.
glm::vec3 Divided(glm::vec3 value, glm::vec3 divisor, glm::vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        if (divisor[axis] != 0.0f) fallback[axis] = value[axis] / divisor[axis];
    }
    return fallback;
}

}  // namespace

void Transform::SetLocalPosition(glm::vec3 position) {
    if (position == localPosition) return;
    localPosition = position;
    Invalidate(*this, &TransformWatcher::OnMoved);
}

void Transform::SetLocalRotation(glm::quat rotation) {
    SetLocalPose(localPosition, rotation);
}

void Transform::SetLocalPose(glm::vec3 position, glm::quat rotation) {
    AssignLocalPose(position, rotation, &TransformWatcher::OnMoved);
}

void Transform::ShowLocalPose(glm::vec3 position, glm::quat rotation) {
    AssignLocalPose(position, rotation, nullptr);
}

void Transform::AssignLocalPose(glm::vec3 position, glm::quat rotation,
                                void (TransformWatcher::*notice)(Transform&)) {
    // The test is exact, so even a tiny change goes through, while setting the same pose again
    // wakes no watcher.
    if (position == localPosition && rotation == localRotation) return;
    localPosition = position;
    // A rotation that is already of unit length keeps its exact bits, so that it can be saved and restored.
    const bool isUnit = std::abs(glm::dot(rotation, rotation) - 1.0f) < 1e-6f;
    // The dot product is the squared length: (0, 0, 0, 2) gives 4 and is stored as (0, 0, 0, 1).
    // Unit length matters because `PointToLocal` and the world setters use the conjugate as the
    // inverse.
    localRotation = isUnit ? rotation : glm::normalize(rotation);
    if (notice) return Invalidate(*this, notice);
    InvalidateUnheard();
}

void Transform::SetLocalScale(glm::vec3 scale) {
    if (scale == localScale) return;
    localScale = scale;
    Invalidate(*this, &TransformWatcher::OnMoved);
}

glm::quat Transform::Rotation() const {
    Refresh();
    return worldRotation;
}

glm::vec3 Transform::WorldScale() const {
    Refresh();
    return worldScale;
}

const glm::mat4& Transform::Matrix() const {
    Refresh();
    return worldMatrix;
}

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 matrix = glm::mat4_cast(localRotation);
    // Scaling the columns of the rotation applies the scale before the turn.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= localScale[axis];
    matrix[3] = glm::vec4(localPosition, 1.0f);
    return matrix;
}

void Transform::SetPosition(glm::vec3 position) {
    SetLocalPosition(ToParentSpace(position));
}

void Transform::SetRotation(glm::quat rotation) {
    // Undoes the parent's turn: below a parent turned by 90 degrees about an axis, a world turn of
    // 120 about it is stored as 30.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPose(glm::vec3 position, glm::quat rotation) {
    SetLocalPose(ToParentSpace(position), parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Transform::ShowPose(glm::vec3 position, glm::quat rotation) {
    ShowLocalPose(ToParentSpace(position), parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Transform::Translate(glm::vec3 offset, Space space) {
    // In `Space::Self` the offset is turned but not scaled, so its length is in world units.
    SetPosition(Position() + (space == Space::Self ? DirectionToWorld(offset) : offset));
}

void Transform::Rotate(glm::vec3 eulerDegrees, Space space) {
    // A factor on the right turns about the transform's own axes, one on the left about those of
    // the world.
    if (space == Space::Self) return SetLocalRotation(localRotation * FromEuler(eulerDegrees));
    SetRotation(FromEuler(eulerDegrees) * Rotation());
}

void Transform::RotateAround(glm::vec3 point, glm::vec3 axis, float degrees) {
    const glm::quat turn = AngleAxis(degrees, axis);
    // Both arguments are worked out from the old pose and set together, so the watchers hear of
    // one move. Half a turn about Y around the origin takes (1, 0, 0) to (-1, 0, 0).
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

void Transform::LookAt(glm::vec3 point, glm::vec3 up) {
    const glm::vec3 direction = point - Position();
    if (glm::length(direction) > kTinyLength) SetRotation(LookRotation(direction, up));
}

glm::vec3 Transform::PointToLocal(glm::vec3 world) const {
    // Goes up to the root first, then undoes each level in reverse: move, turn, scale. With local
    // position (1, 0, 0), no turn and a scale of 2, (5, 0, 0) becomes (2, 0, 0).
    const glm::vec3 inParent = parent ? parent->PointToLocal(world) : world;
    return Divided(glm::conjugate(localRotation) * (inParent - localPosition), localScale, {});
}

glm::vec3 Transform::ToParentSpace(glm::vec3 world) const {
    if (!parent) return world;
    const auto collapsed = glm::equal(parent->WorldScale(), glm::vec3());
    // `mix` picks the old local coordinate on each collapsed axis, where `PointToLocal` could only
    // give 0.
    return glm::mix(parent->PointToLocal(world), localPosition, collapsed);
}

void Transform::SetParent(Ref<Transform> newParent, bool keepWorldPose) {
    if (owner.dying) return;
    // A parent that has gone is not the same as none: the object would stay on as a root where it stands.
    if (newParent.Id() != RefId{} && !newParent) {
        throw std::logic_error(fmt::format("\"{}\" was given a parent that has been destroyed", owner.name));
    }
    // Naming the present parent again changes nothing, not even the order among siblings.
    if (newParent.Get() == parent) return;
    if (newParent && newParent->IsSelfOrBelow(*this)) {
        throw std::logic_error(fmt::format("\"{}\" cannot be put below itself", owner.name));
    }
    // Read before `Rehome`, while `parent` still leads to the old world pose.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = WorldScale();

    World::Rehome(*this, newParent.Get(), newParent ? newParent->owner.GetScene() : owner.GetScene());
    if (keepWorldPose) {
        // These read the new parent and the old local values, not this transform's own cache,
        // which is out of date until `Invalidate`. A world scale of 6 below a parent of 2 becomes
        // 3.
        localPosition = ToParentSpace(position);
        localRotation = parent ? glm::normalize(glm::conjugate(parent->Rotation()) * rotation) : rotation;
        localScale = parent ? Divided(scale, parent->WorldScale(), localScale) : scale;
    }
    Invalidate(*this, &TransformWatcher::OnReparented);
    World::UpdateActivity({owner});
}

Transform& Transform::Root() {
    return parent ? parent->Root() : *this;
}

bool Transform::IsSelfOrBelow(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsSelfOrBelow(ancestor));
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : children) {
        if (child->owner.name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // A failed search below one child goes on with the next of the same name, so the first
        // "Body" need not be the one that holds "Left arm".
        if (auto found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    if (owner.dying) return;
    std::vector<Transform*>& siblings = Siblings();
    // Taken out first, so the index counts the others only: moving A to 1 in A, B, C gives B, A,
    // C.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

std::vector<Transform*>& Transform::Siblings() const {
    return parent ? parent->children : owner.GetScene().roots;
}

void Transform::AddWatcher(TransformWatcher& watcher) {
    watchers.push_back(&watcher);
    CountWatchers(1);
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    // `erase` removes each entry of this watcher and returns how many there were, which keeps the
    // counts above in step, also when it is 0.
    CountWatchers(-static_cast<int>(std::erase(watchers, &watcher)));
}

void Transform::CountWatchers(int added) {
    for (Transform* at = this; at; at = at->parent) at->watchersBelow += added;
}

void Transform::Invalidate(Transform& changed, void (TransformWatcher::*notice)(Transform&)) {
    // Set before any notice goes out, so a watcher below that reads its world pose gets the new
    // one. Such a read makes this transform fresh again during the loop, which is why each child's
    // own flag is tested.
    stale = true;
    for (Transform* child : children) {
        // Whatever is below a stale transform is stale too, and with no watcher nobody is to hear.
        if (child->watchersBelow > 0 || !child->stale) child->Invalidate(changed, notice);
    }
    for (TransformWatcher* watcher : watchers) (watcher->*notice)(changed);
}

void Transform::InvalidateUnheard() {
    // Whatever is below a stale transform is stale too, as refreshing a child refreshes its parent first.
    if (std::exchange(stale, true)) return;
    for (Transform* child : children) child->InvalidateUnheard();
}

void Transform::Refresh() const {
    // The flag is cleared at once, and a fresh transform costs only this test.
    if (!std::exchange(stale, false)) return;
    worldMatrix = LocalMatrix();
    worldRotation = localRotation;
    worldScale = localScale;
    if (!parent) return;

    // `Matrix` has to come first: it refreshes the parent, whose cached rotation and scale are
    // then read directly.
    worldMatrix = parent->Matrix() * worldMatrix;
    worldRotation = parent->worldRotation * worldRotation;
    worldScale *= parent->worldScale;
}

}  // namespace engine
