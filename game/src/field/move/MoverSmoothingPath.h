#pragma once

#include "field/move/Mover.h"

namespace jqv {

// Follows a tile path but cuts corners: it always heads for the farthest tile of the path that can
// be walked to in a straight line.
class MoverSmoothingPath final : public Mover {
public:
    // Only the last point is kept.
    void initializeWithPositionPath(std::deque<engine::Vec2> points, const engine::Vec2& start,
                                    float speed) override;
    void initializeWithIndexPath(std::list<std::int32_t> path, const engine::Vec2& start,
                                 float speed) override;
    bool isArrived() const override { return Mover::isArrived() && m_path.empty(); }
    void finalize() override;
    engine::Vec2 getWaypoint() const override { return m_nextWaypoint; }
    bool nextWaypoint() override;

    const std::list<std::int32_t>& getPath() const { return m_path; }

private:
    std::list<std::int32_t> m_path;
    engine::Vec2 m_nextWaypoint;
};

} // namespace jqv
