#include "corelib/buffer/Buffer.h"
#include "corelib/exception/Exceptions.h"
#include "corelib/object/SmartPtr.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace tavol {
namespace {

using Bytes = std::vector<unsigned char>;

Bytes usedBytes(const Buffer& buffer)
{
    const auto& storage = buffer.getStorage();
    return Bytes(storage.begin(), storage.begin() + buffer.getUsedSize());
}

// A buffer holding exactly these bytes.
Buffer* filled(const Bytes& bytes)
{
    Buffer* buffer = new Buffer(static_cast<unsigned int>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), buffer->getStorage().begin());
    buffer->setUsedSize(static_cast<unsigned int>(bytes.size()));
    return buffer;
}

TEST(BufferTest, StartsZeroedAndEmpty)
{
    Buffer buffer(8);
    EXPECT_EQ(buffer.getCapacity(), 8u);
    EXPECT_EQ(buffer.getUsedSize(), 0u);
    EXPECT_EQ(buffer.getStorage(), tavol::vector<unsigned char>(8, 0));
}

TEST(BufferTest, PushesTypedValuesLittleEndianWithoutGaps)
{
    Buffer buffer(64);
    EXPECT_EQ(buffer.push(0x04030201u), 4u);
    EXPECT_EQ(buffer.push(-2), 4u);
    EXPECT_EQ(buffer.push(1.0f), 4u);
    EXPECT_EQ(buffer.push(true), 1u);
    EXPECT_EQ(buffer.push(false), 1u);
    EXPECT_EQ(buffer.push(tavol::string("ab")), 6u);
    EXPECT_EQ(buffer.push(tavol::vector<short>{1, -1, 0x0203}), 10u);

    const Bytes expected = {
        0x01, 0x02, 0x03, 0x04,                         // unsigned
        0xFE, 0xFF, 0xFF, 0xFF,                         // signed
        0x00, 0x00, 0x80, 0x3F,                         // float 1.0
        0x01, 0x00,                                     // bools
        0x02, 0x00, 0x00, 0x00, 'a',  'b',              // string
        0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0xFF, 0xFF, // vector of three
        0x03, 0x02,
    };
    EXPECT_EQ(usedBytes(buffer), expected);
}

TEST(BufferTest, PopsTypedValuesFromTheFront)
{
    SmartPtr<Buffer> buffer = filled({
        0x01, 0x02, 0x03, 0x04, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0x3F, 0xAB, 0x02, 0x00,
        0x00, 0x00, 'a',  'b',  0x02, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x03, 0x02, 0x01, 0x00, 0x00,
        0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
    });
    unsigned int unsignedValue = 0;
    int signedValue = 0;
    float floatValue = 0;
    unsigned char byte = 0;
    tavol::string text;
    tavol::vector<short> shorts;
    tavol::vector<unsigned int> unsigneds;
    tavol::vector<int> signeds;

    EXPECT_EQ(buffer->pop(unsignedValue), 4u);
    EXPECT_EQ(buffer->pop(signedValue), 4u);
    EXPECT_EQ(buffer->pop(floatValue), 4u);
    EXPECT_EQ(buffer->pop(byte), 1u);
    EXPECT_EQ(buffer->pop(text), 6u);
    EXPECT_EQ(buffer->pop(shorts), 8u);
    EXPECT_EQ(buffer->pop(unsigneds), 8u);
    EXPECT_EQ(buffer->pop(signeds), 8u);

    EXPECT_EQ(unsignedValue, 0x04030201u);
    EXPECT_EQ(signedValue, -2);
    EXPECT_EQ(floatValue, 1.0f);
    EXPECT_EQ(byte, 0xAB);
    EXPECT_EQ(text, "ab");
    EXPECT_EQ(shorts, (tavol::vector<short>{-1, 0x0203}));
    EXPECT_EQ(unsigneds, tavol::vector<unsigned int>{0xFFFFFFFFu});
    EXPECT_EQ(signeds, tavol::vector<int>{-1});
    EXPECT_EQ(buffer->getUsedSize(), 0u);
}

TEST(BufferTest, PopMovesTheRestToTheFront)
{
    SmartPtr<Buffer> buffer = filled({1, 0, 0, 0, 9, 8, 7});
    unsigned int value = 0;
    buffer->pop(value);
    EXPECT_EQ(usedBytes(*buffer), (Bytes{9, 8, 7}));
    EXPECT_EQ(buffer->getCapacity(), 7u);
}

