/*
 * Fixes how the ShapeTest types are written to JSON and what is accepted when they are read back.
 * The parsed helper turns text into a JSON value for createByObject, and serialized turns the
 * result of toObject into text that can be compared exactly. Numbers are read leniently, with
 * truncation and clamping, but kinds are strict: a string or bool does not stand in for a number.
 * The failures tried on reading surface as CantCreateByObjectException, including limits that
 * isValid reports as a validation error.
 */
#include "protocol/shape.h"

#include "corelib/json/JSON.h"
#include "corelib/json/Value.h"
#include "protocol/runtime/ProtocolExceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace GmClProto::testing {
namespace {

using namespace ShapeTest;
using tavol::JSON;

// Uses EXPECT_TRUE because gtest's ASSERT macros need a function returning void. After a parse
// failure it therefore goes on and returns the value as it stands.
JSON::Value parsed(const char* text)
{
    JSON::Value value;
    tavol::string error;
    EXPECT_TRUE(JSON::parse(value, text, error)) << text << ": " << error;
    return value;
}

tavol::string serialized(const JSON::Value& value)
{
    tavol::string text;
    value.serialize(std::back_inserter(text));
    return text;
}

// The arguments are pasted into the text unquoted, so a caller can pass any JSON literal, such as
// 1e999, that a C++ number could not express.
t_Scalars scalarsFrom(const char* number, const char* count, const char* ratio = "0",
                      const char* letter = "0")
{
    const tavol::string text = tavol::string("{\"number\":") + number + ",\"count\":" + count +
                               ",\"ratio\":" + ratio + ",\"flag\":false,\"letter\":" + letter +
                               ",\"text\":\"\"}";
    return t_Scalars::createByObject(parsed(text.c_str()));
}

TEST(JsonFormTest, RecordsAreObjectsKeyedByFieldName)
{
    // Members come out sorted by name and not in the order of the fields, numbers get fifteen
    // decimals, and the slash is escaped.
    EXPECT_EQ(serialized(t_Sample(1, true, "a/b").toObject()),
              "{\"flag\":true,\"number\":1.000000000000000,\"text\":\"a\\/b\"}");
    EXPECT_EQ(serialized(t_Time(1, 2).toObject()),
              "{\"lower\":2.000000000000000,\"upper\":1.000000000000000}");
}

TEST(JsonFormTest, MembersSortAsBytes)
{
    // Upper-case A is 0x41 and lower-case a is 0x61, so AdmissionKey goes first. An order that
    // ignored case would put addLevel first.
    EXPECT_EQ(serialized(t_Keys(1, 2).toObject()),
              "{\"AdmissionKey\":2.000000000000000,\"addLevel\":1.000000000000000}");
}

TEST(JsonFormTest, EnumsListsAndStringTypes)
{
    // An enum becomes an object holding its name, while a string type is written as a plain
    // string.
    EXPECT_EQ(serialized(e_Result(3).toObject()), "{\"value\":\"NOT_FOUND\"}");
    EXPECT_EQ(serialized(t_Results({e_Result(0), e_Result(9)}).toObject()),
              "[{\"value\":\"OK\"},{\"value\":\"NOT_IMPLEMENTED\"}]");
    EXPECT_EQ(serialized(t_Label("ab").toObject()), "\"ab\"");
    EXPECT_EQ(serialized(t_Models().toObject()), "[]");
}

TEST(JsonFormTest, UnnamedEnumCannotBeWritten)
{
    e_Result result;
    // Assigning the member goes around the constructor's check. There is no name for 10, so
    // writing throws instead of producing a number.
    result.value = 10;
    EXPECT_THROW(result.toObject(), tavol::ValidationErrorException);
}

TEST(JsonFormTest, NumbersAreTruncatedAndClamped)
{
    struct Case {
        const char* number;
        const char* count;
        int expectedNumber;
        unsigned int expectedCount;
    };
    // Conversion cuts toward zero and then stays within the target's range: -2.9 gives -2, and -1
    // for the unsigned count gives 0 instead of wrapping to 4294967295. 4294967296 is one above
    // the unsigned maximum and is held there. 1e999 exceeds a double, yet still ends at the limit.
    const Case cases[] = {
        {"2.9", "2.9", 2, 2},
        {"-2.9", "-1", -2, 0},
        {"3000000000", "4294967296", std::numeric_limits<int>::max(), 4294967295u},
        {"-3000000000", "-0.5", std::numeric_limits<int>::min(), 0},
        {"1e999", "1e999", std::numeric_limits<int>::max(), 4294967295u},
        {"-1e999", "-1e999", std::numeric_limits<int>::min(), 0},
    };
    for (const Case& c : cases) {
        const t_Scalars scalars = scalarsFrom(c.number, c.count);
        EXPECT_EQ(scalars.number, c.expectedNumber) << c.number;
        EXPECT_EQ(scalars.count, c.expectedCount) << c.count;
    }
}

TEST(JsonFormTest, FloatsAndCharsConvertAsTheirKind)
{
    EXPECT_EQ(scalarsFrom("0", "0", "0.1").ratio, 0.1f);
    // Writing widens the stored float, so the JSON number is the double nearest to nothing but
    // that float and differs from the double 0.1.
    EXPECT_EQ(t_Scalars(0, 0, 0.1f, false, 0, "").toObject().get(tavol::string("ratio")).getNumber<double>(),
              static_cast<double>(0.1f));
    // Characters wrap where integers clamp: 300 - 256 = 44.
    EXPECT_EQ(scalarsFrom("0", "0", "0", "300").letter, static_cast<char>(44));
    EXPECT_EQ(scalarsFrom("0", "0", "0", "255").letter, static_cast<char>(255));
    // On platforms where char is signed this one holds -56, so the writer has to go through
    // unsigned char to give 200.
    EXPECT_EQ(t_Scalars(0, 0, 0, false, static_cast<char>(200), "")
                  .toObject()
                  .get(tavol::string("letter"))
                  .getNumber<int>(),
              200);
    EXPECT_EQ(t_Bytes::createByObject(parsed("[300, 1]")).get(), (tavol::vector<unsigned char>{44, 1}));
}

TEST(JsonFormTest, EveryFailureBecomesCantCreateByObject)
{
    // Each read is wrapped in a function so that it runs inside EXPECT_THROW and not while the
    // table is being built.
    struct Case {
        const char* what;
        std::function<void()> read;
    };
    // The cases mix wrong kinds, missing members, unknown names and exceeded limits. The list and
    // string over their maximum would decode from binary, but JSON reading refuses them straight
    // away. The last case shows that a failure inside a list element reaches the caller as the
    // same exception.
    const Case cases[] = {
        {"lower-case enum name", [] { e_Result::createByObject(parsed("{\"value\":\"not_found\"}")); }},
        {"enum given a number", [] { e_Result::createByObject(parsed("{\"value\":3}")); }},
        {"enum as a bare string", [] { e_Result::createByObject(parsed("\"OK\"")); }},
        {"empty enum object", [] { e_Result::createByObject(parsed("{}")); }},
        {"missing member", [] { t_Uid::createByObject(parsed("{\"high\":1}")); }},
        {"string for a number", [] { t_Uid::createByObject(parsed("{\"high\":1,\"low\":\"2\"}")); }},
        {"bool for a number", [] { t_Uid::createByObject(parsed("{\"high\":1,\"low\":true}")); }},
        {"number for a bool",
         [] { t_Sample::createByObject(parsed("{\"number\":1,\"flag\":1,\"text\":\"\"}")); }},
        {"array for a record", [] { t_Uid::createByObject(parsed("[1,2]")); }},
        {"list over its maximum", [] { t_Ids::createByObject(parsed("[1,2,3,4]")); }},
        {"string in a number list", [] { t_Ids::createByObject(parsed("[1,\"2\"]")); }},
        {"object for a list", [] { t_Ids::createByObject(parsed("{}")); }},
        {"string type over its maximum", [] { t_Label::createByObject(parsed("\"abcde\"")); }},
        {"number for a string type", [] { t_Label::createByObject(parsed("5")); }},
        {"failing nested element", [] { t_Models::createByObject(parsed("[{\"iSiteID\":1}]")); }},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(c.read(), tavol::CantCreateByObjectException) << c.what;
    }
}

TEST(JsonFormTest, ReadsIgnoreOrderAndUnknownMembers)
{
    // The members are looked up by name, so their order does not matter and extra is ignored.
    // Cutting toward zero turns -1.9 into -1, where rounding down would give -2.
    const t_Uid uid = t_Uid::createByObject(parsed("{\"low\":-1.9,\"extra\":[],\"high\":1.9}"));
    EXPECT_EQ(uid.high, 1);
    EXPECT_EQ(uid.low, -1);
    EXPECT_EQ(e_Result::createByObject(parsed("{\"value\":\"NOT_FOUND\"}")).value, 3);
    // Four characters are accepted here, while the five of abcde are refused above.
    EXPECT_EQ(t_Label::createByObject(parsed("\"abcd\"")).get(), "abcd");
    EXPECT_EQ(t_Ids::createByObject(parsed("[2.9]")).get(), (tavol::vector<unsigned int>{2}));
}

} // namespace
} // namespace GmClProto::testing
