/*
 * Crossfades looping music by keeping apart the tune that was asked for and the tune that is
 * heard. Play() only records the wish; StartWhenReady() is tried again each frame until the clip
 * is ready and music is enabled. Fade() then moves a level for each tune and the shared duck, and
 * ApplyVolumes() turns them into source volumes.
 */
#include "game/flow/music_director.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "modules/audio/audio_manager.h"

namespace {

/// Moves `value` toward `target` by at most `step`.
float Approach(float value, float target, float step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

}  // namespace

void MusicDirector::Play(engine::AudioClipPtr tune) {
    if (!tune || tune == wanted) return;
    wanted = std::move(tune);
    // Each tune gets one entry, which stays after it has faded out, so a returning tune picks up
    // its old level.
    if (std::ranges::find(tunes, wanted, &Fading::tune) == tunes.end()) tunes.push_back({wanted});
    StartWhenReady();
}

void MusicDirector::Duck(float seconds) {
    // Overlapping stingers keep the later end: 3 seconds asked at 10 last until 13, even if 1
    // second is asked at 11.
    duckUntil = std::max(duckUntil, engine::time::UnscaledNow() + seconds);
}

void MusicDirector::Resume() {
    // StartWhenReady() returns early while the heard tune is the wanted one, so it must be
    // forgotten before it can start again.
    heard = nullptr;
    for (Fading& fading : tunes) fading.level = 0.0f;
    StartWhenReady();
}

void MusicDirector::OnCreate() {
    manager = Owner().Get<AudioManager>();
    if (!manager) {
        engine::log::Error("The music director needs an audio manager on its object");
    } else if (!Instance) {
        Instance = *this;
    }
}

void MusicDirector::OnFrame() {
    if (!manager) return;
    StartWhenReady();
    Fade(engine::time::UnscaledDelta());
    ApplyVolumes();
}

void MusicDirector::StartWhenReady() {
    if (heard == wanted || !wanted || !manager || !manager->IsMusicEnabled()) return;
    if (!engine::IsReadyToPlay(*wanted)) return;
    const auto source = manager->PreloadedSource(*wanted);
    if (!source) {
        engine::log::Error("The tune \"{}\" has no source of its own in the audio manager", wanted->Name());
        // Going back to the heard tune keeps the error from being logged every frame.
        wanted = heard;
        return;
    }
    heard = wanted;
    // A tune that is still fading out fades back in from where it is.
    if (source->IsPlaying()) return;
    manager->PlaySound(*heard, /*loop=*/true);
    // Heard from the end of this frame, so it is silent until the fade begins.
    source->volume = 0.0f;
}

void MusicDirector::Fade(float seconds) {
    for (Fading& fading : tunes) {
        const bool isHeard = fading.tune == heard;
        const float target = isHeard ? 1.0f : 0.0f;
        // With a crossfade of 1.5 seconds, a frame of 0.03 seconds moves the level by 0.02. The
        // floor avoids a division by zero.
        fading.level = Approach(fading.level, target, seconds / std::max(crossfadeTime, 1e-3f));
        if (fading.level == 0.0f && !isHeard) {
            if (const auto source = manager->PreloadedSource(*fading.tune); source && source->IsPlaying()) {
                source->Stop();
            }
        }
    }
    const bool isDucked = engine::time::UnscaledNow() < duckUntil;
    // Scaled by the distance to travel, so the whole way from 1 to 0.3 takes 0.12 seconds,
    // whatever the duck level.
    const float duckStep = seconds * (1.0f - duckLevel) / std::max(isDucked ? duckTime : releaseTime, 1e-3f);
    duck = Approach(duck, isDucked ? duckLevel : 1.0f, duckStep);
}

void MusicDirector::ApplyVolumes() {
    for (const Fading& fading : tunes) {
        const auto source = manager->PreloadedSource(*fading.tune);
        if (!source) continue;
        const auto entry = std::ranges::find(manager->audio, fading.tune, &AudioClipAttribute::audioClip);
        const float full = entry == manager->audio.end() ? 1.0f : entry->volumn;
        // Equal power: halfway through, the two tunes together are as loud as either alone.
        source->volume = full * std::sin(fading.level * std::numbers::pi_v<float> / 2) * duck;
    }
}
