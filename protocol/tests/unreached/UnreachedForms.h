#pragma once

#include "protocol/tests/support/FormChecks.h"

#include "protocol/runtime/ProtocolExceptions.h"

#include <gtest/gtest.h>

#include <iterator>

namespace GmClProto::testing {

template <class T> Bytes packed(const T& value)
{
    PackArea area(1 << 16);
    value.toObject(area.pack);
    return area.written();
}

// Reads a T from exactly these bytes.
template <class T> T unpacked(const Bytes& bytes)
{
    PackArea area(bytes.size(), bytes);
    return T::createByObject(area.pack);
}

inline tavol::string serialized(const tavol::JSON::Value& value)
{
    tavol::string text;
    value.serialize(std::back_inserter(text));
    return text;
}

// The member names of a JSON object, in the order it serialises them.
inline tavol::vector<tavol::string> keysOf(const tavol::JSON::Value& object)
{
    tavol::vector<tavol::string> keys;
    for (const auto& member : object.getObject()) {
        keys.push_back(member.first);
    }
    return keys;
}

// The enum's names in value order; the value past the last and -1 are
// refused and leave the held value alone.
template <class Enum> void expectNames(std::initializer_list<const char*> names)
{
    ASSERT_EQ(Enum::kCount, static_cast<int>(names.size()));
    int value = 0;
    for (const char* name : names) {
        EXPECT_STREQ(Enum::getNameByValue(value), name);
        EXPECT_EQ(Enum::getValueByName(name), value);
        EXPECT_EQ(Enum(value).toString(), name);
        ++value;
    }
    for (const int refused : {value, -1}) {
        Enum held(value - 1);
        EXPECT_THROW(held.setValue(refused), tavol::ValidationErrorException);
        EXPECT_EQ(held.value, value - 1);
        EXPECT_THROW(Enum::getNameByValue(refused), tavol::ValidationErrorException);
        held.value = refused;
        EXPECT_THROW(held.isValid(), tavol::ValidationErrorException);
    }
}

} // namespace GmClProto::testing
