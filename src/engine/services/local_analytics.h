#pragma once

#include <cstdint>
#include <string_view>

#include "engine/services/analytics_service.h"
#include "engine/services/social_service.h"

// Services that send nothing anywhere. They append one JSON object a line to a journal in the data folder,
// each with a "type", a "name" and a "time" (seconds since 1970). A failure to write is only a warning.
namespace engine {

inline constexpr std::string_view kJournalName = "analytics.jsonl";
/// A journal that would outgrow `kJournalLimit` bytes takes this name, in place of the one before it.
inline constexpr std::string_view kOldJournalName = "analytics.1.jsonl";
inline constexpr std::uintmax_t kJournalLimit = 1'000'000;

class LocalAnalytics final : public AnalyticsService {
public:
    void RequestTrackingPermission(std::function<void(TrackingAnswer)> onAnswer) override;
    void Initialize() override;

    void SendProgression(ProgressionStatus status, const std::string& name) override;
    void SendDesign(const std::string& name, std::optional<float> value) override;
    void SetCustomDimension(const std::string& dimension) override;
};

class LocalSocial final : public SocialService {
public:
    bool IsInitialized() const override;
    void Initialize(std::function<void()> onInitialized) override;

    void ActivateApp() override;
    void SetDataProcessingOptions(const std::vector<std::string>& options) override;
    void LogAppEvent(const std::string& name, float value, const Parameters& parameters) override;
};

}  // namespace engine
