/*
 * Each row of the part definitions is compared with the prototype that its template yields. Name,
 * type, ID and length are checked for all rows, wheel level and weapon type where the prototype
 * has that component.
 */
#include "content/garage/part_templates.h"

#include <gtest/gtest.h>

#include "game/combat/weapon_automator.h"
#include "game/vehicle/weapon.h"
#include "game/vehicle/wheel.h"
#include "scenes/saved_game.h"
#include "support/test_engine.h"

namespace {

TEST(PartTemplates, EveryPartIsMadeAsItsRowDefinesIt) {
    test::TestEngine game(test::GameFrom({}));
    for (const PartDefinition& definition : kPartDefinitions) {
        // The trace names the row, without which a failure in this loop would not tell which part
        // is wrong.
        SCOPED_TRACE(definition.name);
        const engine::SceneObject& prototype =
            content::PartTemplate(definition.type, definition.ID).Prototype();
        const engine::Ref<Part> part = prototype.Get<Part>();
        ASSERT_TRUE(part);
        EXPECT_EQ(prototype.name, definition.name);
        EXPECT_TRUE(part->Is(definition.type, definition.ID));
        EXPECT_EQ(part->length, definition.length);
        // The lookup gives an empty reference for a part without this component, so the level is
        // compared for wheels alone.
        if (const auto wheel = prototype.Get<Wheel>()) {
            EXPECT_EQ(wheel->wheelLevel, definition.wheelLevel);
        }
        if (const auto weapon = prototype.Get<Weapon>()) {
            EXPECT_EQ(weapon->weaponType, definition.weaponType);
            // Weapons that shoot are turrets; the others hit what they touch.
            EXPECT_EQ(bool(prototype.Get<WeaponAutomator>()),
                      definition.weaponType == WeaponType::Projectile);
        }
    }
}

}  // namespace
