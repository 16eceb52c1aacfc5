/*
 * Keeps a single build manager alive across scenes and corrects its build type against the screen
 * size at creation. The static queries read that instance, while the hidden-interface flag lives
 * outside it and works without a manager.
 */
#include "foundation/values/build_spec_manager.h"

#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/core/static.h"
#include "engine/scene/scene_object.h"
#include "foundation/helpers/string_extender.h"

namespace {

constexpr glm::vec2 kCreativeScreen{1080.0f, 1350.0f};
constexpr int kBonusWithoutManager = 500;
constexpr int kInHouseBonus = 5000;

engine::Static<bool> interfaceDisabled;

}  // namespace

int BuildSpecManager::initialCoinBonus() {
    if (!instance) return kBonusWithoutManager;
    return IsInHouse() ? kInHouseBonus : 0;
}

bool BuildSpecManager::uiDisabled() {
    return *interfaceDisabled;
}

void BuildSpecManager::OnUIToggleButton() {
    *interfaceDisabled = !*interfaceDisabled;
}

void BuildSpecManager::OnCreate() {
    if (instance) return engine::DestroyNow(Owner());
    instance = this;

    // These checks need instance to be set already, as Is and isCreative give false without it.
    const bool creativeScreen = engine::ScreenSize() == kCreativeScreen;
    if (creativeScreen && Is(BuildType::PRODUCTION)) SwitchTo(BuildType::CREATIVE_0);
    // CREATIVE_1 is kept on the creative screen, and QA on either.
    if (!creativeScreen && isCreative()) SwitchTo(BuildType::PRODUCTION);
    engine::KeepAcrossScenes(Owner());
}

void BuildSpecManager::SwitchTo(BuildType type) {
    buildType = type;
    StringExtender::Debug(engine::Format("Build type switched to {0}, due to resolution", NameOf(type)),
                          "FFFF00");
}
