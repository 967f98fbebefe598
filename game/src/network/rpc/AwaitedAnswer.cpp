/*
 * Runs one deadline per wait object on the engine's scheduler. Sending arms it, and an answer, a
 * cancel or the deadline itself disarms it; the on-its-way flag records which side of that the
 * wait is on.
 */
#include "network/rpc/AwaitedAnswer.h"

#include "base/logging/Log.h"

#include "engine/loop/Director.h"

#include <utility>

namespace jqv::rpc {

namespace {

// One key serves every wait, since the scheduler entry is identified by the key together with the
// object's address.
constexpr const char* kDeadlineKey = "AwaitedAnswer.deadline";

engine::Scheduler& scheduler()
{
    return engine::Director::getInstance().getScheduler();
}

} // namespace

AwaitedAnswer::AwaitedAnswer(log::Channel channel, std::string missedText, float limitSeconds)
    : m_channel(channel), m_missedText(std::move(missedText)), m_limitSeconds(limitSeconds)
{
}

AwaitedAnswer::~AwaitedAnswer()
{
    // The scheduled callback holds a raw this, so it must be removed before the object goes.
    cancel();
}

void AwaitedAnswer::sent(std::function<void()> onMissed)
{
    m_missedLine = m_missedText;
    schedule(std::move(onMissed));
}

void AwaitedAnswer::sent(std::uint32_t requestID, std::function<void()> onMissed)
{
    // With the text "No reply", id 7 and the default limit, the logged line is "No reply 7 after
    // 15 s".
    m_missedLine = m_missedText + " " + std::to_string(requestID);
    schedule(std::move(onMissed));
}

void AwaitedAnswer::schedule(std::function<void()> onMissed)
{
    // A second send replaces the first deadline and handler, so only the latest request is waited
    // for.
    scheduler().unschedule(kDeadlineKey, this);
    m_onItsWay = true;
    m_onMissed = std::move(onMissed);
    scheduler().scheduleOnce([this](float) { onDeadline(); }, this, m_limitSeconds, kDeadlineKey);
}

bool AwaitedAnswer::answered()
{
    // Read before cancel(), which clears the flag.
    const bool awaited = m_onItsWay;
    cancel();
    return awaited;
}

void AwaitedAnswer::cancel()
{
    if (!m_onItsWay) {
        return;
    }
    m_onItsWay = false;
    m_onMissed = nullptr;
    // At the end of the program the director may have gone before the wait's owner.
    if (engine::Director::hasInstance()) {
        scheduler().unschedule(kDeadlineKey, this);
    }
}

void AwaitedAnswer::onDeadline()
{
    log::push(m_channel, log::Warning, "%s after %.0f s", m_missedLine.c_str(),
              static_cast<double>(m_limitSeconds));
    // Cleared before the handler runs, so the handler may send again and a late answer makes
    // answered() return false.
    m_onItsWay = false;
    // The handler may close the owner and with it this wait, so nothing of it is touched afterwards.
    const std::function<void()> onMissed = std::move(m_onMissed);
    m_onMissed = nullptr;
    if (onMissed) {
        onMissed();
    }
}

} // namespace jqv::rpc
