#pragma once

#include "corelib/json/Value.h"

namespace GmClProto::runtime {

// JSON numbers become protocol integers by truncation toward zero, saturated
// at the type's bounds; infinities saturate too and NaN reads as 0. A value
// that is not a number raises JSONWrongTypeException.
int jsonToInt(const tavol::JSON::Value& value);
unsigned int jsonToUnsigned(const tavol::JSON::Value& value);
// The nearest float.
float jsonToFloat(const tavol::JSON::Value& value);
// The low 8 bits of the unsigned conversion.
unsigned char jsonToByte(const tavol::JSON::Value& value);

} // namespace GmClProto::runtime
