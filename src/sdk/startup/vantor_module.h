#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

namespace VantorSDK {

/// One module of the service layer: a component on a direct child of the SDK object.
class IVantorInitiatable {
public:
    using ReadyCallback = std::function<void(IVantorInitiatable&)>;

    /// Brings the module up. It calls `onModuleReadyToUse` exactly once when it is usable, now or later.
    virtual void InitializeSuperEarly(bool hasConsent, ReadyCallback onModuleReadyToUse) = 0;
    /// Six hexadecimal digits.
    virtual std::string_view LogColorCode() const = 0;
    virtual bool IsReady() const = 0;
    virtual void SetIsReady(bool ready) = 0;
    virtual void ForceDisableLogs() = 0;

protected:
    ~IVantorInitiatable() = default;
};

/// What all modules have in common.
class VantorModule : public engine::Component, public IVantorInitiatable {
public:
    bool IsReady() const final { return isReady; }
    void SetIsReady(bool ready) final { isReady = ready; }

protected:
    void ReportReady(const ReadyCallback& onModuleReadyToUse) {
        if (onModuleReadyToUse) onModuleReadyToUse(*this);
    }

private:
    bool isReady = false;
};

/// A module whose log lines hang on one switch.
class LoggingModule : public VantorModule {
public:
    bool enableModuleLogs = true;

    void ForceDisableLogs() final { enableModuleLogs = false; }

protected:
    void Log(std::string_view text) const;
};

}  // namespace VantorSDK
