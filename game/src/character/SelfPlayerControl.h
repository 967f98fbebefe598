#pragma once

#include "field/input/IPlayerCharacter.h"

#include <memory>

namespace jqv::character {

class SelfPlayer;

// The own character as the object the field's input controls. It holds the character weakly, so a
// character that left the field answers as standing still at the origin.
class SelfPlayerControl final : public field::IPlayerCharacter {
public:
    explicit SelfPlayerControl(std::weak_ptr<SelfPlayer> pPlayer) : m_pPlayer(std::move(pPlayer)) {}

    // The control of the character manager's own character, empty while there is none.
    static std::shared_ptr<SelfPlayerControl> forSelfCharacter();

    void move(const engine::Vec2& from, const engine::Vec2& to, MoveCallback onMoved) override;
    void stop() override;
    bool isMoving() const override;
    engine::Vec2 getPosition() const override;
    Vector3 getPosition3() const override;
    engine::Node* getNode() const override;
    void setStopMovementCallback(StopCallback callback) override;
    // False once the character has gone.
    bool isAlive() const { return !m_pPlayer.expired(); }

private:
    std::weak_ptr<SelfPlayer> m_pPlayer;
};

} // namespace jqv::character
