#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace VantorSDK {

/// The splash screen's bar, which shows how many of the modules are ready.
class VantorSplash : public engine::Component {
public:
    static inline engine::Ref<VantorSplash> Instance;

    engine::Ref<engine::Image> progressImage;  ///< A filled image; optional.

    void SetProgress(float progress);

protected:
    void OnCreate() override { Instance = this; }
};

}  // namespace VantorSDK
