#pragma once

#include "game/vehicle/vehicle.h"

class AssembleCanvas;
class AssembleHandler;
class DataHandler;
class DisassembleHandler;
class DragHandler;
class SavedCarBuilder;
class Target;
class TargetHandler;

namespace engine {
class Canvas;
}

/// The vehicle as it is built. The handlers that change its grid and parts are on the same object.
/// The saved vehicle is rebuilt in its first frame, which comes before that of ordinary components.
class AssembleManager final : public Vehicle {
public:
    static inline engine::Ref<AssembleManager> Instance;

    engine::Ref<engine::Canvas> inputCanvas;  ///< The race's; disabled until the launch.
    engine::Ref<AssembleCanvas> assembleCanvas;
    engine::Ref<engine::RigidBody> carRB;
    engine::Ref<engine::Transform> carBody;  ///< Holds all but the wheels. It stands at the world's origin.
    engine::Ref<engine::Transform> carWheels;
    engine::Ref<engine::ParticleSystem> cockpitParticle;  ///< Played at an upgrade.

    engine::Refs<Target> targets;  ///< The markers now shown.
    bool saveCarCreated = false;   ///< Whether the saved vehicle has been rebuilt.
    int cockpitCapacity = 1;

    engine::Ref<DragHandler> dragHandler;
    engine::Ref<DataHandler> dataHandler;
    engine::Ref<TargetHandler> targetHandler;
    engine::Ref<SavedCarBuilder> savedCarBuilder;
    engine::Ref<AssembleHandler> assembleHandler;
    engine::Ref<DisassembleHandler> disassembleHandler;

    /// Also brings the counter, the drive force and the health pool up to date.
    void SetPartCount(int count);
    /// Takes the capacity from the cockpit.
    void SetCockpitCapacity();

    /// Fits the part at the marker, and hides the markers.
    void AddToCar(Part& part, const Target& target);
    /// Puts a picked-up part back where it was, and hides the markers.
    void ReturnToCar(Part& part);
    void Remove(Part& part) override;
    /// After a block has been moved or removed, sends what it cut off back to the inventory.
    void ValidateCell(const Part& part);

    /// Shows where the part may go, or that the vehicle is full.
    void ShowTarget(Part& part);
    void HideTarget(const Part& part);

protected:
    int ExecutionOrder() const override { return -100; }
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    /// Notes when the first build screen of the process can be used: once its first frame has been drawn.
    engine::Routine NoteWhenReady();
};
