#pragma once

#include "protocol/tests/support/FormChecks.h"

namespace GmClProto::testing {

// The JSON form of a value with one member taken out.
template <class T>
tavol::JSON::Value jsonWithout(const T& value, const tavol::string& key)
{
    tavol::JSON::Value object = value.toObject();
    EXPECT_EQ(object.getObject().erase(key), 1u) << key;
    return object;
}

// Writes a value to the packed form and reads it back from those bytes.
template <class T>
T packedAndRead(const T& value)
{
    PackArea area(1 << 16);
    value.toObject(area.pack);
    PackArea back(1 << 16, area.written());
    return T::createByObject(back.pack);
}

} // namespace GmClProto::testing
