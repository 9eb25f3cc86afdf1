/*
 * These tests check number-to-text and text-to-number conversions. formatNumber applies a pattern
 * of digit placeholders, literals, sections and exponents with a given decimal separator, and
 * formatGeneral gives a general form with no pattern. readRegional accepts a number only in the
 * regional form, while readPointNumber reads a leading number with a point and stops at the first
 * character that cannot continue it. The separator helpers name or refuse a text that uses the
 * wrong separator, through a UserPort. Most format cases run twice, once with '.' and once with
 * ','.
 */
#include "core/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/user_port.h"

namespace velmora {
namespace {

// Expected texts are written with '.'; the same case must hold with ',' in its place.
std::string withComma(std::string text) {
    // Only '.' changes and every other character stays, so texts whose group separator would
    // change too are tested separately.
    for (char& c : text) {
        if (c == '.') c = ',';
    }
    return text;
}

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

// The pattern always writes the decimal point as '.'; only the separator argument decides what
// comes out.
void checkBothSeparators(const std::vector<FormatCase>& cases) {
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " with " + std::to_string(c.value));
        EXPECT_EQ(formatNumber(c.value, c.pattern, '.'), c.expected);
        EXPECT_EQ(formatNumber(c.value, c.pattern, ','), withComma(c.expected));
    }
}

TEST(NumberFormatTest, ScientificReadouts) {
    // For example, 9.999 rounds to 10.00 and becomes 1.00E1, and 0.0995 gives 1.0E-01 the same
    // way. The smallest subnormal 5e-324 is about 4.94e-324, hence 4.9E-324. "00E-0" keeps two
    // integer digits, so 5 is 50E-1, and 995, or 99.5 rounded, becomes 10E2.
    checkBothSeparators({
        // Values: three significant digits, exponent as short as it can be.
        {9.81, "0.00E-0", "9.81E0"},
        {0.00256, "0.00E-0", "2.56E-3"},
        {0, "0.00E-0", "0.00E0"},
        {-1234.5, "0.00E-0", "-1.23E3"},
        {-0.000123456, "0.00E-0", "-1.23E-4"},
        {6.02214076e23, "0.00E-0", "6.02E23"},
        {9.999, "0.00E-0", "1.00E1"},
        {9.995, "0.00E-0", "1.00E1"},  // the double lies just below 9.995
        {1e-300, "0.00E-0", "1.00E-300"},
        {1.5e300, "0.00E-0", "1.50E300"},
        {std::numeric_limits<double>::max(), "0.00E-0", "1.80E308"},
        // dt, m, q: the exponent has at least two digits.
        {0.01, "0.0E-00", "1.0E-02"},
        {1, "0.0E-00", "1.0E00"},
        {0, "0.0E-00", "0.0E00"},
        {12345, "0.0E-00", "1.2E04"},
        {-2.5e-3, "0.0E-00", "-2.5E-03"},
        {1.6e-19, "0.0E-00", "1.6E-19"},
        {9.1e-31, "0.0E-00", "9.1E-31"},
        {0.0995, "0.0E-00", "1.0E-01"},
        {5e-324, "0.0E-00", "4.9E-324"},
        {1e300, "0.0E-00", "1.0E300"},
        {0.5, "0.0E-0", "5.0E-1"},
        {1000, "0.0E-0", "1.0E3"},
        {-0.96, "0.0E-0", "-9.6E-1"},
        {0.999, "0.0E-0", "1.0E0"},
        {0, "0.0E-0", "0.0E0"},
        // "E+" always writes the sign.
        {12345, "0.0E+00", "1.2E+04"},
        {0.01, "0.0E+00", "1.0E-02"},
        // Two integer placeholders give a two-digit mantissa.
        {1234, "00E-0", "12E2"},
        {5, "00E-0", "50E-1"},
        {0, "00E-0", "00E0"},
        {-3e7, "00E-0", "-30E6"},
        {995, "00E-0", "10E2"},
        {0.001234, "00E-0", "12E-4"},
    });
}

