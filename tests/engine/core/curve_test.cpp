/*
 * Samples curves and colour gradients at chosen times and compares them with values worked out by
 * hand. Both are built from keys in any order, interpolate between neighbours and hold their end
 * values outside the range.
 */
#include "engine/core/curve.h"

#include <gtest/gtest.h>

namespace {

namespace colors = engine::colors;
using engine::Curve;

TEST(Curve, FollowsItsKeysAndTangentsAndIsLevelBeyondThem) {
    // Slopes of 2t at two points of t squared reproduce the parabola between them, so 1.5 gives
    // 2.25.
    const Curve square({{3.0f, 9.0f, 6.0f, 6.0f}, {1.0f, 1.0f, 2.0f, 2.0f}});
    // Two keys at the same time make a step, and the later one already applies at 0.5 itself.
    const Curve jump({{0.0f, 0.0f}, {0.5f, 0.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}});
    const struct {
        Curve curve;
        float time;
        float value;
    } cases[] = {
        {Curve(), 0.5f, 0.0f},
        {Curve::Constant(2.0f), 0.3f, 2.0f},
        {Curve::Linear(1.0f, 3.0f), 0.25f, 1.5f},
        {Curve::EaseInOut(), 0.25f, 0.15625f},
        {Curve::Polyline({{0, 0}, {1, 4}, {3, 0}}), 1.5f, 3.0f},
        {square, 1.5f, 2.25f},
        {square, -5.0f, 1.0f},
        {square, 5.0f, 9.0f},
        {jump, 0.49f, 0.0f},
        {jump, 0.5f, 1.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.curve.At(c.time), c.value) << "at " << c.time;
}

TEST(Curve, ThroughPointsHasNoKinkAndNoOvershoot) {
    const Curve curve = Curve::Through({{0, 0}, {0.1f, 0.9f}, {1, 1}, {2, 0}});
    EXPECT_FLOAT_EQ(curve.At(0.1f), 0.9f);
    // Equal rises just before and just after the key mean equal slopes, although the points climb
    // at 9 before it and at about 0.11 after it.
    EXPECT_NEAR(curve.At(0.1f) - curve.At(0.0999f), curve.At(0.1001f) - curve.At(0.1f), 1e-5f);
    for (int hundredth = 0; hundredth < 200; ++hundredth)
        EXPECT_LE(curve.At(float(hundredth) / 100.0f), 1.0f);
}

TEST(Gradient, BlendsBetweenNeighbouringKeysAndHoldsItsEnds) {
    const engine::Gradient gradient({{1.0f, colors::kClear}, {0.0f, colors::kRed}, {0.5f, colors::kBlue}});
    EXPECT_EQ(gradient.At(-1.0f), colors::kRed);
    EXPECT_EQ(gradient.At(0.75f), (engine::Color{0.0f, 0.0f, 0.5f, 0.5f}));
    EXPECT_EQ(gradient.At(1.5f), colors::kClear);
    EXPECT_EQ(engine::Gradient().At(0.5f), colors::kWhite);
}

}  // namespace
