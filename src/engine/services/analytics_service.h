#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };

/// The player's answer when the operating system asks whether the game may track them.
enum class TrackingAnswer { NotDetermined, Restricted, Denied, Authorized };

/// Where reports of how the game is played go.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// The answer comes on a later frame.
    virtual void RequestTrackingPermission(std::function<void(TrackingAnswer)> onAnswer) = 0;
    virtual void Initialize() = 0;

    virtual void SendProgression(ProgressionStatus status, const std::string& name) = 0;
    virtual void SendDesign(const std::string& name, std::optional<float> value) = 0;
    /// Names the group of players that this one's reports belong to.
    virtual void SetCustomDimension(const std::string& dimension) = 0;
};

}  // namespace engine
