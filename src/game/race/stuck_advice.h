#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

class PartShopItem;

/// On the panel that offers a stuck player a restart. Each time that the panel opens, it says why when the
/// vehicle is held by a bump that a wheel on sale would climb, and shows that wheel; otherwise it only asks.
class StuckAdvice : public engine::Component {
public:
    struct Wording {
        std::string title;
        std::string text;
        std::string action;                          ///< On the button that restarts the level.
        std::shared_ptr<engine::Sprite> actionIcon;  ///< The same button's.
        std::shared_ptr<engine::Sprite> picture;     ///< At a bump, the wheel's own picture takes its place.
    };
    Wording stuck;
    Wording atBump;

    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> text;
    engine::Ref<engine::Label> action;
    engine::Ref<engine::Image> actionIcon;

    /// The cheapest unlocked wheel that climbs a bump which holds the vehicle; none when no bump holds it, or
    /// when no wheel that would climb it is unlocked yet.
    static std::shared_ptr<PartShopItem> WheelThatPasses();

protected:
    void OnEnable() override;

private:
    void Show(const Wording& wording, std::shared_ptr<engine::Sprite> shownPicture);
};
