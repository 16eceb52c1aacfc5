#pragma once

#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace engine {

class SceneObject;
class Transform;

enum class Space { Self, World };

/// Lets an engine system hear of changes instead of polling. It must not change the hierarchy in reply.
class TransformWatcher {
public:
    /// The local pose of `changed`, the watched transform or one above it, was set.
    virtual void OnMoved(Transform& changed) = 0;
    /// `changed`, the watched transform or one above it, has a new parent.
    virtual void OnReparented(Transform& changed) { OnMoved(changed); }
    /// The object of the watched transform was given another layer.
    virtual void OnRelayered(Transform& /*changed*/) {}

protected:
    ~TransformWatcher() = default;
};

/// The pose of a scene object and its place in the hierarchy. It lives and dies with its object.
class Transform final : public Referable {
public:
    SceneObject& Owner() const { return owner; }

    glm::vec3 LocalPosition() const { return localPosition; }
    glm::quat LocalRotation() const { return localRotation; }
    glm::vec3 LocalScale() const { return localScale; }
    glm::vec3 LocalEuler() const { return ToEuler(localRotation); }
    void SetLocalPosition(glm::vec3 position);
    void SetLocalRotation(glm::quat rotation);
    void SetLocalPose(glm::vec3 position, glm::quat rotation);
    void SetLocalScale(glm::vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(glm::vec3(scale)); }
    void SetLocalEuler(glm::vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    glm::vec3 Position() const { return Matrix()[3]; }
    glm::quat Rotation() const;
    /// The product of the scales from the root down; exact unless a turned child sits in a stretched parent.
    glm::vec3 WorldScale() const;
    glm::vec3 Euler() const { return ToEuler(Rotation()); }
    /// Along an axis on which a parent has zero scale, the local position stays as it is.
    void SetPosition(glm::vec3 position);
    void SetRotation(glm::quat rotation);
    void SetPose(glm::vec3 position, glm::quat rotation);
    void SetEuler(glm::vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// Like `SetPose` and `SetLocalPose`, but the watchers hear nothing: for a pose that is only shown for a
    /// while, such as one between two steps of the simulation, and put back before anyone else looks.
    void ShowPose(glm::vec3 position, glm::quat rotation);
    void ShowLocalPose(glm::vec3 position, glm::quat rotation);

    glm::vec3 Right() const { return Rotation() * kRight; }
    glm::vec3 Up() const { return Rotation() * kUp; }
    glm::vec3 Forward() const { return Rotation() * kForward; }

    void Translate(glm::vec3 offset, Space space = Space::Self);
    void Rotate(glm::vec3 eulerDegrees, Space space = Space::Self);
    void RotateAround(glm::vec3 point, glm::vec3 axis, float degrees);
    /// Keeps the rotation when the point is the transform's own position.
    void LookAt(glm::vec3 point, glm::vec3 up = kUp);

    /// From local to world space.
    const glm::mat4& Matrix() const;
    /// From local to the parent's space: scaled, then turned, then moved.
    glm::mat4 LocalMatrix() const;
    glm::vec3 PointToWorld(glm::vec3 local) const { return Matrix() * glm::vec4(local, 1.0f); }
    /// An axis of zero scale gives 0.
    glm::vec3 PointToLocal(glm::vec3 world) const;
    /// Directions are turned, but neither moved nor scaled.
    glm::vec3 DirectionToWorld(glm::vec3 local) const { return Rotation() * local; }
    glm::vec3 DirectionToLocal(glm::vec3 world) const { return glm::inverse(Rotation()) * world; }

    Ref<Transform> Parent() const { return parent; }
    /// Becomes the last child of `newParent`, or a root when that is empty. Throws if that has been
    /// destroyed, or would make a cycle.
    void SetParent(Ref<Transform> newParent, bool keepWorldPose = true);
    Transform& Root();
    bool IsSelfOrBelow(const Transform& ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws `std::out_of_range` for a bad index.
    Transform& Child(int index) const { return *children.at(index); }
    /// A copy, safe to walk while the hierarchy changes.
    Refs<Transform> Children() const { return {children.begin(), children.end()}; }
    /// A descendant by the names leading to it ("Body/Left arm"), active or not.
    Ref<Transform> Find(std::string_view path) const;
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);

    /// The watcher must leave before it is destroyed.
    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);

private:
    friend class SceneObject;
    friend class World;

    explicit Transform(SceneObject& owner) : owner(owner) {}

    std::vector<Transform*>& Siblings() const;
    glm::vec3 ToParentSpace(glm::vec3 world) const;
    void AssignLocalPose(glm::vec3 position, glm::quat rotation,
                         void (TransformWatcher::*notice)(Transform&));
    void Invalidate(Transform& changed, void (TransformWatcher::*notice)(Transform&));
    /// Only marks the cached world pose as out of date, here and below.
    void InvalidateUnheard();
    /// Adds to the count of watchers here and above.
    void CountWatchers(int added);
    void Refresh() const;

    SceneObject& owner;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    std::vector<TransformWatcher*> watchers;
    /// At least the number of watchers here and below, so that changes need not visit a branch that has
    /// none and is already out of date. A branch that goes with its object still counts above it.
    int watchersBelow = 0;

    glm::vec3 localPosition;
    glm::quat localRotation;
    glm::vec3 localScale{1.0f};

    mutable bool stale = true;
    mutable glm::mat4 worldMatrix;
    mutable glm::quat worldRotation;
    mutable glm::vec3 worldScale;
};

}  // namespace engine
