#pragma once

#include "protocol/common/t_ItemUID.h"

#include <cstdint>

namespace jqv {

// The 64-bit id of one owned item; on the wire a high and a low signed 32-bit half.
using uidItemUID = std::uint64_t;

uidItemUID toItemUID(const GmClProto::t_ItemUID& uid);
GmClProto::t_ItemUID toProtocolItemUID(uidItemUID uid);

} // namespace jqv