TEST(NumberFormatTest, FixedReadouts) {
    // Halves round away from zero (0.125 to 0.13, -2.5 to -3). 2.675 and 1.005 give 2.68 and 1.01
    // even though their doubles lie just below those values. A negative that rounds to zero loses
    // its sign, so -0.04 is 0.0.
    checkBothSeparators({
        {0.5, "#0.0", "0.5"},
        {45, "#0.0", "45.0"},
        {123.45, "#0.0", "123.5"},
        {0.05, "#0.0", "0.1"},
        {-30.04, "#0.0", "-30.0"},
        {-0.04, "#0.0", "0.0"},
        {359.96, "#0.0", "360.0"},
        {0, "#0.0", "0.0"},
        {1e20, "#0.0", "100000000000000000000.0"},
        {3.14159, "###0.00", "3.14"},
        {0.005, "###0.00", "0.01"},
        {1234.5, "###0.00", "1234.50"},
        {99.999, "###0.00", "100.00"},
        {-0.001, "###0.00", "0.00"},
        {-12345.678, "###0.00", "-12345.68"},
        {7.25, "##0.0", "7.3"},
        {-7.25, "##0.0", "-7.3"},
        {0.25, "##0.0", "0.3"},
        {999.96, "##0.0", "1000.0"},
        {2.675, "#0.00", "2.68"},
        {1.005, "#0.00", "1.01"},
        {-9.807, "#0.00", "-9.81"},
        {0, "#0.00", "0.00"},
        {0.125, "0.00", "0.13"},
        {2.675, "0.00", "2.68"},
        {9.81, "0.00", "9.81"},
        {-0.004, "0.00", "0.00"},
        {1e-300, "0.00", "0.00"},
        {-1e-300, "0.00", "0.00"},
        {0.5, "0", "1"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {-0.4, "0", "0"},
        {0, "0", "0"},
        {123456.7, "0", "123457"},
        {0.0005, "0.000", "0.001"},
        {1.23456, "0.000", "1.235"},
        {-0.0004, "0.000", "0.000"},
        {0.1, "#0.000", "0.100"},
        {12.0625, "#0.000", "12.063"},
        {-0.0625, "#0.000", "-0.063"},
    });
}

TEST(NumberFormatTest, OptionalDecimalsAreDroppedWhenZero) {
    // A '#' after the required decimals is dropped when its digit is zero: 2.5 stays 2.5, 2.555
    // becomes 2.56 and -1.999 becomes -2.0.
    checkBothSeparators({
        {2, "###0.0#", "2.0"},
        {2.5, "###0.0#", "2.5"},
        {2.55, "###0.0#", "2.55"},
        {2.555, "###0.0#", "2.56"},
        {12.3456, "###0.0#", "12.35"},
        {-1.999, "###0.0#", "-2.0"},
        {0.004, "###0.0#", "0.0"},
        {0.005, "###0.0#", "0.01"},
        {0, "###0.0#", "0.0"},
        // Without a '0' around it, the point stands alone.
        {0.5, "#.##", ".5"},
        {5, "#.##", "5."},
    });
}

TEST(NumberFormatTest, LiteralsKeepTheirPlaceAmongTheDigits) {
    // In "00-00", 123456 fills from the right and the extra digits join the leftmost group:
    // 1234-56. "%" scales by 100, and a ',' ending the number part divides by 1000, so 1234567
    // gives 1235.
    checkBothSeparators({
        {12.34, "##0.0 °", "12.3 °"},
        {-5, "#00.0 °", "-05.0 °"},
        {1234, "00-00", "12-34"},
        {5, "00-00", "00-05"},
        {123456, "00-00", "1234-56"},
        {3, "\"x = \"0", "x = 3"},
        {0.256, "0%", "26%"},
        {1234567, "0,", "1235"},
        // An "E" without a placeholder after its sign is text.
        {5, "0E-", "5E-"},
    });
}

TEST(NumberFormatTest, SectionsChooseTheirOwnSign) {
    // The second section serves negatives without a minus of its own, so -1.25 is (1.3); the third
    // serves zero. An empty second section lets -2 fall back to the first section with a minus.
    checkBothSeparators({
        {1.25, "0.0;(0.0)", "1.3"},
        {-1.25, "0.0;(0.0)", "(1.3)"},
        {0, "0;-0;\"nul\"", "nul"},
        {-2, "0;;\"nul\"", "-2"},
    });
}

TEST(NumberFormatTest, GroupingUsesTheRegionalThousandsSeparator) {
    // A ',' between placeholders groups by thousands; the group mark is a space when the decimal
    // separator is ',' and a ',' when it is '.'. 1234.5 rounds to 1235.
    EXPECT_EQ(formatNumber(20, "##0,0", ','), "20");
    EXPECT_EQ(formatNumber(1234.5, "##0,0", ','), "1 235");
    EXPECT_EQ(formatNumber(1234.5, "##0,0", '.'), "1,235");
    EXPECT_EQ(formatNumber(-1234567.25, "#,##0.0", '.'), "-1,234,567.3");
    EXPECT_EQ(formatNumber(-1234567.25, "#,##0.0", ','), "-1 234 567,3");
}

TEST(NumberFormatTest, HugeFixedValueKeepsEveryDigit) {
    // The double nearest 1e300 is not exactly ten to the 300th, yet every digit after the leading
    // 1 is expected to be a zero.
    EXPECT_EQ(formatNumber(1e300, "0.00", '.'), "1" + std::string(300, '0') + ".00");
}

TEST(NumberFormatTest, NotFiniteValuesAreNamed) {
    // Values that are not finite ignore both the pattern and the separator.
    EXPECT_EQ(formatNumber(std::nan(""), "0.00", ','), "NaN");
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::infinity(), "0.0E-00", ','), "Inf");
    EXPECT_EQ(formatGeneral(-std::numeric_limits<double>::infinity(), '.'), "-Inf");
}

