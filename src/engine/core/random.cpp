/*
 * Draws repeatable numbers from a 64-bit state and shapes them into ranges and points in circles
 * and spheres. Scripted fractions are used up first and leave the state untouched, so generated
 * numbers later resume where they stopped.
 */
#include "engine/core/random.h"

#include <iterator>

#include "engine/core/maths.h"
#include "engine/internal/runtime.h"

namespace engine {

/// SplitMix64.
std::uint64_t RandomSource::NextBits() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomSource::Value() {
    constexpr std::uint32_t kLargest = (1u << 24) - 1;
    // A float holds 24 bits exactly, so both 0 and 1 can occur.
    if (scripted.empty()) return static_cast<float>(NextBits() & kLargest) / kLargest;
    const float fraction = scripted.back();
    scripted.pop_back();
    return fraction;
}

float RandomSource::Range(float low, float high) {
    return std::lerp(low, high, Value());
}

int RandomSource::Range(int low, int high) {
    const std::int64_t count = std::int64_t{high} - low;
    if (count <= 0) return low;
    // A scripted 1 would land on `high`, so the offset is capped: `Range(0, 4)` gives 3.
    const auto offset = scripted.empty()
                            ? static_cast<std::int64_t>(NextBits() % count)
                            : std::min(static_cast<std::int64_t>(double{Value()} * double(count)), count - 1);
    return static_cast<int>(low + offset);
}

glm::vec2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * kPi);
    // Without the square root, points would crowd the centre, since area grows with the radius
    // squared.
    return glm::vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

glm::vec3 RandomSource::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * kPi);
    const float radius = std::sqrt(1.0f - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

glm::vec3 RandomSource::InsideUnitSphere() {
    const glm::vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

void RandomSource::Script(std::initializer_list<float> fractions) {
    // Draws pop from the back, so fractions are stored reversed, and a later script plays after
    // those still waiting.
    scripted.insert(scripted.begin(), std::rbegin(fractions), std::rend(fractions));
}

RandomSource& random::Source() {
    return Runtime::Current().random;
}

}  // namespace engine
