/*
 * Queues the server's telops and asks for more, behind static calls that do nothing, or report an
 * empty box, until the box is set up. A list from the server is appended, sorted and thinned, and
 * then listeners hear of the next telop nobody has taken. A strip takes the front telop, which
 * marks it touched, and pops it when done; popping the last one triggers a new request. Requests
 * carry the newest event time seen so far, and a repeating timer sends those that had to wait.
 */
#include "hud/telop/TelopBox.h"

#include "base/event/EventDispatcher.h"
#include "base/time/GameTimer.h"
#include "hud/telop/TelopInfo.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"

#include "engine/base/Ref.h"
#include "engine/loop/Director.h"
#include "protocol/login_social_field/t_TelopElements.h"

#include <algorithm>
#include <deque>

namespace jqv {

namespace {

// Scheduling and unscheduling must use the same key together with the same target, or the timer
// would not be found.
constexpr const char* kRequestTimerKey = "TelopBox::request";

// Joins the two halves of a protocol time: high 1 and low 5 give 4294967296 + 5 = 4294967301. The
// cast comes before the shift because shifting a 32-bit value by 32 is undefined.
std::uint64_t toMilliseconds(const GmClProto::t_Millisecond& time)
{
    return (static_cast<std::uint64_t>(time.high) << 32) | time.low;
}

GmClProto::t_Millisecond fromMilliseconds(std::uint64_t time)
{
    return GmClProto::t_Millisecond(static_cast<unsigned>(time >> 32), static_cast<unsigned>(time));
}

} // namespace

class TelopBox::Impl : public engine::Ref {
public:
    using Queue = std::deque<std::shared_ptr<TelopInfo>>;

    static Impl* create() { return engine::finishCreate(new Impl(), true); }

    void sync(const GmClProto::t_TelopElements& elements)
    {
        for (const GmClProto::t_TelopElement& element : elements.get()) {
            m_queue.push_back(std::make_shared<TelopInfo>(TelopInfo::fromElement(element)));
            // The maximum keeps the time from going back when elements arrive out of order.
            m_lastEventTime = std::max(m_lastEventTime, toMilliseconds(element.eventTime));
        }
        // The order matters: the drop below cuts the queue from one point to its end, which is
        // only right once the waiting telops are sorted.
        sortByPriority();
        dropOrdinaryTelopsBehindSystemOnes();
        if (const std::shared_ptr<TelopInfo> pNext = nextUntouched()) {
            m_syncEvent.dispatch(pNext);
        }
        m_lastListTime = GameTimer::getImmediateTime();
    }

    void requestSync()
    {
        m_requestPending = true;
        if (isListOld()) {
            request();
        }
    }

    std::shared_ptr<TelopInfo> front()
    {
        if (m_queue.empty()) {
            requestSync();
            return {};
        }
        m_queue.front()->touched = true;
        return m_queue.front();
    }

    // Removes the telop only if it is still the front one, so a late call for a telop already gone
    // changes nothing. A call on an empty queue, or one that empties it, asks for more.
    void pop(const std::shared_ptr<TelopInfo>& pInfo)
    {
        if (!m_queue.empty()) {
            if (!pInfo || m_queue.front() != pInfo) {
                return;
            }
            m_queue.pop_front();
            if (!m_queue.empty()) {
                return;
            }
        }
        requestSync();
    }

    // The timer's run: only when a request waits or nothing is left to show.
    void onRequestTimer(float /*dt*/)
    {
        if (m_requestPending || m_queue.empty()) {
            request();
        }
    }

    const Queue& queue() const { return m_queue; }
    EventDispatcher<int, SyncListener>::Event& syncEvent() { return m_syncEvent; }

protected:
    Impl() = default;
    ~Impl() override = default;

private:
    void request()
    {
        if (GmClContract* pContract = NetworkManager::getGmCl()) {
            pContract->C_GMCL_TELOP_SYNC_REQ(fromMilliseconds(m_lastEventTime));
        }
        m_requestPending = false;
    }

    bool isListOld() const
    {
        // A clock that reads earlier than the last list counts as old, which also keeps the
        // unsigned subtraction from wrapping. With the last list at 100000, a request at 129999
        // waits and one at 130000 goes out.
        const std::uint64_t now = GameTimer::getImmediateTime();
        return now < m_lastListTime || now - m_lastListTime >= kRequestIntervalMilliseconds;
    }

