/*
 * Adds a weapon kind to a part, projectile unless set otherwise.
 */
#pragma once

#include "game/garage/part.h"

class Weapon final : public Part {
public:
    WeaponType weaponType = WeaponType::Projectile;
};
