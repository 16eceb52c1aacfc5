#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/ab/hard_ab.h"
#include "sdk/startup/vantor_module.h"

namespace VantorSDK {

/// A value that the test panel offers.
struct ABDisplayDefinitions {
    std::string value;
    std::string significance;  ///< Shown in place of the value, if given.
};

/// One experiment.
struct ABKeep {
    std::string title;  ///< Its key.
    ABtype ab_type{};
    bool disable_iOS = false;
    bool disable_Android = false;  ///< The switch that this build obeys.
    bool isVolatile = false;
    std::vector<ABDisplayDefinitions> displayDefinitions;
    std::shared_ptr<HardAB> hardAB;  ///< Made by `ABMan`, unless the experiment is disabled.
};

struct CustomDefinitionPairs {
    int value = 0;
    std::string customDefinition;
};

/// Which experiment names the player's group to the analytics service, and by what texts.
struct CustomDefSetup {
    ABtype type{};
    std::vector<CustomDefinitionPairs> definitions;

    /// Reports the text for this value once for each install, as soon as the analytics module is ready.
    void CheckCustomDimensions(int value) const;
};

/// The module that holds the experiments' values. A read without the module, or of an unknown experiment,
/// logs an error and gives 0, false or empty text.
class ABMan final : public VantorModule {
public:
    using Settings = std::map<ABtype, std::shared_ptr<HardAB>>;

    static inline engine::Ref<ABMan> Instance;

    LogLevel loglevel = LogLevel::Important;
    std::vector<ABKeep> AB_entries;
    CustomDefSetup customDefinitionSetup;

    /// Becomes the instance, and makes a value for each enabled entry that has none.
    void Init();
    const Settings& allSettings();

    /// Null without the module, and for an unknown experiment.
    static HardAB* GetABAccess(ABtype type);
    static int GetValue_Int(ABtype type);
    static float GetValue_Float(ABtype type);
    static bool GetValue_Bool(ABtype type);
    static std::string GetValue_String(ABtype type);

    void InitializeSuperEarly(bool hasConsent, ReadyCallback onModuleReadyToUse) override;
    std::string_view LogColorCode() const override { return "22AA22"; }
    void ForceDisableLogs() override { loglevel = LogLevel::None; }

private:
    std::optional<Settings> _allSettings;
};

}  // namespace VantorSDK
