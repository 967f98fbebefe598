/*
 * Turns an announced level change into a notice that plays later. `create` requests both
 * animations and copies the change's values, so the notice needs nothing from the
 * `CharLevelModify` afterwards. `execute` finds the character by its id, hangs a queue of effects
 * on it and starts the queue. For the own character it then sends the same values back to the
 * server.
 */
#include "character/notice/NoticeInfoLevelModify.h"

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/OwnManager.h"
#include "character/actor/CharacterActor.h"
#include "character/effect/LevelModifyActionQueue.h"
#include "character/effect/SingleEffect.h"
#include "character/notice/CharLevelModify.h"
#include "flash/resource/FlashResource.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "resource/ResourceManager.h"

#include "protocol/runtime/PairValue.h"

namespace jqv::character {

NoticeInfoLevelModify* NoticeInfoLevelModify::create(const CharLevelModify* pModify)
{
    if (pModify == nullptr) {
        return nullptr;
    }
    auto* pNotice = new NoticeInfoLevelModify;
    return engine::finishCreate(pNotice, pNotice->init(*pModify));
}

bool NoticeInfoLevelModify::init(const CharLevelModify& modify)
{
    // The loads only warm the cache for the moment the notice plays.
    const auto ignore = [](const std::shared_ptr<Resource>&) {};
    // When the first request is refused the second is not made, and the notice fails before any
    // value is copied.
    if (!ResourceManager::load<FlashResource>(kLevelUpPath, ignore) ||
        !ResourceManager::load<FlashResource>(kAbilityGetPath, ignore)) {
        return false;
    }
    m_objectUID = GmClProto::toUInt64(modify.ouid);
    m_name = modify.strName;
    m_before = modify.iBefore;
    m_after = modify.iAfter;
    for (const auto& effect : modify.extendEffects.get()) {
        m_extendEffects.push_back(effect.value);
    }
    return true;
}

bool NoticeInfoLevelModify::execute()
{
    // The character is looked up at play time, since it may have left while the notice was parked.
    // In that case no response is sent either.
    Character* pCharacter = CharacterManager::getInstance().getCharacter(m_objectUID);
    if (pCharacter == nullptr) {
        return true;
    }
    LevelModifyActionQueue* pQueue = LevelModifyActionQueue::create();
    const MultiID sound(kSound);
    pQueue->addAction(SingleEffect::create(kLevelUpPath, sound));
    // The ability effect joins the queue after the level-up effect and uses the same sound.
    // However many effect ids the change brought, it is added once.
    if (!m_extendEffects.empty()) {
        pQueue->addAction(SingleEffect::create(kAbilityGetPath, sound));
    }
    // A character without an actor, or whose actor has no node, carries the queue itself.
    engine::Node* pActorNode =
        pCharacter->getActor() != nullptr ? pCharacter->getActor()->getNode() : nullptr;
    (pActorNode != nullptr ? pActorNode : pCharacter)->addChild(pQueue, kQueueZOrder);
    pQueue->setRunning(true);
    const OwnManager* pOwn = OwnManager::getInstance();
    // Without an `OwnManager` the character cannot be recognised as the own one, so nothing is
    // sent.
    if (pOwn != nullptr && pOwn->isSelfCUID(m_objectUID)) {
        sendResponse();
    }
    return true;
}

void NoticeInfoLevelModify::sendResponse() const
{
    GmClContract* pContract = NetworkManager::getGmCl();
    // Without a contract the response is dropped for good: `execute` still reports the notice
    // finished, so there is no second attempt.
    if (pContract == nullptr) {
        return;
    }
    GmClProto::t_arrLevelModifyExtendEffectID effects;
    for (const int effect : m_extendEffects) {
        effects.add(GmClProto::e_LevelModifyExtendEffectID(effect));
    }
    pContract->S_GMCL_CHAR_LEVEL_MODIFY_Response(GmClProto::pairFromUInt64<GmClProto::ObjectUID>(m_objectUID),
                                                 m_name.c_str(), m_before, m_after, effects);
}

} // namespace jqv::character
