/*
 * Plays table clips by name through child audio sources kept in one list. OnCreate drops entries
 * without a clip, gives those that ask for it a source of their own and records how many there
 * are; later sources form the pool. PlaySound finds the entry, checks the stored channel switches,
 * then either uses the clip's own source or loads the clip into an idle pooled one, adding a
 * source if none is idle. A routine removes expired pooled sources one per check, and gives
 * looping ones more time while music is on.
 */
#include "modules/audio/audio_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "foundation/helpers/single_instance.h"

namespace {

// Under both keys, 1 is stored for a channel that is off and 0 for one that is on.
constexpr std::string_view IS_GAME_MUSIC_DISABLED = "GAME_MUSIC_CONTROLLER";
constexpr std::string_view IS_GAME_SOUNDFX_DISABLED = "GAME_SOUNDFX_CONTROLLER";

void Load(engine::AudioSource& source, const AudioClipAttribute& entry) {
    source.clip = entry.audioClip;
    source.volume = entry.volumn;
}

}  // namespace

void AudioManager::PlaySound(std::string_view name, bool loop) {
    const int index = GetAudioClipIndex(name);
    if (index < 0 || !IsPlayingSoundAllowed(audio[index])) return;
    const AudioClipAttribute& entry = audio[index];
    // A pooled clip can overlap itself, since each call takes a source that is not playing.
    const auto source =
        entry.usePreloadedAudioSource ? SourceHolding(*entry.audioClip) : PooledSourceFor(entry);
    if (!source) return;
    source->loop = loop;
    source->Play();
}

void AudioManager::StopSound(std::string_view name) {
    if (!FindEntry(name)) {
        engine::log::Error(
            "{} : The following sound clip wasn't added to AudioManager, please add it to audio manager",
            name);
        return;
    }
    for (const AudioSourceAttribute& held : m_AudioSourceList) {
        engine::AudioSource& source = *held.audioSourceReference;
        if (source.clip->Name() != name) continue;
        source.Stop();
        // RemoveOneIdleSource keeps renewing a looping source while music is on; clearing the flag
        // lets a pooled one expire.
        source.loop = false;
    }
}

bool AudioManager::IsSoundAlreadyPlayingInAnyAudioSource(const engine::AudioClip& soundClip) const {
    const auto holdsClip = [&](const AudioClipAttribute& entry) {
        // Clips are compared by address here, not by name as in StopSound, so another clip with
        // the same name does not count.
        return entry.audioClip.get() == &soundClip;
    };
    if (std::ranges::any_of(audio, holdsClip)) return bool(SourceHolding(soundClip));
    engine::log::Error("Invalid AudioSource");
    return false;
}

void AudioManager::ResetAudioSource() {
    // The list is emptied before the sources are destroyed, so no entry is left pointing at one of
    // them.
    for (const AudioSourceAttribute& source : std::exchange(m_AudioSourceList, {})) {
        source.audioSourceReference->Stop();
        engine::Destroy(source.audioSourceReference->Owner());
    }
}

engine::Ref<engine::AudioSource> AudioManager::PreloadedSource(const engine::AudioClip& clip) const {
    // ResetAudioSource empties the list but leaves the count, so the smaller of the two keeps the
    // index in range.
    for (std::size_t i = 0; i < std::min(m_NumberOfPreloadedAudio, m_AudioSourceList.size()); ++i) {
        if (m_AudioSourceList[i].audioSourceReference->clip.get() == &clip) {
            return m_AudioSourceList[i].audioSourceReference;
        }
    }
    return {};
}

bool AudioManager::IsMusicEnabled() const {
    return engine::Prefs().GetInt(IS_GAME_MUSIC_DISABLED) == 0;
}

void AudioManager::EnableMusic() {
    engine::Prefs().SetInt(IS_GAME_MUSIC_DISABLED, 0);
}

void AudioManager::DisableMusic() {
    engine::Prefs().SetInt(IS_GAME_MUSIC_DISABLED, 1);
    for (AudioSourceAttribute& source : m_AudioSourceList) {
        // Load takes each source's clip from the table, so this lookup succeeds only as long as
        // that entry stays in `audio`.
        const AudioClipAttribute& entry = *FindEntry(source.audioSourceReference->clip->Name());
        if (!entry.IsMusic) continue;
        source.audioSourceReference->Stop();
        // A stopped pooled source need not wait out its clip's length; a later check may remove
        // it.
        if (!entry.usePreloadedAudioSource) source.autoDestructTime = engine::time::Now();
    }
}

bool AudioManager::IsSoundFXEnabled() const {
    return engine::Prefs().GetInt(IS_GAME_SOUNDFX_DISABLED) == 0;
}

void AudioManager::EnableSoundFX() {
    engine::Prefs().SetInt(IS_GAME_SOUNDFX_DISABLED, 0);
}

