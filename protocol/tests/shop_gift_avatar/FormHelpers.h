#pragma once

#include "protocol/tests/support/FormChecks.h"

#include <initializer_list>

namespace GmClProto::testing {

// The member names of a JSON object, in the order the object keeps them.
inline tavol::vector<tavol::string> keysOf(const tavol::JSON::Value& object)
{
    tavol::vector<tavol::string> keys;
    for (const auto& member : object.getObject()) {
        keys.push_back(member.first);
    }
    return keys;
}

template <class T> Bytes packed(const T& value)
{
    PackArea area(1 << 12);
    value.toObject(area.pack);
    return area.written();
}

// setValue of a value without a name throws and keeps the value held before.
template <class Enum> void expectRejectedValue(int rejected, int held)
{
    Enum value(held);
    EXPECT_THROW(value.setValue(rejected), tavol::ValidationErrorException);
    EXPECT_EQ(value.value, held);
    EXPECT_THROW(Enum::getNameByValue(rejected), tavol::ValidationErrorException);
}

// The enum's names, in value order, and nothing past them.
template <class Enum> void expectNames(std::initializer_list<const char*> names)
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