TEST(NumberFormatTest, EmptyPatternGivesTheGeneralForm) {
    // The separator still applies to the general form.
    EXPECT_EQ(formatNumber(2.5, "", ','), "2,5");
}

TEST(NumberFormatTest, GeneralFormInTexts) {
    // At most 15 significant digits: 1/3 gives fifteen 3s and 0.1 + 0.2 gives 0.3. The form turns
    // scientific below 0.0001 and from 1e15 on, with exponents of at least two digits and a '+' or
    // '-'. -0.0 prints as 0.
    const std::vector<std::pair<double, const char*>> cases = {
        {0, "0"},
        {20, "20"},
        {0.5, "0.5"},
        {-2.5, "-2.5"},
        {123.456, "123.456"},
        {6.38e6, "6380000"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {0.0001, "0.0001"},
        {0.000123, "0.000123"},
        {0.00001, "1E-05"},
        {1e-11, "1E-11"},
        {9.1e-31, "9.1E-31"},
        {1.6e-19, "1.6E-19"},
        {123456789012345, "123456789012345"},
        {1e15, "1E+15"},
        {999999999999999.9, "1E+15"},
        {-1.5e300, "-1.5E+300"},
        {-0.0, "0"},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(formatGeneral(value, '.'), expected);
        EXPECT_EQ(formatGeneral(value, ','), withComma(expected));
    }
}

struct RegionalCase {
    const char* text;
    char separator;
    // nullopt means the text is refused.
    std::optional<double> expected;
};

TEST(ReadRegionalTest, AcceptsOnlyTheRegionalForm) {
    // Accepted: blanks around the number, a bare leading or trailing separator, an exponent with
    // digits, and underflow to 0. Refused: the other separator, a second separator, a lone sign,
    // an incomplete exponent, inner blanks, trailing text and overflow.
    const std::vector<RegionalCase> cases = {
        {"0,02", ',', 0.02},
        {"0.02", '.', 0.02},
        {"0.02", ',', std::nullopt},
        {"0,02", '.', std::nullopt},
        {" -1,5E3 ", ',', -1500},
        {" -1.5E3 ", '.', -1500},
        {"+2,5e-2", ',', 0.025},
        {"1,6E-19", ',', 1.6e-19},
        {"123,456", ',', 123.456},
        {"\t7\t", '.', 7},
        {"12", ',', 12},
        {",5", ',', 0.5},
        {"3.", '.', 3},
        {"1e-999", '.', 0},
        {"", ',', std::nullopt},
        {"   ", '.', std::nullopt},
        {",", ',', std::nullopt},
        {"-", '.', std::nullopt},
        {"1E", '.', std::nullopt},
        {"1E+", ',', std::nullopt},
        {"1,2,3", ',', std::nullopt},
        {"12abc", '.', std::nullopt},
        {"1 2", '.', std::nullopt},
        {"--1", '.', std::nullopt},
        {"1e999", '.', std::nullopt},
    };
    for (const RegionalCase& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\" with " + c.separator);
        EXPECT_EQ(readRegional(c.text, c.separator), c.expected);
    }
}

