#include "engine/audio/audio_clip.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/static.h"

namespace engine {
namespace {

/// Done when the clip that was last asked to be made in the background is made.
Static<std::shared_future<void>> lastMade;

/// Starts `make` once every clip asked for before it is made, so that the first asked is heard first and
/// the making never takes more than one core.
std::future<AudioClip::CompactSamples> MakeInTurn(std::function<AudioClip::CompactSamples()> make) {
    std::promise<void> done;
    std::shared_future<void> previous = std::exchange(*lastMade, done.get_future().share());
    return std::async(std::launch::async, [previous, make, done = std::move(done)]() mutable {
        if (previous.valid()) previous.wait();
        AudioClip::CompactSamples samples;
        try {
            samples = make();
        } catch (...) {
            done.set_value();
            throw;
        }
        done.set_value();
        return samples;
    });
}

}  // namespace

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
    if (!makeCompact) return true;
    if (!making.valid()) making = MakeInTurn(makeCompact);
    return making.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

AudioClip::CompactSamples AudioClip::TakeCompactSamples() const {
    if (!IsReady()) return {};
    CompactSamples made;
    try {
        made = making.get();
    } catch (const std::exception& error) {
        // Told here, as the log is not for other threads. A machine may lack what music is made with.
        log::Warning("The sound \"{}\" is silent: {}", name, error.what());
        return CompactSamples(*count);
    }
    if (made.size() != *count) {
        log::Error("The sound \"{}\" was made {} samples long instead of {}", name, made.size(), *count);
        made.resize(*count);
    }
    return made;
}

}  // namespace engine
