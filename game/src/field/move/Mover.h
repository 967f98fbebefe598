#pragma once

#include "engine/math/Vec2.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <list>

namespace jqv {

// Advances an actor from waypoint to waypoint at a constant speed, one straight segment at a time,
// and tells the game server of every segment when asked to (the own player).
class Mover {
public:
    // What `updatePosition` reports.
    enum Step : int { kOnSegment = 0, kStopped = 1, kNewSegment = 2 };

    using StopCallback = std::function<void()>;

    Mover() = default;
    virtual ~Mover() = default;
    Mover(const Mover&) = delete;
    Mover& operator=(const Mover&) = delete;

    virtual void initializeWithPositionPath(std::deque<engine::Vec2> points, const engine::Vec2& start,
                                            float speed) = 0;
    virtual void initializeWithIndexPath(std::list<std::int32_t> path, const engine::Vec2& start,
                                         float speed) = 0;
    virtual int updatePosition(float dt);
    virtual bool isArrived() const { return !isMoving(); }
    virtual bool isMoving() const;
    virtual bool canMove() const;
    virtual void initialize(const engine::Vec2& start, float speed);
    virtual void finalize();
    virtual engine::Vec2 getWaypoint() const = 0;
    virtual bool nextWaypoint();

    const engine::Vec2& getFromPoint() const { return m_from; }
    const engine::Vec2& getToPoint() const { return m_to; }
    const engine::Vec2& getCurrentPoint() const { return m_current; }
    float getProgress() const { return m_progress; }
    float getSpeed() const { return m_speed; }

    void setStopMovementCallback(StopCallback callback) { m_stopCallback = std::move(callback); }
    void callbackStopMovement() const;

    void enableSendMoveRequest(std::int32_t areaHigh, std::int32_t areaLow, std::uint64_t delay);
    void disableSendMoveRequest() { m_sendRequests = false; }
    bool shouldSendMoveRequest() const { return m_sendRequests; }
    // True when more than the delay has passed on the game clock since the last move started.
    bool canSendMoveRequestAtFirst() const;
    // Skipped without a game-server contract.
    void sendMoveRequest() const;
    // Ends the walk at `point`, telling the server when both `sendRequest` and the send flag are set.
    void stop(const engine::Vec2& point, bool sendRequest);

private:
    // A speed that is not a positive finite number would never end a segment.
    bool hasUsableSpeed();

    engine::Vec2 m_from;
    engine::Vec2 m_to;
    engine::Vec2 m_current;
    float m_progress = 1.0f;
    float m_speed = 0.0f;
    StopCallback m_stopCallback;
    bool m_sendRequests = false;
    bool m_warnedSpeed = false;
    std::int32_t m_areaHigh = 0;
    std::int32_t m_areaLow = 0;
    std::int64_t m_startTime = 0;
    std::uint64_t m_sendDelay = 0;
};

} // namespace jqv
