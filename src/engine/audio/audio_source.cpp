/*
 * Hands what sources, listeners and one-shot sounds ask for to the mixer, which keeps the voices;
 * a source holds only its voice's id.
 */
#include "engine/audio/audio_source.h"

#include <utility>

#include "engine/audio/mixer.h"
#include "engine/core/services.h"

namespace engine {

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    // The id is overwritten below, and without it this source could no longer stop the old voice.
    Stop();
    voice = Use<Mixer>().Start(*this);
}

void AudioSource::Stop() {
    if (voice != 0) Use<Mixer>().Stop(std::exchange(voice, 0));
}

bool AudioSource::IsPlaying() const {
    // The id stays set after the mixer drops a voice that ended or gave way, so the mixer is
    // asked.
    return voice != 0 && Use<Mixer>().IsPlaying(voice);
}

void AudioSource::OnEnable() {
    if (playWhenEnabled) Play();
}

void AudioListener::OnEnable() {
    Use<Mixer>().AddListener(*this);
}

void AudioListener::OnDisable() {
    Use<Mixer>().RemoveListener(*this);
}

void PlayOnce(AudioClipPtr clip, float volume, float pitch) {
    if (clip) Use<Mixer>().StartOnce(std::move(clip), volume, pitch);
}

void PlayOnce(AudioClipPtr clip, float volume, float pitch, glm::vec3 place, float range) {
    if (clip) Use<Mixer>().StartOnce(std::move(clip), volume, pitch, place, range);
}

void StopEveryPlayOnce() {
    Use<Mixer>().StopOnce();
}

namespace {

bool CanBeHeard() {
    auto* const device = FindService<SoundDevice>();
    return device && device->CanBeHeard();
}

}  // namespace

void Preload(const AudioClip& clip) {
    if (!CanBeHeard()) return;
    if (clip.IsMadeInBackground()) {
        clip.Prepare();
    } else {
        clip.Load();
    }
}

bool IsReadyToPlay(const AudioClip& clip) {
    // With no device to be heard on, `IsReady` is skipped, so no making starts.
    return !CanBeHeard() || clip.IsReady();
}

}  // namespace engine