TEST(BufferTest, CapacityZeroRefusesEveryPushAndPop)
{
    Buffer buffer(0);
    Buffer nested(0);
    unsigned int u = 0;
    int s = 0;
    float f = 0;
    unsigned char c = 0;
    tavol::string text;
    tavol::vector<short> shorts;
    tavol::vector<unsigned int> unsigneds;
    tavol::vector<int> signeds;
    Buffer target(0);

    EXPECT_THROW(buffer.push(1u), BufferRemainSizeTooShortException);
    EXPECT_THROW(buffer.push(1), BufferRemainSizeTooShortException);
    EXPECT_THROW(buffer.push(1.0f), BufferRemainSizeTooShortException);
    EXPECT_THROW(buffer.push(true), BufferRemainSizeTooShortException);
    EXPECT_THROW(buffer.push(tavol::string()), BufferRemainSizeTooShortException);
    EXPECT_THROW(buffer.push(tavol::vector<short>()), BufferRemainSizeTooShortException);
    EXPECT_THROW(buffer.push(nested), BufferRemainSizeTooShortException);

    EXPECT_THROW(buffer.pop(u), BufferUsedSizeTooShortException);
    EXPECT_THROW(buffer.pop(s), BufferUsedSizeTooShortException);
    EXPECT_THROW(buffer.pop(f), BufferUsedSizeTooShortException);
    EXPECT_THROW(buffer.pop(c), BufferUsedSizeTooShortException);
    EXPECT_THROW(buffer.pop(text), BufferUsedSizeTooShortException);
    EXPECT_THROW(buffer.pop(shorts), BufferUsedSizeTooShortException);
    EXPECT_THROW(buffer.pop(unsigneds), BufferUsedSizeTooShortException);
    EXPECT_THROW(buffer.pop(signeds), BufferUsedSizeTooShortException);
    EXPECT_THROW(buffer.pop(target), BufferUsedSizeTooShortException);
}

TEST(BufferTest, ExceptionsCarryTheirClassNames)
{
    Buffer buffer(0);
    unsigned int value = 0;
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { buffer.push(value); }, "BufferRemainSizeTooShortException"},
        {[&] { buffer.pop(value); }, "BufferUsedSizeTooShortException"},
        {[&] { buffer.removeFront(0); }, "BufferInvalidArgException"},
    };
    for (const auto& c : cases) {
        try {
            c.first();
            ADD_FAILURE() << c.second << " not raised";
        } catch (const Exception& exception) {
            EXPECT_STREQ(exception.getMessage(), c.second);
        }
    }
}

TEST(BufferTest, RefusedFixedPushesWriteNothing)
{
    Buffer buffer(6);
    buffer.push(7u);
    EXPECT_THROW(buffer.push(8u), BufferRemainSizeTooShortException);
    EXPECT_THROW(buffer.push(tavol::string("x")), BufferRemainSizeTooShortException);
    EXPECT_EQ(usedBytes(buffer), (Bytes{7, 0, 0, 0}));
}

TEST(BufferTest, FullBufferRefusesABool)
{
    Buffer buffer(4);
    buffer.push(1u);
    EXPECT_THROW(buffer.push(true), BufferRemainSizeTooShortException);
}

TEST(BufferTest, PoppingTheWholeCapacityLeavesItEmpty)
{
    Buffer buffer(4);
    buffer.push(5);
    int value = 0;
    EXPECT_EQ(buffer.pop(value), 4u);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(buffer.getUsedSize(), 0u);
}

TEST(BufferTest, EmptyStringIsFourZeroBytesAndPopsAsEmpty)
{
    Buffer buffer(4);
    EXPECT_EQ(buffer.push(tavol::string()), 4u);
    EXPECT_EQ(usedBytes(buffer), (Bytes{0, 0, 0, 0}));

    tavol::string stale = "stale";
    EXPECT_EQ(buffer.pop(stale), 4u);
    EXPECT_EQ(stale, "");
    EXPECT_EQ(buffer.getUsedSize(), 0u);
}

TEST(BufferTest, TooLongStringPrefixStaysConsumed)
{
    SmartPtr<Buffer> buffer = filled({5, 0, 0, 0, 'a', 'b'});
    tavol::string text = "kept";
    EXPECT_THROW(buffer->pop(text), BufferUsedSizeTooShortException);
    EXPECT_EQ(buffer->getUsedSize(), 2u);
    EXPECT_EQ(text, "kept");
}

TEST(BufferTest, VectorPushShortOfRoomLeavesThePartWritten)
{
    Buffer buffer(7);
    EXPECT_THROW(buffer.push(tavol::vector<short>{1, 2, 3}), BufferRemainSizeTooShortException);
    EXPECT_EQ(usedBytes(buffer), (Bytes{3, 0, 0, 0, 1, 0}));
}

