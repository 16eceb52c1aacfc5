/*
 * A part that also carries its weapon type, projectile by default.
 */
#pragma once

#include "game/vehicle/part.h"

class Weapon final : public Part {
public:
    WeaponType weaponType = WeaponType::Projectile;
};
