#pragma once

#include <string>

#include "engine/ui/label.h"

namespace TROV {

/// A floating label. Whoever makes it also moves and removes it.
class FloatyText : public engine::Component {
public:
    engine::Ref<engine::Label> text;

    void Load(std::string val, engine::Color color) {
        text->text = std::move(val);
        text->color = color;
    }
};

}  // namespace TROV
