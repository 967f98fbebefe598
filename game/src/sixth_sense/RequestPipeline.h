#pragma once

#include "sixth_sense/ScheduledUpdate.h"

#include "network/NetworkManager.h"

#include "engine/time/Clock.h"

#include <boost/signals2/connection.hpp>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace jqv::sixth_sense {

// A queue of requests worked off one per frame: each frame's step delivers one finished request and
// starts one queued one. `Derived` makes the request of a queued `InfoT` and hands its answer on. A
// cancelled pipeline delivers nothing more: what the model that dropped it asked for belongs to a
// session that has ended.
template <typename Derived, typename RequestT, typename InfoT> class RequestPipeline {
public:
    virtual ~RequestPipeline() = default;
    RequestPipeline(const RequestPipeline&) = delete;
    RequestPipeline& operator=(const RequestPipeline&) = delete;

    void update(float)
    {
        expireRequests(false);
        deliver();
        start();
        if (m_requests.empty() && m_deliveries.empty()) {
            releaseWhenIdle();
        }
    }

    std::weak_ptr<Derived> getWeakSelf() const { return m_pWeakSelf; }

    // Drops the queued requests and the answers not yet delivered, and every later one, callbacks
    // uncalled; a request in flight still ends by its answer or its deadline, unheard. The next step
    // lets the idle pipeline go: a model ending at the process's exit comes after the busy list's end.
    void cancel()
    {
        m_cancelled = true;
        m_requests.clear();
        m_deliveries.clear();
    }

protected:
    RequestPipeline() = default;

    // Hooks the pipeline to the frame steps and to disconnections; `create` calls it once.
    static void attach(const std::shared_ptr<Derived>& pSelf)
    {
        pSelf->m_pWeakSelf = pSelf;
        std::weak_ptr<Derived> pWeak = pSelf;
        pSelf->m_pUpdate = std::make_unique<ScheduledUpdate>([pWeak](float delta) {
            if (const auto pLocked = pWeak.lock()) {
                pLocked->update(delta);
            }
        });
        pSelf->m_disconnection = NetworkManager::getInstance()->onDisconnected.connect([pWeak] {
            if (const auto pLocked = pWeak.lock()) {
                pLocked->expireRequests(true);
            }
        });
    }

    void enqueue(std::shared_ptr<InfoT> pInfo)
    {
        if (m_cancelled) {
            return;
        }
        m_requests.push_back(std::move(pInfo));
        holdWhileBusy();
    }

    // The request callback that queues `pInfo` for delivery on a later frame.
    typename RequestT::Callback deliveryOf(std::shared_ptr<InfoT> pInfo)
    {
        return [pSelf = m_pWeakSelf.lock(),
                pInfo = std::move(pInfo)](const std::shared_ptr<RequestT>& pFinished) {
            if (pSelf->m_cancelled) {
                return;
            }
            pSelf->m_deliveries.emplace_back(pFinished, pInfo);
            pSelf->holdWhileBusy();
        };
    }

private:
    // Sends the request of `pInfo`, with `deliveryOf(pInfo)` as its callback.
    virtual std::shared_ptr<RequestT> startRequest(const std::shared_ptr<InfoT>& pInfo) = 0;
    virtual void deliverAnswer(const RequestT& request, InfoT& info) = 0;

    // Pipelines with queued work or answers to deliver, so that one nobody else holds still finishes;
    // a process-wide list rather than a self reference, so that nothing is left over at exit.
    static std::vector<std::shared_ptr<Derived>>& busyPipelines()
    {
        static std::vector<std::shared_ptr<Derived>> s_busy;
        return s_busy;
    }

    void deliver()
    {
        if (m_deliveries.empty()) {
            return;
        }
        const auto [pRequest, pInfo] = std::move(m_deliveries.front());
        m_deliveries.pop_front();
        deliverAnswer(*pRequest, *pInfo);
    }

    void start()
    {
        if (m_requests.empty()) {
            return;
        }
        const std::shared_ptr<InfoT> pInfo = std::move(m_requests.front());
        m_requests.pop_front();
        auto pRequest = startRequest(pInfo);
        if (!pRequest->isFinished()) {
            m_started.push_back(pRequest);
        }
    }

    void expireRequests(bool disconnected)
    {
        m_started.erase(std::remove_if(m_started.begin(), m_started.end(),
                                       [](const auto& pWeak) {
                                           const auto pRequest = pWeak.lock();
                                           return !pRequest || pRequest->isFinished();
                                       }),
                        m_started.end());
        const std::int64_t now = engine::Clock::current().monotonicNanoseconds();
        const auto started = m_started;
        for (const auto& pWeak : started) {
            if (const auto pRequest = pWeak.lock()) {
                pRequest->expire(now, disconnected);
            }
        }
    }

    void holdWhileBusy()
    {
        auto& busy = busyPipelines();
        const auto pSelf = m_pWeakSelf.lock();
        if (std::find(busy.begin(), busy.end(), pSelf) == busy.end()) {
            busy.push_back(pSelf);
        }
    }

    void releaseWhenIdle()
    {
        // The scheduled step holds the pipeline while it runs.
        auto& busy = busyPipelines();
        busy.erase(std::remove(busy.begin(), busy.end(), m_pWeakSelf.lock()), busy.end());
    }

    std::weak_ptr<Derived> m_pWeakSelf;
    std::deque<std::shared_ptr<InfoT>> m_requests;
    std::deque<std::pair<std::shared_ptr<RequestT>, std::shared_ptr<InfoT>>> m_deliveries;
    std::vector<std::weak_ptr<RequestT>> m_started;
    std::unique_ptr<ScheduledUpdate> m_pUpdate;
    boost::signals2::scoped_connection m_disconnection;
    bool m_cancelled = false;
};

} // namespace jqv::sixth_sense
