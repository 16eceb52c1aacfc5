/*
 * Drags parts about the garage with the scripted finger and checks that they end up where their
 * pictures showed them. For each drop it picks up a part from the shop or the vehicle, turns the
 * places then on offer into triangles in the world, chooses a screen point over or beside them,
 * moves the finger until the picture's middle lies there, and lets go. The outlines are taken
 * again after the aiming, because the verdict concerns the moment of release. An outcome that
 * differs is printed and left out of the fitted or returned count, while a drop that cannot be set
 * up throws `Stuck`.
 */
#include "playthrough/dropper.h"

#include <random>

#include <fmt/format.h>

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "game/garage/assemble_manager.h"
#include "game/garage/drag_handler.h"
#include "game/garage/slot.h"
#include "game/garage/tabs.h"
#include "game/garage/target_handler.h"
#include "game/shop/part_registry.h"
#include "game/vehicle/placement.h"

namespace playthrough {
namespace {

constexpr PartType kKinds[] = {PartType::Block, PartType::Wheel, PartType::Weapon};
constexpr int kMostPickUps = 40;    ///< For one drop, before the garage is deemed to offer nothing.
constexpr int kMostSamples = 2000;  ///< Random points tried for one drop.
constexpr int kMoveFrames = 10;
constexpr int kMostCorrections = 6;
constexpr float kAimTolerance = 0.5f;  ///< Pixels between the picture's middle and the point aimed at.
constexpr float kBeside = 90.0f;       ///< Pixels around a place within which misses are tried.
constexpr int kLeastRoom = 3;          ///< For a new part, which may be two long.
// As shares of the screen.
constexpr glm::vec2 kOverTheShop{0.5f, 0.15f};
// Searched when no place is on offer. On a screen of 1000 by 500 pixels this spans x from 100 to
// 900 and y from 200 to 400, before `kBeside` widens it on every side.
constexpr glm::vec2 kViewFrom{0.1f, 0.4f};
constexpr glm::vec2 kViewTo{0.9f, 0.8f};

// Needs a live garage, which is why `TryDrops` waits for the instance before it makes a `Dropper`.
AssembleManager& Garage() {
    return *AssembleManager::Instance;
}

engine::Camera& Eye() {
    return *engine::Camera::Main();
}

// Screen y grows upwards here: the shop takes up the low values, and the finger lies below the
// picture by subtraction.
glm::vec2 OnScreen(glm::vec3 point) {
    return glm::vec2(Eye().WorldToScreen(point));
}

// Projects the centre of the part's box in the world, which is not quite the middle of its
// silhouette. Aiming and judging both use this one point, so they cannot disagree about where the
// picture is.
glm::vec2 PictureMiddle(const Part& part) {
    return OnScreen(engine::DrawnBounds(part.Owner()).value().Centre());
}

/// A place's triangles in the world, as its likeness draws them, three corners to each.
struct Outline {
    // Kept so that a place found on screen can be traced back to its location and side in the
    // grid.
    engine::Ref<const Target> place;
    std::vector<glm::vec3> corners;
    engine::Rect extent;  ///< On screen.
};

Outline OutlineOf(const Target& place) {
    // The extent starts inside out, so that the first corner seen replaces both of its ends.
    Outline outline{place, {}, {glm::vec2(std::numeric_limits<float>::max()), glm::vec2(-1e9f)}};
    for (const auto& likeness : place.Owner().GetAllInChildren<engine::MeshRenderer>()) {
        const glm::mat4& matrix = likeness->GetTransform().Matrix();
        // Going through the indices repeats shared corners, which lets `DistanceAlong` read the
        // list three at a time without an index.
        for (const std::uint32_t index : likeness->mesh->indices) {
            const glm::vec3 corner = matrix * glm::vec4(likeness->mesh->positions.at(index), 1.0f);
            outline.corners.push_back(corner);
            const glm::vec2 seen = OnScreen(corner);
            outline.extent.min = glm::min(outline.extent.min, seen);
            outline.extent.max = glm::max(outline.extent.max, seen);
        }
    }
    return outline;
}

std::vector<Outline> OutlinesNow() {
    std::vector<Outline> outlines;
    for (const auto& place : Garage().targets) outlines.push_back(OutlineOf(*place));
    return outlines;
}

/// How far along the ray it meets the triangle, from either face.
std::optional<float> Meet(const engine::Ray& ray, const glm::vec3* corner) {
    constexpr float kParallel = 1e-9f;
    const glm::vec3 edge1 = corner[1] - corner[0];
    const glm::vec3 edge2 = corner[2] - corner[0];
    const glm::vec3 across = glm::cross(ray.direction, edge2);
    const float determinant = glm::dot(edge1, across);
    // A determinant near zero means that the ray runs along the triangle's plane, or that the
    // triangle has no area. The divisions below would then give huge or undefined values.
    if (std::abs(determinant) < kParallel) return std::nullopt;
    const glm::vec3 offset = ray.origin - corner[0];
    const float u = glm::dot(offset, across) / determinant;
    const glm::vec3 up = glm::cross(offset, edge1);
    const float v = glm::dot(ray.direction, up) / determinant;
    // `u` and `v` are the weights of the second and third corner, and the first gets the rest.
    // With 0.2 and 0.3 the first has 0.5 and the point is inside; 0.7 and 0.6 add up to 1.3, which
    // is outside.
    if (u < 0.0f || v < 0.0f || u + v > 1.0f) return std::nullopt;
    const float distance = glm::dot(edge2, up) / determinant;
    // A distance of zero or less puts the triangle at or behind the ray's origin.
    return distance > 0.0f ? std::optional(distance) : std::nullopt;
}

/// How far along the ray the place is drawn, if the ray meets it at all.
std::optional<float> DistanceAlong(const engine::Ray& ray, const Outline& outline) {
    std::optional<float> nearest;
    // An outline without corners never enters the loop, and so is met nowhere.
    for (std::size_t i = 0; i + 2 < outline.corners.size(); i += 3) {
        const auto distance = Meet(ray, &outline.corners[i]);
        if (distance && (!nearest || *distance < *nearest)) nearest = distance;
    }
    return nearest;
}

// The test of the box comes first because it is cheap, but the box is larger than the shape, so
// the ray has the last word. Whether another place is drawn in front is not considered here;
// `PlacesAt` does that.
bool Covers(const Outline& outline, glm::vec2 point) {
    return outline.extent.Contains(point) && DistanceAlong(Eye().ScreenRay(point), outline);
}

/// The places drawn nearest to the eye at this screen point: none, one, or several that lie in one another
/// there, where either may take the drop.
std::vector<const Outline*> PlacesAt(const std::vector<Outline>& outlines, glm::vec2 point) {
    constexpr float kTie = 1e-3f;  ///< World units.
    const engine::Ray ray = Eye().ScreenRay(point);
    std::vector<std::pair<float, const Outline*>> met;
    for (const Outline& outline : outlines) {
        if (!outline.extent.Contains(point)) continue;
        if (const auto distance = DistanceAlong(ray, outline)) met.emplace_back(*distance, &outline);
    }
    // Puts the nearest meeting in front, from which the tie is measured: of 5.0, 5.0005 and 5.2
    // the first two are returned. If nothing was met the loop below does not run, so `front()` is
    // not called on an empty list.
    std::ranges::sort(met, {}, [](const auto& meeting) { return meeting.first; });
    std::vector<const Outline*> nearest;
    for (const auto& [distance, outline] : met) {
        if (distance <= met.front().first + kTie) nearest.push_back(outline);
    }
    // The pointers lead into the caller's `outlines`, which must outlive them and must not be
    // resized meanwhile.
    return nearest;
}

/// Where a part came from, and what became of it.
struct Whereabouts {
    bool fitted = false;
    glm::ivec2 location;
    int side = 0;
    // How many of this kind the shop's slot holds. A cockpit counts as 0, and no slot is looked up
    // for it.
    int owned = 0;

