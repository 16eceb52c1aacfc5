/*
 * Flips one of the audio manager's two switches on a click and redraws the button from the
 * manager's state, keeping no copy of its own. Without a manager it reads as on, and clicks do
 * nothing.
 */
#include "game/flow/sound_switch.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "game/flow/music_director.h"
#include "modules/audio/audio_manager.h"

bool SoundSwitch::IsOn() const {
    const auto manager = AudioManager::Instance;
    if (!manager) return true;
    return channel == Channel::Music ? manager->IsMusicEnabled() : manager->IsSoundFXEnabled();
}

void SoundSwitch::OnCreate() {
    button->onClick.Add(this, &SoundSwitch::Switch);
}

void SoundSwitch::Switch() {
    const auto manager = AudioManager::Instance;
    if (!manager) return;
    const bool on = !IsOn();
    if (channel == Channel::Music) {
        if (on) {
            manager->EnableMusic();
            // Must follow EnableMusic(), because the director starts nothing while music is
            // disabled.
            if (const auto director = MusicDirector::Instance) director->Resume();
        } else {
            manager->DisableMusic();
        }
    } else if (on) {
        manager->EnableSoundFX();
    } else {
        manager->DisableSoundFX();
        // Cuts off effects that are already sounding.
        engine::StopEveryPlayOnce();
    }
    Show();
}

void SoundSwitch::Show() {
    const bool on = IsOn();
    if (pictogram) pictogram->color = on ? onColor : offColor;
    if (strike) strike->SetActive(!on);
}
