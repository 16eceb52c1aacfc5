#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "foundation/values/variables.h"

/// What all references share: the choice between their own constant and a shared variable.
template <class VariableType>
struct VariableLink {
    bool UseConstant = true;
    std::shared_ptr<VariableType> Variable;

protected:
    /// The variable to read, or null for the constant. Warns when a variable is wanted but missing.
    const VariableType* VariableInUse() const;
};

void WarnOfMissingVariable();

template <class VariableType>
const VariableType* VariableLink<VariableType>::VariableInUse() const {
    if (UseConstant) return nullptr;
    if (!Variable) WarnOfMissingVariable();
    return Variable.get();
}

/// A setting that is either a constant or a shared variable, looked up anew at every read.
///
///     FloatReference range = 12.0f;
///     if (distance < range) Fire();
template <class T, class VariableType>
struct ValueReference : VariableLink<VariableType> {
    T ConstantValue{};

    ValueReference() = default;
    ValueReference(T value) : ConstantValue(std::move(value)) {}
    ValueReference(const char* value) requires std::same_as<T, std::string> : ConstantValue(value) {}

    const T& Value() const {
        const VariableType* variable = this->VariableInUse();
        return variable ? variable->Value : ConstantValue;
    }
    operator T() const { return Value(); }
};

using BoolReference = ValueReference<bool, BoolVariable>;
using FloatReference = ValueReference<float, FloatVariable>;
using IntReference = ValueReference<int, IntVariables>;
using StringReference = ValueReference<std::string, StringVariable>;
using TagReference = ValueReference<std::string, TagVariable>;

/// A layer, by its name in the project.
struct LayerReference : VariableLink<LayerVariable> {
    std::string ConstantValue;

    LayerReference() = default;
    explicit LayerReference(std::string value) : ConstantValue(std::move(value)) {}

    const std::string& NameOfLayer() const;
    /// -1 when the project has no layer of that name.
    int Value() const { return engine::LayerNamed(NameOfLayer()); }
    operator int() const { return Value(); }
};

/// A range to draw random numbers from.
struct RangeReference : VariableLink<RangeVariable> {
    glm::vec2 ConstantValue;  ///< From x to y.
    float min = 0.0f;         ///< The lowest that the range is meant to be set; nothing enforces it.
    float max = 1.0f;         ///< Likewise the highest.

    RangeReference() = default;
    RangeReference(glm::vec2 value) : ConstantValue(value) {}

    /// A new draw at every read.
    float Value() const;
    /// Like `Value`, but silent about a missing variable.
    operator float() const;
    float InterpolatedValue(float interpolationPoint) const;

    // These four report the ends of a linked variable even when `UseConstant` is set.
    float Min() const { return Variable ? Variable->Min() : ConstantValue.x; }
    float Max() const { return Variable ? Variable->Max() : ConstantValue.y; }
    float MinRange() const { return Variable ? Variable->Min() : min; }
    float MaxRange() const { return Variable ? Variable->Max() : max; }

private:
    glm::vec2 Ends() const;
};
