#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// A social network that counts the game's launches and events.
class SocialService {
public:
    using Parameters = std::map<std::string, int>;

    virtual ~SocialService() = default;

    virtual bool IsInitialized() const = 0;
    /// `onInitialized` is called on a later frame.
    virtual void Initialize(std::function<void()> onInitialized) = 0;

    virtual void ActivateApp() = 0;
    /// The limits on what the network's advertising may do with the player's data.
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options) = 0;
    virtual void LogAppEvent(const std::string& name, float value, const Parameters& parameters) = 0;
};

}  // namespace engine
