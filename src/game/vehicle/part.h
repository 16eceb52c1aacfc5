#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "foundation/progress/part_type.h"
#include "game/vehicle/part_definitions.h"

namespace engine {
class Material;
class RigidBody;
}  // namespace engine

class Vehicle;

/// A piece of the vehicle. Its collider is on the same object.
class Part : public engine::Component {
public:
    PartType type = PartType::Block;
    int ID = 0;      ///< Among the parts of its type; also the index of its pool and its shop slot.
    int length = 1;  ///< Cells: a cockpit reaches forward from its location, anything else backward.
    engine::Ref<engine::RigidBody> rb;  ///< Its own body, kinematic in the garage.
    engine::Ref<engine::Transform> mesh;
    engine::Ref<engine::Transform> weaponSlot;  ///< Where a weapon on its top stands.
    engine::Ref<engine::SceneObject> fume;      ///< Smoke, for when it is wrecked.
    bool showFumes = false;
    bool showDamageIndicator = false;  ///< Whether it flashes when hit.
    bool showHealthIndicator = true;   ///< Whether it darkens as it is worn down.
    std::shared_ptr<engine::Material> blinkMat;

    engine::BindableEvent<> OnPartKnockedOffEvent;

    glm::ivec2 location;
    int side = 0;            ///< -1 on the left of its cell, 1 on the right; for wheels and the saw.
    bool assembled = false;  ///< Stays set while a fitted part is being dragged.
    bool locked = false;     ///< Keeps the player from picking it up.
    float currentHealthRatio = 1.0f;
    bool deathApplied = false;
    bool isKnockedOff = false;
    engine::Ref<Vehicle> vehicle;  ///< The one that it was last fitted to.

    bool Is(PartType kind, int id) const { return type == kind && ID == id; }

    /// Takes the part off the vehicle in a race, and leaves it to tumble along the road.
    void KnockOffPArt();

protected:
    virtual void OnPartKnockedOff() {}
};
