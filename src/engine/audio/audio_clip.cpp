#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"

namespace engine {

AudioClip::AudioClip(std::string name, Samples samples)
    : name(std::move(name)), samples(std::move(samples)) {}

AudioClip::AudioClip(std::string name, std::function<Samples()> make)
    : name(std::move(name)), make(std::move(make)) {}

AudioClip::AudioClip(std::string name, std::size_t count, std::function<Samples()> make)
    : name(std::move(name)), make(std::move(make)), count(count) {}

float AudioClip::Length() const {
    return static_cast<float>(count ? *count : Load().size()) / kSampleRate;
}

const AudioClip::Samples& AudioClip::Load() const {
    if (!make) return samples;
    samples = std::exchange(make, nullptr)();
    if (count && samples.size() != *count) {
        // Its length has been told already, and voices are timed by it.
        log::Error("The sound \"{}\" was made {} samples long instead of {}", name, samples.size(), *count);
        samples.resize(*count);
    }
    return samples;
}

float AudioClip::Peak() const {
    if (!peak) {
        float loudest = 0.0f;
        for (const float sample : Load()) loudest = std::max(loudest, std::abs(sample));
        peak = loudest;
    }
    return *peak;
}

}  // namespace engine
