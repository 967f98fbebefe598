#pragma once

#include "field/move/Mover.h"

namespace jqv {

// Follows a list of points exactly.
class MoverComplyPath final : public Mover {
public:
    void initializeWithPositionPath(std::deque<engine::Vec2> points, const engine::Vec2& start,
                                    float speed) override;
    // Not supported: logs and keeps its state.
    void initializeWithIndexPath(std::list<std::int32_t> path, const engine::Vec2& start,
                                 float speed) override;
    bool isArrived() const override { return Mover::isArrived() && m_waypoints.empty(); }
    void finalize() override;
    engine::Vec2 getWaypoint() const override;
    bool nextWaypoint() override;

private:
    std::deque<engine::Vec2> m_waypoints;
};

} // namespace jqv
