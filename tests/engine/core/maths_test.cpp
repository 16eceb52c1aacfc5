/*
 * Fixes the conventions that other code builds on: the direction and order of rotations, rounding,
 * ray and plane distances, the bounds of random ranges, and the order in which a pool hands items
 * out. Most checks are tables of a result beside its expected value, with degenerate input among
 * the ordinary cases.
 */
#include "engine/core/maths.h"

#include <gtest/gtest.h>

#include "engine/core/object_pool.h"
#include "engine/core/random.h"

namespace {

using engine::kForward;
using engine::kRight;
using engine::kUp;

TEST(Maths, TurnsFollowTheConventionsOfTheWorld) {
    // Positive pitch looks down and positive yaw turns right. Roll is applied first, then pitch,
    // then yaw: with 90 for each, right goes to up, then forward, then back to right. Angles come
    // back within 0 to 360. Slerp also blends lengths: 1 and 3 meet at 2, which is the square root
    // of 2 on both axes at 45 degrees. Vectors too short to have a direction give a zero vector or
    // no turn.
    const struct {
        glm::vec3 got, expected;
    } cases[] = {
        {engine::FromEuler(0, 90, 0) * kForward, kRight},
        {engine::FromEuler(90, 0, 0) * kForward, -kUp},
        {engine::FromEuler(90, 90, 90) * kRight, kRight},
        {engine::ToEuler(engine::FromEuler(-10, -20, -30)), {350, 340, 330}},
        {engine::ToEuler(engine::FromEuler(90, 40, 0)), {90, 40, 0}},
        {engine::LookRotation(kRight * 3.0f) * kRight, -kForward},
        {engine::LookRotation(kUp) * kForward, kUp},
        {engine::LookRotation({}) * kForward, kForward},
        {engine::FromToRotation(kUp, -kUp) * kUp, -kUp},
        {engine::Slerp(kForward, kRight * 3.0f, 0.5f), {std::sqrt(2.0f), 0, std::sqrt(2.0f)}},
        {engine::RotateTowards(glm::vec3(), kForward, 0.1f, 1.0f), kForward},
        {engine::RotateTowards(kForward, kRight, engine::kPi / 6, 1.0f), {0.5f, 0, std::sqrt(0.75f)}},
        {engine::Normalized(glm::vec3(1e-6f, 0, 0)), {}},
    };
    for (const auto& c : cases) EXPECT_LT(glm::distance(c.got, c.expected), 1e-3f) << "case " << &c - cases;
    EXPECT_NEAR(engine::SignedAngle(kRight, kForward, kUp), -90.0f, 1e-3f);
}

TEST(Maths, RoundingGoesToEvenAndSaturates) {
    // A tie goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Values beyond int stop at
    // its limits, and NaN becomes 0, because a plain cast of either would be undefined.
    const std::pair<double, int> cases[] = {{2.5, 2},        {3.5, 4},         {-0.5, 0},
                                            {1e30, INT_MAX}, {-1e30, INT_MIN}, {std::nan(""), 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(engine::RoundToInt(value), rounded) << value;
}

TEST(Maths, ARayMeetsAPlaneAheadBehindOrNever) {
    // The plane is met from either side. A ray starting at z = 8 and pointing away gets 5 - 8 =
    // -3, so callers must check the sign; only a parallel ray gets no distance.
    const engine::Plane plane{{0, 0, 5}, -kForward};
    const struct {
        engine::Ray ray;
        std::optional<float> distance;
    } cases[] = {
        {{{0, 0, 0}, kForward}, 5.0f},
        {{{3, 1, 9}, -kForward}, 4.0f},
        {{{0, 0, 8}, kForward}, -3.0f},
        {{{0, 0, 0}, kRight}, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<float> distance = plane.Raycast(c.ray);
        SCOPED_TRACE(&c - cases);
        ASSERT_EQ(distance.has_value(), c.distance.has_value());
        if (distance) {
            EXPECT_NEAR(*distance, *c.distance, 1e-5f);
        }
    }
}

TEST(RandomSource, FloatsIncludeBothEndsAndIntsExcludeTheTop) {
    engine::RandomSource random(7);
    // The script supplies the raw draws for the next three calls. A draw of exactly 1 reaches 5.0
    // for floats, but for ints it must be held at 4, as the top is excluded.
    random.Script({1.0f, 0.0f, 1.0f});
    EXPECT_EQ(random.Range(2.0f, 5.0f), 5.0f);
    EXPECT_EQ(random.Range(2, 5), 2);
    EXPECT_EQ(random.Range(2, 5), 4);
    EXPECT_EQ(random.Range(3, 3), 3);

    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(random.Range(-1, 2));
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
}

TEST(ObjectPool, ReusesTheLastReturnedAndDiscardsBeyondItsMaximum) {
    int made = 0;
    std::vector<int> discarded;
    engine::ObjectPool<int> pool({.create = [&] { return ++made; },
                                  .onDiscard = [&](int item) { discarded.push_back(item); },
                                  .maxSize = 2});
    // A braced list is evaluated from left to right, so the items are 1, 2 and 3. The pool is full
    // after taking back 1 and 2 and discards 3. It then hands out 2 and 1, last in first out, and
    // has to make 4.
    for (const int item : {pool.Take(), pool.Take(), pool.Take()}) pool.Return(item);
    EXPECT_EQ(discarded, std::vector{3});
    EXPECT_EQ((std::vector{pool.Take(), pool.Take(), pool.Take()}), (std::vector{2, 1, 4}));
}

}  // namespace
