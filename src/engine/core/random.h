#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// A small seeded generator that gives the same numbers on every machine. Content that must always look
/// the same makes its own; everything else draws from `engine::random`.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state(seed) {}

    /// In [0, 1], both ends included.
    float Value();
    /// Between `low` and `high`, both included.
    float Range(float low, float high);
    /// From `low` up to but not including `high`; `low` when that range is empty.
    int Range(int low, int high);
    glm::vec2 InsideUnitCircle();
    glm::vec3 InsideUnitSphere();
    glm::vec3 OnUnitSphere();

    /// Dictates the next draws, each as a fraction of its range: 0 gives the lowest result, 1 the highest.
    void Script(std::initializer_list<float> fractions);

private:
    std::uint64_t NextBits();

    std::uint64_t state;
    std::vector<float> scripted;  ///< The next draw is the last.
};

/// The running engine's generator.
namespace random {

RandomSource& Source();

inline float Value() {
    return Source().Value();
}
inline float Range(float low, float high) {
    return Source().Range(low, high);
}
inline int Range(int low, int high) {
    return Source().Range(low, high);
}

}  // namespace random
}  // namespace engine
