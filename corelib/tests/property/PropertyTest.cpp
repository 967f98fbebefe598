#include "corelib/property/GeneralProperty.h"
#include "corelib/property/PropertyList.h"
#include "corelib/property/StringProperty.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

namespace tavol {
namespace {

struct Texts {
    const char* type;
    const char* value;
    const char* arraySize = "";
    const char* maxValue = "";
    const char* minValue = "";
};

std::unique_ptr<Property> create(const Texts& texts)
{
    tavol::stringstream arraySize(texts.arraySize);
    tavol::stringstream value(texts.value);
    tavol::stringstream maxValue(texts.maxValue);
    tavol::stringstream minValue(texts.minValue);
    return std::unique_ptr<Property>(
        PropertyList::createProperty(texts.type, arraySize, value, maxValue, minValue));
}

struct TypeCase {
    const char* type;
    const char* value;
    unsigned int typeId;
    const char* text;
};

class PropertyTypeTest : public ::testing::TestWithParam<TypeCase> {};

TEST_P(PropertyTypeTest, CreatesTheTypeWithItsNameAndText)
{
    const TypeCase& expected = GetParam();
    std::unique_ptr<Property> property = create({expected.type, expected.value});
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(property->getTypeId(), expected.typeId);
    EXPECT_STREQ(property->getTypeName(), expected.type);
    EXPECT_TRUE(property->isAssigned());
    EXPECT_STREQ(property->toString(), expected.text);
}

INSTANTIATE_TEST_SUITE_P(
    EveryType, PropertyTypeTest,
    ::testing::Values(TypeCase{"s8", "200", 1, "200"}, TypeCase{"s8", "-1", 1, "255"},
                      TypeCase{"u8", "300", 2, "44"}, TypeCase{"s16", "-32768", 3, "-32768"},
                      TypeCase{"u16", "65535", 4, "65535"}, TypeCase{"s32", "-2147483648", 5, "-2147483648"},
                      TypeCase{"u32", "1000", 6, "1000"}, TypeCase{"u32", "4294967295", 6, "4294967295"},
                      TypeCase{"s64", "-9223372036854775808", 7, "-9223372036854775808"},
                      TypeCase{"u64", "18446744073709551615", 8, "18446744073709551615"},
                      TypeCase{"float", "1.5", 9, "1.500000"}, TypeCase{"double", "-2.25", 10, "-2.250000"},
                      TypeCase{"bool", "true", 11, "true"}, TypeCase{"bool", "True", 11, "false"},
                      TypeCase{"string", "  any text  ", 12, "  any text  "},
                      TypeCase{"u32", " 12abc", 6, "12"}));

template <class T> void expectDefaultRange(const char* type, T minimum, T maximum)
{
    std::unique_ptr<Property> property = create({type, "0"});
    auto* general = dynamic_cast<GeneralProperty<T>*>(property.get());
    ASSERT_NE(general, nullptr) << type;
    EXPECT_EQ(general->getMinimum(), static_cast<typename GeneralProperty<T>::Element>(minimum)) << type;
    EXPECT_EQ(general->getMaximum(), static_cast<typename GeneralProperty<T>::Element>(maximum)) << type;
}

TEST(PropertyTest, DefaultRangesFollowTheTypeTable)
{
    expectDefaultRange<char>("s8", 0, static_cast<char>(255));
    expectDefaultRange<unsigned char>("u8", 0, 255);
    expectDefaultRange<short>("s16", -32768, 32767);
    expectDefaultRange<unsigned short>("u16", 0, 65535);
    expectDefaultRange<int>("s32", std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    expectDefaultRange<unsigned int>("u32", 0u, 4294967295u);
    expectDefaultRange<long long>("s64", std::numeric_limits<long long>::min(),
                                  std::numeric_limits<long long>::max());
    expectDefaultRange<unsigned long long>("u64", 0ull, std::numeric_limits<unsigned long long>::max());
    expectDefaultRange<float>("float", std::numeric_limits<float>::lowest(),
                              std::numeric_limits<float>::max());
    expectDefaultRange<double>("double", std::numeric_limits<double>::lowest(),
                               std::numeric_limits<double>::max());
    expectDefaultRange<bool>("bool", false, true);
}

TEST(PropertyTest, PlainCharRangeComparesUnsigned)
{
    std::unique_ptr<Property> property = create({"s8", "128", "", "", "100"});
    EXPECT_TRUE(property->isAssigned());
    auto* general = dynamic_cast<GeneralProperty<char>*>(property.get());
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(*general->getValue(), 128);
    EXPECT_TRUE(general->setValue(250));
    EXPECT_FALSE(general->setValue(99));
}

TEST(PropertyTest, ValueOutsideTheGivenRangeLeavesTheElementsUnwrittenAndZero)
{
    std::unique_ptr<Property> property = create({"s16", "5", "", "", "10"});
    ASSERT_NE(property, nullptr);
    EXPECT_FALSE(property->isAssigned());
    EXPECT_STREQ(property->toString(), "0");

    std::unique_ptr<Property> above = create({"u8", "5", "", "4"});
    EXPECT_FALSE(above->isAssigned());
}

TEST(PropertyTest, ArraysRepeatTheValueAndJoinTheirText)
{
    std::unique_ptr<Property> property = create({"s32", "7", "3"});
    EXPECT_STREQ(property->toString(), "7, 7, 7");
    EXPECT_STREQ(property->toString(), "7, 7, 7");

    auto* general = dynamic_cast<GeneralProperty<int>*>(property.get());
    EXPECT_EQ(general->getCount(), 3u);
    EXPECT_TRUE(general->setValue(1, 2));
    EXPECT_FALSE(general->setValue(3, 2));
    EXPECT_STREQ(property->toString(), "7, 2, 7");

    std::unique_ptr<Property> flags = create({"bool", "true", "3"});
    auto* bools = dynamic_cast<GeneralProperty<bool>*>(flags.get());
    EXPECT_TRUE(bools->setValue(1, false));
    EXPECT_STREQ(flags->toString(), "true, false, true");
}

TEST(PropertyTest, LongTextsAreCutToTheTextBuffer)
{
    std::unique_ptr<Property> property = create({"u32", "4294967295", "100"});
    EXPECT_EQ(std::string(property->toString()).size(), Property::TEXT_SIZE - 1);
}

TEST(PropertyTest, RefusedTextsMakeNoProperty)
{
    const Texts refused[] = {
        {"s32", ""},                // a property needs a value
        {"S32", "1"},               // type names are case-sensitive
        {"int", "1"},               // unknown type
        {"u8", "1", "0"},           // no elements
        {"u32", "1", "4000000000"}, // more than the allowed array bytes
        {"u64", "1", "-1"},         // read as an unsigned number, far too many
    };
    for (const Texts& texts : refused) {
        EXPECT_EQ(create(texts), nullptr) << texts.type << " " << texts.value << " " << texts.arraySize;
    }
}

TEST(PropertyTest, BoolArraysAreCappedAt65535Elements)
{
    std::unique_ptr<Property> property = create({"bool", "true", "70000"});
    auto* bools = dynamic_cast<GeneralProperty<bool>*>(property.get());
    ASSERT_NE(bools, nullptr);
    EXPECT_EQ(bools->getCount(), 65535u);
}

TEST(PropertyTest, CloneCopiesValuesButNotTheAssignedFlag)
{
    GeneralProperty<unsigned int> original(5, 0, 10, 2);
    original.setValue(1, 9);
    std::unique_ptr<Property> copy(original.clone());
    auto* general = dynamic_cast<GeneralProperty<unsigned int>*>(copy.get());
    ASSERT_NE(general, nullptr);
    EXPECT_FALSE(general->isAssigned());
    EXPECT_EQ(*general->getValue(1), 9u);
    EXPECT_EQ(general->getMaximum(), 10u);
    EXPECT_FALSE(general->setValue(11));
}

TEST(PropertyTest, StringPropertyReplacesItsText)
{
    StringProperty property("first");
    EXPECT_TRUE(property.setValue("second"));
    EXPECT_EQ(property.getValue(), "second");
    std::unique_ptr<Property> copy(property.clone());
    EXPECT_STREQ(copy->toString(), "second");
    EXPECT_STREQ(copy->getTypeName(), "string");
}

} // namespace
} // namespace tavol
