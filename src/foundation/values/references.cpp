/*
 * Resolves layer and range references at each read, to their own constant or to the linked
 * variable. Ends makes that choice for ranges.
 */
#include "foundation/values/references.h"

#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/core/random.h"

namespace {

float DrawBetween(glm::vec2 ends) {
    return engine::random::Range(ends.x, ends.y);
}

}  // namespace

void WarnOfMissingVariable() {
    engine::log::Warning("The variable asset is not assigned, so the constant value is returned");
}

const std::string& LayerReference::NameOfLayer() const {
    const LayerVariable* variable = VariableInUse();
    return variable ? variable->NameOfLayer() : ConstantValue;
}

float RangeReference::Value() const {
    return DrawBetween(Ends());
}

RangeReference::operator float() const {
    // Ends still honours UseConstant; testing Variable first just avoids the warning.
    return DrawBetween(Variable ? Ends() : ConstantValue);
}

float RangeReference::InterpolatedValue(float interpolationPoint) const {
    const glm::vec2 ends = Ends();
    // Nothing is drawn here: ends 2 and 6 at point 0.25 give 3 each time.
    return engine::Lerp(ends.x, ends.y, interpolationPoint);
}

glm::vec2 RangeReference::Ends() const {
    const RangeVariable* variable = VariableInUse();
    return variable ? variable->Value : ConstantValue;
}
