#include "battle/BoutEvent.h"

namespace jqv {

BoutEvent::BoutEvent(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                     std::uint64_t time)
    : m_bout(bout), m_eventUid(eventUid), m_parentEventUid(parentEventUid), m_time(time)
{
    autorelease();
}

} // namespace jqv
