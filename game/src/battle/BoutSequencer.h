#pragma once

#include "battle/BattleResultInfo.h"
#include "battle/BoutEvent.h"
#include "battle/BoutEventCluster.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>

namespace jqv {

class BoutSystem;

// A bout's event stream: events collect per open sequence, enter the queue when their sequence
// ends, and run once the bout's sequence clock reaches their time. The clock is the server's
// sequence time; it advances by the engine's monotonic clock, so a change of the device clock
// moves nothing.
class BoutSequencer : public engine::Ref {
public:
    // Runs after the bout's own per-frame step.
    static constexpr int kUpdatePriority = -9;

    static BoutSequencer* create(BoutSystem& bout, std::uint64_t playTime, std::uint64_t realTime,
                                 std::uint64_t delay, std::uint64_t receiveLocalTime, int timeScale);

    // The bout calls it once its objects are loaded; the clock then catches up at the next step.
    void activate() { m_running = true; }
    bool isRunning() const { return m_running; }
    std::uint64_t getClock() const { return m_clock; }
    float getTimeScale() const { return m_timeScale; }

    virtual void update(float time);
    // Unschedules the step and drops every queued and collected event.
    void terminate();

    BoutEvent* getEvent(std::uint64_t eventUid) const;
    BoutEventCluster* getUnfinishedEvent(std::uint64_t sequenceUid) const;
    // True while the sequence is open.
    bool isEventUnfinished(std::uint64_t sequenceUid) const;
    std::size_t getQueuedEventCount() const { return m_queue.size(); }

    // A second begin of an open sequence keeps the one already open.
    void receiveBattleBoutEventSequenceBegin(std::uint64_t sequenceUid);
    // An unknown sequence ends nothing.
    void receiveBattleBoutEventSequenceEnd(std::uint64_t sequenceUid);
    void receiveBattleBoutEventResult(std::uint64_t sequenceUid, std::uint64_t eventUid,
                                      std::uint64_t parentEventUid, std::uint64_t time,
                                      const BattleResultInfo& result);
    // Any other kind, built by the protocol processor; kept only while its sequence is open.
    void receiveBattleBoutEvent(std::uint64_t sequenceUid, BoutEvent* pEvent);

    // At the back of the queue, stamped with the next activation serial; null is ignored.
    void addEvent(BoutEvent* pEvent);

protected:
    explicit BoutSequencer(BoutSystem& bout);
    ~BoutSequencer() override;

private:
    bool init(std::uint64_t playTime, std::uint64_t delay, std::uint64_t receiveLocalTime, int timeScale);
    // Adds the event to its open sequence; dropped when the sequence is not open.
    void collect(std::uint64_t sequenceUid, BoutEvent* pEvent);
    bool isCollecting(std::uint64_t sequenceUid) const { return isEventUnfinished(sequenceUid); }

    std::deque<engine::RefPtr<BoutEvent>> m_queue;
    std::map<std::uint64_t, std::unique_ptr<BoutEventCluster>> m_openSequences;
    BoutSystem& m_bout;
    std::uint64_t m_clock = 0;
    float m_timeScale = 1.0f;
    std::uint64_t m_lastStepTime;
    std::uint64_t m_activationCounter = 0;
    bool m_running = false;
};

} // namespace jqv
