#pragma once

#include "protocol/tests/support/Bytes.h"

#include "corelib/json/JSON.h"
#include "corelib/json/Value.h"
#include "protocol/runtime/BinaryForm.h"
#include "protocol/runtime/Pack.h"
#include "protocol/runtime/ProtocolExceptions.h"
#include "protocol/runtime/TypeSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <typeinfo>

namespace GmClProto::testing {

// Room for the largest lists the families build.
template <class T> Bytes encoded(const T& value)
{
    tavol::Buffer buffer(1 << 20);
    const unsigned int written = buffer.push(value);
    EXPECT_EQ(written, buffer.getUsedSize());
    return usedBytes(buffer);
}

// A value read back must take exactly the bytes it was given.
template <class T> T decoded(const Bytes& bytes)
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

// A list holds exactly its generated maximum; one element more fails from the
// vector constructor, from set (which keeps the elements) and from a check after add.
template <class List> void expectMaximum()
{
    const unsigned int maximum = List::kMaxCount;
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
template <class List> void expectDecodedOverMaximum(unsigned int count)
{
    SCOPED_TRACE(count);
    List list;
    list.get().resize(count);
    EXPECT_EQ(decoded<List>(encoded(list)).get().size(), count);
}

template <class List> void expectDecodedOverMaximum()
{
    expectDecodedOverMaximum<List>(List::kMaxCount + 1);
}

// An enum names the values 0 to kCount - 1, one name of its generated table
// each; kCount and -1 are refused by the constructor, its check, getNameByValue,
// setValue (which keeps the old value) and, for a type with a binary form, the
// binary reader.
template <class Enum, bool kBinary = true> void expectNamedValues()
{
    ASSERT_EQ(std::size(Enum::kNames), static_cast<std::size_t>(Enum::kCount));
    for (int value = 0; value < Enum::kCount; ++value) {
        EXPECT_STREQ(Enum::getNameByValue(value), Enum::kNames[value]) << value;
    }
    const int last = Enum::kCount - 1;
    EXPECT_NO_THROW(Enum(last).isValid());
    if constexpr (kBinary) {
        EXPECT_EQ(decoded<Enum>(word(static_cast<unsigned int>(last))).value, last);
    }
    for (const int unnamed : {Enum::kCount, -1}) {
        EXPECT_THROW(Enum{unnamed}, tavol::ValidationErrorException) << unnamed;
        Enum outside;
        outside.value = unnamed;
        EXPECT_THROW(outside.isValid(), tavol::ValidationErrorException) << unnamed;
        EXPECT_THROW(Enum::getNameByValue(unnamed), tavol::ValidationErrorException) << unnamed;
        Enum held(last);
        EXPECT_THROW(held.setValue(unnamed), tavol::ValidationErrorException) << unnamed;
        EXPECT_EQ(held.value, last);
        if constexpr (kBinary) {
            tavol::Buffer buffer(0);
            load(buffer, word(static_cast<unsigned int>(unnamed)));
            Enum read;
            EXPECT_THROW(buffer.pop(read), tavol::ValidationErrorException) << unnamed;
        }
    }
}

// A record whose list field holds that list's maximum passes its check and, for
// a type with a binary form, reads back from it with every element; one element
// more fails the record's check.
template <class Record, bool kBinary = true> void expectBoundedFields()
{
    runtime::forEachField<Record>([](const auto& field) {
        using Field = typename std::decay_t<decltype(field)>::Type;
        if constexpr (runtime::isList<Field>) {
            SCOPED_TRACE(field.name);
            Record value;
            (value.*field.member).get().resize(Field::kMaxCount);
            EXPECT_NO_THROW(value.isValid());
            if constexpr (kBinary) {
                tavol::Buffer buffer(static_cast<unsigned int>(runtime::encodedSize(value)));
                buffer.push(value);
                Record back;
                buffer.pop(back);
                EXPECT_EQ((back.*field.member).get().size(), Field::kMaxCount);
            }
            (value.*field.member).get().emplace_back();
            EXPECT_THROW(value.isValid(), tavol::ValidationErrorException);
        }
    });
}

// Every bound of one generated type, taken from its generated tables.
template <class T, bool kBinary = true> void expectGeneratedBounds()
{
    SCOPED_TRACE(typeid(T).name());
    if constexpr (runtime::isList<T>) {
        expectMaximum<T>();
    } else if constexpr (runtime::isEnum<T>) {
        expectNamedValues<T, kBinary>();
    } else if constexpr (runtime::isRecord<T>) {
        expectBoundedFields<T, kBinary>();
    }
}

// The JSON form of a value with one member taken out.
template <class T> tavol::JSON::Value jsonWithout(const T& value, const tavol::string& key)
{
    tavol::JSON::Value object = value.toObject();
    EXPECT_EQ(object.getObject().erase(key), 1u) << key;
    return object;
}

// Writes a value to the packed form and reads it back from those bytes.
template <class T> T packedAndRead(const T& value)
{
    PackArea area(1 << 16);
    value.toObject(area.pack);
    PackArea back(1 << 16, area.written());
    return T::createByObject(back.pack);
}

} // namespace GmClProto::testing
