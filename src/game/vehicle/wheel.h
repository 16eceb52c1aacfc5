#pragma once

#include "game/vehicle/part.h"

class CarController;
class SpeedBlock;

namespace engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

class Wheel final : public Part {
public:
    WheelLevel wheelLevel = WheelLevel::Basic;
    engine::Ref<engine::Transform> tire;
    engine::Ref<engine::SceneObject> axel;     ///< Shown while the wheel is fitted.
    engine::Ref<engine::MeshRenderer> treads;  ///< The belt, if it has one.
    engine::Ref<engine::ParticleSystem> waterParticle;

    glm::vec3 connectedAnchorValue;  ///< Where it hangs, in the car's space.
    engine::Ref<Part> root;          ///< The cockpit or block that takes its hits.

    bool InWater() const { return inWater; }
    /// Starts or stops the spray.
    void SetInWater(bool on);

protected:
    void OnFirstFrame() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnPartKnockedOff() override;

private:
    void OnPhysicsStep() override;

    bool IsRacing() const;
    void ReportWater(bool on);

    engine::Ref<CarController> carController;
    engine::Ref<SpeedBlock> speedBlock;
    bool inWater = false;

    // The travel of the suspension, in local heights.
    bool goingUp = true;
    float lastPosition = 0.0f;
    float topG = 0.0f;     ///< Where the last rise ended.
    float bottomG = 0.0f;  ///< Where the last fall ended.
};
