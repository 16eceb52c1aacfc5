/*
 * Pins down number helpers by example: shortened amounts, priority bands, plane geometry and
 * colours in log text. Many expected values sit at a rounding edge or on a special case such as a
 * vertical line or a zero total, where a small change to the arithmetic would show first.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "foundation/helpers/math_extender.h"
#include "foundation/helpers/math_function.h"
#include "foundation/helpers/string_extender.h"
#include "foundation/helpers/string_extensions.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;

TEST(LargeAmounts, AreRoundedAndShortened) {
    // The rounding step grows with the amount: 975 goes to the nearest hundred, 12345 to the
    // nearest thousand and 355000 to the nearest ten thousand. The suffix is chosen before the
    // digits are rounded, so 999999 reads 1000K. The two currency formats stop at Qt, leaving 1e27
    // as a billion of them, and do not shorten negative amounts.
    const struct {
        double value, rounded;
        const char *idle, *money, *whole;
    } cases[] = {
        {0, 0, "0", "0", "0"},
        {0.5, 0.5, "1", ".50", "1"},
        {975, 1000, "975", "975.00", "975"},
        {1000, 1000, "1.00K", "1.00K", "1K"},
        {12345, 12000, "12.35K", "12.35K", "12K"},
        {100500, 100000, "100K", "100.50K", "101K"},
        {355000, 360000, "355K", "355.00K", "355K"},
        {999999, 1e6, "1000K", "1000.00K", "1000K"},
        {1e15, 1e15, "1.00Qa", "1.00Qd", "1Qd"},
        {1e27, 1e27, "1.00Oc", "1000000000.00Qt", "1000000000Qt"},
        {-12345, -12340, "-12.35K", "-12345.00", "-12345"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_DOUBLE_EQ(MathExtender::IdleRounder(c.value), c.rounded);
        EXPECT_EQ(MathExtender::IdleFormatter(c.value), c.idle);
        EXPECT_EQ(MathFunction::GetCurrencyInFormat(c.value), c.money);
        EXPECT_EQ(MathFunction::GetCurrencyInFormatInNonDecimal(c.value), c.whole);
    }
}

TEST(MathFunction, LaysPriorityBandsFromTheHighestDown) {
    const auto edges = [](std::vector<float> priorities) {
        std::vector<float> all;
        for (const auto band : MathFunction::GetPriorityBound(priorities))
            all.insert(all.end(), {band.lowerPriority, band.higherPriority});
        return all;
    };
    // The total is 4, so the shares are a quarter, a half and a quarter. The 2 takes 0 to 0.5,
    // then of the two equal priorities the later one comes first. Results keep the order of the
    // input.
    EXPECT_THAT(edges({1, 2, 1}), ElementsAre(0.75f, 1.0f, 0.0f, 0.5f, 0.5f, 0.75f));
    // A zero total gives empty bands, where dividing by it would give NaN.
    EXPECT_THAT(edges({0, 0}), ElementsAre(0, 0, 0, 0));
}

TEST(MathFunction, HandlesLinesAlongTheAxesAndThroughTheOrigin) {
    // The result is -1 for opposite sides, 1 for the same side and 0 when a point lies on the
    // line.
    EXPECT_EQ(MathFunction::IsTwoPointOnTheSameSide({0, 0}, {1, 1}, {0, 1}, {1, 0}), -1);
    // A vertical line has no finite slope, so a calculation based on slope would fail here.
    EXPECT_EQ(MathFunction::IsTwoPointOnTheSameSide({2, 0}, {2, 1}, {3, 5}, {4, -5}), 1);
    EXPECT_EQ(MathFunction::IsTwoPointOnTheSameSide({0, 1}, {1, 1}, {7, 1}, {0, 0}), 0);
    EXPECT_TRUE(MathFunction::IsTwoLineIntersected({0, 0}, {2, 2}, {0, 2}, {2, 0}));
    // The second segment stops at (0.5, 1.5), short of the crossing at (1, 1): segments are
    // tested, not endless lines.
    EXPECT_FALSE(MathFunction::IsTwoLineIntersected({0, 0}, {2, 2}, {0, 2}, {0.5f, 1.5f}));
    EXPECT_TRUE(MathFunction::IsPointInsideTriangle({0, 0}, {2, 0}, {0, 2}, {0.5f, 0.5f}));
    EXPECT_FALSE(MathFunction::IsPointInsideTriangle({0, 0}, {2, 0}, {0, 2}, {2, 2}));
    // Angles run from 0 to 360, so straight down is 270 and not -90.
    EXPECT_FLOAT_EQ(MathFunction::GetRotationInDegree({0, -1}), 270.0f);
    EXPECT_NEAR(MathFunction::SmoothTransitionCurve(0.2f, 0.5f), 0.409f, 1e-3f);
}

TEST(ColouredLogs, OneRoundsAndTheOtherTruncates) {
    test::TestEngine game;
    // Half of 255 is 127.5, which becomes 80 when rounded and 7F when cut off. Parts outside 0 to
    // 1 are clamped, and the braces in the message are printed as they stand.
    StringExtender::Debug("{0}", engine::Color{0.5f, 2.0f, -1.0f});
    EXPECT_EQ(StringExtensions::Log(std::string("{0}"), 0.5f, 1.0f, 0.0f), "{0}");
    EXPECT_EQ(game.CountLogged("<color=#80FF00>{0}</color>"), 1);
    EXPECT_EQ(game.CountLogged("<color=#7FFF00>{0}</color>"), 1);
}

}  // namespace
