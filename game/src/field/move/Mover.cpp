/*
 * Moves a point along straight segments by raising a progress value from 0 to 1, where 1 also
 * means standing still. `initialize` must come before the updates; `updatePosition` then advances
 * the point and calls `nextWaypoint` at each segment's end. With sending enabled, every new
 * segment is reported to the server as it begins. A walk ends through `finalize` followed by the
 * stop callback, whether the path ran out or `stop` was called.
 */
#include "field/move/Mover.h"

#include "base/logging/Log.h"
#include "base/time/GameTimer.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "protocol/battle_quest/t_AreaUID.h"
#include "protocol/battle_quest/t_MapPos.h"
#include "protocol/login_social_field/t_arrGridCoord.h"

#include <cmath>
#include <limits>

namespace jqv {

namespace {

constexpr float kEpsilon = std::numeric_limits<float>::epsilon();

GmClProto::t_MapPos mapPos(const engine::Vec2& point)
{
    return GmClProto::t_MapPos(point.x, point.y);
}

} // namespace

bool Mover::isMoving() const
{
    return std::fabs(m_progress - 1.0f) > kEpsilon;
}

bool Mover::canMove() const
{
    // The delay limits only a mover that reports to the server; others may start a new move at
    // once.
    return !m_sendRequests || canSendMoveRequestAtFirst();
}

void Mover::initialize(const engine::Vec2& start, float speed)
{
    // Both ends are set to the start because `nextWaypoint` begins the new segment at the old
    // `m_to`.
    m_from = start;
    m_to = start;
    nextWaypoint();
    m_speed = speed;
    m_startTime = GameTimer::getTime();
}

void Mover::finalize()
{
    m_progress = 1.0f;
    m_speed = 0.0f;
}

bool Mover::nextWaypoint()
{
    const engine::Vec2 previous = m_to;
    m_from = previous;
    m_to = getWaypoint();
    // An unchanged waypoint is the sign that the path has ended, so `getWaypoint` has to repeat
    // the last point then. Two equal points in a row end the walk too.
    if (m_to == previous) {
        return false;
    }
    m_progress = 0.0f;
    if (m_sendRequests) {
        sendMoveRequest();
    }
    return true;
}

bool Mover::hasUsableSpeed()
{
    if (std::isfinite(m_speed) && m_speed > 0.0f) {
        return true;
    }
    if (!m_warnedSpeed) {
        m_warnedSpeed = true;
        log::push(log::Movement, log::Warning, "Mover speed %f is not usable; the segment completes at once",
                  static_cast<double>(m_speed));
    }
    return false;
}

int Mover::updatePosition(float dt)
{
    // The callback runs again on each update while the mover stands, so it has to tolerate
    // repeated calls.
    if (isArrived()) {
        callbackStopMovement();
        return kStopped;
    }
    const float length = (m_from - m_to).length();
    if (length <= kEpsilon || !hasUsableSpeed()) {
        m_progress = 1.0f;
    } else {
        // Speed becomes progress per second: at speed 100 over a length of 50 this is 2, so a dt
        // of 0.1 adds 0.2. The minimum keeps a long frame from overshooting.
        const float perSecond = m_speed / length;
        m_progress = std::fmin(m_progress + dt * perSecond, 1.0f);
    }
    m_current = m_from * (1.0f - m_progress) + m_to * m_progress;
    if (m_progress < 1.0f) {
        return kOnSegment;
    }
    // Takes the exact end point, free of rounding from the blend. Time left over in this frame is
    // not carried into the next segment.
    m_current = m_to;
    if (nextWaypoint()) {
        return kNewSegment;
    }
    // Finalizing comes before the callback, so a walk started inside the callback is not reset
    // afterwards.
    finalize();
    callbackStopMovement();
    return kStopped;
}

void Mover::callbackStopMovement() const
{
    if (m_stopCallback) {
        m_stopCallback();
    }
}

void Mover::enableSendMoveRequest(std::int32_t areaHigh, std::int32_t areaLow, std::uint64_t delay)
{
    m_sendRequests = true;
    m_areaHigh = areaHigh;
    m_areaLow = areaLow;
    m_sendDelay = delay;
}

bool Mover::canSendMoveRequestAtFirst() const
{
    const auto elapsed = static_cast<std::uint64_t>(GameTimer::getTime() - m_startTime);
    return elapsed > m_sendDelay;
}

void Mover::sendMoveRequest() const
{
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        return;
    }
    pContract->C_GMCL_CHAR_MOVE_REQ(0.0f, GmClProto::t_AreaUID(m_areaHigh, m_areaLow), mapPos(m_from),
                                    mapPos(m_to), GmClProto::t_arrGridCoord());
}

void Mover::stop(const engine::Vec2& point, bool sendRequest)
{
    if (sendRequest && m_sendRequests) {
        // The request runs from the start of the current segment to the stopping point, so the end
        // has to be replaced before sending.
        m_to = point;
        sendMoveRequest();
    }
    finalize();
    callbackStopMovement();
}

} // namespace jqv
