#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/services/ad_service.h"

namespace engine {

class SceneObject;

/// The game's own ads, which need no network: a banner, and a card with a close button for both
/// full-screen formats. While a card is up only the interface sees the pointer, so the card has to
/// cover the screen. Closing a rewarded card always pays out.
class HouseAds final : public AdService {
public:
    /// Each function furnishes a sleeping root that is kept across scenes.
    struct Look {
        std::function<void(SceneObject& root, Color background)> banner;
        std::function<void(SceneObject& root, std::function<void()> close)> card;
    };

    explicit HouseAds(Look look) : look(std::move(look)) {}

    void SetVerboseLogging(bool on) override { verbose = on; }
    void Initialize(const std::string& key) override;
    /// Everybody sees the same house ads.
    void SetUserConsent(bool /*consent*/) override {}
    void ShowDebugger() override;

    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(AdFormat format, const std::string& unit) const override;
    void Show(AdFormat format, const std::string& unit, const std::string& placement) override;

    void CreateBanner(const std::string& unit, Color background) override;
    void SetBannerVisible(const std::string& unit, bool visible) override;

private:
    void Close(AdFormat format, const std::string& unit);
    void Report(AdEvents::UnitEvent& event, const std::string& unit);

    Look look;
    bool verbose = false;
    std::set<std::pair<AdFormat, std::string>> loaded;
    std::map<std::string, Ref<SceneObject>> banners;
    Ref<SceneObject> card;
};

}  // namespace engine
