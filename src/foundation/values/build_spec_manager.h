#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/helpers/enum_names.h"

/// Names the flavour of the running build, and answers the switches that hang on it, also when no manager
/// exists. The creative flavours are for recording adverts, on a screen of 1080 by 1350.
class BuildSpecManager final : public engine::Component {
public:
    enum class BuildType { PRODUCTION = 0, QA = 10, CREATIVE_0 = 20, CREATIVE_1 = 21 };

    /// Corrected at creation: the screen's size decides between production and the creative flavours.
    BuildType buildType = BuildType::PRODUCTION;
    std::string version;
    int build_production = 0;
    int build_qa = 0;
    int build_marketing = 0;

    static bool isGameplay() { return !isCreative(); }
    static bool isCreative() { return instance && instance->buildType >= BuildType::CREATIVE_0; }
    static bool enableFPSReporter() { return !instance || Is(BuildType::QA); }
    static bool disableCoinReduction() { return IsInHouse(); }
    static int initialCoinBonus();
    static bool allLevelUnlocked() { return IsInHouse(); }
    static bool enableUIToggle() { return Is(BuildType::CREATIVE_0); }
    static bool enableABTestUI() { return Is(BuildType::QA); }
    static bool enablePlayerMovementInertia() { return false; }
    static bool enableVariableProgress() { return false; }

    static bool uiDisabled();
    void OnUIToggleButton();

protected:
    void OnCreate() override;

private:
    static bool Is(BuildType type) { return instance && instance->buildType == type; }
    static bool IsInHouse() { return instance && !Is(BuildType::PRODUCTION); }

    void SwitchTo(BuildType type);

    static inline engine::Ref<BuildSpecManager> instance;
};

constexpr auto EnumNames(BuildSpecManager::BuildType) {
    using enum BuildSpecManager::BuildType;
    return std::to_array<EnumName<BuildSpecManager::BuildType>>(
        {{PRODUCTION, "PRODUCTION"}, {QA, "QA"}, {CREATIVE_0, "CREATIVE_0"}, {CREATIVE_1, "CREATIVE_1"}});
}
