/*
 * Writes analytics and social events to a local journal instead of sending them. The public
 * methods that report something build a JSON entry and pass it to `Record`, which adds the time,
 * makes room and appends one line. Answers to callers go through `CallNextFrame`.
 */
#include "engine/services/local_analytics.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/core/time.h"
#include "engine/services/internal/next_frame.h"

namespace engine {
namespace {

using Entry = nlohmann::ordered_json;

Static<bool> socialInitialized;
Static<bool> warnedOfJournal;

void RotateUnlessRoomFor(const std::filesystem::path& journal, std::size_t bytes) {
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(journal, failure);
    // A missing journal counts as having room, since opening it for append creates it. At 999,950
    // bytes a line of 50 still fits, and one of 51 starts a new journal.
    if (failure || size + bytes <= kJournalLimit) return;
    std::filesystem::rename(journal, journal.parent_path() / kOldJournalName, failure);
    // When the rename fails the journal is dropped, so that it cannot grow past the limit.
    if (failure) std::filesystem::remove(journal, failure);
}

void Record(Entry entry) {
    entry["time"] = std::chrono::floor<std::chrono::seconds>(time::Calendar()).time_since_epoch().count();
    // Line breaks inside strings come out escaped, so an entry stays on one line. Invalid UTF-8 is
    // replaced, where the default handler would throw.
    const std::string line = entry.dump(-1, ' ', false, Entry::error_handler_t::replace) + '\n';

    const std::filesystem::path journal = DataFolder() / kJournalName;
    RotateUnlessRoomFor(journal, line.size());
    std::ofstream file(journal, std::ios::app | std::ios::binary);
    // Flushed here so that a failed write shows in the stream's state before the test below, which
    // warns only for the first failure while the flag stays set.
    file << line << std::flush;
    if (!file && !std::exchange(*warnedOfJournal, true)) log::Warning("Cannot write {}", journal.string());
}

const char* NameOf(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "start";
        case ProgressionStatus::Complete: return "complete";
        case ProgressionStatus::Fail: return "fail";
    }
    return "";
}

}  // namespace

void LocalAnalytics::RequestTrackingPermission(std::function<void(TrackingAnswer)> onAnswer) {
    // Nobody is asked, and the answer is the same each time; `onAnswer` must hold a function.
    CallNextFrame([onAnswer = std::move(onAnswer)] { onAnswer(TrackingAnswer::Authorized); });
}

void LocalAnalytics::Initialize() {
    Record({{"type", "session"}, {"name", "start"}, {"version", ApplicationVersion()}});
}

void LocalAnalytics::SendProgression(ProgressionStatus status, const std::string& name) {
    Record({{"type", "progression"}, {"name", name}, {"status", NameOf(status)}});
}

void LocalAnalytics::SendDesign(const std::string& name, std::optional<float> value) {
    Entry entry{{"type", "design"}, {"name", name}};
    // Without a value the key is left out, which keeps "no value" apart from 0.
    if (value) entry["value"] = *value;
    Record(std::move(entry));
}

void LocalAnalytics::SetCustomDimension(const std::string& dimension) {
    Record({{"type", "dimension"}, {"name", dimension}});
}

bool LocalSocial::IsInitialized() const {
    return *socialInitialized;
}

void LocalSocial::Initialize(std::function<void()> onInitialized) {
    // The flag is set before the callback, so code in it already finds `IsInitialized` true.
    CallNextFrame([onInitialized = std::move(onInitialized)] {
        *socialInitialized = true;
        if (onInitialized) onInitialized();
    });
}

void LocalSocial::ActivateApp() {
    Record({{"type", "social"}, {"name", "activate"}});
}

void LocalSocial::SetDataProcessingOptions(const std::vector<std::string>& options) {
    Record({{"type", "social"}, {"name", "data_processing"}, {"options", options}});
}

void LocalSocial::LogAppEvent(const std::string& name, float value, const Parameters& parameters) {
    Record({{"type", "social"}, {"name", name}, {"value", value}, {"parameters", parameters}});
}

}  // namespace engine
