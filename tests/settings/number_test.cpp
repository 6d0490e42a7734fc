/*
 * Table-driven tests check toInt, which returns an empty optional on any failure, and requireInt,
 * which throws ConversionError with the text that failed.
 */
#include "settings/number.h"

#include <gtest/gtest.h>

#include <optional>

namespace qz {
namespace {

// An empty expected value means the conversion must fail.
struct Case {
    const char16_t* text;
    std::optional<int> expected;
};

class ToIntTest : public ::testing::TestWithParam<Case> {};

TEST_P(ToIntTest, ConvertsOrFails)
{
    const Case& c = GetParam();
    EXPECT_EQ(toInt(QStringView(c.text)), c.expected) << QString::fromUtf16(c.text).toStdString();
}

// Leading blanks and tabs are accepted but trailing characters are not, and only ASCII digits
// count. Hexadecimal wraps into 32 bits, so "$FFFFFFFF" is -1, while decimal "2147483648" and the
// 33-bit "$100000000" fail. The minimum is written as -2147483647 - 1 because the literal
// 2147483648 does not fit in an int.
INSTANTIATE_TEST_SUITE_P(Rules, ToIntTest,
                         ::testing::Values(
                             // decimal, signs, leading blanks
                             Case{u"22", 22}, Case{u"-8", -8}, Case{u"+5", 5}, Case{u"   12", 12},
                             Case{u"\t7", 7}, Case{u"0", 0}, Case{u"007", 7},
                             // hexadecimal after $, x, 0x (either case)
                             Case{u"$FF", 255}, Case{u"x10", 16}, Case{u"X1f", 31}, Case{u"0x0000FF", 255},
                             Case{u"0XfF0000", 16711680}, Case{u"-$10", -16}, Case{u" 0x8000", 32768},
                             // 32-bit limits: hexadecimal may fill all 32 bits
                             Case{u"2147483647", 2147483647}, Case{u"-2147483648", -2147483647 - 1},
                             Case{u"2147483648", std::nullopt}, Case{u"$FFFFFFFF", -1},
                             Case{u"$100000000", std::nullopt},
                             // failures: empty, trailing characters, fractions, no digits
                             Case{u"", std::nullopt}, Case{u"   ", std::nullopt}, Case{u"22 ", std::nullopt},
                             Case{u"22a", std::nullopt}, Case{u"12.5", std::nullopt}, Case{u"1,5", std::nullopt},
                             Case{u"-", std::nullopt}, Case{u"$", std::nullopt}, Case{u"0x", std::nullopt},
                             Case{u"- 5", std::nullopt}, Case{u"red", std::nullopt}, Case{u"$G1", std::nullopt},
                             Case{u"١٢", std::nullopt}));

TEST(RequireInt, ThrowsWithTheTextThatFailed)
{
    EXPECT_EQ(requireInt(u"-8"), -8);
    try {
        requireInt(u"22 ");
        FAIL() << "no exception";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("22 "));
        EXPECT_STREQ(e.what(), "'22 ' is not a valid integer value");
    }
}

} // namespace
} // namespace qz
