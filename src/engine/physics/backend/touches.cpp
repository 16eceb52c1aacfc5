/*
 * Works out which pairs of shapes touch and reports how that changed as enter, stay and exit
 * contacts. CollectCollisions takes pairs from the solver's manifolds, and CollectOverlaps
 * searches the index around stirred shapes for pairs that involve a trigger. Conclude comes after
 * both: it compares what they found with the pairs known from last time, then settles the stirred
 * shapes and forgets them. Pairs are ordered by serial throughout, so that one pair has one key
 * whichever side found it.
 */
#include "engine/physics/backend/touches.h"

#include <algorithm>

#include "engine/physics/backend/body.h"
#include "engine/physics/backend/bullet_maths.h"
#include "engine/physics/backend/shape.h"
#include "engine/physics/backend/shape_index.h"
#include "engine/physics/backend/solver.h"
#include "engine/scene/scene_object.h"

namespace engine::physics {
namespace {

/// Surfaces this close count as touching even while they carry no load.
constexpr float kTouchingGap = 0.01f;
/// The least height of a contact's normal that makes the other side ground: slopes up to 60 degrees.
constexpr float kGroundNormalHeight = 0.5f;
constexpr float kShortestStride = 0.1f;
constexpr int kMostStrides = 32;

bool IsTouching(const btManifoldPoint& point) {
    // Bullet's look-ahead for fast bodies makes points of its own, which name no shape.
    return point.m_index0 >= 0 && (point.getDistance() <= kTouchingGap || point.getAppliedImpulse() > 0.0f);
}

// The index is the one that CompleteContact stored. Without a body it is ignored, and the object's
// own shape is the answer.
Shape& ShapeAt(const btCollisionObject& object, int index) {
    const Body* body = Body::Of(object);
    return body ? body->SolidAt(index) : *Shape::Of(*object.getCollisionShape());
}

glm::vec3 EarlierVelocityAt(const Shape& shape, const btVector3& point) {
    return shape.GetBody() ? ToGlm(shape.GetBody()->EarlierVelocityAt(point)) : glm::vec3();
}

/// Whether the two overlap now or did on their way here, in strides too short for one to skip the other.
bool OverlapOnTheWay(const Shape& one, const Shape& other) {
    const btVector3 travel = one.Travel() - other.Travel();
    const float stride =
        std::max(one.GetSolid().InnerRadius() + other.GetSolid().InnerRadius(), kShortestStride);
    // Travel of 3 with inner radii of 0.2 and 0.3 makes 6 strides of 0.5. No travel still makes
    // one, which tests the present poses; past the cap the strides grow longer.
    const int strides = std::clamp(CeilToInt(travel.length() / stride), 1, kMostStrides);
    btTransform pose = one.WorldPose();
    for (int taken = 0; taken < strides; ++taken) {
        if (Overlap(one.GetSolid().Exact(), pose, other.GetSolid().Exact(), other.WorldPose())) return true;
        // Only `one` is walked back, by the travel relative to `other`. The starting point itself
        // is not tested.
        pose.getOrigin() -= travel / static_cast<float>(strides);
    }
    return false;
}

/// Of two shapes that have both stirred, only one has to look for the other.
bool IsLeftTo(const Shape& other, const Shape& shape) {
    // A solid searches only for triggers, so a stirred trigger leaves the pair to a stirred solid.
    // Of two triggers with serials 3 and 7, the one with 3 looks.
    return other.IsStirred() && shape.IsTrigger() && (!other.IsTrigger() || other.serial < shape.serial);
}

}  // namespace

void Touches::NoteStirred(Shape& shape) {
    stirred.emplace_back(shape);
}

Touches::Touch Touches::Between(Shape& one, Shape& other) {
    if (one.serial > other.serial) return Between(other, one);
    return {{one.serial, other.serial}, one, other, {.own = one.collider, .other = other.collider}};
}

void Touches::CollectCollisions(Solver& solver) {
    const auto isMoving = [](const btCollisionObject* object) {
        return Body::Of(*object) && Body::Of(*object)->IsMoving();
    };
    for (const btPersistentManifold* manifold : solver.Manifolds()) {
        if (manifold->getNumContacts() == 0) continue;
        // A pair at rest is passed over but not lost: Compare keeps a known pair that was not
        // found again while neither shape has stirred.
        if (isMoving(manifold->getBody0()) || isMoving(manifold->getBody1())) Collect(*manifold);
    }
}

void Touches::Collect(const btPersistentManifold& manifold) {
    const btManifoldPoint* deepest = nullptr;
    for (int index = 0; index < manifold.getNumContacts(); ++index) {
        const btManifoldPoint& point = manifold.getContactPoint(index);
        if (IsTouching(point) && (!deepest || point.getDistance() < deepest->getDistance())) deepest = &point;
    }
    if (!deepest) return;

    Shape& one = ShapeAt(*manifold.getBody0(), deepest->m_index0);
    Shape& other = ShapeAt(*manifold.getBody1(), deepest->m_index1);
    const glm::vec3 towardOne = ToGlm(deepest->m_normalWorldOnB);
    // The normal points from the second body to the first, so a positive height puts `one` on top.
    // Only the upper body has found ground; against anything steeper, each body gets the normal
    // that points towards itself.
    if (std::abs(towardOne.y) >= kGroundNormalHeight) {
        if (Body* upper = (towardOne.y > 0.0f ? one : other).GetBody()) upper->NoteGroundContact();
    } else {
        if (Body* body = one.GetBody()) body->NoteSideContact(ToBullet(towardOne));
        if (Body* body = other.GetBody()) body->NoteSideContact(ToBullet(-towardOne));
    }

    const btVector3& point = deepest->getPositionWorldOnB();
    // The collision is told from the side of the lower serial, as Between orders it. If that is
    // `other`, both the normal and the relative velocity change sign.
    const float side = one.serial < other.serial ? 1.0f : -1.0f;
    Collision& collision = collisions.found.emplace_back(Between(one, other)).collision;
    collision.point = ToGlm(point);
    collision.normal = side * towardOne;
    collision.relativeVelocity = side * (EarlierVelocityAt(other, point) - EarlierVelocityAt(one, point));
}

void Touches::CollectOverlaps(ShapeIndex& index, const Solver& solver) {
    for (const Ref<Shape>& shape : stirred) {
        if (!shape || !shape->IsPlaced()) continue;
        // Searching only the layers that it meets spares most moving shapes any search at all, and leaves
        // only neighbours that it collides with.
        const LayerMask partners = solver.LayersMeeting(shape->Layer());
        // The searches append, so the last shape's neighbours have to go first.
        neighbours.clear();
        index.FindTriggers(shape->SweptBounds(), partners, neighbours);
        if (shape->IsTrigger()) index.FindSolids(shape->SweptBounds(), partners, neighbours);

        for (Shape* other : neighbours) {
            // Having the same body covers two pieces of scenery too.
            if (other->GetBody() == shape->GetBody() || IsLeftTo(*other, *shape)) continue;
            if (OverlapOnTheWay(*shape, *other)) overlaps.found.push_back(Between(*shape, *other));
        }
    }
}

const std::vector<Contact>& Touches::Conclude() {
    contacts.clear();
    Compare(collisions);
    Compare(overlaps);
    // Exits go to the front, so a listener hears of endings before beginnings; the order is
    // otherwise kept.
    std::stable_partition(contacts.begin(), contacts.end(),
                          [](const Contact& one) { return one.stage == Contact::Stage::Exit; });
    for (const Ref<Shape>& shape : stirred) {
        // Has to wait for both comparisons, which still ask whether a shape has stirred.
        if (shape) shape->Settle();
    }
    stirred.clear();
    return contacts;
}

void Touches::Compare(Pairs& pairs) {
    const auto report = [&](Contact::Stage stage, const Touch& touch) {
        contacts.push_back({stage, pairs.overlaps, touch.collision});
    };
    const auto keepOrEnd = [&](const Touch& touch) {
        // The pair was not found this time. That ends it only if a shape is gone or has stirred;
        // otherwise nobody looked, and it still holds. A lasting overlap then reports a stay,
        // while a resting collision is kept in silence.
        if (!touch.first || !touch.second || touch.first->IsStirred() || touch.second->IsStirred()) {
            return report(Contact::Stage::Exit, touch);
        }
        if (pairs.overlaps) report(Contact::Stage::Stay, touch);
        lasting.push_back(touch);
    };

    // Both lists must be in order for the single pass below. With (1,2) and (3,4) known, and (3,4)
    // and (5,6) found, (1,2) is kept or ended, (3,4) stays and (5,6) enters.
    std::ranges::stable_sort(pairs.found, {}, &Touch::serials);
    auto known = pairs.known.begin();
    for (const Touch& touch : pairs.found) {
        // A pair may be found more than once, as through several manifolds. The sort is stable, so
        // the first one found is the one reported.
        if (!lasting.empty() && lasting.back().serials == touch.serials) continue;
        while (known != pairs.known.end() && known->serials < touch.serials) keepOrEnd(*known++);
        if (known != pairs.known.end() && known->serials == touch.serials) {
            ++known;
        } else {
            report(Contact::Stage::Enter, touch);
        }
        // Also reached by a new pair, which thus reports an enter and a stay at once.
        report(Contact::Stage::Stay, touch);
        lasting.push_back(touch);
    }
    std::for_each(known, pairs.known.end(), keepOrEnd);

    // `lasting` was filled in order of serials, so the known pairs are already sorted for the next
    // comparison.
    pairs.known.swap(lasting);
    pairs.found.clear();
    lasting.clear();
}

}  // namespace engine::physics
