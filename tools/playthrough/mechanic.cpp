#include "playthrough/mechanic.h"

#include <limits>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "foundation/extensions/ray_cast_extender.h"
#include "foundation/progress/currency.h"
#include "game/garage/assemble_manager.h"
#include "game/garage/base_rotator.h"
#include "game/garage/cockpit_pane.h"
#include "game/garage/drag_handler.h"
#include "game/garage/slot.h"
#include "game/garage/tabs.h"
#include "game/garage/target_handler.h"
#include "game/race/bump_identifier.h"
#include "game/vehicle/part_definitions.h"

namespace playthrough {
namespace {

// The IDs of the parts that have no rules of their own.
constexpr int kLargeWheel = IdOf(PartType::Wheel, "LargeWheel");
constexpr int kCrate = IdOf(PartType::Block, "Crate");
constexpr int kArmour = IdOf(PartType::Block, "Armour");
constexpr int kGun = IdOf(PartType::Weapon, "Gun");
constexpr int kRam = IdOf(PartType::Weapon, "Ram");
constexpr int kMachineGun = IdOf(PartType::Weapon, "MachineGun");

constexpr int kMostTurnFrames = 600;
constexpr float kTurnTolerance = 2.0f;    ///< Degrees from the yaw wanted.
constexpr float kPixelsPerDegree = 1.0f;  ///< Of the swipe that turns the base.
constexpr float kMostTurnPixels = 20.0f;  ///< In one frame.
/// Near the yaw wanted, the swipe pauses this many frames for the base to catch up with it.
constexpr float kSettleWithin = 30.0f;
constexpr int kSettleFrames = 6;
constexpr int kGripSamples = 13;  ///< Points along each side of a part's outline that are tried for a grip.
constexpr int kGripTurns = 8;     ///< Views of the vehicle, evenly around it, in which a part is looked for.
constexpr int kMostSettleFrames = 60;
constexpr float kSettledDegrees = 0.05f;  ///< Of the base's turn in one frame.
/// Pixels from the middle of a marker at which to try for it.
constexpr glm::vec2 kNudges[] = {{0, 0}, {0, -40}, {0, 40}, {40, 0}, {-40, 0}, {40, -50}, {-40, -50}};
// As shares of the screen.
constexpr glm::vec2 kEmptySpot{0.5f, 0.84f};
constexpr glm::vec2 kOverTheShop{0.5f, 0.15f};

/// How much a place is wanted for a part; the lowest wins.
using Preference = std::function<float(const Target&)>;

AssembleManager& Garage() {
    return *AssembleManager::Instance;
}

int Room() {
    return Garage().cockpitCapacity - Garage().PartCount();
}

glm::vec2 OnScreen(const engine::Component& thing) {
    return engine::Camera::Main()->WorldToScreen(thing.GetTransform().Position());
}

void OpenTab(Hand& hand, PartType type) {
    hand.Tap(Tab::Tabs::ButtonOf(type).Owner());
    hand.Step(2);
}

/// Buys until `count` are owned, if that can be paid for.
bool Stock(Hand& hand, PartType type, int id, int count = 1) {
    Slot& slot = Tab::Tabs::SlotOf(type, id);
    const int lacking = count - slot.InventoryCount();
    if (!slot.profile->IsUnlocked() || lacking * slot.profile->price > Currency::Balance()) return false;
    OpenTab(hand, type);
    for (int i = 0; i < lacking; ++i) hand.Tap(slot.purchaseButton->Owner());
    return true;
}

/// Feels around the marker, which others may partly hide, until the dragged part snaps to it.
bool HoverOver(Hand& hand, const Target& marker) {
    const DragHandler& drag = *Garage().dragHandler;
    const glm::vec2 centre = OnScreen(marker) - glm::vec2(0.0f, drag.customizationOffset);
    for (const glm::vec2& nudge : kNudges) {
        hand.MoveTo(centre + nudge, 3);
        if (drag.selectedTarget == engine::Ref(marker.GetTransform())) return true;
    }
    return false;
}

/// Drags an owned part to the best place that can be reached from this side. False if there is none.
bool Fit(Hand& hand, PartType type, int id, const Preference& preference) {
    OpenTab(hand, type);
    hand.Press(CentreOf(Tab::Tabs::SlotOf(type, id).slotIcon->Owner()));
    hand.Step();

    auto markers = Garage().targets;
    std::ranges::stable_sort(markers, {}, [&](const auto& marker) { return preference(*marker); });
    const bool fits =
        std::ranges::any_of(markers, [&](const auto& marker) { return HoverOver(hand, *marker); });
    if (!fits) hand.MoveTo(engine::ScreenSize() * kOverTheShop, 3);
    hand.Release();
    return fits;
}

float NearTheMiddle(const Target& marker) {
    return glm::length(glm::vec2(marker.location) * glm::vec2(1.7f, 1.0f));
}

bool BuyAndFit(Hand& hand, PartType type, int id, const Preference& preference = NearTheMiddle) {
    return Room() > 0 && Stock(hand, type, id) && Fit(hand, type, id, preference);
}

/// The wheels of the foremost row for 1, and of the rearmost for -1.
engine::Refs<Wheel> Axle(int end) {
    engine::Refs<Wheel> wheels = Garage().wheels;
    const auto reach = [end](const auto& wheel) { return wheel->location.y * end; };
    const int furthest = reach(std::ranges::max(wheels, {}, reach));
    std::erase_if(wheels, [&](const auto& wheel) { return reach(wheel) != furthest; });
    return wheels;
}

/// The corners of the part's box, as the camera shows them.
engine::Rect OutlineOnScreen(const Part& part) {
    const engine::Bounds bounds = part.Owner().Get<engine::Collider>()->WorldBounds();  // What a press hits.
    const engine::Camera& camera = *engine::Camera::Main();
    engine::Rect outline{glm::vec2(std::numeric_limits<float>::max()),
                         glm::vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 point{corner & 1 ? bounds.max.x : bounds.min.x,
                              corner & 2 ? bounds.max.y : bounds.min.y,
                              corner & 4 ? bounds.max.z : bounds.min.z};
        const glm::vec2 onScreen = camera.WorldToScreen(point);
        outline.min = glm::min(outline.min, onScreen);
        outline.max = glm::max(outline.max, onScreen);
    }
    return outline;
}

/// Whether a press there would take hold of the part: it would be on no widget, above the shop, and the
/// first part under it.
bool TakesHold(const Part& part, glm::vec2 point) {
    const glm::vec2 screen = engine::ScreenSize();
    if (point.x <= 0.0f || point.y <= 0.0f || point.x >= screen.x || point.y >= screen.y) return false;
    if (point.y < DragHandler::kInventoryShare * screen.y || engine::GraphicAt(point)) return false;
    engine::RayHit hit;
    return RayCastExtender::DoesRayHit(*engine::Camera::Main(), point, hit, DragHandler::kPartMask) &&
           &hit.collider->Owner() == &part.Owner();
}

/// Of the points in the part's outline at which a press takes hold of it, the one with the most such points
/// around it, so that a base still coming to rest does not slip it from under the finger.
std::optional<glm::vec2> FindGrip(const Part& part) {
    const engine::Rect outline = OutlineOnScreen(part);
    const glm::vec2 step = outline.Size() / static_cast<float>(kGripSamples - 1);
    const auto pointAt = [&](int i, int j) { return outline.min + step * glm::vec2(i, j); };
    std::vector<bool> holds(kGripSamples * kGripSamples);
    for (int i = 0; i < kGripSamples; ++i) {
        for (int j = 0; j < kGripSamples; ++j) holds[i * kGripSamples + j] = TakesHold(part, pointAt(i, j));
    }
    const auto holdsAt = [&](int i, int j) {
        return i >= 0 && j >= 0 && i < kGripSamples && j < kGripSamples && holds[i * kGripSamples + j];
    };
    std::optional<glm::vec2> best;
    int mostAround = -1;
    for (int i = 0; i < kGripSamples; ++i) {
        for (int j = 0; j < kGripSamples; ++j) {
            if (!holdsAt(i, j)) continue;
            int around = 0;
            for (const int di : {-1, 0, 1}) {
                for (const int dj : {-1, 0, 1}) around += holdsAt(i + di, j + dj);
            }
            if (around > mostAround) {
                best = pointAt(i, j);
                mostAround = around;
            }
        }
    }
    return best;
}

float BaseYaw() {
    return Garage().Owner().GetInChildren<BaseRotator>()->GetTransform().Euler().y;
}

/// Lets the base come to rest after a swipe, so that the part is still where it was seen when it is pressed.
void LetTheBaseSettle(Hand& hand) {
    for (int frame = 0; frame < kMostSettleFrames; ++frame) {
        const float before = BaseYaw();
        hand.Step();
        if (std::abs(engine::DeltaAngle(before, BaseYaw())) < kSettledDegrees) return;
    }
}

}  // namespace

glm::vec2 GripOn(Hand& hand, const Part& part) {
    const float start = BaseYaw();
    for (int turn = 0; turn < kGripTurns; ++turn) {
        if (turn > 0) TurnBase(hand, start + 360.0f * static_cast<float>(turn) / kGripTurns);
        LetTheBaseSettle(hand);
        if (const auto grip = FindGrip(part)) return *grip;
    }
    throw Stuck(fmt::format("the part at ({}, {}) is out of reach", part.location.x, part.location.y));
}

namespace {

/// False when there are wheels to replace, but not the means.
bool ReplaceWheels(Hand& hand, const engine::Refs<Wheel>& wheels, int id) {
    if (wheels.empty()) return true;
    if (Room() < 0 || !Stock(hand, PartType::Wheel, id, static_cast<int>(wheels.size()))) return false;
    for (const auto& wheel : wheels) {
        const glm::ivec2 location = wheel->location;
        const int side = wheel->side;
        TurnBase(hand, side > 0 ? 0.0f : 180.0f);
        hand.Drag(GripOn(hand, *wheel), engine::ScreenSize() * kOverTheShop);
        const auto samePlaceFirst = [=](const Target& marker) {
            return marker.location != location || marker.side != side;
        };
        if (wheel->assembled || !Fit(hand, PartType::Wheel, id, samePlaceFirst)) {
            throw Stuck(fmt::format("the wheel beside ({}, {}) cannot be replaced", location.x, location.y));
        }
    }
    TurnBase(hand, 0.0f);
    return true;
}

bool PrepareForBumps(Hand& hand) {
    WheelLevel needed = WheelLevel::Basic;
    for (const auto& [collider, level] : *BumpIdentifier::bumps) needed = std::max(needed, level);
    engine::Refs<Wheel> tooSmall = Axle(1);
    std::erase_if(tooSmall, [&](const auto& wheel) { return wheel->wheelLevel >= needed; });
    return ReplaceWheels(hand, tooSmall, needed == WheelLevel::Large ? kLargeWheel : part_id::kMediumWheel);
}

bool UpgradeCockpit(Hand& hand) {
    const engine::Ref<Cockpit> before = Garage().cockpit;
    const auto pane = engine::FindFirst<CockpitPane>(engine::Inactive::Include);
    if (!Tab::Tabs::ButtonOf(PartType::Cockpit).Owner().IsActive() || !pane->upgradePanel->IsActiveSelf())
        return false;
    OpenTab(hand, PartType::Cockpit);
    hand.Tap(pane->upgradeButton->Owner());
    return Garage().cockpit != before;
}

/// Fits any owned wheel, from whichever side has a place for it.
bool FitSpareWheel(Hand& hand) {
    for (const auto& item : PartRegistry::Instance->allItemList.at(PartType::Wheel)) {
        if (item->Inventory() == 0) continue;
        for (const float yaw : {0.0f, 180.0f}) {
            TurnBase(hand, yaw);
            if (Fit(hand, PartType::Wheel, item->partID, NearTheMiddle)) return true;
        }
    }
    return false;
}

/// An outermost block has a free side, where a wheel can go when every other side is taken.
bool AddBlockAtTheEdge(Hand& hand) {
    const auto outermost = [](const Target& marker) {
        return -10.0f * static_cast<float>(std::abs(marker.location.x)) + std::abs(marker.location.y);
    };
    return BuyAndFit(hand, PartType::Block, kCrate, outermost) ||
           BuyAndFit(hand, PartType::Block, kArmour, outermost);
}

/// Puts a weapon back in the shop, to make room for what the vehicle cannot race without.
bool TakeOffAWeapon(Hand& hand) {
    if (Garage().weapons.empty()) return false;
    const engine::Ref<Weapon> weapon = Garage().weapons.back();
    hand.Drag(GripOn(hand, *weapon), engine::ScreenSize() * kOverTheShop);
    return !weapon->assembled;
}

/// Someone else's save may have its wheels in the shop, and every side taken.
void RefitWheels(Hand& hand) {
    if (std::ssize(Garage().wheels) >= kWheelsToRace) return;
    while (std::ssize(Garage().wheels) < kWheelsToRace) {
        const bool gained = Room() > 0 ? FitSpareWheel(hand) || AddBlockAtTheEdge(hand)
                                       : UpgradeCockpit(hand) || TakeOffAWeapon(hand);
        if (!gained) throw Stuck("the vehicle lacks a wheel, and none can be fitted");
    }
    TurnBase(hand, 0.0f);
}

bool AddWeapon(Hand& hand) {
    const auto hasFreeTop = [](const auto& entry) { return entry.second.block && !entry.second.top; };
    if (Garage().weapons.size() > Garage().blocks.size() / 2 + 1) return false;
    if (Garage().weapons.size() == 1 && BuyAndFit(hand, PartType::Weapon, kRam)) return true;
    return std::ranges::any_of(Garage().cells, hasFreeTop) &&
           (BuyAndFit(hand, PartType::Weapon, kMachineGun) || BuyAndFit(hand, PartType::Weapon, kGun));
}

bool AddBlock(Hand& hand) {
    return BuyAndFit(hand, PartType::Block, kArmour) || BuyAndFit(hand, PartType::Block, kCrate);
}

}  // namespace

void TurnBase(Hand& hand, float yaw) {
    const auto base = Garage().Owner().GetInChildren<BaseRotator>();
    const auto error = [&] { return engine::DeltaAngle(base->GetTransform().Euler().y, yaw); };
    const glm::vec2 screen = engine::ScreenSize();

    hand.Press(screen * kEmptySpot);
    for (int frame = 0; base->interactable && std::abs(error()) > kTurnTolerance; ++frame) {
        if (frame == kMostTurnFrames) throw Stuck("the base does not turn");
        const float swipe = std::clamp(error() * kPixelsPerDegree, -kMostTurnPixels, kMostTurnPixels);
        const glm::vec2 next = hand.Position() - glm::vec2(swipe, 0.0f);
        if (next.x > 0.0f && next.x < screen.x) {
            hand.MoveTo(next);
            if (std::abs(error()) < kSettleWithin) hand.Step(kSettleFrames);
        } else {
            hand.Release();
            hand.Press(screen * kEmptySpot);
        }
    }
    hand.Step();
    hand.Release();
}

void ImproveVehicle(Hand& hand) {
    RefitWheels(hand);

    // Without the right wheels there is nothing to do but to save up for them.
    if (!PrepareForBumps(hand)) return;

    if (engine::FindObjectWithTag("Water") && Garage().BoatWheelCount() == 0)
        ReplaceWheels(hand, Axle(-1), part_id::kBoatWheel);
    if (engine::FindObject("Ramp") && Garage().GliderCount() == 0 &&
        Tab::Tabs::SlotOf(PartType::Block, part_id::kGlider).profile->IsUnlocked()) {
        if (Room() < 2) UpgradeCockpit(hand);
        const auto atTheTail = [](const Target& marker) {
            return std::abs(marker.location.x) * 10 + marker.location.y;
        };
        if (Room() >= 2) BuyAndFit(hand, PartType::Block, part_id::kGlider, atTheTail);
    }
    while (Room() > 0 ? AddWeapon(hand) || AddBlock(hand) : UpgradeCockpit(hand)) {
    }
}

}  // namespace playthrough
