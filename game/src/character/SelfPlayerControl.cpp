/*
 * Forwards the field input's calls to the own character through a weak pointer that each call
 * locks afresh. The locked pointer keeps the character alive for the length of that call. Once the
 * character is gone, commands do nothing and queries return default values, so callers need no
 * check of their own.
 */
#include "character/SelfPlayerControl.h"

#include "character/CharacterManager.h"
#include "character/SelfPlayer.h"
#include "character/actor/CharacterActor.h"
#include "field/move/Mover.h"

namespace jqv::character {

std::shared_ptr<SelfPlayerControl> SelfPlayerControl::forSelfCharacter()
{
    std::shared_ptr<SelfPlayer> pSelf =
        std::dynamic_pointer_cast<SelfPlayer>(CharacterManager::getInstance().getSharedSelfCharacter());
    // The cast also yields null when the manager's character is of another class, so this one test
    // covers both cases.
    return pSelf != nullptr ? std::make_shared<SelfPlayerControl>(pSelf) : nullptr;
}

void SelfPlayerControl::move(const engine::Vec2& from, const engine::Vec2& to, MoveCallback onMoved)
{
    const std::shared_ptr<SelfPlayer> pPlayer = m_pPlayer.lock();
    if (pPlayer == nullptr) {
        return;
    }
    // The wrapper handed on is never empty, so whether the caller gave a callback has to be tested
    // inside it.
    pPlayer->move(from, to, [onMoved](const engine::Vec2& target, const MoveResult& result) {
        if (onMoved) {
            onMoved(target, result);
        }
    });
}

void SelfPlayerControl::stop()
{
    if (const std::shared_ptr<SelfPlayer> pPlayer = m_pPlayer.lock()) {
        pPlayer->stop();
    }
}

bool SelfPlayerControl::isMoving() const
{
    const std::shared_ptr<SelfPlayer> pPlayer = m_pPlayer.lock();
    return pPlayer != nullptr && pPlayer->isMoving();
}

engine::Vec2 SelfPlayerControl::getPosition() const
{
    const std::shared_ptr<SelfPlayer> pPlayer = m_pPlayer.lock();
    return pPlayer != nullptr ? pPlayer->getPosition() : engine::Vec2();
}

Vector3 SelfPlayerControl::getPosition3() const
{
    const std::shared_ptr<SelfPlayer> pPlayer = m_pPlayer.lock();
    return pPlayer != nullptr ? pPlayer->getPosition3() : Vector3();
}

engine::Node* SelfPlayerControl::getNode() const
{
    // The locked pointer ends with this statement, so the raw pointer returned keeps nothing alive
    // and must not be stored; it is null once the character has gone.
    return m_pPlayer.lock().get();
}

void SelfPlayerControl::setStopMovementCallback(StopCallback callback)
{
    const std::shared_ptr<SelfPlayer> pPlayer = m_pPlayer.lock();
    // The callback goes to the mover present now; without an actor or mover it is dropped, not
    // kept for later.
    if (pPlayer != nullptr && pPlayer->getActor() != nullptr && pPlayer->getActor()->getMover() != nullptr) {
        pPlayer->getActor()->getMover()->setStopMovementCallback(std::move(callback));
    }
}

} // namespace jqv::character
