/*
 * Collects the events of one sequence and hands them to the sequencer together, ignoring null
 * ones.
 */
#include "battle/BoutEventCluster.h"

#include "battle/BoutSequencer.h"

namespace jqv {

BoutEventCluster::BoutEventCluster(std::uint64_t sequenceUid) : m_sequenceUid(sequenceUid)
{
    m_events.reserve(kReserved);
}

void BoutEventCluster::addEvent(BoutEvent* pEvent)
{
    if (pEvent) {
        m_events.emplace_back(pEvent);
    }
}

void BoutEventCluster::flushEvent(BoutSequencer& sequencer)
{
    for (const engine::RefPtr<BoutEvent>& pEvent : m_events) {
        sequencer.addEvent(pEvent.get());
    }
    // A second pass, so the whole sequence is handed over before the first activation hook runs.
    for (const engine::RefPtr<BoutEvent>& pEvent : m_events) {
        pEvent->onActivate();
    }
    m_events.clear();
}

} // namespace jqv
