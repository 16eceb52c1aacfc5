/*
 * Sorts a screen into a shape by the ratio of its long side to its short one.
 */
#include "modules/device/aspect_class.h"

namespace {

constexpr glm::vec2 BASE_RESOLUTION_FOR_ANDROID_LOW_END{320, 480};
constexpr glm::vec2 BASE_RESOLUTION_FOR_ANDROID_10x16{480, 800};
constexpr glm::vec2 BASE_RESOLUTION_FOR_ANDROID_09x16{360, 640};
constexpr glm::vec2 BASE_RESOLUTION_FOR_ANDROID_10x17{600, 1024};

// The first match wins, so the factors must stay in falling order. 1920 / 1080 = 1.78 gives 16:9,
// as does a longer 2.17; 1024 / 768 = 1.33 matches nothing.
constexpr ScreenShape kLongestFirst[] = {
    {1.77f, AspectClass::k16x9, {9, 16}, BASE_RESOLUTION_FOR_ANDROID_09x16},
    {1.7f, AspectClass::k17x10, {10, 17}, BASE_RESOLUTION_FOR_ANDROID_10x17},
    {1.6f, AspectClass::k16x10, {10, 16}, BASE_RESOLUTION_FOR_ANDROID_10x16},
    {1.5f, AspectClass::k3x2, {2, 3}, BASE_RESOLUTION_FOR_ANDROID_LOW_END},
};

}  // namespace

std::optional<ScreenShape> ScreenShape::Of(float factor) {
    for (const ScreenShape& shape : kLongestFirst) {
        if (factor >= shape.leastFactor) return shape;
    }
    return std::nullopt;
}
