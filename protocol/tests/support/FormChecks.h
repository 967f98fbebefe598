#pragma once

#include "protocol/tests/support/Bytes.h"

#include "corelib/json/JSON.h"
#include "corelib/json/Value.h"
#include "protocol/runtime/Pack.h"
#include "protocol/runtime/ProtocolExceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>

namespace GmClProto::testing {

// Room for the largest lists the families build.
template <class T>
Bytes encoded(const T& value)
{
    tavol::Buffer buffer(1 << 20);
    const unsigned int written = buffer.push(value);
    EXPECT_EQ(written, buffer.getUsedSize());
    return usedBytes(buffer);
}

// A value read back must take exactly the bytes it was given.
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

// A list holds exactly its maximum; one element more fails from the vector
// constructor, from set (which keeps the elements) and from a check after add.
template <class List>
void expectMaximum(unsigned int maximum)
{
    SCOPED_TRACE(maximum);
    EXPECT_EQ(List::kMaxCount, maximum);
    const tavol::vector<typename List::Element> atMaximum(maximum);
    EXPECT_NO_THROW(List{atMaximum}.isValid());
    tavol::vector<typename List::Element> overMaximum = atMaximum;
    overMaximum.emplace_back();
    EXPECT_THROW(List{overMaximum}, tavol::ValidationErrorException);
    List set;
    EXPECT_THROW(set.set(overMaximum), tavol::ValidationErrorException);
    EXPECT_EQ(set.get().size(), maximum + 1);
    List grown(atMaximum);
    EXPECT_NO_THROW(grown.add(typename List::Element()));
    EXPECT_THROW(grown.isValid(), tavol::ValidationErrorException);
}

// The binary form does not check a list's maximum: a longer list decodes as it came.
template <class List>
void expectDecodedOverMaximum(unsigned int count)
{
    SCOPED_TRACE(count);
    List list;
    list.get().resize(count);
    EXPECT_EQ(decoded<List>(encoded(list)).get().size(), count);
}

template <class List>
void expectDecodedOverMaximum()
{
    expectDecodedOverMaximum<List>(List::kMaxCount + 1);
}

// An enum names the values 0 to last; last + 1 and negative values are refused
// by the constructor, its check, getNameByValue, setValue (which keeps the old
// value) and the binary reader.
template <class Enum>
void expectNamedUpTo(int last)
{
    SCOPED_TRACE(last);
    EXPECT_EQ(Enum::kCount, last + 1);
    EXPECT_NO_THROW(Enum(last).isValid());
    EXPECT_EQ(decoded<Enum>(word(static_cast<unsigned int>(last))).value, last);
    for (const int unnamed : {last + 1, -1}) {
        EXPECT_THROW(Enum{unnamed}, tavol::ValidationErrorException) << unnamed;
        Enum outside;
        outside.value = unnamed;
        EXPECT_THROW(outside.isValid(), tavol::ValidationErrorException) << unnamed;
        EXPECT_THROW(Enum::getNameByValue(unnamed), tavol::ValidationErrorException) << unnamed;
        Enum held(last);
        EXPECT_THROW(held.setValue(unnamed), tavol::ValidationErrorException) << unnamed;
        EXPECT_EQ(held.value, last);
        tavol::Buffer buffer(0);
        load(buffer, word(static_cast<unsigned int>(unnamed)));
        Enum read;
        EXPECT_THROW(buffer.pop(read), tavol::ValidationErrorException) << unnamed;
    }
}

// The same check, given the number of named values.
template <class Enum>
void expectValueCount(int count)
{
    expectNamedUpTo<Enum>(count - 1);
}

} // namespace GmClProto::testing
