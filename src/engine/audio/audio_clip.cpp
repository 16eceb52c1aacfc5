#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <list>
#include <mutex>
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

/// The clips made in the background that wait for their turn, and what holds the others back.
struct Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::list<std::shared_ptr<AudioClip::Turn>> pending;
    bool isMaking = false;
    int waiting = 0;  ///< Clips made that no device has taken.

    /// The first that is wanted goes first; the first of the others only while no clip made waits.
    bool MayStart(const AudioClip::Turn& turn) const;
    void LetGo(AudioClip::Turn& turn);
};

/// The queue of the clips made from now on.
Static<std::shared_ptr<Queue>> clips([] { return std::make_shared<Queue>(); });

}  // namespace

struct AudioClip::Turn {
    bool isWanted = false;     ///< `IsReady` has asked for it.
    bool isWaiting = false;    ///< Made, and not yet taken by a device.
    bool isLetGo = false;      ///< Taken by a device, or its clip is gone.
    bool isCancelled = false;  ///< Its clip is gone before its making began.
    /// The queue that it waits in, and that its clip tells when it is taken or gone, even after a new
    /// engine has begun a queue of its own.
    std::shared_ptr<Queue> queue = *clips;
};

namespace {

bool Queue::MayStart(const AudioClip::Turn& turn) const {
    if (isMaking) return false;
    const auto first =
        std::ranges::find_if(pending, [this](const auto& each) { return each->isWanted || waiting == 0; });
    return first != pending.end() && first->get() == &turn;
}

void Queue::LetGo(AudioClip::Turn& turn) {
    if (turn.isWaiting) --waiting;
    turn.isWaiting = false;
    turn.isLetGo = true;
}

}  // namespace

AudioClip::Made AudioClip::MakeWithPeaks(const std::function<CompactSamples()>& make) {
    Made made{make()};
    made.peaksToEnd = PeaksToEnd(made.samples, 32768.0f);
    return made;
}

/// Starts `make` in its turn, so that the first asked is heard first, the making never takes more than one
/// core, and the clips that are only prepared are not all held at once before anything plays them.
std::future<AudioClip::Made> AudioClip::MakeInTurn(std::function<CompactSamples()> make,
                                                   std::shared_ptr<Turn> turn) {
    const std::shared_ptr<Queue> clips = turn->queue;
    {
        const std::lock_guard lock(clips->mutex);
        clips->pending.push_back(turn);
    }
    return std::async(std::launch::async, [clips, turn, make = std::move(make)] {
        {
            std::unique_lock lock(clips->mutex);
            clips->changed.wait(lock, [&] { return turn->isCancelled || clips->MayStart(*turn); });
            clips->pending.remove(turn);
            if (turn->isCancelled) {
                clips->changed.notify_all();
                return Made{};
            }
            clips->isMaking = true;
        }
        Made made;
        std::exception_ptr error;
        try {
            made = MakeWithPeaks(make);
        } catch (...) {
            error = std::current_exception();
        }
        {
            const std::lock_guard lock(clips->mutex);
            clips->isMaking = false;
            if (!error && !turn->isLetGo) {
                turn->isWaiting = true;
                ++clips->waiting;
            }
        }
        clips->changed.notify_all();
        if (error) std::rethrow_exception(error);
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
    : name(std::move(name)), count(count), makeCompact(std::move(make)), turn(std::make_shared<Turn>()) {}

// The thread that makes the samples holds nothing of the clip but its turn, and is waited for.
AudioClip::~AudioClip() {
    if (!turn) return;
    Queue* const clips = turn->queue.get();
    {
        const std::lock_guard lock(clips->mutex);
        turn->isCancelled = true;
        clips->LetGo(*turn);
    }
    clips->changed.notify_all();
}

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

void AudioClip::Prepare() const {
    if (makeCompact && !isHandedOver && !making.valid()) making = MakeInTurn(makeCompact, turn);
}

bool AudioClip::IsReady() const {
    if (!makeCompact || isHandedOver) return true;
    Prepare();
    if (!turn->isWanted) {
        Queue* const clips = turn->queue.get();
        {
            const std::lock_guard lock(clips->mutex);
            turn->isWanted = true;
        }
        clips->changed.notify_all();
    }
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
    {
        Queue* const clips = turn->queue.get();
        {
            const std::lock_guard lock(clips->mutex);
            clips->LetGo(*turn);
        }
        clips->changed.notify_all();
    }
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