    // The telop on screen keeps its place; equal priorities keep their arrival order.
    void sortByPriority()
    {
        // Only the front can be touched, since front() is where the mark is set, so skipping one
        // element is enough to hold the shown telop in place.
        const auto first = m_queue.begin() + ((!m_queue.empty() && m_queue.front()->touched) ? 1 : 0);
        std::stable_sort(
            first, m_queue.end(),
            [](const std::shared_ptr<TelopInfo>& pLeft, const std::shared_ptr<TelopInfo>& pRight) {
                return pLeft->priority < pRight->priority;
            });
    }

    void dropOrdinaryTelopsBehindSystemOnes()
    {
        const bool hasSystem =
            std::any_of(m_queue.begin(), m_queue.end(),
                        [](const std::shared_ptr<TelopInfo>& pInfo) { return pInfo->priority == 0; });
        if (!hasSystem) {
            return;
        }
        // With priorities 3 (touched), 0, 0, 2, 5 the cut falls at the 2 and leaves 3, 0, 0. A
        // touched ordinary telop survives because it is on screen. With no ordinary telop waiting,
        // the search gives the end and nothing is erased.
        const auto firstOrdinary =
            std::find_if(m_queue.begin(), m_queue.end(), [](const std::shared_ptr<TelopInfo>& pInfo) {
                return !pInfo->touched && pInfo->priority > 0;
            });
        m_queue.erase(firstOrdinary, m_queue.end());
    }

    std::shared_ptr<TelopInfo> nextUntouched() const
    {
        if (m_queue.empty()) {
            return {};
        }
        if (!m_queue.front()->touched) {
            return m_queue.front();
        }
        return m_queue.size() > 1 ? m_queue[1] : nullptr;
    }

    Queue m_queue;
    EventDispatcher<int, SyncListener>::Event m_syncEvent;
    bool m_requestPending = false;
    std::uint64_t m_lastListTime = 0;
    std::uint64_t m_lastEventTime = 0;
};

engine::RefPtr<TelopBox::Impl> TelopBox::s_pImpl;

void TelopBox::initalize()
{
    if (s_pImpl) {
        return;
    }
    s_pImpl = Impl::create();
    Impl* pImpl = s_pImpl.get();
    engine::Director::getInstance().getScheduler().schedule(
        [pImpl](float dt) { pImpl->onRequestTimer(dt); }, pImpl, kRequestInterval,
        engine::Scheduler::kRepeatForever, kRequestInterval, false, kRequestTimerKey);
}

void TelopBox::terminate()
{
    if (!s_pImpl) {
        return;
    }
    // The timer's lambda holds a bare pointer, so the timer must go before the reference that
    // keeps the object alive is dropped.
    engine::Director::getInstance().getScheduler().unschedule(kRequestTimerKey, s_pImpl.get());
    s_pImpl = nullptr;
}

bool TelopBox::isInitialized()
{
    return s_pImpl != nullptr;
}

void TelopBox::sync(const GmClProto::t_TelopElements& elements)
{
    if (s_pImpl) {
        s_pImpl->sync(elements);
    }
}

void TelopBox::requestSync()
{
    if (s_pImpl) {
        s_pImpl->requestSync();
    }
}

bool TelopBox::empty()
{
    return !s_pImpl || s_pImpl->queue().empty();
}

std::shared_ptr<TelopInfo> TelopBox::front()
{
    return s_pImpl ? s_pImpl->front() : nullptr;
}

void TelopBox::pop(const std::shared_ptr<TelopInfo>& pInfo)
{
    if (s_pImpl) {
        s_pImpl->pop(pInfo);
    }
}

void TelopBox::addSyncEvent(void* pOwner, SyncListener listener)
{
    if (s_pImpl) {
        s_pImpl->syncEvent().addEventListener(pOwner, std::move(listener));
    }
}

void TelopBox::removeSyncEvent(void* pOwner)
{
    if (s_pImpl) {
        s_pImpl->syncEvent().removeEventListener(pOwner);
    }
}

std::size_t TelopBox::size()
{
    return s_pImpl ? s_pImpl->queue().size() : 0;
}

std::shared_ptr<TelopInfo> TelopBox::at(std::size_t index)
{
    return s_pImpl && index < s_pImpl->queue().size() ? s_pImpl->queue()[index] : nullptr;
}

} // namespace jqv
