#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/services.h"
#include "engine/services/ad_service.h"
#include "engine/services/analytics_service.h"
#include "engine/services/social_service.h"

// Outside services that note what they are asked, in words, and answer only when the test says so.
namespace test {

/// A test answers by raising the service's events.
class ScriptedAds final : public engine::AdService {
public:
    std::vector<std::string> calls;  ///< "load UNIT", "show UNIT PLACEMENT", "banner on", ...
    bool hasAd = true;

    /// How many calls were exactly this one.
    int Count(const std::string& call) const;

    void SetVerboseLogging(bool verbose) override;
    void Initialize(const std::string& key) override;
    void SetUserConsent(bool consent) override { calls.emplace_back(consent ? "consent" : "no consent"); }
    void ShowDebugger() override;
    void Load(engine::AdFormat format, const std::string& unit) override;
    bool IsReady(engine::AdFormat, const std::string&) const override { return hasAd; }
    void Show(engine::AdFormat format, const std::string& unit, const std::string& placement) override;
    void CreateBanner(const std::string& unit, engine::Color background) override;
    void SetBannerVisible(const std::string& unit, bool visible) override;
};

class ScriptedAnalytics final : public engine::AnalyticsService {
public:
    std::vector<std::string> events;  ///< "start NAME", "design NAME", "design NAME = 3", "dimension NAME"
    int initializations = 0;
    std::function<void(engine::TrackingAnswer)> answerTracking;  ///< Set once permission is asked for.

    void RequestTrackingPermission(std::function<void(engine::TrackingAnswer)> onAnswer) override;
    void Initialize() override { ++initializations; }
    void SendProgression(engine::ProgressionStatus status, const std::string& name) override;
    void SendDesign(const std::string& name, std::optional<float> value) override;
    void SetCustomDimension(const std::string& dimension) override;
};

class ScriptedSocial final : public engine::SocialService {
public:
    std::vector<std::string> calls;  ///< "activate", "options COUNT", "NAME = VALUE PARAMETER:VALUE"
    bool initialized = false;

    void FinishInitializing();

    bool IsInitialized() const override { return initialized; }
    void Initialize(std::function<void()> onInitialized) override;
    void ActivateApp() override;
    void SetDataProcessingOptions(const std::vector<std::string>& options) override;
    void LogAppEvent(const std::string& name, float value, const Parameters& parameters) override;

private:
    std::function<void()> waiting;
};

struct ScriptedServices {
    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    std::shared_ptr<ScriptedAnalytics> analytics = std::make_shared<ScriptedAnalytics>();
    std::shared_ptr<ScriptedSocial> social = std::make_shared<ScriptedSocial>();

    /// For `EngineSettings::services`.
    engine::Services All() const;
};

}  // namespace test
