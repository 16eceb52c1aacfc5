#pragma once

#include "engine/scene/scene_object.h"

class AssembleManager;

namespace content {

/// Places the virtual camera on its object so that the vehicle, and the cells where it can grow, fill the
/// room between the stat bars and the shop. The canvas and the turntable keep in proportion.
class VehicleFraming final : public engine::Component {
public:
    static constexpr float kTurntableRadius = 3.0f;  ///< At a scale of 1.

    engine::Ref<AssembleManager> garage;
    engine::Ref<engine::Transform> base;
    engine::Ref<engine::Transform> turntable;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Approach(float share);
    void Show() const;

    glm::vec3 centre;     ///< Of the vehicle, in the base's space.
    float radius = 0.0f;  ///< World units from there to the sides of the screen.
};

}  // namespace content
