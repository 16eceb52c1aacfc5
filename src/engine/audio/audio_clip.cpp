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

namespace {

constexpr std::size_t kPeakBlock = AudioClip::kSampleRate / 100;

std::vector<float> PeaksToEnd(const AudioClip::Samples& samples) {
    std::vector<float> peaks(samples.size() / kPeakBlock + 1, 0.0f);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float& block = peaks[i / kPeakBlock];
        block = std::max(block, std::abs(samples[i]));
    }
    for (std::size_t i = peaks.size() - 1; i > 0; --i) peaks[i - 1] = std::max(peaks[i - 1], peaks[i]);
    return peaks;
}

}  // namespace

float AudioClip::Peak() const {
    return PeakFrom(0.0);
}

float AudioClip::PeakFrom(double seconds) const {
    if (peaksToEnd.empty()) peaksToEnd = PeaksToEnd(Load());
    const double block = std::max(0.0, seconds) * kSampleRate / kPeakBlock;
    return peaksToEnd[std::min(static_cast<std::size_t>(block), peaksToEnd.size() - 1)];
}

}  // namespace engine
