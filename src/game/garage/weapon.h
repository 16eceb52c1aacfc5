#pragma once

#include "game/garage/part.h"

enum class WeaponType {
    Projectile = 0,  ///< Stands on top of a cockpit or block.
    Melee = 1,       ///< Goes in front of a column; the saw goes on a side.
};

class Weapon final : public Part {
public:
    WeaponType weaponType = WeaponType::Projectile;
};