TEST(BufferTest, VectorCountBeyondTheBytesRaisesBeforeResizing)
{
    SmartPtr<Buffer> buffer = filled({0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0});
    tavol::vector<unsigned int> target{42};
    EXPECT_THROW(buffer->pop(target), BufferUsedSizeTooShortException);
    EXPECT_EQ(target, tavol::vector<unsigned int>{42});
    EXPECT_EQ(buffer->getUsedSize(), 4u);

    SmartPtr<Buffer> shortOfOne = filled({3, 0, 0, 0, 1, 0, 2, 0, 3});
    tavol::vector<short> shorts;
    EXPECT_THROW(shortOfOne->pop(shorts), BufferUsedSizeTooShortException);
    EXPECT_EQ(shortOfOne->getUsedSize(), 5u);
}

TEST(BufferTest, VectorPopResizesToTheCount)
{
    SmartPtr<Buffer> buffer = filled({1, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0});
    tavol::vector<int> target{1, 2, 3};
    EXPECT_EQ(buffer->pop(target), 8u);
    EXPECT_EQ(target, tavol::vector<int>{9});
    EXPECT_EQ(buffer->pop(target), 4u);
    EXPECT_TRUE(target.empty());
}

TEST(BufferTest, NestedBufferTravelsAsLengthAndBytes)
{
    Buffer inner(16);
    for (int i = 0; i < 10; ++i) {
        inner.push(static_cast<bool>(i % 2));
    }
    Buffer outer(32);
    EXPECT_EQ(outer.push(inner), 14u);
    const Bytes written = usedBytes(outer);
    ASSERT_EQ(written.size(), 14u);
    EXPECT_EQ(Bytes(written.begin(), written.begin() + 4), (Bytes{10, 0, 0, 0}));

    Buffer popped(0);
    EXPECT_EQ(outer.pop(popped), 14u);
    EXPECT_EQ(popped.getCapacity(), 10u);
    EXPECT_EQ(popped.getUsedSize(), 10u);
    EXPECT_EQ(usedBytes(popped), usedBytes(inner));
    EXPECT_EQ(outer.getUsedSize(), 0u);
}

TEST(BufferTest, EmptyNestedBufferIsFourBytesAndPopsAsEmpty)
{
    Buffer outer(4);
    EXPECT_EQ(outer.push(Buffer(8)), 4u);
    Buffer target(8);
    EXPECT_EQ(outer.pop(target), 4u);
    EXPECT_EQ(target.getUsedSize(), 0u);
    EXPECT_EQ(target.getCapacity(), 0u);
}

TEST(BufferTest, NestedBufferPopNeedsAnEmptyTarget)
{
    SmartPtr<Buffer> buffer = filled({1, 0, 0, 0, 7});
    Buffer target(4);
    target.push(1u);
    EXPECT_THROW(buffer->pop(target), BufferInvalidArgException);
    EXPECT_EQ(buffer->getUsedSize(), 5u);
    EXPECT_EQ(target.getUsedSize(), 4u);
}

TEST(BufferTest, NestedBufferLongerThanTheRestRaises)
{
    SmartPtr<Buffer> buffer = filled({9, 0, 0, 0, 1, 2});
    Buffer target(0);
    EXPECT_THROW(buffer->pop(target), BufferUsedSizeTooShortException);
    EXPECT_EQ(buffer->getUsedSize(), 2u);
}

TEST(BufferTest, RemoveFrontDropsBytesAndChecksItsArgument)
{
    SmartPtr<Buffer> buffer = filled({1, 2, 3});
    EXPECT_THROW(buffer->removeFront(0), BufferInvalidArgException);
    EXPECT_THROW(buffer->removeFront(4), BufferUsedSizeTooShortException);
    buffer->removeFront(2);
    EXPECT_EQ(usedBytes(*buffer), Bytes{3});
}

TEST(BufferTest, CopyHoldsExactlyTheUsedBytes)
{
    Buffer buffer(100);
    buffer.push(tavol::string("abc"));
    const Buffer copy(buffer);
    EXPECT_EQ(copy.getCapacity(), 7u);
    EXPECT_EQ(copy.getUsedSize(), 7u);
    EXPECT_EQ(usedBytes(copy), usedBytes(buffer));
}

TEST(BufferTest, UsedSizeStaysWithinTheCapacity)
{
    Buffer buffer(4);
    EXPECT_THROW(buffer.setUsedSize(5), BufferInvalidArgException);
    buffer.setUsedSize(4);
    buffer.resize(2);
    EXPECT_EQ(buffer.getUsedSize(), 2u);
    buffer.resize(6);
    EXPECT_EQ(buffer.getRemainSize(), 4u);
}

TEST(BufferTest, SwapExchangesStorageAndUsedBytes)
{
    Buffer first(4);
    first.push(1u);
    Buffer second(10);
    first.swap(second);
    EXPECT_EQ(first.getCapacity(), 10u);
    EXPECT_EQ(first.getUsedSize(), 0u);
    EXPECT_EQ(usedBytes(second), (Bytes{1, 0, 0, 0}));
}

} // namespace
} // namespace tavol
