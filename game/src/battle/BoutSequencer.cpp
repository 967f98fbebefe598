/*
 * Keeps the bout's clock and runs its events when they are due. Events received between a
 * sequence's begin and end collect in a cluster, which the end flushes; addEvent appends to the
 * queue, and update advances the clock and executes what has come due. An event stays queued until
 * execute returns true, which is how events wait for a window, a bout or a hit, and getEvent finds
 * it only while it is queued.
 */
#include "battle/BoutSequencer.h"

#include "base/time/SteadyTime.h"
#include "battle/BoutEventResult.h"
#include "quest/tutorial/TutorialManager.h"

#include "engine/loop/Director.h"

namespace jqv {

namespace {

std::uint64_t elapsedSince(std::uint64_t then, std::uint64_t now)
{
    // The values are unsigned, so a start later than now would wrap to a huge number; it counts as
    // 0 instead.
    return now > then ? now - then : 0;
}

} // namespace

BoutSequencer* BoutSequencer::create(BoutSystem& bout, std::uint64_t playTime, std::uint64_t /*realTime*/,
                                     std::uint64_t delay, std::uint64_t receiveLocalTime, int timeScale)
{
    auto* pSequencer = new BoutSequencer(bout);
    return engine::finishCreate(pSequencer, pSequencer->init(playTime, delay, receiveLocalTime, timeScale));
}

BoutSequencer::BoutSequencer(BoutSystem& bout) : m_bout(bout), m_lastStepTime(steadyMilliseconds())
{
}

BoutSequencer::~BoutSequencer()
{
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    }
}

bool BoutSequencer::init(std::uint64_t playTime, std::uint64_t delay, std::uint64_t receiveLocalTime,
                         int timeScale)
{
    m_timeScale = static_cast<float>(timeScale);
    // The clock starts where the battle stands now: a play time of 5000 with a delay of 100,
    // received 40 ms ago, gives 5140.
    m_clock = playTime + delay + elapsedSince(receiveLocalTime, steadyMilliseconds());
    TutorialManager::setBattleTutorialHold(true);
    engine::Director::getInstance().getScheduler().scheduleUpdate(this, kUpdatePriority, false);
    return true;
}

void BoutSequencer::update(float)
{
    if (!m_running) {
        return;
    }
    const std::uint64_t now = steadyMilliseconds();
    m_clock += elapsedSince(m_lastStepTime, now);
    std::size_t index = 0;
    while (m_running && index < m_queue.size()) {
        // A reference of its own keeps the event alive after it is erased from the queue.
        const engine::RefPtr<BoutEvent> pEvent = m_queue[index];
        // The first event not yet due ends the pass, so an event queued behind it waits even if
        // its own time has come.
        if (!pEvent || pEvent->getTime() > m_clock) {
            break;
        }
        if (pEvent->execute(m_clock, m_timeScale)) {
            // The event may have reshaped the queue; it is erased where it now stands.
            for (auto it = m_queue.begin(); it != m_queue.end(); ++it) {
                if (*it == pEvent) {
                    // After the erase the next event stands in this place, so the index is not
                    // advanced.
                    index = static_cast<std::size_t>(it - m_queue.begin());
                    m_queue.erase(it);
                    break;
                }
            }
        } else {
            // An unfinished event does not hold up the ones behind it; it is tried again at the
            // next update.
            ++index;
        }
    }
    m_lastStepTime = now;
}

void BoutSequencer::terminate()
{
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    }
    m_running = false;
    m_queue.clear();
    m_openSequences.clear();
}

BoutEvent* BoutSequencer::getEvent(std::uint64_t eventUid) const
{
    for (const engine::RefPtr<BoutEvent>& pEvent : m_queue) {
        if (pEvent && pEvent->getEventUID() == eventUid) {
            return pEvent.get();
        }
    }
    return nullptr;
}

BoutEventCluster* BoutSequencer::getUnfinishedEvent(std::uint64_t sequenceUid) const
{
    const auto found = m_openSequences.find(sequenceUid);
    return found == m_openSequences.end() ? nullptr : found->second.get();
}

bool BoutSequencer::isEventUnfinished(std::uint64_t sequenceUid) const
{
    return m_openSequences.count(sequenceUid) != 0;
}

void BoutSequencer::receiveBattleBoutEventSequenceBegin(std::uint64_t sequenceUid)
{
    // A second begin for an open sequence keeps the existing cluster and its events.
    m_openSequences.emplace(sequenceUid, std::make_unique<BoutEventCluster>(sequenceUid));
}

void BoutSequencer::receiveBattleBoutEventSequenceEnd(std::uint64_t sequenceUid)
{
    const auto found = m_openSequences.find(sequenceUid);
    if (found == m_openSequences.end()) {
        return;
    }
    // Taken out of the map before the flush, so the sequence no longer counts as unfinished while
    // its events are handed over.
    const std::unique_ptr<BoutEventCluster> pCluster = std::move(found->second);
    m_openSequences.erase(found);
    pCluster->flushEvent(*this);
}

void BoutSequencer::receiveBattleBoutEventResult(std::uint64_t sequenceUid, std::uint64_t eventUid,
                                                 std::uint64_t parentEventUid, std::uint64_t time,
                                                 const BattleResultInfo& result)
{
    if (isCollecting(sequenceUid)) {
        collect(sequenceUid, new BoutEventResult(m_bout, eventUid, parentEventUid, time, result));
    }
}

void BoutSequencer::receiveBattleBoutEvent(std::uint64_t sequenceUid, BoutEvent* pEvent)
{
    if (isCollecting(sequenceUid)) {
        collect(sequenceUid, pEvent);
    }
}

void BoutSequencer::collect(std::uint64_t sequenceUid, BoutEvent* pEvent)
{
    if (BoutEventCluster* pCluster = getUnfinishedEvent(sequenceUid)) {
        pCluster->addEvent(pEvent);
    }
}

void BoutSequencer::addEvent(BoutEvent* pEvent)
{
    if (!pEvent) {
        return;
    }
    m_queue.emplace_back(pEvent);
    // The numbers rise in the order in which events are queued.
    pEvent->activate(m_activationCounter++);
}

} // namespace jqv