    explicit Whereabouts(const Part& part)
        : fitted(part.assembled),
          location(part.location),
          side(part.side),
          owned(part.type == PartType::Cockpit ? 0 : Tab::Tabs::SlotOf(part.type, part.ID).InventoryCount()) {
    }
};

// Asks the grid itself instead of relying on the location that the part reports. It compares
// addresses, so another part of the same kind in that cell does not count.
bool SitsIn(const Part& part, glm::ivec2 location) {
    if (!Garage().cells.Contains(location)) return false;
    const Cell cell = Garage().cells.Get(location);
    for (const auto& slot : {cell.block, cell.left, cell.right, cell.front, cell.top}) {
        if (slot.Get() == &part) return true;
    }
    return false;
}

// Source, part and point of the drops all come from one generator, so an additional draw anywhere
// changes every later choice for the same seed.
class Dropper {
public:
    Dropper(Hand& hand, std::uint64_t seed) : hand(hand), random(seed) {}

    void DropOverAPlace(DropTally& tally);
    void DropBesideThePlaces(DropTally& tally);

private:
    bool Chance() { return std::bernoulli_distribution(0.5)(random); }
    float Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(random); }
    template <class T>
    const T& AnyOf(const std::vector<T>& things) {
        // The list must not be empty: `size() - 1` would wrap round to the largest value, and `at`
        // would throw.
        return things.at(std::uniform_int_distribution<std::size_t>(0, things.size() - 1)(random));
    }

