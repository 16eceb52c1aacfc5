#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {

class Label;

/// One line of text that the player types. A press on it starts the editing; Enter or a press elsewhere
/// ends it.
class TextField final : public Component, public PointerDownHandler {
public:
    std::string text;
    Ref<Label> label;  ///< Shows the text, and a caret while it is being edited; optional.

    bool IsEditing() const;

    void OnPointerDown(const PointerEvent& event) override;

protected:
    void OnFrame() override;
    void OnDisable() override { EndEditing(); }

private:
    void Type(char byte);
    void EndEditing();
};

}  // namespace engine
