/*
 * Takes the place of the ad, analytics and social services, turning requests into short texts kept
 * in the order in which they come, for a test to compare. Callbacks are stored instead of run: the
 * test gives the tracking answer itself and ends the social start-up through `FinishInitializing`.
 * `ScriptedServices` holds one fake of each kind and hands them to the engine together.
 */
#include "support/scripted_services.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

namespace test {

int ScriptedAds::Count(const std::string& call) const {
    return static_cast<int>(std::ranges::count(calls, call));
}

void ScriptedAds::SetVerboseLogging(bool verbose) {
    calls.emplace_back(verbose ? "verbose" : "quiet");
}

void ScriptedAds::Initialize(const std::string& key) {
    calls.push_back("initialize " + key);
}

void ScriptedAds::ShowDebugger() {
    calls.emplace_back("debugger");
}

void ScriptedAds::Load(engine::AdFormat, const std::string& unit) {
    calls.push_back("load " + unit);
}

void ScriptedAds::Show(engine::AdFormat, const std::string& unit, const std::string& placement) {
    // An empty placement adds no trailing space, so the text is then just "show UNIT".
    calls.push_back("show " + unit + (placement.empty() ? "" : " " + placement));
}

void ScriptedAds::CreateBanner(const std::string& unit, engine::Color) {
    calls.push_back("create " + unit);
}

void ScriptedAds::SetBannerVisible(const std::string& unit, bool visible) {
    calls.push_back(unit + (visible ? " on" : " off"));
}

void ScriptedAnalytics::RequestTrackingPermission(std::function<void(engine::TrackingAnswer)> onAnswer) {
    answerTracking = std::move(onAnswer);
}

void ScriptedAnalytics::SendProgression(engine::ProgressionStatus status, const std::string& name) {
    // Indexed by the number behind the status: 1 gives "complete ". A status past the third makes
    // `at` throw.
    constexpr std::array kStatusNames{"start ", "complete ", "fail "};
    events.push_back(kStatusNames.at(static_cast<std::size_t>(status)) + name);
}

void ScriptedAnalytics::SendDesign(const std::string& name, std::optional<float> value) {
    events.push_back(value ? fmt::format("design {} = {}", name, *value) : "design " + name);
}

void ScriptedAnalytics::SetCustomDimension(const std::string& dimension) {
    events.push_back("dimension " + dimension);
}

void ScriptedSocial::FinishInitializing() {
    initialized = true;
    // The callback is taken out before it runs, so it runs once, and if it calls `Initialize`
    // again the new callback is kept.
    if (waiting) std::exchange(waiting, nullptr)();
}

void ScriptedSocial::Initialize(std::function<void()> onInitialized) {
    // Leaves `initialized` as it is. A second request replaces a callback that is still waiting.
    waiting = std::move(onInitialized);
}

void ScriptedSocial::ActivateApp() {
    calls.emplace_back("activate");
}

void ScriptedSocial::SetDataProcessingOptions(const std::vector<std::string>& options) {
    calls.push_back(fmt::format("options {}", options.size()));
}

void ScriptedSocial::LogAppEvent(const std::string& name, float value, const Parameters& parameters) {
    std::string call = fmt::format("{} = {}", name, value);
    for (const auto& [parameter, number] : parameters) call += fmt::format(" {}:{}", parameter, number);
    calls.push_back(call);
}

engine::Services ScriptedServices::All() const {
    engine::Services services;
    services.Provide<engine::AdService>(ads);
    services.Provide<engine::AnalyticsService>(analytics);
    services.Provide<engine::SocialService>(social);
    return services;
}

}  // namespace test
