#pragma once

#include "field/input/FieldMovableObject.h"

#include <memory>

namespace jqv::field {

class IPlayerCharacter;

// The own player character as the field's input sees it. It holds the character weakly; once the
// character is gone every operation answers its default.
class FieldPlayer final : public FieldMovableObject {
public:
    static std::shared_ptr<FieldPlayer> create(const std::shared_ptr<IPlayerCharacter>& pPlayer);

    explicit FieldPlayer(std::weak_ptr<IPlayerCharacter> pPlayer) : m_pPlayer(std::move(pPlayer)) {}

    bool isStatic() const override { return true; }
    void addEntity(std::unique_ptr<IFieldEntity> /*pEntity*/) override {}
    const Entities* getEntities() const override { return nullptr; }
    std::int32_t getEntityType() const override { return kEntityTerrain; }
    // The character's position, or the last one seen once it is gone.
    engine::Vec2 getPosition() const override;
    // The coordinate of the last `update`.
    Coord getCoord() const override { return m_coord; }
    Coord getSize() const override { return Coord(1, 1); }
    std::uint32_t getLevel() const override { return 0; }
    std::uint32_t getDepthOrder() const override { return 0; }

    void update(float dt) override;
    void move(const Coord& from, const Coord& to, MoveCallback onMoved) override;
    void stop() override;
    bool isMoving() const override;
    Vector3 getPosition3() const override;
    void setPosition(const engine::Vec2& position) override;

private:
    std::weak_ptr<IPlayerCharacter> m_pPlayer;
    mutable engine::Vec2 m_position;
    Coord m_coord;
};

} // namespace jqv::field
