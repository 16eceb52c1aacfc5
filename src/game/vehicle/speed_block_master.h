#pragma once

#include "game/vehicle/speed_block.h"

class Vehicle;

/// Turns the parts' power and weight into the vehicle's drive and down force, and keeps what changes them on
/// the way: boost, water, flight and the lightness of a climb.
class SpeedBlockMaster : public engine::Component {
public:
    static constexpr float maxAirForceReduction = 0.6f;    ///< The share of drive lost in flight.
    static constexpr float maxSpeedBuffMult = 2.5f;        ///< The drive gained at a full charge.
    static constexpr float speedBuffDecayRate = 0.25f;     ///< Charge lost each second.
    static constexpr float lightnessBuffDecayRate = 2.0f;  ///< Lightness lost each second.
    static constexpr float MAX_LIGHTNESS = 0.85f;
    static constexpr float baseWaterForceClamp = 0.75f;   ///< The most drive in water.
    static constexpr float floaterForceAllowance = 0.5f;  ///< What each boat wheel adds to that.
    static constexpr float baseForce = 3.0f;              ///< Drive for each unit of power.
    static constexpr float baseWeight = 10.0f;
    static constexpr float unpressedWeight = 3.0f;  ///< So much of the parts' weight makes no down force.

    // These four are the result of `Recalculate`.
    float power = 0.0f;
    float addedWeight = 0.0f;
    float tireWeightReduction = 0.0f;
    float carGeneratedForce = 0.0f;  ///< The drive before boost, water and flight.

    bool inAir = false;
    engine::Ref<Vehicle> vehicle;  ///< Whose fitted parts drive it.

    /// Reads the parts that are fitted now.
    void Recalculate();

    float GetForce() const;
    float GetVerticalForce() const;
    /// The drive that the boost adds, as a multiple of the plain drive.
    float CurrentSpeedBuff() const;
    bool IsInWater() const { return !blocksInWater.empty(); }

    void AddSpeedBuff(float charge) { speedBuffCharge += charge; }
    /// One physics step on a boost pad.
    void AddSpeedBuffByModForThisFrame(const SpeedModifier& mod);
    /// Takes this share off the down force, for a moment.
    void AddTireLightnessBuff(float charge);
    void ReportBlockInWater(engine::Ref<SpeedBlock> block, bool inWater);

private:
    void OnPhysicsStep() override;
    void Include(const engine::Component& part);

    engine::Refs<SpeedBlock> blocksInWater;
    int gliderCount = 0;
    int floaterCount = 0;
    float lightnessBuff = 0.0f;
    float speedBuffCharge = 0.0f;
};
