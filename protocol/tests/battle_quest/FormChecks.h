/*
 * Helpers that turn values into wire bytes and back and check the limits of list and enum types.
 * encoded pushes a value into a fresh buffer and decoded pops one from given bytes, and both check
 * the returned byte count on the way. The expect templates try values at or just past a type's
 * limit, relying on its kMaxCount and Element or its kCount. The helpers that return a value use
 * EXPECT because ASSERT works only in functions returning void.
 */
#pragma once

#include "protocol/tests/support/Bytes.h"

#include "corelib/json/JSON.h"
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

// Needs a T that can be default-constructed, and fails the test if pop leaves bytes over, so
// trailing data does not go unnoticed.
template <class T>
T decoded(const Bytes& bytes)
{
    tavol::Buffer buffer(0);
    load(buffer, bytes);
    T value;
    EXPECT_EQ(buffer.pop(value), bytes.size());
    return value;
}

inline tavol::JSON::Value parsed(const tavol::string& text)
{
    tavol::JSON::Value value;
    tavol::string error;
    EXPECT_TRUE(tavol::JSON::parse(value, text, error)) << text << ": " << error;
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

// A list holds exactly its maximum; one element more fails whether it comes
// through the constructor or through add and a later check.
template <class List>
void expectMaximum(unsigned int maximum)
{
    SCOPED_TRACE(maximum);
    EXPECT_EQ(List::kMaxCount, maximum);
    // The vector is built with maximum default elements, which must themselves be valid for
    // isValid to pass.
    const tavol::vector<typename List::Element> atMaximum(maximum);
    EXPECT_NO_THROW(List{atMaximum}.isValid());
    tavol::vector<typename List::Element> overMaximum = atMaximum;
    overMaximum.emplace_back();
    EXPECT_THROW(List{overMaximum}, tavol::ValidationErrorException);
    List list(atMaximum);
    list.add(typename List::Element());
    EXPECT_THROW(list.isValid(), tavol::ValidationErrorException);
}

// An enum names the values 0 to last: any other fails, set or received.
template <class Enum>
void expectNamedUpTo(int last)
{
    SCOPED_TRACE(last);
    EXPECT_EQ(Enum::kCount, last + 1);
    EXPECT_NO_THROW(Enum(last).isValid());
    EXPECT_THROW(Enum(last + 1), tavol::ValidationErrorException);
    EXPECT_THROW(Enum(-1), tavol::ValidationErrorException);
    Enum unnamed;
    // Set directly, since the constructor would throw before isValid could be tried.
    unnamed.value = last + 1;
    EXPECT_THROW(unnamed.isValid(), tavol::ValidationErrorException);
    EXPECT_EQ(decoded<Enum>(word(last)).value, last);
    tavol::Buffer buffer(0);
    load(buffer, word(last + 1));
    Enum received;
    EXPECT_THROW(buffer.pop(received), tavol::ValidationErrorException);
}

// A received list over its maximum is decoded as it comes.
template <class List>
void expectDecodedOverMaximum()
{
    const unsigned int count = List::kMaxCount + 1;
    tavol::Buffer buffer(1 << 20);
    List list;
    // Resized through get() because the checking constructor and set would refuse this count.
    list.get().resize(count);
    buffer.push(list);
    List back;
    buffer.pop(back);
    EXPECT_EQ(back.get().size(), count);
}

} // namespace GmClProto::testing
