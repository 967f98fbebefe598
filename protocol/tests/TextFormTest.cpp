/*
 * Pins the exact text toString produces for records, lists, enums and string types, and for
 * numbers under a foreign locale. A record prints its field names in quotes with the values after
 * them, and nested types print through their own form, so a list of records repeats the record
 * text. The result cannot be parsed as JSON in general: strings are not escaped and a filled list
 * ends in a comma.
 */
#include "protocol/shape.h"

#include "protocol/runtime/ProtocolExceptions.h"

#include <gtest/gtest.h>

#include <locale>

namespace GmClProto::testing {
namespace {

using namespace ShapeTest;

TEST(TextFormTest, RecordsListFieldsWithTheirNames)
{
    EXPECT_EQ(t_Uid(1, 2).toString(), "{ \"high\" : 1, \"low\" : 2}");
    EXPECT_EQ(t_Time(4294967295u, 0).toString(), "{ \"upper\" : 4294967295, \"lower\" : 0}");
    EXPECT_EQ(t_Sample(-3, true, "a \"b\", c").toString(),
              "{ \"number\" : -3, \"flag\" : 1, \"text\" : a \"b\", c}");
}

TEST(TextFormTest, EveryListElementIsFollowedByAComma)
{
    EXPECT_EQ(t_Models().toString(), "[]");
    EXPECT_EQ(t_Models({t_Model(1, 2)}).toString(), "[{ \"iSiteID\" : 1, \"iShapeID\" : 2},]");
    EXPECT_EQ(t_Models({t_Model(1, 2), t_Model(3, 4)}).toString(),
              "[{ \"iSiteID\" : 1, \"iShapeID\" : 2},{ \"iSiteID\" : 3, \"iShapeID\" : 4},]");
    EXPECT_EQ(t_Numbers({1, -2, 3}).toString(), "[1,-2,3,]");
    EXPECT_EQ(t_Bytes({'o', 'k'}).toString(), "[o,k,]");
    EXPECT_EQ(t_Results({e_Result(0)}).toString(), "[OK,]");
    EXPECT_EQ(t_Labels({t_Label("ab")}).toString(), "[\"ab\",]");
    EXPECT_EQ(t_Grid({t_Numbers({1}), t_Numbers()}).toString(), "[[1,],[],]");
}

TEST(TextFormTest, EnumsAndStringTypes)
{
    EXPECT_EQ(e_Result(0).toString(), "OK");
    EXPECT_EQ(e_Result(9).toString(), "NOT_IMPLEMENTED");
    EXPECT_EQ(t_Label("a\"b").toString(), "\"a\"b\"");
    e_Result unnamed;
    // Writing value directly skips the check in the constructor and setValue, which is how an
    // unnamed value can reach toString.
    unnamed.value = -1;
    EXPECT_THROW(unnamed.toString(), tavol::ValidationErrorException);
}

// A numeric format that would put commas in decimals and group thousands.
class CommaDecimals : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with code 3 asks for groups of three digits, so 1234567 would print as
    // 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

TEST(TextFormTest, NumbersUseTheStreamDefaultsWhateverTheLocale)
{
    // The locale object takes ownership of the new facet, and streams created from here on pick up
    // the global locale.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    struct Case {
        float ratio;
        const char* text;
    };
    const Case cases[] = {{0.5f, "0.5"},
                          {2.0f, "2"},
                          {1.25e6f, "1.25e+06"},
                          {1e7f, "1e+07"},
                          {1234567.0f, "1.23457e+06"},
                          {0.0001f, "0.0001"},
                          {-1.5f, "-1.5"}};
    for (const Case& c : cases) {
        const t_Scalars scalars(1234567, 4000000000u, c.ratio, false, 'x', "");
        EXPECT_EQ(scalars.toString(),
                  tavol::string("{ \"number\" : 1234567, \"count\" : 4000000000, \"ratio\" : ") + c.text +
                      ", \"flag\" : 0, \"letter\" : x, \"text\" : }");
    }
    // A failed EXPECT does not leave the test, so the old locale is still put back for the tests
    // that follow.
    std::locale::global(previous);
}

} // namespace
} // namespace GmClProto::testing
