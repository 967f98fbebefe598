/*
 * Checks the raw byte form that toObject writes into a PackArea and createByObject reads back,
 * mostly by comparing it with bytes spelled out through word and concat. A second area loaded with
 * those bytes stands for the receiving side, and used() shows how far the cursor got, also after a
 * failure. Three failures are told apart: a push failure when a value does not fit, a parse
 * failure when input runs out, and a validation error when a value was read but breaks its type's
 * rules.
 */
#include "protocol/shape.h"
#include "support/Bytes.h"
#include "support/FormChecks.h"

#include "protocol/runtime/ProtocolExceptions.h"

#include <gtest/gtest.h>

namespace GmClProto::testing {
namespace {

using namespace ShapeTest;

TEST(PackFormTest, RecordFieldsFollowEachOtherWithTerminatedStrings)
{
    PackArea area(64);
    t_Sample(5, true, "ab").toObject(area.pack);
    EXPECT_EQ(area.written(), concat({word(5), {1}, {'a', 'b', 0}}));

    PackArea back(64, area.written());
    const t_Sample sample = t_Sample::createByObject(back.pack);
    EXPECT_EQ(sample.number, 5);
    EXPECT_TRUE(sample.flag);
    EXPECT_EQ(sample.text, "ab");
    EXPECT_EQ(back.used(), 8u);
}

TEST(PackFormTest, OnlyTheByteOneReadsTrue)
{
    for (unsigned char byte : {0x00, 0x02, 0xFF}) {
        PackArea area(16, concat({word(0), {byte}, {0}}));
        // 0x02 and 0xFF are nonzero yet read as false, so the reader compares with 1 instead of
        // testing for nonzero.
        EXPECT_FALSE(t_Sample::createByObject(area.pack).flag) << int(byte);
    }
}

TEST(PackFormTest, CarriedWordIsLeftAlone)
{
    PackArea area(16);
    int marker = 0;
    area.pack.carried = &marker;
    t_Uid(1, 2).toObject(area.pack);
    EXPECT_EQ(area.pack.carried, &marker);
}

TEST(PackFormTest, ScalarListsCarryACountOthersDoNot)
{
    PackArea numbers(64);
    t_Numbers({5, 6}).toObject(numbers.pack);
    EXPECT_EQ(numbers.written(), concat({word(2), word(5), word(6)}));
    PackArea numbersBack(64, numbers.written());
    EXPECT_EQ(t_Numbers::createByObject(numbersBack.pack).get(), (tavol::vector<int>{5, 6}));

    PackArea models(64);
    t_Models({t_Model(1, 2), t_Model(3, 4), t_Model(5, 6)}).toObject(models.pack);
    EXPECT_EQ(models.used(), 24u);
    PackArea modelsBack(64, models.written());
    // With no count in front, the reader cannot tell how many models follow, so it yields an empty
    // list and leaves all 24 bytes unread.
    EXPECT_TRUE(t_Models::createByObject(modelsBack.pack).get().empty());
    EXPECT_EQ(modelsBack.used(), 0u);

    PackArea bytes(64);
    t_Bytes({'x', 'y'}).toObject(bytes.pack);
    EXPECT_EQ(bytes.written(), concat({word(2), {'x', 'y'}}));
}

TEST(PackFormTest, ScalarListCountsAreValidatedAfterReading)
{
    PackArea overMax(64, concat({word(4), word(1), word(2), word(3), word(4)}));
    EXPECT_THROW(t_Ids::createByObject(overMax.pack), tavol::ValidationErrorException);
    // The count and four ids, 4 + 16 bytes, are consumed before the maximum of three is checked.
    EXPECT_EQ(overMax.used(), 20u);

    PackArea cut(12, concat({word(5), word(1), word(2)}));
    EXPECT_THROW(t_Ids::createByObject(cut.pack), tavol::IProtocolParseFailedException);

    // A count far beyond the eight bytes must end as a parse failure.
    PackArea hugeCount(8, concat({word(0xFFFFFFFF), word(1)}));
    EXPECT_THROW(t_Numbers::createByObject(hugeCount.pack), tavol::IProtocolParseFailedException);
}

TEST(PackFormTest, StringsNeedTheirZeroByteBeforeTheEnd)
{
    // 4 + 1 + 5 bytes fill the area exactly, so the search for the zero byte runs into its end.
    PackArea unterminated(10, concat({word(1), {1}, {'a', 'b', 'c', 'd', 'e'}}));
    EXPECT_THROW(t_Sample::createByObject(unterminated.pack), tavol::IProtocolParseFailedException);
}

TEST(PackFormTest, WritingStopsAtTheFirstValueThatDoesNotFit)
{
    PackArea sevenBytes(7);
    EXPECT_THROW(t_Uid(1, 2).toObject(sevenBytes.pack), tavol::IProtocolPushFailedException);
    // The first word stays written when the second finds three bytes left.
    EXPECT_EQ(sevenBytes.written(), word(1));

    // Three bytes of text need a fourth for the zero byte.
    PackArea threeLeft(8);
    EXPECT_THROW(t_Sample(1, true, "abc").toObject(threeLeft.pack), tavol::IProtocolPushFailedException);
    EXPECT_EQ(threeLeft.used(), 5u);
}

TEST(PackFormTest, EnumsAndStringTypesValidateOnReading)
{
    PackArea unnamed(4, word(10));
    EXPECT_THROW(e_Result::createByObject(unnamed.pack), tavol::ValidationErrorException);

    PackArea tooLong(8, {'a', 'b', 'c', 'd', 'e', 0});
    EXPECT_THROW(t_Label::createByObject(tooLong.pack), tavol::ValidationErrorException);

    PackArea label(8, {'a', 'b', 0});
    EXPECT_EQ(t_Label::createByObject(label.pack).get(), "ab");
}

} // namespace
} // namespace GmClProto::testing
