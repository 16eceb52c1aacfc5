#include "engine/audio/audio_clip.h"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, Samples samples)
    : name(std::move(name)), samples(std::move(samples)) {}

AudioClip::AudioClip(std::string name, std::function<Samples()> make)
    : name(std::move(name)), make(std::move(make)) {}

float AudioClip::Length() const {
    return static_cast<float>(Load().size()) / kSampleRate;
}

const AudioClip::Samples& AudioClip::Load() const {
    if (make) samples = std::exchange(make, nullptr)();
    return samples;
}

}  // namespace engine
