#pragma once

#include "base/utility/Vector3.h"
#include "field/actor/CameraMesurementData.h"
#include "field/terrain/ITerrainActor.h"

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Node;
} // namespace engine

namespace jqv {

class Mover;

// The base of everything that moves on the field: a map position, the direction it faces and last
// moved in, and the mover that walks it along its waypoints. Made with `std::make_shared`, since
// initialisers and the terrain hold it by shared and weak pointers.
class Actor : public field::ITerrainActor {
public:
    explicit Actor(std::int32_t kind = 0);
    ~Actor() override;
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    virtual bool isStatic() const { return false; }
    virtual std::string getTag() const { return "Actor"; }
    virtual bool initialize() { return true; }
    virtual void update(float dt);
    virtual engine::Node* getNode() const { return nullptr; }
    virtual engine::Vec2 getPosition() const { return engine::Vec2(); }
    void setPosition(const engine::Vec2& /*position*/) override {}
    virtual void setPosition3(const Vector3& position) { m_position = position; }
    Vector3 getPosition3() const override { return m_position; }
    void setPriority(int /*zOrder*/, float /*depthZ*/) override {}
    Vector3 getMoveDirection() const override { return m_moveDirection; }
    virtual void setDirection(std::uint32_t degrees) { m_direction = degrees; }
    virtual std::uint32_t getDirection() const { return m_direction; }
    virtual engine::Rect getAABB() const { return engine::Rect(); }
    virtual engine::Rect getDrawingAABB() const { return engine::Rect(); }
    // True while the mover still has a way to go.
    bool isMoving() const override;
    virtual void setHasFootObject(bool has) { m_hasFootObject = has; }
    bool hasFootObject() const override { return m_hasFootObject; }
    virtual CameraMesurementData getMesurementData() const { return m_mesurement; }
    virtual void updateMesurementData(const CameraMesurementData& data) { m_mesurement = data; }

    const std::shared_ptr<Mover>& getMover() const { return m_pMover; }
    void setMover(std::shared_ptr<Mover> pMover) { m_pMover = std::move(pMover); }

    // The facing angle in whole degrees for a horizontal direction; none for the zero vector.
    static bool directionOf(const Vector3& direction, std::uint32_t& degrees);

protected:
    Vector3 updateMovement(float dt);
    void updateDirection(const Vector3& moveDirection);

private:
    Vector3 m_position;
    Vector3 m_moveDirection;
    std::shared_ptr<Mover> m_pMover;
    std::uint32_t m_direction = 0;
    CameraMesurementData m_mesurement;
    bool m_hasFootObject = false;
};

} // namespace jqv
