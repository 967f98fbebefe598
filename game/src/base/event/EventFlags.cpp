/*
 * Joins received halves into 64-bit words and looks up single flags in them.
 */
#include "base/event/EventFlags.h"

#include "protocol/login_social_field/t_EventFlags.h"

namespace jqv {

EventFlags::EventFlags(const GmClProto::t_EventFlags& flags)
{
    m_words.reserve(flags.get().size());
    for (const GmClProto::t_EventFlagsElement& element : flags.get()) {
        // Widened before the shift, so the upper half is not lost.
        m_words.push_back((static_cast<std::uint64_t>(element.high) << 32) | element.low);
    }
}

bool EventFlags::isEnable(e_EventFlagsType flag) const
{
    // Flag 70 is bit 6 of word 1.
    const std::size_t word = flag / 64;
    if (word >= m_words.size()) {
        return false;
    }
    return ((m_words[word] >> (flag % 64)) & 1u) != 0;
}

} // namespace jqv
