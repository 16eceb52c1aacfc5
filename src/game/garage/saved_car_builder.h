#pragma once

#include "engine/scene/scene_object.h"
#include "foundation/progress/part_type.h"
#include "game/vehicle/placement.h"

class AssembleManager;
class DataHandler;
struct KeyValue;

/// Builds the vehicle that a level opens with.
class SavedCarBuilder final : public engine::Component {
public:
    /// Rebuilds the saved layout, or at the first run builds and saves a vehicle that lacks one wheel. Of a
    /// damaged layout it keeps what it can, and the parts that it names but that cannot be fitted go back to
    /// the shop. Whatever was saved, the player has wheels enough to race.
    void BuildCar();

    // Each of these poses a part and fits it.
    void SetBlock(Part& part, glm::ivec2 location);
    void SetWheel(Part& part, glm::ivec2 location, int side);
    void SetSaw(Part& part, glm::ivec2 location, int side);
    void SetWeapon(Part& part, glm::ivec2 location);
    void SetMeleeWeapon(Part& part, glm::ivec2 location);

protected:
    void OnCreate() override;

private:
    void BuildDefaultCar();
    void Rebuild();
    /// Gives the shop back every part that the saved text names and the vehicle did not take, and tells
    /// whether there was any.
    bool ReturnUnfitted();
    /// Fitted and in the shop.
    int WheelsOwned() const;
    void RestockWheels();

    // These tell whether the saved entry was sound; an empty one is.
    bool RestoreBlock(glm::ivec2 location, int code);
    bool RestoreSidePart(glm::ivec2 location, int side, int code);
    bool RestoreTopWeapon(glm::ivec2 location, int code);
    bool RestoreFrontWeapon(glm::ivec2 location, int code);

    void Assemble(Part& part, glm::ivec2 location, const placement::Pose& pose);

    engine::Ref<DataHandler> dataHandler;
    engine::Ref<AssembleManager> am;
};
