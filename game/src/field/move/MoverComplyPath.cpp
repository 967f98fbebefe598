/*
 * Walks a mover through a queue of points in the order given. The base class does the moving,
 * while this code holds the points still ahead.
 */
#include "field/move/MoverComplyPath.h"

#include "base/logging/Log.h"

namespace jqv {

void MoverComplyPath::initializeWithPositionPath(std::deque<engine::Vec2> points, const engine::Vec2& start,
                                                 float speed)
{
    m_waypoints = std::move(points);
    initialize(start, speed);
}

void MoverComplyPath::initializeWithIndexPath(std::list<std::int32_t> /*path*/, const engine::Vec2& /*start*/,
                                              float /*speed*/)
{
    log::push(log::Movement, log::Error, "This pattern is not supported. [Comply path + Index path]");
}

void MoverComplyPath::finalize()
{
    Mover::finalize();
    m_waypoints.clear();
}

engine::Vec2 MoverComplyPath::getWaypoint() const
{
    // With no points left the base's to-point stands in, so an empty queue is no special case.
    return m_waypoints.empty() ? getToPoint() : m_waypoints.front();
}

bool MoverComplyPath::nextWaypoint()
{
    if (m_waypoints.empty()) {
        return false;
    }
    // The base step runs before the pop, so a getWaypoint call made during it still yields the
    // point being started on.
    Mover::nextWaypoint();
    m_waypoints.pop_front();
    return true;
}

} // namespace jqv
