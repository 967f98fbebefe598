/*
 * Pins the exact bytes of the binary form for the ShapeTest types, and the state a buffer and its
 * target are left in when a push or pop fails. The encoded helper pushes a value into a fresh
 * buffer and returns the used bytes; decoded loads bytes, pops one value and checks how many bytes
 * that took. Tests of failures use a tavol::Buffer directly, because they inspect what remains
 * after the throw. Decoding and validation are separate steps here: an oversized list or string
 * decodes and is refused only by isValid, while an unnamed enum value is refused by the pop
 * itself.
 */
#include "protocol/shape.h"
#include "support/Bytes.h"

#include "protocol/runtime/ProtocolExceptions.h"

#include <gtest/gtest.h>

namespace GmClProto::testing {
namespace {

using namespace ShapeTest;

template <class T> Bytes encoded(const T& value)
{
    // The capacity must exceed the largest value encoded here, since a push that lacks room throws
    // instead of growing the buffer.
    tavol::Buffer buffer(4096);
    const unsigned int written = buffer.push(value);
    EXPECT_EQ(written, buffer.getUsedSize());
    return usedBytes(buffer);
}

// T must be default constructible, because pop fills an existing object. The expected count is
// compared with what pop reports, so bytes left over in the input do not fail this helper.
template <class T> T decoded(const Bytes& bytes, unsigned int expectedConsumed)
{
    tavol::Buffer buffer(0);
    load(buffer, bytes);
    T value;
    EXPECT_EQ(buffer.pop(value), expectedConsumed);
    return value;
}

TEST(BinaryFormTest, RecordIsItsFieldsBackToBack)
{
    // Integers are four bytes, lowest byte first, the bool is one byte, and the string is a
    // four-byte length and its characters without a terminator: 4 + 1 + 4 + 2 = 11.
    const Bytes expected = {0x01, 0x00, 0x00, 0x00, 0x01, 0x02, 0x00, 0x00, 0x00, 'a', 'b'};
    EXPECT_EQ(encoded(t_Sample(1, true, "ab")), expected);
    const t_Sample back = decoded<t_Sample>(expected, 11);
    EXPECT_EQ(back.number, 1);
    EXPECT_TRUE(back.flag);
    EXPECT_EQ(back.text, "ab");
}

TEST(BinaryFormTest, PairsWriteTheUpperHalfFirst)
{
    const Bytes expected = {0x01, 0, 0, 0, 0x02, 0, 0, 0};
    EXPECT_EQ(encoded(t_Uid(1, 2)), expected);
    EXPECT_EQ(encoded(t_Time(1, 2)), expected);
    // The halves are signed, so four 0xFF bytes read as -1.
    const t_Uid uid = decoded<t_Uid>({0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}, 8);
    EXPECT_EQ(uid.high, 0);
    EXPECT_EQ(uid.low, -1);
}

TEST(BinaryFormTest, ListsAndStringTypesCarryACount)
{
    // The leading word counts elements, not bytes: two numbers give 2 and then eight bytes, while
    // three single-byte elements give 3 and then three bytes.
    EXPECT_EQ(encoded(t_Numbers({5, 6})), concat({word(2), word(5), word(6)}));
    EXPECT_EQ(encoded(t_Bytes({1, 2, 3})), concat({word(3), {1, 2, 3}}));
    EXPECT_EQ(encoded(t_Models()), word(0));
    EXPECT_EQ(encoded(t_Label("abcd")), concat({word(4), {'a', 'b', 'c', 'd'}}));
    EXPECT_EQ(encoded(e_Result(3)), word(3));
}

TEST(BinaryFormTest, AnyNonZeroBoolByteReadsTrue)
{
    // Each input is nine bytes: a four-byte number, the flag and the zero length of an empty text.
    for (unsigned char byte : {0x01, 0x02, 0xFF}) {
        EXPECT_TRUE(decoded<t_Sample>(concat({word(0), {byte}, word(0)}), 9).flag) << int(byte);
    }
    EXPECT_FALSE(decoded<t_Sample>(concat({word(0), {0x00}, word(0)}), 9).flag);
}

TEST(BinaryFormTest, EmptyCountsAndLengthsClearTheTarget)
{
    tavol::Buffer buffer(0);
    load(buffer, concat({word(0)}));
    // The target starts filled, so a pop that returned early on a zero count without clearing it
    // would be noticed.
    t_Numbers numbers({1, 2, 3});
    EXPECT_EQ(buffer.pop(numbers), 4u);
    EXPECT_TRUE(numbers.get().empty());

    load(buffer, concat({word(7), {0}, word(0)}));
    t_Sample sample(0, false, "old");
    EXPECT_EQ(buffer.pop(sample), 9u);
    EXPECT_EQ(sample.text, "");
}

TEST(BinaryFormTest, DecodingAcceptsListsOverTheirMaximum)
{
    Bytes bytes = word(4);
    for (int index = 0; index < 4; ++index) {
        bytes = concat({bytes, word(index)});
    }
    // Twenty bytes are the count and four elements of four bytes. The pop succeeds, so a receiver
    // that needs the limit enforced has to call isValid afterwards.
    const t_Ids ids = decoded<t_Ids>(bytes, 20);
    EXPECT_EQ(ids.get().size(), 4u);
    EXPECT_THROW(ids.isValid(), tavol::ValidationErrorException);
}

TEST(BinaryFormTest, DecodingAcceptsStringTypesOverTheirMaximum)
{
    const t_Label label = decoded<t_Label>(concat({word(5), {'a', 'b', 'c', 'd', 'e'}}), 9);
    EXPECT_EQ(label.get(), "abcde");
    EXPECT_THROW(label.isValid(), tavol::ValidationErrorException);
}

TEST(BinaryFormTest, UnnamedEnumFailsAfterItsBytesAreConsumed)
{
    tavol::Buffer buffer(0);
    load(buffer, concat({word(10), word(1)}));
    e_Result result;
    EXPECT_THROW(buffer.pop(result), tavol::ValidationErrorException);
    // Of eight loaded bytes the first four are gone although the pop threw, so a caller cannot
    // retry from the same place. The target keeps its default value 0.
    EXPECT_EQ(buffer.getUsedSize(), 4u);
    EXPECT_EQ(result.value, 0);
}

TEST(BinaryFormTest, ShortInputFailsWithTheConsumedBytesRemoved)
{
    struct Case {
        const char* name;
        Bytes bytes;
        unsigned int usedAfter;
    };
    // A fixed-size value that is cut short stays in the buffer, but whatever was read before it is
    // gone. In the string case the number, flag and length take 4 + 1 + 4 bytes, and the two
    // characters remain because the length asks for three.
    const Case cases[] = {
        {"nothing", {}, 0},
        {"three bytes of a count", {1, 0, 0}, 3},
        {"string longer than the rest", concat({word(1), {1}, word(3), {'a', 'b'}}), 2},
        {"record list cut in an element", concat({word(2), word(1), word(2), word(3)}), 0},
    };
    for (const Case& c : cases) {
        tavol::Buffer buffer(0);
        load(buffer, c.bytes);
        // The name selects the type that is popped, so renaming this case means changing the
        // comparison too.
        if (std::string(c.name) == "record list cut in an element") {
            t_Models models;
            EXPECT_THROW(buffer.pop(models), tavol::BufferUsedSizeTooShortException) << c.name;
            // The second element is already in the list when its missing half is noticed, so a
            // failed pop leaves a partly read entry behind.
            EXPECT_EQ(models.get().size(), 2u) << c.name;
        } else {
            t_Sample sample;
            EXPECT_THROW(buffer.pop(sample), tavol::BufferUsedSizeTooShortException) << c.name;
        }
        EXPECT_EQ(buffer.getUsedSize(), c.usedAfter) << c.name;
    }
}

TEST(BinaryFormTest, HugeCountsReserveNothing)
{
    // Multiplied by an element size of four or eight bytes, 0x40000000 wraps to 0 in 32 bits, so a
    // length check done that way would let it pass. Only one whole t_Model follows the count,
    // which makes even 3 too many.
    for (unsigned int count : {0xFFFFFFFFu, 0x40000000u, 3u}) {
        tavol::Buffer buffer(0);
        load(buffer, concat({word(count), word(7), word(8)}));
        t_Models models;
        EXPECT_THROW(buffer.pop(models), tavol::BufferUsedSizeTooShortException) << count;
        EXPECT_LE(models.get().size(), 2u) << count;
        EXPECT_EQ(buffer.getUsedSize(), 0u);
        t_Grid grid;
        load(buffer, concat({word(count), word(count)}));
        EXPECT_THROW(buffer.pop(grid), tavol::BufferUsedSizeTooShortException) << count;
    }
}

TEST(BinaryFormTest, EncodingChecksRoomBeforeEachValue)
{
    // Five bytes hold the number and the flag but not the string's length, so those two stay
    // written after the throw.
    tavol::Buffer tooSmallForString(5);
    EXPECT_THROW(tooSmallForString.push(t_Sample(1, true, "ab")), tavol::BufferRemainSizeTooShortException);
    EXPECT_EQ(usedBytes(tooSmallForString), concat({word(1), {1}}));

    tavol::Buffer noRoomForCount(3);
    EXPECT_THROW(noRoomForCount.push(t_Numbers({1})), tavol::BufferRemainSizeTooShortException);
    EXPECT_EQ(noRoomForCount.getUsedSize(), 0u);

    tavol::Buffer roomForOneElement(8);
    EXPECT_THROW(roomForOneElement.push(t_Numbers({1, 2})), tavol::BufferRemainSizeTooShortException);
    // The count of 2 is already out when the second element finds no room, so the output of a
    // failed push is not a decodable list.
    EXPECT_EQ(usedBytes(roomForOneElement), concat({word(2), word(1)}));
}

TEST(BinaryFormTest, EncodingDoesNotValidate)
{
    t_Ids ids;
    for (unsigned int index = 0; index < 5; ++index) {
        ids.add(index);
    }
    EXPECT_EQ(encoded(ids).size(), 24u);
}

TEST(BinaryFormTest, ActualSizeCountsEveryPart)
{
    t_Holder holder;
    // An empty list or string still costs its four-byte count, which is why the default holder
    // takes 32 bytes.
    EXPECT_EQ(holder.getActualSize(), 8u + 4 + 4 + 4 + 4 + 8);
    EXPECT_EQ(encoded(holder).size(), holder.getActualSize());
    holder.models.add(t_Model(1, 2));
    holder.numbers.add(3);
    holder.label.set("ab");
    // One model adds 8 bytes, one number 4, and the label 2 for its characters; the counts were
    // already included.
    EXPECT_EQ(holder.getActualSize(), 32u + 8 + 4 + 2);
    EXPECT_EQ(encoded(holder).size(), holder.getActualSize());
}

TEST(BinaryFormTest, DecodingLeavesTrailingBytes)
{
    tavol::Buffer buffer(0);
    load(buffer, concat({word(1), word(2), {9}}));
    t_Uid uid;
    EXPECT_EQ(buffer.pop(uid), 8u);
    EXPECT_EQ(usedBytes(buffer), Bytes{9});
}

} // namespace
} // namespace GmClProto::testing
