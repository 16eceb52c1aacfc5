#pragma once

#include "engine/scene/scene_object.h"

namespace engine {
class Label;
}

namespace content {

/// Words the vehicle-full message, each time it shows, as advice that the player can act on now: to
/// upgrade the cockpit where one is on offer and can be paid for, else to drag a part back to the shop
/// where that is allowed, else nothing but that the vehicle is full.
class FullVehicleHint final : public engine::Component {
public:
    static constexpr std::string_view kUpgrade = "装满了！请升级驾驶舱";
    static constexpr std::string_view kReturn = "装满了！拖一个零件回商店";
    static constexpr std::string_view kFull = "装满了！";

    engine::Ref<engine::Label> label;

    /// The advice for the game as it stands.
    static std::string_view Advice();

protected:
    void OnEnable() override;
};

}  // namespace content
