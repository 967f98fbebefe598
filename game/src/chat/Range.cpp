/*
 * Writes the two ends of a span as one text.
 */
#include "chat/Range.h"

namespace jqv::chat {

namespace {

std::string sideText(std::uint64_t time, const MessageID& id)
{
    // A time of 0 means unset: a range from time 1700 to 0 gives "1700 to " with nothing after it,
    // as its default id is invalid.
    return time != 0 ? std::to_string(time) : id.toString();
}

} // namespace

std::string Range::toString() const
{
    return sideText(m_fromTime, m_from) + " to " + sideText(m_toTime, m_to);
}

} // namespace jqv::chat
