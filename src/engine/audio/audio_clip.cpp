#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/static.h"

namespace engine {
namespace {

constexpr std::size_t kPeakBlock = AudioClip::kSampleRate / 100;

/// For each hundredth of a second, the loudest sample from its beginning to the end, of a full scale of 1.
template <typename Sample>
std::vector<float> PeaksToEnd(const std::vector<Sample>& samples, float fullScale) {
    std::vector<float> peaks(samples.size() / kPeakBlock + 1, 0.0f);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float& block = peaks[i / kPeakBlock];
        block = std::max(block, std::abs(static_cast<float>(samples[i])));
    }
    for (std::size_t i = peaks.size() - 1; i > 0; --i) peaks[i - 1] = std::max(peaks[i - 1], peaks[i]);
    for (float& peak : peaks) peak /= fullScale;
    return peaks;
}

/// Done when the clip that was last asked to be made in the background is made.
Static<std::shared_future<void>> lastMade;

}  // namespace

AudioClip::Made AudioClip::MakeWithPeaks(const std::function<CompactSamples()>& make) {
    Made made{make()};
    made.peaksToEnd = PeaksToEnd(made.samples, 32768.0f);
    return made;
}

/// Starts `make` once every clip asked for before it is made, so that the first asked is heard first and
/// the making never takes more than one core.
std::future<AudioClip::Made> AudioClip::MakeInTurn(std::function<CompactSamples()> make) {
    std::promise<void> done;
    std::shared_future<void> previous = std::exchange(*lastMade, done.get_future().share());
    return std::async(std::launch::async, [previous, make, done = std::move(done)]() mutable {
        if (previous.valid()) previous.wait();
        Made made;
        try {
            made = MakeWithPeaks(make);
        } catch (...) {
            done.set_value();
            throw;
        }
        done.set_value();
        return made;
    });
}

AudioClip::AudioClip(std::string name, Samples samples)
    : name(std::move(name)), samples(std::move(samples)) {}

AudioClip::AudioClip(std::string name, std::function<Samples()> make)
    : name(std::move(name)), make(std::move(make)) {}

AudioClip::AudioClip(std::string name, std::size_t count, std::function<Samples()> make)
    : name(std::move(name)), make(std::move(make)), count(count) {}

AudioClip::AudioClip(std::string name, std::size_t count, std::function<CompactSamples()> make, InBackground)
    : name(std::move(name)), count(count), makeCompact(std::move(make)) {}

// The thread that makes the samples holds nothing of the clip, but is waited for.
AudioClip::~AudioClip() = default;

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

bool AudioClip::IsReady() const {
    if (!makeCompact || isHandedOver) return true;
    if (!making.valid()) making = MakeInTurn(makeCompact);
    return making.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

AudioClip::CompactSamples AudioClip::TakeCompactSamples() const {
    if (!IsReady()) return {};
    Made made;
    try {
        made = isHandedOver ? MakeWithPeaks(makeCompact) : making.get();
    } catch (const std::exception& error) {
        // Told here, as the log is not for other threads. A machine may lack what music is made with.
        log::Warning("The sound \"{}\" is silent: {}", name, error.what());
        made = {};
    }
    return Take(std::move(made)).samples;
}

AudioClip::Made AudioClip::Take(Made made) const {
    isHandedOver = true;
    if (made.samples.size() != *count) {
        if (!made.samples.empty()) {
            log::Error("The sound \"{}\" was made {} samples long instead of {}", name, made.samples.size(),
                       *count);
        }
        made.samples.resize(*count);
        made.peaksToEnd = PeaksToEnd(made.samples, 32768.0f);
    }
    peaksToEnd = std::move(made.peaksToEnd);
    return made;
}

float AudioClip::Peak() const {
    return PeakFrom(0.0);
}

float AudioClip::PeakFrom(double seconds) const {
    if (peaksToEnd.empty()) {
        if (IsMadeInBackground()) return 0.0f;
        peaksToEnd = PeaksToEnd(Load(), 1.0f);
    }
    const double block = std::max(0.0, seconds) * kSampleRate / kPeakBlock;
    return peaksToEnd[std::min(static_cast<std::size_t>(block), peaksToEnd.size() - 1)];
}

}  // namespace engine
