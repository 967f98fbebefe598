/*
 * Steers towards a tile picked from a tile path and drops the tiles before it. nextWaypoint picks
 * the tile and sets the target that getWaypoint returns; a position path sets that target once, at
 * the start.
 */
#include "field/move/MoverSmoothingPath.h"

#include "field/move/MovePathInitializer.h"

#include <algorithm>

namespace jqv {

void MoverSmoothingPath::initializeWithPositionPath(std::deque<engine::Vec2> points,
                                                    const engine::Vec2& start, float speed)
{
    // An empty list leaves the previous target in place.
    if (!points.empty()) {
        m_nextWaypoint = points.back();
    }
    initialize(start, speed);
}

void MoverSmoothingPath::initializeWithIndexPath(std::list<std::int32_t> path, const engine::Vec2& start,
                                                 float speed)
{
    m_path = std::move(path);
    initialize(start, speed);
}

void MoverSmoothingPath::finalize()
{
    Mover::finalize();
    m_path.clear();
}

bool MoverSmoothingPath::nextWaypoint()
{
    if (!m_path.empty()) {
        engine::Vec2 centre;
        const std::int32_t vantage = MovePathInitializer::findVantagePoint(m_path, getToPoint(), centre);
        if (vantage < 0) {
            return false;
        }
        // The vantage tile itself stays: if the path holds 5, 6, 7, 8 here and the vantage is 7,
        // then 7 and 8 remain.
        m_path.erase(m_path.begin(), std::find(m_path.begin(), m_path.end(), vantage));
        m_nextWaypoint = centre;
    }
    Mover::nextWaypoint();
    return true;
}

} // namespace jqv
