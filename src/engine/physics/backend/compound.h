#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/scene/layers.h"

namespace engine::physics {

class Shape;

/// The solid shapes of one body, arranged about its centre of mass as Bullet wants them.
class Compound {
public:
    void Add(Shape& shape);
    void Remove(Shape& shape);
    bool IsEmpty() const { return shapes.empty(); }
    Shape& At(int index) const { return *shapes[index]; }

    /// The middle of their volume, from the body's origin.
    btVector3 Middle() const;
    /// Returns the same shape as before for as long as it can, so that its contacts last.
    btCollisionShape& ArrangeAbout(const btVector3& centre);
    /// About the body's axes through `centre`, for a mass of 1.
    btVector3 Inertia(const btVector3& centre) const;
    LayerMask Layers() const;

private:
    std::vector<Shape*> shapes;
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape nothing;
};

}  // namespace engine::physics
