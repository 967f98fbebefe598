#pragma once

#include "battle/BoutEvent.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <vector>

namespace jqv {

class BoutSequencer;

// The events of one open sequence, in arrival order, until the sequence ends.
class BoutEventCluster {
public:
    explicit BoutEventCluster(std::uint64_t sequenceUid);
    virtual ~BoutEventCluster() = default;

    std::uint64_t getSequenceUID() const { return m_sequenceUid; }
    void addEvent(BoutEvent* pEvent);
    // Queues every event (consecutive serials), then activates each in the same order.
    void flushEvent(BoutSequencer& sequencer);
    std::size_t size() const { return m_events.size(); }

private:
    static constexpr std::size_t kReserved = 10;

    std::uint64_t m_sequenceUid;
    std::vector<engine::RefPtr<BoutEvent>> m_events;
};

} // namespace jqv
