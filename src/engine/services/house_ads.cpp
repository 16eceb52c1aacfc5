/*
 * Plays the part of an ad network with objects built in the game itself. `Load` notes a unit as
 * loaded, `Show` uses up that note and puts up the one card, and the card's close function leads
 * to `Close`. Events are raised through `CallNextFrame`, so a caller can still subscribe after
 * making its request.
 */
#include "engine/services/house_ads.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/services/internal/next_frame.h"

namespace engine {
namespace {

Ref<SceneObject> BuildKeptObject(const char* name, const std::function<void(SceneObject&)>& furnish) {
    Ref<SceneObject> root;
    Build([&] {
        root = CreateObject(name);
        furnish(*root);
    });
    KeepAcrossScenes(*root);
    return root;
}

}  // namespace

void HouseAds::Initialize(const std::string& /*key*/) {
    loaded.clear();
    banners.clear();
    CallNextFrame([this] { onInitialized.Raise(); });
}

void HouseAds::ShowDebugger() {
    for (const auto& [format, unit] : loaded) log::Info("House ad loaded: {}", unit);
    for (const auto& [unit, banner] : banners) log::Info("House banner: {}", unit);
}

void HouseAds::Load(AdFormat format, const std::string& unit) {
    // The unit is copied, as the caller's string may be gone by the next frame.
    CallNextFrame([this, format, unit] {
        loaded.emplace(format, unit);
        EventsOf(format).onLoaded.Raise(unit);
    });
}

bool HouseAds::IsReady(AdFormat format, const std::string& unit) const {
    // While a card is up no unit of either format is ready, so a second `Show` ends in
    // `onDisplayFailed`.
    return !card && loaded.contains({format, unit});
}

void HouseAds::Show(AdFormat format, const std::string& unit, const std::string& placement) {
    if (!IsReady(format, unit)) {
        Report(EventsOf(format).onDisplayFailed, unit);
        return;
    }
    if (verbose) log::Info("House ad {} shown at \"{}\"", unit, placement);

    loaded.erase({format, unit});
    card = BuildKeptObject("House ad", [&](SceneObject& root) {
        look.card(root, [this, format, unit] { Close(format, unit); });
    });
    input::ReserveForInterface(card);
    Report(EventsOf(format).onDisplayed, unit);
}

void HouseAds::CreateBanner(const std::string& unit, Color background) {
    // The lookup adds an empty entry for a new unit; a banner that still exists is kept, with its
    // old background.
    if (banners[unit]) return;
    banners[unit] = BuildKeptObject("House banner", [&](SceneObject& root) {
        look.banner(root, background);
        root.SetActive(false);
    });
}

void HouseAds::SetBannerVisible(const std::string& unit, bool visible) {
    const auto found = banners.find(unit);
    // A unit without a banner is passed over in silence.
    if (found != banners.end() && found->second) found->second->SetActive(visible);
}

void HouseAds::Close(AdFormat format, const std::string& unit) {
    if (!card) return;
    // `card` is emptied as it is handed over, so a second call of the close function stops at the
    // test above and pays no second reward.
    Destroy(std::exchange(card, {}));
    if (format == AdFormat::Rewarded) Report(EventsOf(format).onRewarded, unit);
    Report(EventsOf(format).onHidden, unit);
}

void HouseAds::Report(AdEvents::UnitEvent& event, const std::string& unit) {
    // The event is held by reference, as it is a member of this service, which therefore has to
    // outlive the frame; the unit is copied.
    CallNextFrame([&event, unit] { event.Raise(unit); });
}

}  // namespace engine
