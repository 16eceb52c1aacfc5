#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/internal/contact_dispatcher.h"

class btPersistentManifold;

namespace engine::physics {

class Shape;
class ShapeIndex;
class Solver;

/// Knows which pairs of shapes touch, and turns the changes of each step into contacts. Only shapes that have
/// stirred are looked at: a pair of which neither has is as it was.
class Touches {
public:
    void NoteStirred(Shape& shape);
    /// After each substep, since an impact may be over by the next.
    void CollectCollisions(Solver& solver);
    void CollectOverlaps(ShapeIndex& index, const Solver& solver);
    /// The step's contacts: the ends of touches first, then the others, each in the order of their shapes.
    const std::vector<Contact>& Conclude();

private:
    struct Touch {
        std::pair<std::uint64_t, std::uint64_t> serials;  ///< The lower one first, like the shapes.
        Ref<Shape> first;
        Ref<Shape> second;
        Collision collision;  ///< As the first sees it. An overlap has only the colliders.
    };

    struct Pairs {
        bool overlaps;
        std::vector<Touch> known;  ///< Sorted by their serials.
        std::vector<Touch> found;
    };

    static Touch Between(Shape& one, Shape& other);
    void Collect(const btPersistentManifold& manifold);
    void Compare(Pairs& pairs);

    Refs<Shape> stirred;
    Pairs collisions{.overlaps = false};
    Pairs overlaps{.overlaps = true};
    std::vector<Shape*> neighbours;
    std::vector<Touch> lasting;
    std::vector<Contact> contacts;
};

}  // namespace engine::physics
