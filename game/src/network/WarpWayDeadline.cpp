/*
 * Keeps at most one of four deadlines running while a warp is on its way, with m_pAwaited naming
 * it. Every wait starts through await(), which drops a different wait before it; steps that do not
 * fit the current wait or the followed warp's key are ignored. The key outlives stopWaiting(), so
 * that the scene taking the warp can still be matched after the rest.
 */
#include "network/WarpWayDeadline.h"

#include "protocol/login_social_field/t_WarpUID.h"

#include <utility>

namespace jqv {

WarpWayDeadline::WarpWayDeadline(std::function<void()> onMissed)
    : m_onMissed(std::move(onMissed)),
      m_firstWarp(log::Network, "NetworkManager: the first warp was not sent"),
      m_warpSteps(log::Network, "NetworkManager: the warp's area entry or finish did not come"),
      m_ownCharacter(log::Network, "NetworkManager: the own character did not appear"),
      m_bout(log::Network, "NetworkManager: the bout did not begin")
{
}

void WarpWayDeadline::awaitFirstWarp()
{
    m_warpKey.reset();
    await(m_firstWarp);
}

void WarpWayDeadline::warpRequested(const GmClProto::t_WarpUID& wuid)
{
    m_warpKey = warpKey(wuid);
    m_areaEntered = false;
    m_finished = false;
    await(m_warpSteps);
}

void WarpWayDeadline::warpAreaEntered(const GmClProto::t_WarpUID& wuid)
{
    // Both tests are needed: the key stays after the wait has moved on, so a late entry with the
    // same id would otherwise restart the step wait.
    if (m_pAwaited != &m_warpSteps || m_warpKey != warpKey(wuid)) {
        return;
    }
    m_areaEntered = true;
    warpStepCame();
}

void WarpWayDeadline::warpFinished()
{
    if (m_pAwaited != &m_warpSteps) {
        return;
    }
    m_finished = true;
    warpStepCame();
}

// Once both have come, in either order, the client loads the destination and answers the finish.
void WarpWayDeadline::warpStepCame()
{
    if (m_areaEntered && m_finished) {
        stopWaiting();
        return;
    }
    await(m_warpSteps);
}

void WarpWayDeadline::awaitOwnCharacter(const GmClProto::t_WarpUID& wuid)
{
    if (isFollowed(wuid)) {
        await(m_ownCharacter);
    }
}

void WarpWayDeadline::ownCharacterAppeared()
{
    if (m_pAwaited == &m_ownCharacter) {
        await(m_ownCharacter);
    }
}

void WarpWayDeadline::awaitBout(const GmClProto::t_WarpUID& wuid)
{
    if (isFollowed(wuid)) {
        await(m_bout);
    }
}

bool WarpWayDeadline::isFollowed(const GmClProto::t_WarpUID& wuid) const
{
    // An empty key equals no id, so nothing is followed after cancel() or a missed deadline.
    return m_warpKey == warpKey(wuid);
}

bool WarpWayDeadline::arrived()
{
    // A newer warp's request may have come meanwhile; its way goes on.
    if (m_pAwaited != &m_ownCharacter && m_pAwaited != &m_bout) {
        return false;
    }
    cancel();
    return true;
}

void WarpWayDeadline::cancel()
{
    stopWaiting();
    m_warpKey.reset();
}

void WarpWayDeadline::stopWaiting()
{
    if (m_pAwaited) {
        m_pAwaited->cancel();
        m_pAwaited = nullptr;
    }
}

void WarpWayDeadline::await(rpc::AwaitedAnswer& answer)
{
    if (m_pAwaited && m_pAwaited != &answer) {
        m_pAwaited->cancel();
    }
    m_pAwaited = &answer;
    answer.sent([this] {
        // State is cleared before the handler runs; clearing it afterwards would wipe a wait the
        // handler starts.
        m_pAwaited = nullptr;
        m_warpKey.reset();
        m_onMissed();
    });
}

std::uint64_t WarpWayDeadline::warpKey(const GmClProto::t_WarpUID& wuid)
{
    // The unsigned casts keep a negative low from spreading into the high half: high 1, low -1
    // gives 0x00000001FFFFFFFF.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(wuid.high)) << 32) |
           static_cast<std::uint32_t>(wuid.low);
}

} // namespace jqv
