#pragma once

#include "protocol/tests/support/Bytes.h"

#include "corelib/json/JSON.h"
#include "protocol/runtime/Pack.h"
#include "protocol/runtime/ProtocolExceptions.h"

#include <gtest/gtest.h>

namespace GmClProto::testing {

template <class T>
Bytes encoded(const T& value)
{
    tavol::Buffer buffer(1 << 16);
    const unsigned int written = buffer.push(value);
    EXPECT_EQ(written, buffer.getUsedSize());
    return usedBytes(buffer);
}

template <class T>
T decoded(const Bytes& bytes)
{
    tavol::Buffer buffer(0);
    load(buffer, bytes);
    T value;
    EXPECT_EQ(buffer.pop(value), bytes.size());
    return value;
}

inline Bytes words(std::initializer_list<unsigned int> values)
{
    Bytes all;
    for (const unsigned int value : values) {
        const Bytes one = word(value);
        all.insert(all.end(), one.begin(), one.end());
    }
    return all;
}

inline tavol::JSON::Value parsed(const tavol::string& text)
{
    tavol::JSON::Value value;
    tavol::string error;
    EXPECT_TRUE(tavol::JSON::parse(value, text, error)) << text << ": " << error;
    return value;
}

// The member names of a JSON object, in the order the object keeps them.
inline tavol::vector<tavol::string> keysOf(const tavol::JSON::Value& object)
{
    tavol::vector<tavol::string> keys;
    for (const auto& member : object.getObject()) {
        keys.push_back(member.first);
    }
    return keys;
}

// Memory for a Pack and the cursor over it.
struct PackArea {
    explicit PackArea(std::size_t size, const Bytes& content = {}) : bytes(size, 0xEE)
    {
        std::copy(content.begin(), content.end(), bytes.begin());
        pack.position = bytes.data();
        pack.end = bytes.data() + bytes.size();
    }

    std::size_t used() const { return static_cast<std::size_t>(pack.position - bytes.data()); }
    Bytes written() const { return Bytes(bytes.begin(), bytes.begin() + used()); }

    Bytes bytes;
    tavol::Pack pack;
};

template <class T>
Bytes packed(const T& value)
{
    PackArea area(1 << 12);
    value.toObject(area.pack);
    return area.written();
}

// A list holds exactly its maximum; one element more fails through the
// constructor, through set and, after add, through isValid.
template <class List>
void expectMaximum(unsigned int maximum)
{
    EXPECT_EQ(List::kMaxCount, maximum);
    const tavol::vector<typename List::Element> atMaximum(maximum);
    EXPECT_NO_THROW(List{atMaximum}.isValid());
    tavol::vector<typename List::Element> overMaximum = atMaximum;
    overMaximum.emplace_back();
    EXPECT_THROW(List{overMaximum}, tavol::ValidationErrorException);
    List replaced;
    EXPECT_THROW(replaced.set(overMaximum), tavol::ValidationErrorException);
    EXPECT_EQ(replaced.get().size(), maximum + 1);
    List grown(atMaximum);
    grown.add(typename List::Element());
    EXPECT_THROW(grown.isValid(), tavol::ValidationErrorException);
}

// The binary form does not check a list's maximum: a longer list decodes as it came.
template <class List>
void expectDecodedOverMaximum()
{
    const unsigned int count = List::kMaxCount + 1;
    List list;
    list.get().resize(count);
    tavol::Buffer buffer(1 << 20);
    buffer.push(list);
    List back;
    buffer.pop(back);
    EXPECT_EQ(back.get().size(), count);
}

// setValue of a value without a name throws and keeps the value held before.
template <class Enum>
void expectRejectedValue(int rejected, int held)
{
    Enum value(held);
    EXPECT_THROW(value.setValue(rejected), tavol::ValidationErrorException);
    EXPECT_EQ(value.value, held);
    EXPECT_THROW(Enum::getNameByValue(rejected), tavol::ValidationErrorException);
}

// The enum's names, in value order, and nothing past them.
template <class Enum>
void expectNames(std::initializer_list<const char*> names)
{
    ASSERT_EQ(Enum::kCount, static_cast<int>(names.size()));
    int value = 0;
    for (const char* name : names) {
        EXPECT_STREQ(Enum::getNameByValue(value), name);
        EXPECT_EQ(Enum::getValueByName(name), value);
        ++value;
    }
    expectRejectedValue<Enum>(value, 0);
    expectRejectedValue<Enum>(-1, 0);
}

} // namespace GmClProto::testing