    engine::Ref<Part> PickUp(bool placeNeeded);
    engine::Ref<Part> TakeFromShop();
    engine::Ref<Part> TakeFromVehicle();
    std::optional<glm::vec2> GripOnFitted(const Part& part);
    void PutAway();
    std::optional<glm::vec2> PointIn(const Outline& outline);
    std::optional<glm::vec2> PointBeside(const std::vector<Outline>& all);
    bool FingerIsClear(glm::vec2 picture) const;
    void Aim(const Part& part, glm::vec2 point);

    Hand& hand;
    std::mt19937_64 random;
};

// On return the finger is still down and holds the part, so the caller has to end the gesture with
// a release.
engine::Ref<Part> Dropper::PickUp(bool placeNeeded) {
    for (int tries = 0; tries < kMostPickUps; ++tries) {
        const int room = Garage().cockpitCapacity - Garage().PartCount();
        // With room for fewer than three more parts only the vehicle is a source: a capacity of 20
        // and 18 parts leave 2. Otherwise a coin is tossed; when room is short the toss is
        // skipped, and no random number is used up.
        const engine::Ref<Part> part = room < kLeastRoom || Chance() ? TakeFromVehicle() : TakeFromShop();
        if (!part) continue;
        if (!placeNeeded || !Garage().targets.empty()) return part;
        // The part is still in hand, and must be let go before the next try can press anywhere.
        PutAway();
    }
    throw Stuck("no part that is picked up is offered a place");
}

engine::Ref<Part> Dropper::TakeFromShop() {
    std::vector<std::shared_ptr<PartShopItem>> items;
    for (const PartType kind : kKinds) {
        for (const auto& item : PartRegistry::Instance->allItemList.at(kind)) {
            if (item->IsUnlocked()) items.push_back(item);
        }
    }
    const PartShopItem& item = *AnyOf(items);
    Slot& slot = Tab::Tabs::SlotOf(item.partType, item.partID);
    // The part's tab is opened before its slot is touched, and the icon's centre is read only
    // after that, so the press goes to where the icon is by then.
    hand.Tap(Tab::Tabs::ButtonOf(item.partType).Owner());
    hand.Step(2);
    // Buys one only if none is owned. This tap waits for the button to accept a press, so a button
    // that never does ends in `Stuck` after ten seconds.
    if (slot.InventoryCount() == 0) hand.Tap(slot.purchaseButton->Owner());
    hand.Press(CentreOf(slot.slotIcon->Owner()));
    hand.Step();
    return Garage().dragHandler->selectedPart;
}

engine::Ref<Part> Dropper::TakeFromVehicle() {
    std::vector<engine::Ref<Part>> movable;
    for (const auto& [location, cell] : Garage().cells) {
        for (const auto& part : {cell.block, cell.left, cell.right, cell.front, cell.top}) {
            // Cockpits and locked parts are left out, so a vehicle made up of nothing else yields
            // an empty result below.
            if (part && part->type != PartType::Cockpit && !part->locked) movable.push_back(part);
        }
    }
    if (movable.empty()) return {};
    const engine::Ref<Part> part = AnyOf(movable);
    const auto grip = GripOnFitted(*part);
    if (!grip) return {};
    hand.Press(*grip);
    hand.Step();
    // Checks that the press took hold of the very part that was chosen, and not of another one.
    return Garage().dragHandler->selectedPart == part ? part : engine::Ref<Part>();
}

/// A point at which the part, and nothing of the interface, is the first thing under the finger.
std::optional<glm::vec2> Dropper::GripOnFitted(const Part& part) {
    const engine::Bounds drawn = engine::DrawnBounds(part.Owner()).value();
    const float shopTop = DragHandler::kInventoryShare * engine::ScreenSize().y;
    for (int tries = 0; tries < kMostSamples; ++tries) {
        const glm::vec3 inside{Uniform(drawn.min.x, drawn.max.x), Uniform(drawn.min.y, drawn.max.y),
                               Uniform(drawn.min.z, drawn.max.z)};
        // The box's centre is tried first, then random points within the box. Such a point may
        // miss the part's actual shape or lie behind another part, so each one has to pass the
        // tests below.
        const glm::vec2 point = tries == 0 ? OnScreen(drawn.Centre()) : OnScreen(inside);
        if (point.y <= shopTop || engine::GraphicAt(point)) continue;
        const auto hit = engine::physics::CastRay(Eye().ScreenRay(point), engine::physics::kUnlimited,
                                                  DragHandler::kPartMask);
        if (hit && &hit->collider->Owner() == &part.Owner()) return point;
    }
    return std::nullopt;
}

/// Lets go of the held part over the shop, where it is no drop that counts.
void Dropper::PutAway() {
    // The move comes before the release because letting go where the part was picked up, or over a
    // place, could fit it.
    hand.MoveTo(engine::ScreenSize() * kOverTheShop, kMoveFrames);
    hand.Release();
}

/// Whether the finger, below the picture, would still be above the shop.
bool Dropper::FingerIsClear(glm::vec2 picture) const {
    const DragHandler& drag = *Garage().dragHandler;
    // The picture floats `customizationOffset` pixels above the finger. With an offset of 100 and
    // a shop that ends at y 300, a picture at 420 puts the finger at 320, which is clear; at 390
    // the finger would be at 290, over the shop.
    const glm::vec2 finger = picture - glm::vec2(0.0f, drag.customizationOffset);
    return finger.y > DragHandler::kInventoryShare * engine::ScreenSize().y + 1.0f && finger.x > 0.0f &&
           finger.x < engine::ScreenSize().x && picture.y < engine::ScreenSize().y;
}

// Draws points evenly from the extent and keeps the first one on the shape, which spreads the
// drops evenly over the place as drawn. A thin shape needs more tries, and after `kMostSamples`
// the result is empty.
std::optional<glm::vec2> Dropper::PointIn(const Outline& outline) {
    for (int tries = 0; tries < kMostSamples; ++tries) {
        const glm::vec2 point{Uniform(outline.extent.min.x, outline.extent.max.x),
                              Uniform(outline.extent.min.y, outline.extent.max.y)};
        if (Covers(outline, point)) return point;
    }
    return std::nullopt;
}

/// Near a place, when there are any; else anywhere over the vehicle's room.
std::optional<glm::vec2> Dropper::PointBeside(const std::vector<Outline>& all) {
    const glm::vec2 screen = engine::ScreenSize();
    for (int tries = 0; tries < kMostSamples; ++tries) {
        // Another place is chosen at random on each try, so one whose surroundings are crowded
        // does not use up all the samples.
        const engine::Rect near =
            all.empty() ? engine::Rect{screen * kViewFrom, screen * kViewTo} : AnyOf(all).extent;
        const glm::vec2 point{Uniform(near.min.x - kBeside, near.max.x + kBeside),
                              Uniform(near.min.y - kBeside, near.max.y + kBeside)};
        // The point must be clear of all the places, not just of the one that it was drawn around.
        if (FingerIsClear(point) && PlacesAt(all, point).empty()) return point;
    }
    return std::nullopt;
}

/// Moves the finger until the middle of the part's picture lies on the point.
void Dropper::Aim(const Part& part, glm::vec2 point) {
    // Shifts the finger by as much as the picture is off. With the finger at (300, 200), the
    // picture at (300, 290) and the point at (500, 400), the finger goes to (500, 310).
    hand.MoveTo(hand.Position() + point - PictureMiddle(part), kMoveFrames);
    for (int correction = 0; correction < kMostCorrections; ++correction) {
        // The distance between finger and picture need not stay the same during the move, so the
        // picture is measured again before each correction.
        const glm::vec2 error = point - PictureMiddle(part);
        if (glm::length(error) <= kAimTolerance) return;
        hand.MoveTo(hand.Position() + error);
    }
    throw Stuck(fmt::format("the picture cannot be brought to ({:.1f}, {:.1f})", point.x, point.y));
}

std::string Describe(const Part& part) {
    return fmt::format("part {}:{}", NameOf(part.type), part.ID);
}

void Dropper::DropOverAPlace(DropTally& tally) {
    const engine::Ref<Part> part = PickUp(/*placeNeeded=*/true);
    const std::vector<Outline> outlines = OutlinesNow();
    // `PickUp` was told that a place is needed, so there is at least one outline to choose from.
    const auto point = PointIn(AnyOf(outlines));
    if (!point) throw Stuck("a place has no point inside its outline");
    Aim(*part, *point);

    const std::vector<Outline> aimedAt = OutlinesNow();
    // Judges by where the picture really is, up to half a pixel from `point`. At the very edge of
    // an outline that can make the difference. The results point into `aimedAt`, so that list has
    // to stay alive.
    const std::vector<const Outline*> places = PlacesAt(aimedAt, PictureMiddle(*part));
    if (places.empty()) throw Stuck("the picture left the place while it was aimed");
    const DragHandler& drag = *Garage().dragHandler;
    // Finds the first place that the drag handler says it would fill. It is asked before the
    // release, while the part is still being dragged.
    const auto lit = std::ranges::find_if(
        aimedAt, [&](const Outline& outline) { return drag.WouldFit(outline.place->GetTransform()); });
    const bool anyLit = lit != aimedAt.end();
    const placement::SidePlace highlighted =
        anyLit ? placement::SidePlace{lit->place->location, lit->place->side} : placement::SidePlace{};
    std::vector<placement::SidePlace> wanted;
    // Locations and sides are copied before the release, so that the verdict does not depend on
    // what the drop does to the places.
    for (const Outline* place : places) wanted.push_back({place->place->location, place->place->side});
    hand.Release();

    ++tally.drops;
    // Only wheels and saws are held to a side. For other parts the location alone decides,
    // whatever side the place has.
    const bool sided = part->type == PartType::Wheel || part->ID == part_id::kSaw;
    const placement::SidePlace took{part->location, sided ? part->side : 0};
    const auto isTaken = [&](placement::SidePlace place) {
        return place.location == took.location && (!sided || place.side == took.side);
    };
    // To count as fitted, the part must say so, be in the grid at its location, have taken one of
    // the places under the picture, and have taken the one that was lit. Where several places tie,
    // either will do, as long as the lit one and the taken one agree.
    if (part->assembled && SitsIn(*part, took.location) && std::ranges::any_of(wanted, isTaken) && anyLit &&
        isTaken(highlighted)) {
        ++tally.fitted;
    } else {
        fmt::print(
            stderr,
            "{} let go at ({:.1f}, {:.1f}) over the place ({}, {}) side {} is {} at ({}, {}) side {}{}\n",
            Describe(*part), point->x, point->y, wanted.front().location.x, wanted.front().location.y,
            wanted.front().side, part->assembled ? "fitted" : "loose", took.location.x, took.location.y,
            took.side, anyLit ? "" : ", and no place was lit");
    }
}

void Dropper::DropBesideThePlaces(DropTally& tally) {
    // No place is needed, so parts that are offered none are tried here as well.
    const engine::Ref<Part> part = PickUp(/*placeNeeded=*/false);
    // Taken with the part already in hand, so for one from the shop `owned` is the count without
    // it.
    const Whereabouts before(*part);
    const std::vector<Outline> outlines = OutlinesNow();
    const auto point = PointBeside(outlines);
    if (!point) throw Stuck("no point beside the places lies above the shop");
    Aim(*part, *point);
    // Places may have moved or appeared since the point was chosen, and a drop over one would say
    // nothing about this case.
    if (!PlacesAt(OutlinesNow(), PictureMiddle(*part)).empty())
        throw Stuck("a place moved under the picture");
    hand.Release();

    ++tally.outside;
    const Whereabouts after(*part);
    // A part from the vehicle must be in its old cell and on its old side again. One from the shop
    // must be loose and back in stock: if 2 were left while it was held, there must now be 3.
    const bool back = before.fitted ? after.fitted && after.location == before.location &&
                                          after.side == before.side && SitsIn(*part, before.location)
                                    : !after.fitted && after.owned == before.owned + 1;
    if (back) {
        ++tally.returned;
    } else {
        fmt::print(stderr, "{} let go at ({:.1f}, {:.1f}) over no place did not go back\n", Describe(*part),
                   point->x, point->y);
    }
}

}  // namespace

DropTally TryDrops(Hand& hand, int count, std::uint64_t seed) {
    hand.WaitFor("the build screen",
                 [] { return AssembleManager::Instance && AssembleManager::Instance->saveCarCreated; });
    Dropper dropper(hand, seed);
    // A `count` of 3 gives six entries, of which three are 1, in shuffled order. The cast needs a
    // `count` that is not negative.
    std::vector<char> overAPlace(2 * static_cast<std::size_t>(count));
    std::fill_n(overAPlace.begin(), count, 1);
    // The shuffle has a generator of its own, so the order of the two kinds of drop depends on the
    // seed and the count alone.
    std::ranges::shuffle(overAPlace, std::mt19937_64(seed));

    DropTally tally;
    for (const char over : overAPlace) {
        if (over) {
            dropper.DropOverAPlace(tally);
        } else {
            dropper.DropBesideThePlaces(tally);
        }
        // Lets twelve frames pass before the next pick-up.
        hand.Wait(0.2f);
    }
    return tally;
}

}  // namespace playthrough