void AudioManager::DisableSoundFX() {
    engine::Prefs().SetInt(IS_GAME_SOUNDFX_DISABLED, 1);
    for (const AudioSourceAttribute& source : m_AudioSourceList) {
        if (FindEntry(source.audioSourceReference->clip->Name())->IsSoundFX)
            source.audioSourceReference->Stop();
    }
}

void AudioManager::OnCreate() {
    if (!BecomeLastingInstance(Instance, *this)) return;
    if (!Owner().Get<engine::AudioListener>()) Owner().Add<engine::AudioListener>();
    // This has to run first, since the loop below and FindEntry dereference the clip of each
    // entry.
    if (std::erase_if(audio, [](const AudioClipAttribute& entry) { return !entry.audioClip; }) > 0) {
        engine::log::Error("An entry of the AudioManager has no clip");
    }
    for (AudioClipAttribute& entry : audio) {
        engine::Preload(*entry.audioClip);
        if (!entry.IsSoundFX) entry.IsMusic = true;
        if (entry.usePreloadedAudioSource) Load(*AddSource().audioSourceReference, entry);
    }
    // Taken before a pooled source exists, this count is the index where the pool begins.
    m_NumberOfPreloadedAudio = m_AudioSourceList.size();
    StartRoutine(RunLifeCycle());
}

const AudioClipAttribute* AudioManager::FindEntry(std::string_view name) const {
    const auto entry = std::ranges::find(audio, name, [](const auto& e) { return e.audioClip->Name(); });
    return entry == audio.end() ? nullptr : &*entry;
}

int AudioManager::GetAudioClipIndex(std::string_view name) const {
    if (const AudioClipAttribute* entry = FindEntry(name)) return static_cast<int>(entry - audio.data());
    engine::log::Error("Invalid AudioClip name : {}", name);
    return -1;
}

bool AudioManager::IsPlayingSoundAllowed(const AudioClipAttribute& entry) const {
    return (entry.IsMusic && IsMusicEnabled()) || (entry.IsSoundFX && IsSoundFXEnabled());
}

AudioManager::AudioSourceAttribute& AudioManager::AddSource() {
    engine::SceneObject& object =
        Owner().AddChild(fmt::format("Audio Source ({})", m_AudioSourceList.size()));
    // The reference lasts only until the list grows or shrinks again.
    return m_AudioSourceList.emplace_back(AudioSourceAttribute{object.Add<engine::AudioSource>()});
}

AudioManager::AudioSourceAttribute& AudioManager::IdlePooledSource() {
    for (std::size_t i = m_NumberOfPreloadedAudio; i < m_AudioSourceList.size(); ++i) {
        if (!m_AudioSourceList[i].audioSourceReference->IsPlaying()) return m_AudioSourceList[i];
    }
    return AddSource();
}

engine::Ref<engine::AudioSource> AudioManager::SourceHolding(const engine::AudioClip& clip) const {
    for (const AudioSourceAttribute& source : m_AudioSourceList) {
        if (source.audioSourceReference->clip.get() == &clip) return source.audioSourceReference;
    }
    return {};
}

engine::Ref<engine::AudioSource> AudioManager::PooledSourceFor(const AudioClipAttribute& entry) {
    AudioSourceAttribute& source = IdlePooledSource();
    Load(*source.audioSourceReference, entry);
    // Load has to come first, because the lifetime is computed from the clip in the source.
    ExtendLife(source);
    return source.audioSourceReference;
}

void AudioManager::ExtendLife(AudioSourceAttribute& source) const {
    // A third of the check interval is added as a margin: with an interval of 1.5, a 4 s clip
    // started at 10 may go after 14.5.
    source.autoDestructTime =
        engine::time::Now() + source.audioSourceReference->clip->Length() + lifeCycleCheckDuration / 3.0f;
}

engine::Routine AudioManager::RunLifeCycle() {
    while (true) {
        co_await engine::Seconds(lifeCycleCheckDuration);
        RemoveOneIdleSource();
    }
}

void AudioManager::RemoveOneIdleSource() {
    for (std::size_t i = m_NumberOfPreloadedAudio; i < m_AudioSourceList.size(); ++i) {
        AudioSourceAttribute& source = m_AudioSourceList[i];
        if (engine::time::Now() <= source.autoDestructTime) continue;
        if (source.audioSourceReference->loop && IsMusicEnabled()) {
            ExtendLife(source);
            continue;
        }
        engine::Destroy(source.audioSourceReference->Owner());
        m_AudioSourceList.erase(m_AudioSourceList.begin() + std::ptrdiff_t(i));
        // The erase has shifted the later entries; stopping here limits each check to one removal
        // and leaves them for the next.
        return;
    }
}
