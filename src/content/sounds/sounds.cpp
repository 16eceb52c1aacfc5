#include "content/sounds/sounds.h"

#include <map>
#include <stdexcept>
#include <vector>

#include "content/sounds/tones.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/static.h"
#include "modules/audio/audio_manager.h"

namespace content {
namespace {

using enum Wave;

struct Recipe {
    const char* name;
    float peak;
    float pitchSpread;  ///< The fraction by which each playing may be higher or lower.
    std::vector<Tone> tones;
};

Tone Ring(int note, float start, float length, float level = 1.0f) {
    return {.wave = Chime, .from = Note(note), .length = length, .level = level, .start = start};
}

Tone Toot(int note, int endNote, float start, float length) {
    return {Reed, Note(note), Note(endNote), length, 1.0f, start, 0.02f};
}

Recipe RecipeOf(Sound sound) {
    // Each tone: wave, hertz from and to, length, level, start, attack.
    // clang-format off
    switch (sound) {
        case Sound::GunShot: return {"Gun shot", 0.35f, 0.06f, {
            {Noise, 5000, 500, 0.16f}, {Sine, 320, 60, 0.15f}}};
        case Sound::MachineGun: return {"Machine gun", 0.22f, 0.08f, {
            {Noise, 6000, 1200, 0.07f}, {Reed, 420, 120, 0.07f, 0.7f}}};
        case Sound::Rocket: return {"Rocket", 0.35f, 0.05f, {
            {Sine, 200, 70, 0.14f}, {Noise, 600, 4000, 0.55f, 0.8f, 0.0f, 0.06f}}};
        case Sound::Explosion: return {"Explosion", 0.65f, 0.08f, {
            {Noise, 1800, 70, 0.9f}, {Sine, 120, 32, 0.6f, 1.2f}, {Noise, 500, 90, 0.6f, 0.5f, 0.09f, 0.02f}}};
        case Sound::Crash: return {"Crash", 0.5f, 0.1f, {
            {Noise, 3000, 300, 0.22f}, {Sine, 160, 50, 0.2f, 1.3f},
            {Chime, 523, 490, 0.25f, 0.2f}, {Chime, 757, 720, 0.18f, 0.15f}}};
        case Sound::ZombieSplat: return {"Zombie splat", 0.4f, 0.15f, {
            {Noise, 2200, 250, 0.15f, 0.7f}, {Sine, 380, 80, 0.14f}, {Sine, 180, 520, 0.1f, 0.5f, 0.06f}}};
        case Sound::PartFall: return {"Part fall", 0.4f, 0.08f, {
            {Noise, 3500, 700, 0.06f, 0.8f}, {Chime, 440, 400, 0.16f},
            {Chime, 370, 340, 0.13f, 0.6f, 0.13f}, {Chime, 311, 290, 0.14f, 0.35f, 0.23f}}};
        case Sound::Coin: return {"Coin", 0.22f, 0.02f, {
            Ring(26, 0.0f, 0.1f, 0.8f), Ring(33, 0.055f, 0.26f)}};
        case Sound::Click: return {"Click", 0.3f, 0.0f, {
            {Sine, 950, 520, 0.06f}, {Noise, 5000, 2000, 0.015f, 0.2f}}};
        case Sound::PartSnap: return {"Part snap", 0.4f, 0.04f, {
            {Noise, 6000, 2500, 0.02f, 0.5f}, {Sine, 260, 170, 0.08f},
            {Noise, 7000, 3000, 0.02f, 0.5f, 0.05f}, {Chime, 620, 700, 0.1f, 0.7f, 0.05f}}};
        case Sound::Purchase: return {"Purchase", 0.35f, 0.0f, {
            {Noise, 7000, 4000, 0.05f, 0.4f}, Ring(19, 0.0f, 0.16f), Ring(24, 0.07f, 0.2f),
            Ring(28, 0.14f, 0.45f), Ring(31, 0.14f, 0.45f, 0.5f)}};
        case Sound::Boost: return {"Boost", 0.4f, 0.0f, {
            {Noise, 400, 6000, 0.75f, 0.7f, 0.0f, 0.15f}, {Reed, 170, 1100, 0.7f, 0.5f, 0.0f, 0.1f}}};
        case Sound::Splash: return {"Splash", 0.4f, 0.08f, {
            {Noise, 6000, 900, 0.55f, 1.0f, 0.0f, 0.025f}, {Sine, 220, 90, 0.12f, 0.8f},
            {Sine, 450, 1100, 0.08f, 0.4f, 0.14f}, {Sine, 600, 1500, 0.07f, 0.3f, 0.26f}}};
        case Sound::Win: return {"Win", 0.5f, 0.0f, {
            Ring(12, 0.0f, 0.3f), Ring(16, 0.12f, 0.3f), Ring(19, 0.24f, 0.3f), Ring(24, 0.36f, 0.35f),
            Ring(19, 0.56f, 0.2f), Ring(24, 0.68f, 0.9f), Ring(16, 0.68f, 0.9f, 0.5f), Ring(0, 0.68f, 0.9f, 0.5f)}};
        case Sound::Lose: return {"Lose", 0.35f, 0.0f, {
            Toot(7, 7, 0.0f, 0.4f), Toot(3, 3, 0.24f, 0.4f), Toot(2, 2, 0.48f, 0.4f), Toot(0, -2, 0.72f, 0.85f)}};
    }
    // clang-format on
    throw std::out_of_range("There is no such sound");
}

struct Entry {
    engine::AudioClipPtr clip;
    float pitchSpread;
};

engine::Static<std::map<Sound, Entry>> entries;
engine::Static<engine::RandomSource> pitches;

const Entry& EntryOf(Sound sound) {
    if (const auto found = entries->find(sound); found != entries->end()) return found->second;
    const Recipe recipe = RecipeOf(sound);
    const auto make = [recipe] { return Synthesise(recipe.tones, recipe.peak); };
    // Without a device a sound is timed but never heard, so it is made only when a device asks.
    const auto clip = std::make_shared<engine::AudioClip>(recipe.name, SampleCount(recipe.tones), make);
    return (*entries)[sound] = {clip, recipe.pitchSpread};
}

}  // namespace

engine::AudioClipPtr ClipOf(Sound sound) {
    return EntryOf(sound).clip;
}

bool EffectsAllowed() {
    const auto manager = AudioManager::Instance;
    return !manager || manager->IsSoundFXEnabled();
}

void Play(Sound sound, float volume) {
    if (!EffectsAllowed()) return;
    const Entry& entry = EntryOf(sound);
    engine::PlayOnce(entry.clip, volume, 1.0f + pitches->Range(-entry.pitchSpread, entry.pitchSpread));
}

}  // namespace content
