#include "content/music/sound_switches.h"

#include "content/sounds/sounds.h"
#include "content/ui/widgets.h"
#include "engine/ui/controls.h"
#include "game/flow/sound_switch.h"

namespace content {
namespace {

constexpr float kSize = 112.0f;
/// From the top, in the middle of the top row, between the level and the coins; the race has its progress bar
/// there, but not this canvas. Lower down, they would be in the way of a finger that turns the vehicle.
constexpr float kRowY = -115.0f;
constexpr float kSpacing = 140.0f;
constexpr engine::Color kDimmed = engine::Color::Hex(0xAEB6C6);

void AddSwitch(engine::SceneObject& canvas, const char* name, float x, Icon icon,
               SoundSwitch::Channel channel) {
    const ButtonParts parts = AddButton(canvas, name, {{x, kRowY}, {{kSize, kSize}}, anchor::kTop},
                                        {.color = theme::kInfo, .icon = icon});
    auto& control = parts.button.Owner().Add<SoundSwitch>();
    control.channel = channel;
    control.button = parts.button;
    control.pictogram = parts.icon;
    control.onColor = parts.icon->color;
    control.offColor = kDimmed;
    control.strike = AddIcon(parts.face, Icon::Strike, {}, kSize * 0.82f, theme::kDanger).Owner();
    // After the switch, so that turning the effects on is heard.
    parts.button.onClick.Bind([] { Play(Sound::Click); });
}

}  // namespace

void AddSoundSwitches(engine::SceneObject& canvas) {
    AddSwitch(canvas, "Music switch", -kSpacing / 2, Icon::Music, SoundSwitch::Channel::Music);
    AddSwitch(canvas, "Effects switch", kSpacing / 2, Icon::Speaker, SoundSwitch::Channel::Effects);
}

}  // namespace content
