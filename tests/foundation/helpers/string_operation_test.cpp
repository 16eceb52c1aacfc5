/*
 * Checks string comparison, hexadecimal output, hashing and the links put into stack traces, using
 * plain calls that need no engine.
 */
#include "foundation/helpers/string_operation.h"

#include <gmock/gmock.h>

namespace {

using namespace StringOperation;

TEST(StringOperation, ComparesWithOrWithoutSpacesAndCase) {
    EXPECT_FALSE(IsSameString("a b", "ab"));
    EXPECT_TRUE(IsSameString("a b", "ab", true));
    // Only the space character is skipped; a tab still counts as a difference.
    EXPECT_FALSE(IsSameString("a\tb", "ab", true));
    EXPECT_TRUE(IsSameStringCaseInsensitive("A b", "aB", true));
}

TEST(StringOperation, WritesHexadecimal) {
    const struct {
        float value;
        const char* plain;
        const char* pointed;
    } cases[] = {
        {0, "0", "0."},    {10, "A", "A."},        {10.5f, "A", "A.8"},
        {16, "10", "10."}, {127.5f, "7F", "7F.8"}, {4096.25f, "1000", "1000.4"},
        {-1, "", ""},      {INFINITY, "", ""},     {NAN, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetHexValue(c.value), c.plain);
        // With the point, one more digit shows the sixteenths: 0.5 is 8 of them and 0.25 is 4. A
        // whole number keeps a bare point, and negative or non-finite values give an empty string.
        EXPECT_EQ(GetHexValue(c.value, true), c.pointed);
    }
    // Parts are cut off, not rounded: 127.5 becomes 7F and 12.75 becomes 0C.
    EXPECT_EQ(GetHexColorFromRGBColor({1, 0.5f, 0.05f}), "#FF7F0C");
    EXPECT_EQ(GetSha256HashedKey("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(StringOperation, LinksOnlyWellFormedLocations) {
    // Text after the closing parenthesis of a linked line is dropped, while a line without a
    // location passes through unchanged.
    EXPECT_EQ(StacktraceWithHyperlinks("top\nRun () (at C:/a.cpp:42) tail\n"),
              "top\nRun () (at <a href=\"C:/a.cpp\" line=\"42\">C:/a.cpp:42</a>)\n");
    // These come back untouched. A path with angle brackets would break the tag, and a colon after
    // the closing parenthesis does not mark a line number.
    for (const char* line : {"", ") (at a:1)", "F () (at <a>:1)", "F () (at ", "F () (at a)", "F () (at a:1",
                             "F () (at a) b:1"}) {
        EXPECT_EQ(StacktraceWithHyperlinks(line), line);
    }
}

}  // namespace
