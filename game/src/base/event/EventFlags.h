#pragma once

#include <cstdint>
#include <vector>

namespace GmClProto {
class t_EventFlags;
}

namespace jqv {

// The number of one of the player's event flags, as the server numbers them.
using e_EventFlagsType = std::uint32_t;

// The player's progress flags as the server sends them: flag n is bit (n mod 64) of word (n div 64).
class EventFlags {
public:
    EventFlags() = default;
    // Each element becomes one word, "high" in the upper and "low" in the lower 32 bits.
    explicit EventFlags(const GmClProto::t_EventFlags& flags);

    // A flag beyond the words received reads as not set.
    bool isEnable(e_EventFlagsType flag) const;

private:
    std::vector<std::uint64_t> m_words;
};

} // namespace jqv
