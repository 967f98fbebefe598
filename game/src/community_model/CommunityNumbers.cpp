/*
 * Converts ids between decimal text, one 64-bit number and the protocol's two 32-bit halves, and
 * bounds counts taken from answers.
 */
#include "community_model/CommunityNumbers.h"

#include "base/logging/Log.h"

#include <cstdlib>

namespace jqv::community {

std::uint64_t toU64(const std::string& text)
{
    return std::strtoull(text.c_str(), nullptr, 10);
}

std::string toDecimal(std::uint64_t id)
{
    return std::to_string(id);
}

std::uint64_t toU64(const GmClProto::t_CUID& cuid)
{
    // Each half goes through uint32_t first, or a negative low half would be sign-extended over
    // the upper one: high 1 and low -1 give 0x1FFFFFFFF.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cuid.high)) << 32U) |
           static_cast<std::uint32_t>(cuid.low);
}

GmClProto::t_CUID toCUID(std::uint64_t id)
{
    return GmClProto::t_CUID(static_cast<int>(static_cast<std::uint32_t>(id >> 32U)),
                             static_cast<int>(static_cast<std::uint32_t>(id)));
}

std::size_t capped(std::size_t count, std::size_t cap, const char* what)
{
    // A count equal to the cap passes without a warning.
    if (count <= cap) {
        return count;
    }
    log::push(log::Community, log::Warning, "[ Community ] %s: %zu entries, only the first %zu are read",
              what, count, cap);
    return cap;
}

} // namespace jqv::community
