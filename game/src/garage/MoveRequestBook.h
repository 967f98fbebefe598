#pragma once

#include "base/logging/Log.h"
#include "base/schedule/Synchronizer.h"
#include "garage/FrameStep.h"
#include "garage/GarageLimits.h"
#include "network/NetworkManager.h"

#include <boost/signals2/connection.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace jqv::garage {

// The pending move requests of one garage's operation, by request id, with the one counter both
// directions draw from. No callback is ever dropped: a refused request hears its failure on the
// next frame, an unanswered one after kAnswerTimeoutSeconds, every pending one at a disconnection.
// `Callback` is the operation's callback type; `callFailed` calls one with the failed result.
// Main thread only.
template <class Callback> class MoveRequestBook {
public:
    using CallFailed = std::function<void(const Callback&)>;

    MoveRequestBook(const char* pLogPrefix, CallFailed callFailed)
        : m_pLogPrefix(pLogPrefix), m_callFailed(std::move(callFailed))
    {
        m_disconnection = NetworkManager::getInstance()->onDisconnected.connect([this] { failAll(); });
    }

    std::uint32_t getNextRequestId() const { return m_counter; }
    std::size_t getPendingCount() const { return m_pending.size(); }

    // Answers the callback with the failed result on the next frame, never inside the caller.
    void refuse(Callback callback)
    {
        log::push(log::Garage, log::Error, "%s[ error ] move request refused.", m_pLogPrefix);
        if (!callback) {
            return;
        }
        schedule::Synchronizer::call(
            [callFailed = m_callFailed, callback = std::move(callback)] { callFailed(callback); });
    }

    // Keeps the callback under the counter's value and returns that id; the caller sends the
    // request with it. An id still pending (after the counter wrapped) keeps its callback and the
    // new one is refused.
    std::uint32_t keep(Callback callback)
    {
        const std::uint32_t requestId = m_counter++;
        if (m_pending.count(requestId) != 0) {
            refuse(std::move(callback));
            return requestId;
        }
        m_pending.emplace(requestId, Pending{std::move(callback), monotonicSeconds()});
        if (!m_pDeadlineCheck) {
            m_pDeadlineCheck = std::make_unique<FrameStep>([this](float) { expire(); });
        }
        return requestId;
    }

    // The callback kept under the id, taken out; empty when none is pending.
    Callback take(std::uint32_t requestId)
    {
        const auto found = m_pending.find(requestId);
        if (found == m_pending.end()) {
            return Callback();
        }
        Callback callback = std::move(found->second.callback);
        m_pending.erase(found);
        return callback;
    }

    // Answers the pending request with the failed result, as a refused answer would.
    void fail(std::uint32_t requestId)
    {
        const Callback callback = take(requestId);
        if (callback) {
            m_callFailed(callback);
        }
    }

private:
    struct Pending {
        Callback callback;
        double sentAt = 0.0;
    };

    void expire()
    {
        const double now = monotonicSeconds();
        std::vector<std::uint32_t> expired;
        for (const auto& [requestId, pending] : m_pending) {
            if (now - pending.sentAt >= kAnswerTimeoutSeconds) {
                expired.push_back(requestId);
            }
        }
        for (const std::uint32_t requestId : expired) {
            log::push(log::Garage, log::Error, "%s[ error ] move request timed out. request id:%u",
                      m_pLogPrefix, requestId);
            fail(requestId);
        }
    }

    void failAll()
    {
        std::vector<std::uint32_t> lost;
        for (const auto& entry : m_pending) {
            lost.push_back(entry.first);
        }
        for (const std::uint32_t requestId : lost) {
            log::push(log::Garage, log::Error, "%s[ error ] move request lost. request id:%u", m_pLogPrefix,
                      requestId);
            fail(requestId);
        }
    }

    const char* m_pLogPrefix;
    CallFailed m_callFailed;
    std::uint32_t m_counter = 0;
    std::unordered_map<std::uint32_t, Pending> m_pending;
    std::unique_ptr<FrameStep> m_pDeadlineCheck;
    boost::signals2::scoped_connection m_disconnection;
};

} // namespace jqv::garage
