/*
 * Lets field input drive a player character by grid coordinates without keeping it alive. Each
 * access locks a weak pointer, so once the character is gone commands do nothing and queries
 * return fallbacks.
 */
#include "field/input/FieldPlayer.h"

#include "field/FieldConstant.h"
#include "field/input/IPlayerCharacter.h"

#include "engine/scene/Node.h"

namespace jqv::field {

std::shared_ptr<FieldPlayer> FieldPlayer::create(const std::shared_ptr<IPlayerCharacter>& pPlayer)
{
    return std::make_shared<FieldPlayer>(pPlayer);
}

engine::Vec2 FieldPlayer::getPosition() const
{
    if (const auto pPlayer = m_pPlayer.lock()) {
        // The last position is kept, so a camera following it stays there after the character is
        // gone.
        m_position = pPlayer->getPosition();
    }
    return m_position;
}

void FieldPlayer::update(float /*dt*/)
{
    if (const auto pPlayer = m_pPlayer.lock()) {
        // The coordinate changes only here, so between updates it can lag behind the character.
        m_coord = FieldConstant::positionToCoord3(pPlayer->getPosition3());
    }
}

void FieldPlayer::move(const Coord& from, const Coord& to, MoveCallback onMoved)
{
    if (const auto pPlayer = m_pPlayer.lock()) {
        // The character walks between map positions, not coordinates. If it is gone, onMoved is
        // never called.
        pPlayer->move(FieldConstant::coordToPosition(from), FieldConstant::coordToPosition(to),
                      std::move(onMoved));
    }
}

void FieldPlayer::stop()
{
    if (const auto pPlayer = m_pPlayer.lock()) {
        pPlayer->stop();
    }
}

bool FieldPlayer::isMoving() const
{
    const auto pPlayer = m_pPlayer.lock();
    return pPlayer && pPlayer->isMoving();
}

Vector3 FieldPlayer::getPosition3() const
{
    const auto pPlayer = m_pPlayer.lock();
    // Unlike getPosition, this remembers nothing and falls back to a default vector.
    return pPlayer ? pPlayer->getPosition3() : Vector3();
}

void FieldPlayer::setPosition(const engine::Vec2& position)
{
    const auto pPlayer = m_pPlayer.lock();
    if (pPlayer && pPlayer->getNode()) {
        pPlayer->getNode()->setPosition(position);
    }
}

} // namespace jqv::field
