#include "corelib/json/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

namespace tavol {
namespace {

using Value = JSON::Value;

TEST(JsonValueTest, ConstructorsSetTheTypeTag)
{
    EXPECT_EQ(Value().getType(), Value::NullType);
    EXPECT_EQ(Value(true).getType(), Value::BooleanType);
    EXPECT_EQ(Value(3).getType(), Value::NumberType);
    EXPECT_EQ(Value("s").getType(), Value::StringType);
    EXPECT_EQ(Value(tavol::string("s")).getType(), Value::StringType);
    EXPECT_EQ(Value(Value::Array()).getType(), Value::ArrayType);
    EXPECT_EQ(Value(Value::Object()).getType(), Value::ObjectType);
}

TEST(JsonValueTest, CharConvertsAsUnsigned)
{
    EXPECT_EQ(Value(static_cast<char>(-1)).getNumber<double>(), 255.0);
    EXPECT_EQ(Value(static_cast<short>(-2)).getNumber<double>(), -2.0);
    EXPECT_EQ(Value(4000000000u).getNumber<double>(), 4000000000.0);
}

TEST(JsonValueTest, TypedEmptyValues)
{
    EXPECT_EQ(Value(Value::BooleanType, true), Value(false));
    EXPECT_EQ(Value(Value::NumberType, true), Value(0.0));
    EXPECT_EQ(Value(Value::StringType, true), Value(""));
    EXPECT_EQ(Value(Value::ArrayType, true), Value(Value::Array()));
    EXPECT_EQ(Value(Value::ObjectType, true), Value(Value::Object()));
}

TEST(JsonValueTest, CopiesAreDeep)
{
    Value original(Value::Object{{"list", Value(Value::Array{Value(1)})}});
    const Value copy = original;
    original.getObject()["list"].getArray().push_back(Value(2));

    EXPECT_EQ(copy.get("list").getArray().size(), 1u);
    EXPECT_EQ(original.get("list").getArray().size(), 2u);
}

TEST(JsonValueTest, AssignsFromItsOwnMembers)
{
    Value value(Value::Object{{"inner", Value(Value::Array{Value("kept")})}});
    value = value.get("inner");
    EXPECT_EQ(value, Value(Value::Array{Value("kept")}));
    value = std::move(value.getArray()[0]);
    EXPECT_EQ(value, Value("kept"));
}

TEST(JsonValueTest, MissingIndexOrKeyGivesTheSharedNull)
{
    const Value array(Value::Array{Value(1), Value(2), Value(3)});
    const Value object(Value::Object{{"a", Value(1)}});

    EXPECT_EQ(array.get(5u).getType(), Value::NullType);
    EXPECT_EQ(object.get("b").getType(), Value::NullType);
    EXPECT_EQ(&array.get(5u), &object.get("b"));
}

TEST(JsonValueTest, WrongTypeAccessRaises)
{
    const Value number(1);
    const Value text("t");
    EXPECT_THROW(number.get("k"), JSONWrongTypeException);
    EXPECT_THROW(number.get(0u), JSONWrongTypeException);
    EXPECT_THROW(number.getString(), JSONWrongTypeException);
    EXPECT_THROW(number.getBoolean(), JSONWrongTypeException);
    EXPECT_THROW(number.getArray(), JSONWrongTypeException);
    EXPECT_THROW(number.getObject(), JSONWrongTypeException);
    EXPECT_THROW(text.getNumber<int>(), JSONWrongTypeException);
    EXPECT_THROW(Value().getNumber<unsigned int>(), JSONWrongTypeException);

    try {
        text.get(0u);
        FAIL() << "no exception";
    } catch (const Exception& exception) {
        EXPECT_STREQ(exception.getMessage(), "JSONWrongTypeException");
    }
}

TEST(JsonValueTest, IntegerReadsTruncateTowardZero)
{
    EXPECT_EQ(Value(2.9).getNumber<int>(), 2);
    EXPECT_EQ(Value(-2.9).getNumber<int>(), -2);
    EXPECT_EQ(Value(4294967295.0).getNumber<unsigned int>(), 4294967295u);
    EXPECT_EQ(Value(-0.5).getNumber<unsigned int>(), 0u);
}

TEST(JsonValueTest, IntegerReadsSaturateOutOfRange)
{
    EXPECT_EQ(Value(1e300).getNumber<int>(), std::numeric_limits<int>::max());
    EXPECT_EQ(Value(-1e300).getNumber<int>(), std::numeric_limits<int>::min());
    EXPECT_EQ(Value(2147483648.0).getNumber<int>(), std::numeric_limits<int>::max());
    EXPECT_EQ(Value(4294967296.0).getNumber<unsigned int>(), std::numeric_limits<unsigned int>::max());
    EXPECT_EQ(Value(-1.0).getNumber<unsigned int>(), 0u);
}

TEST(JsonValueTest, NonFiniteNumbersHaveNoIntegerForm)
{
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_THROW(Value(infinity).getNumber<int>(), JSONWrongTypeException);
    EXPECT_THROW(Value(-infinity).getNumber<unsigned int>(), JSONWrongTypeException);
    EXPECT_THROW(Value(std::nan("")).getNumber<int>(), JSONWrongTypeException);
    EXPECT_EQ(Value(infinity).getNumber<double>(), infinity);
    EXPECT_EQ(Value(1e300).getNumber<float>(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Value(2.5).getNumber<float>(), 2.5f);
}

} // namespace
} // namespace tavol
