#include "item/ItemUID.h"

namespace jqv {

uidItemUID toItemUID(const GmClProto::t_ItemUID& uid)
{
    // The low half is a bit pattern, not a signed offset.
    return (static_cast<uidItemUID>(static_cast<std::uint32_t>(uid.high)) << 32U) |
           static_cast<std::uint32_t>(uid.low);
}

GmClProto::t_ItemUID toProtocolItemUID(uidItemUID uid)
{
    const auto high = static_cast<std::uint32_t>(uid >> 32U);
    const auto low = static_cast<std::uint32_t>(uid);
    // Two's-complement halves, read without an implementation-defined narrowing.
    const auto toSigned = [](std::uint32_t half) {
        return half <= 0x7FFFFFFFU ? static_cast<int>(half)
                                   : static_cast<int>(half - 0x80000000U) + INT32_MIN;
    };
    return GmClProto::t_ItemUID(toSigned(high), toSigned(low));
}

} // namespace jqv
