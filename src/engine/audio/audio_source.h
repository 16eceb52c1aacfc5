#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time, until it ends or the source is stopped or disabled. Sound runs on unscaled
/// time, and keeps that time whether or not there is a device to hear it on. Changes to anything but the clip
/// are heard from the end of the frame.
class AudioSource final : public Component {
public:
    AudioClipPtr clip;
    float volume = 1.0f;  ///< From 0 to 1.
    float pitch = 1.0f;   ///< 2 is an octave higher, and over in half the time.
    bool loop = false;
    bool playWhenEnabled = false;
    /// World units from the listener at which it has faded to nothing, linearly; with 0 it is heard
    /// everywhere alike.
    float range = 0.0f;

    /// Starts the clip from its beginning. Does nothing without a clip, or while disabled.
    void Play();
    void Stop();
    bool IsPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    std::uint64_t voice = 0;
};

/// The ear that sources with a range are heard from. Of several, the one enabled last counts; with none,
/// nothing fades.
class AudioListener final : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Plays a clip to its end, over whatever else is playing and through any change of scene. The same clip, or
/// one of the same name, asked for again within a frame is played only once, so that a volley is no louder
/// than a shot.
void PlayOnce(AudioClipPtr clip, float volume = 1.0f, float pitch = 1.0f);
/// The same, faded as a source of this range would be at that place when it starts.
void PlayOnce(AudioClipPtr clip, float volume, float pitch, glm::vec3 place, float range);
/// Silences at once everything that `PlayOnce` started.
void StopEveryPlayOnce();

/// Has the clip made ahead of its first playing, where there is a device that may be heard: at once, or on a
/// thread of its own for a clip that is made in the background.
void Preload(const AudioClip& clip);
/// Whether playing the clip now is heard from its start: it is made, or there is no device that could be
/// heard to wait for. Starts the making of a clip that is made in the background.
bool IsReadyToPlay(const AudioClip& clip);

}  // namespace engine
