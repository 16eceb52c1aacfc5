#pragma once

#include <iterator>
#include <span>
#include <stdexcept>
#include <string_view>

#include "foundation/progress/part_type.h"

/// A wheel climbs the bumps of its own level and below.
enum class WheelLevel { Basic = 0, Medium = 1, Large = 2 };

enum class WeaponType {
    Projectile = 0,  ///< Stands on top of a cockpit or block.
    Melee = 1,       ///< Goes in front of a column; the saw goes on a side.
};

/// What the game knows of a part before one is made. Its model (`content/models`) and its shop data
/// (`assets/parts.json`) are found under its name.
struct PartDefinition {
    std::string_view name;  ///< Also the title that purchase events send, so it holds no colon.
    PartType type;
    int ID;      ///< Among the parts of its type. Saved layouts and inventories hold it: it never changes.
    int length;  ///< Cells: a cockpit reaches forward from its location, anything else backward.
    WheelLevel wheelLevel = WheelLevel::Basic;       ///< Of a wheel.
    WeaponType weaponType = WeaponType::Projectile;  ///< Of a weapon.
};

/// Every part, by type and then by ID. A new part is a row at the end of its type, a model of the same name
/// and an entry of that name in parts.json.
inline constexpr PartDefinition kPartDefinitions[] = {
    {.name = "Buggy", .type = PartType::Cockpit, .ID = 0, .length = 2},
    {.name = "Runabout", .type = PartType::Cockpit, .ID = 1, .length = 2},
    {.name = "OffRoader", .type = PartType::Cockpit, .ID = 2, .length = 2},
    {.name = "HotRod", .type = PartType::Cockpit, .ID = 3, .length = 2},
    {.name = "BigRig", .type = PartType::Cockpit, .ID = 4, .length = 2},
    {.name = "Juggernaut", .type = PartType::Cockpit, .ID = 5, .length = 2},

    {.name = "Crate", .type = PartType::Block, .ID = 0, .length = 1},
    {.name = "Armour", .type = PartType::Block, .ID = 1, .length = 1},
    {.name = "Booster", .type = PartType::Block, .ID = 2, .length = 1},
    {.name = "LongChassis", .type = PartType::Block, .ID = 3, .length = 2},
    {.name = "Glider", .type = PartType::Block, .ID = 4, .length = 2},

    {.name = "BasicWheel", .type = PartType::Wheel, .ID = 0, .length = 1, .wheelLevel = WheelLevel::Basic},
    {.name = "MediumWheel", .type = PartType::Wheel, .ID = 1, .length = 1, .wheelLevel = WheelLevel::Medium},
    {.name = "LargeWheel", .type = PartType::Wheel, .ID = 2, .length = 1, .wheelLevel = WheelLevel::Large},
    {.name = "BoatWheel", .type = PartType::Wheel, .ID = 3, .length = 1, .wheelLevel = WheelLevel::Medium},
    {.name = "RacingWheel", .type = PartType::Wheel, .ID = 4, .length = 1, .wheelLevel = WheelLevel::Medium},
    {.name = "Treads", .type = PartType::Wheel, .ID = 5, .length = 2, .wheelLevel = WheelLevel::Large},

    {.name = "Gun", .type = PartType::Weapon, .ID = 0, .length = 1, .weaponType = WeaponType::Projectile},
    {.name = "Ram", .type = PartType::Weapon, .ID = 1, .length = 1, .weaponType = WeaponType::Melee},
    {.name = "MachineGun",
     .type = PartType::Weapon,
     .ID = 2,
     .length = 1,
     .weaponType = WeaponType::Projectile},
    {.name = "Drill", .type = PartType::Weapon, .ID = 3, .length = 1, .weaponType = WeaponType::Melee},
    {.name = "RocketLauncher",
     .type = PartType::Weapon,
     .ID = 4,
     .length = 1,
     .weaponType = WeaponType::Projectile},
    {.name = "Saw", .type = PartType::Weapon, .ID = 5, .length = 1, .weaponType = WeaponType::Melee},
};

/// The rows of one type, by ID.
constexpr std::span<const PartDefinition> PartsOf(PartType type) {
    const std::span<const PartDefinition> all = kPartDefinitions;
    std::size_t first = 0;
    while (first < all.size() && all[first].type != type) ++first;
    std::size_t end = first;
    while (end < all.size() && all[end].type == type) ++end;
    return all.subspan(first, end - first);
}

/// The part of a type with that ID; none is `std::out_of_range`.
constexpr const PartDefinition& DefinitionOf(PartType type, int ID) {
    const std::span<const PartDefinition> parts = PartsOf(type);
    if (ID < 0 || ID >= std::ssize(parts)) throw std::out_of_range("No part has this type and ID");
    return parts[static_cast<std::size_t>(ID)];
}

/// The part with that name, or null.
constexpr const PartDefinition* FindPart(std::string_view name) {
    for (const PartDefinition& part : kPartDefinitions) {
        if (part.name == name) return &part;
    }
    return nullptr;
}

/// The ID of the part of a type with that name; there being none is `std::invalid_argument`, and in a
/// constant does not compile.
constexpr int IdOf(PartType type, std::string_view name) {
    // By value, not through a pointer: g++ cannot compare one with null in a constant under the sanitizers.
    for (const PartDefinition& part : PartsOf(type)) {
        if (part.name == name) return part.ID;
    }
    throw std::invalid_argument("No part of this type has this name");
}

/// The parts that have rules of their own.
namespace part_id {
inline constexpr int kBooster = IdOf(PartType::Block, "Booster");          ///< Wants no block behind it.
inline constexpr int kLongChassis = IdOf(PartType::Block, "LongChassis");  ///< The first that a glider shuns.
inline constexpr int kGlider = IdOf(PartType::Block, "Glider");

inline constexpr int kBasicWheel = IdOf(PartType::Wheel, "BasicWheel");  ///< The first vehicle's.
inline constexpr int kMediumWheel = IdOf(PartType::Wheel, "MediumWheel");
inline constexpr int kBoatWheel = IdOf(PartType::Wheel, "BoatWheel");
inline constexpr int kTreads = IdOf(PartType::Wheel, "Treads");

inline constexpr int kSaw = IdOf(PartType::Weapon, "Saw");
}  // namespace part_id

namespace part_definitions_detail {

/// Types in order, IDs counting from 0 within each, names unique and fit for an event, and lengths that
/// the grid knows.
consteval bool IsSound() {
    const std::span<const PartDefinition> all = kPartDefinitions;
    for (std::size_t row = 0; row < all.size(); ++row) {
        const PartDefinition& part = all[row];
        const bool firstOfType = row == 0 || all[row - 1].type != part.type;
        const int expectedID = firstOfType ? 0 : all[row - 1].ID + 1;
        if (row > 0 && part.type < all[row - 1].type) return false;
        if (part.ID != expectedID) return false;
        if (part.name.empty() || part.name.find(':') != std::string_view::npos) return false;
        for (std::size_t earlier = 0; earlier < row; ++earlier) {
            if (all[earlier].name == part.name) return false;
        }
        if (part.length < 1 || part.length > 2) return false;
        if (part.type == PartType::Cockpit && part.length != 2) return false;
    }
    for (int type = 0; type < kPartTypeCount; ++type) {
        if (PartsOf(static_cast<PartType>(type)).empty()) return false;
    }
    return true;
}

static_assert(IsSound(), "The part definitions must be in order of type and ID, with unique names");

}  // namespace part_definitions_detail
