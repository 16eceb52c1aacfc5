#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

/// A line of text that is typed out, stays a while and hides. A new toast does not stop the one before it,
/// whose hiding may therefore cut it short.
class ToastUI : public engine::Component {
public:
    static inline engine::Ref<ToastUI> Instance;

    engine::Color defaultColor;
    engine::Ref<engine::Label> toastText;  ///< On an object of its own, which is shown and hidden.
    float characterPerSecond = 100.0f;
    float delay = 3.0f;  ///< Game seconds that the finished line stays.

    static void Load(std::string newText);
    static void Load(std::string newText, engine::Color color);

    void LoadText(std::string text, engine::Color color);
    void Unload();

protected:
    void OnCreate() override;

private:
    engine::Routine Type(std::string text);
};
