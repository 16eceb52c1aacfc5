#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

/// A button that switches the music or the effects on and off through the audio manager, whose switches are
/// saved, and shows which it is: while off, its pictogram is dimmed and struck through.
class SoundSwitch : public engine::Component {
public:
    enum class Channel { Music, Effects };

    Channel channel = Channel::Music;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> pictogram;
    engine::Ref<engine::SceneObject> strike;  ///< Shown while off.
    engine::Color onColor;
    engine::Color offColor;

    bool IsOn() const;

protected:
    void OnCreate() override;
    void OnEnable() override { Show(); }

private:
    void Switch();
    void Show();
};
