#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/scene/layers.h"

/// A data asset holding one value that many references can share. Changes are never saved.
template <class T>
struct ValueVariable {
    T Value{};

    void SetValue(T value) { Value = std::move(value); }
    void SetValue(const ValueVariable& value) { Value = value.Value; }
};

/// A variable that can be added to; for a text, that is appending.
template <class T>
struct AdditiveVariable : ValueVariable<T> {
    void ApplyChange(const T& amount) { this->Value += amount; }
    void ApplyChange(const AdditiveVariable& amount) { ApplyChange(amount.Value); }
};

using BoolVariable = ValueVariable<bool>;
using FloatVariable = AdditiveVariable<float>;
using IntVariables = AdditiveVariable<int>;
using StringVariable = AdditiveVariable<std::string>;
using TagVariable = ValueVariable<std::string>;

/// Its `Value` runs from x to y.
struct RangeVariable : AdditiveVariable<glm::vec2> {
    float min = 0.0f;  ///< The lowest that the range is meant to be set; nothing enforces it.
    float max = 1.0f;  ///< Likewise the highest.

    float Min() const { return Value.x; }
    float Max() const { return Value.y; }
    float MinRange() const { return min; }
    float MaxRange() const { return max; }
};

class LayerVariable {
public:
    void SetValue(std::string value) { _layerName = std::move(value); }
    const std::string& NameOfLayer() const { return _layerName; }
    /// -1 when the project has no layer of that name.
    int Value() const { return engine::LayerNamed(_layerName); }

private:
    std::string _layerName;
};
