/*
 * Keeps a stored value object for each enabled experiment entry and serves typed reads of it
 * through static functions. Init builds a map that shares these objects with the entries, and the
 * typed getters go through Read, which finds the object by way of GetABAccess. Separately,
 * CheckCustomDimensions sends the analytics text that matches a value, guarded by a saved flag.
 */
#include "sdk/ab/ab_man.h"

#include <algorithm>

#include "engine/core/services.h"
#include "engine/services/analytics_service.h"
#include "sdk/analytics/game_analytics_man.h"

namespace VantorSDK {
namespace {

engine::Static<HardData<bool>> reportedCustomDimensions([] { return HardData("CUSTOM_DIM_SET", false); });

// The flag is tested again here because several callbacks can be queued before analytics is ready.
// The first to run reports its text and the rest return.
void ReportOnce(const std::string& dimension) {
    if (reportedCustomDimensions->value()) return;
    engine::Service<engine::AnalyticsService>().SetCustomDimension(dimension);
    StringDebug::Log("Custom Dimension: " + dimension, "FF9900");
    reportedCustomDimensions->SetValue(true);
}

template <class T>
T Read(ABtype type) {
    T value{};
    if (!ABMan::Instance) {
        engine::log::Error("AB testing instance not found");
    } else if (HardAB* ab = ABMan::GetABAccess(type)) {
        // The float getter has its own name, and neither call would compile for the other's types,
        // so the branch must be chosen at compile time.
        if constexpr (std::same_as<T, float>) {
            ab->GetValue_float(value);
        } else {
            ab->GetValue(value);
        }
    }
    return value;
}

}  // namespace

void CustomDefSetup::CheckCustomDimensions(int value) const {
    if (definitions.empty() || reportedCustomDimensions->value()) return;
    const auto pair = std::ranges::find(definitions, value, &CustomDefinitionPairs::value);
    if (pair == definitions.end() || pair->customDefinition.empty()) {
        return engine::log::Error("custom dimension setup is faulty");
    }

    if (GameAnalyticsMan::Instance && GameAnalyticsMan::Instance->IsReady()) {
        ReportOnce(pair->customDefinition);
    } else {
        // The callback holds its own copy of the text, so it does not depend on this setup still
        // existing when analytics becomes ready.
        GameAnalyticsMan::onAnalyticsReady().Add(
            [dimension = pair->customDefinition] { ReportOnce(dimension); });
    }
}

void ABMan::Init() {
    Instance = this;
    *HardAB::logColorCode = LogColorCode();
    *HardAB::ActiveLogLevel = loglevel;

    _allSettings.emplace();
    for (ABKeep& entry : AB_entries) {
        if (entry.disable_Android) continue;
        if (!entry.hardAB)
            entry.hardAB = std::make_shared<HardAB>(entry.ab_type, entry.title, entry.isVolatile);
        // The map keeps the first entry for a type. A later entry with the same type still gets
        // its own value object, but lookups do not reach it.
        _allSettings->emplace(entry.ab_type, entry.hardAB);
    }
}

const ABMan::Settings& ABMan::allSettings() {
    if (!_allSettings) Init();
    return *_allSettings;
}

HardAB* ABMan::GetABAccess(ABtype type) {
    if (!Instance) return nullptr;
    const Settings& settings = Instance->allSettings();
    if (const auto found = settings.find(type); found != settings.end()) return found->second.get();
    engine::log::Error("There is no experiment number {}", static_cast<int>(type));
    return nullptr;
}

int ABMan::GetValue_Int(ABtype type) {
    return Read<int>(type);
}

float ABMan::GetValue_Float(ABtype type) {
    return Read<float>(type);
}

bool ABMan::GetValue_Bool(ABtype type) {
    return Read<bool>(type);
}

std::string ABMan::GetValue_String(ABtype type) {
    return Read<std::string>(type);
}

void ABMan::InitializeSuperEarly(bool /*hasConsent*/, ReadyCallback onModuleReadyToUse) {
    Init();
    ReportReady(onModuleReadyToUse);
    SetIsReady(true);
}

}  // namespace VantorSDK