TEST(ReadPointNumberTest, StopsAtTheFirstCharacterThatCannotContinue) {
    // Spaces, tabs and line feeds are skipped even between digits, so " 1 2 " is 12. D works as an
    // exponent mark, so 2D3 is 2000. An exponent without digits is dropped, and nothing readable
    // gives 0.
    const std::vector<std::pair<const char*, double>> cases = {
        {"12.5abc", 12.5},    {" 1 2 ", 12},  {"abc", 0},   {"", 0},       {"-3.2e2x", -320},
        {"\t-\n4 . 5", -4.5}, {"1.2.3", 1.2}, {"12,5", 12}, {"2D3", 2000}, {"1e", 1},
        {"1e+", 1},           {".5", 0.5},    {"+7", 7},    {"-", 0},      {"0.1", 0.1},
        {"1e-999", 0},        {"\r5", 0},  // only spaces, tabs and line feeds are skipped
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(readPointNumber(text), expected);
    }
}

TEST(ReadPointNumberTest, OverflowGivesAnInfinityOfItsSign) {
    // readRegional refuses 1e999, but here overflow yields an infinity.
    EXPECT_EQ(readPointNumber("1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(readPointNumber("-1e999"), -std::numeric_limits<double>::infinity());
}

TEST(SeparatorTest, WrongSeparatorIsNamed) {
    const char* const useComma = "Utiliser la virgule au lieu du point";
    const char* const usePoint = "Utiliser le point au lieu de la virgule";
    // true means the regional decimal is the comma; a text with no separator, or with only the
    // regional one, gets no message.
    EXPECT_EQ(wrongSeparatorMessage("0.02", true), useComma);
    EXPECT_EQ(wrongSeparatorMessage("0,02", true), "");
    EXPECT_EQ(wrongSeparatorMessage("0,02", false), usePoint);
    EXPECT_EQ(wrongSeparatorMessage("0.02", false), "");
    EXPECT_EQ(wrongSeparatorMessage("", true), "");
    EXPECT_EQ(wrongSeparatorMessage("12", false), "");
}

// Records what the refusal shows.
class RecordingUser : public SilentUser {
public:
    struct Shown {
        std::string text;
        std::string title;
        MessageIcon icon;
        MessageButtons buttons;
    };
    std::vector<Shown> shown;

    // Answers Ok to every message and keeps a record of each.
    Answer message(const std::string& text, const std::string& title, MessageIcon icon,
                   MessageButtons buttons) override {
        shown.push_back({text, title, icon, buttons});
        return Answer::Ok;
    }
};

TEST(SeparatorTest, RefusalIsShownAsARegionalSettingsWarning) {
    RecordingUser user;
    // true means the text was refused; each refusal shows exactly one warning.
    EXPECT_TRUE(refuseWrongSeparator(user, "0.02", true));
    ASSERT_EQ(user.shown.size(), 1u);
    EXPECT_EQ(user.shown[0].text, "Utiliser la virgule au lieu du point");
    EXPECT_EQ(user.shown[0].title, "Paramètres régionaux");
    EXPECT_EQ(user.shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(user.shown[0].buttons, MessageButtons::Ok);

    EXPECT_TRUE(refuseWrongSeparator(user, "1,5", false));
    ASSERT_EQ(user.shown.size(), 2u);
    EXPECT_EQ(user.shown[1].text, "Utiliser le point au lieu de la virgule");
}

TEST(SeparatorTest, AcceptedTextShowsNothing) {
    RecordingUser user;
    // Returns false when the separator fits, and nothing is shown.
    EXPECT_FALSE(refuseWrongSeparator(user, "0,02", true));
    EXPECT_FALSE(refuseWrongSeparator(user, "0.02", false));
    EXPECT_TRUE(user.shown.empty());
}

TEST(SeparatorTest, CommaDecimalComesFromTheSampleText) {
    // Whether the decimal is a comma is read off the text of a sample number.
    EXPECT_TRUE(commaDecimalFromSample("9,81"));
    EXPECT_FALSE(commaDecimalFromSample("9.81"));
}

}  // namespace
}  // namespace velmora
