/*
 * Pins down the exact text that numbers and patterns turn into, and what the parsers accept in
 * return. Formatting goes from a value with an optional format to text, and a pattern applies the
 * same formats to its numbered arguments. A malformed pattern throws, while text that cannot be
 * parsed gives an empty optional.
 */
#include "engine/core/format.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

using engine::Format;

TEST(Format, WritesNumbersInTheirGeneralForm) {
    // Doubles are cut to 15 significant digits, which turns 0.1 + 0.2 into 0.3, and floats to
    // fewer, so that 0.1f shows no stray digits. From 1e15 upwards and at 0.00001 the exponent
    // form takes over, with at least two exponent digits. Negative zero loses its sign.
    const std::pair<engine::Printable, const char*> cases[] = {
        {0, "0"},
        {-1200, "-1200"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {12.0f, "12"},
        {12.5f, "12.5"},
        {0.1f, "0.1"},
        {-0.0f, "0"},
        {0.1 + 0.2, "0.3"},
        {2.0 / 3.0, "0.666666666666667"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {-1.5e120, "-1.5E+120"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {true, "True"},
        {false, "False"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(engine::ToText(value), text);
}

TEST(Format, PadsAndRoundsTiesAwayFromZero) {
    // Ties are decided on the decimal digits, not on the binary value: 2.675 is stored slightly
    // below the tie but still gives 2.68. A minus sign disappears when the result rounds to zero,
    // as for -0.4. Zeros in a format are a minimum width and never cut digits off.
    const struct {
        engine::Printable value;
        const char* format;
        const char* text;
    } cases[] = {
        {3, "000", "003"},
        {1234, "000", "1234"},
        {-3, "000", "-003"},
        {5, "D2", "05"},
        {10, "X2", "0A"},
        {-1, "X2", "FFFFFFFF"},
        {7, "#.00", "7.00"},
        {0.5, "#.00", ".50"},
        {0.05, "#.00", ".05"},
        {0.004, "#.00", ".00"},
        {999.999, "#.00", "1000.00"},
        {-2500.0, "#.00", "-2500.00"},
        {1.125, "F2", "1.13"},
        {-1.125f, "F2", "-1.13"},
        {2.675, "F2", "2.68"},
        {0.005f, "F2", "0.01"},
        {0.0005, "F2", "0.00"},
        {1.995, "F2", "2.00"},
        {2.5, "F0", "3"},
        {0.5f, "0", "1"},
        {-0.4f, "0", "0"},
        {16.66f, "0.0", "16.7"},
        {59.5f, "0.", "60"},
        {1.5, "0.##", "1.5"},
        {1e20, "F0", "100000000000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::ToText(c.value, c.format), c.text) << c.format;
}

TEST(Format, FillsInAPattern) {
    EXPECT_EQ(Format("关卡 {0}", 12), "关卡 12");
    EXPECT_EQ(Format("{1}:{0:D2} {1}", 5, 61), "61:05 61");
    // An argument's own braces are copied as they are and not expanded again, and a byte counts as
    // a number, not as a character.
    EXPECT_EQ(Format("<color=#{0:X2}>{1}</color>", std::uint8_t{255}, std::string("{0}")),
              "<color=#FF>{0}</color>");
    // Doubled braces are literal, so the first two open the text and the third starts the
    // placeholder.
    EXPECT_EQ(Format("{{{0:0.0}}}", 2), "{2.0}");
}

TEST(Format, RefusesAMalformedPattern) {
    // The one argument is a float, which makes {1} out of range and D2 wrong, as that format takes
    // integers only.
    for (const char* pattern :
         {"{", "}", "{}", "{1}", "{-1}", "{a}", "{0:Q}", "{0:F-1}", "{0:D2}", "{0:0.0.0}"}) {
        EXPECT_THROW(Format(pattern, 1.5f), std::invalid_argument) << pattern;
    }
}

TEST(Parse, TakesOnlyAWholeNumberInRange) {
    EXPECT_EQ(engine::ParseInt(" +42\r\n"), 42);
    EXPECT_EQ(engine::ParseInt64("-637134336000000000"), -637134336000000000);
    // Surrounding white space and one sign are allowed, nothing else. The last text is one more
    // than a 32-bit int can hold and must be refused, not wrapped.
    for (const char* text : {"", " ", "+", "+-1", "1.0", "1,000", "12a", "1 2", "2147483648"}) {
        EXPECT_EQ(engine::ParseInt(text), std::nullopt) << text;
    }

    EXPECT_EQ(engine::ParseFloat(" .2 "), 0.2f);
    EXPECT_EQ(engine::ParseDouble("-1,234.5"), -1234.5);
    EXPECT_EQ(engine::ParseDouble(engine::ToText(1e20)), 1e20);
    // Commas may separate thousands in front of the decimal point, but may not lead or follow it.
    // A value too large for a double is refused instead of becoming infinity.
    for (const char* text : {"", ".", ",1", "1.2,3", "1e", "1e999", "0x10"}) {
        EXPECT_EQ(engine::ParseDouble(text), std::nullopt) << text;
    }
}

}  // namespace
