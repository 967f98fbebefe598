/*
 * Starts a character's entry production and the skill selector's target countdown, then completes
 * without waiting for the production. The arrival is reported later by onFinishEntryEffect, which
 * the production's finish trigger calls on this event.
 */
#include "battle/BoutEventEntryEffect.h"

#include "base/utility/MultiID.h"
#include "battle/BattleProductionPlayer.h"
#include "battle/BattleSystem.h"
#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutSystem.h"
#include "battle/ui/SkillSelectorManager.h"

namespace jqv {

BoutEventEntryEffect::BoutEventEntryEffect(BoutSystem& bout, std::uint64_t eventUid,
                                           std::uint64_t parentEventUid, std::uint64_t time,
                                           std::uint64_t character, int productionId,
                                           const engine::Vec2& position, float direction)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_character(character), m_productionId(productionId),
      m_position(position), m_direction(direction)
{
}

bool BoutEventEntryEffect::execute(std::uint64_t, float)
{
    const BoutSystem* pActive = BattleSystem::getActiveBout();
    // Bouts are compared by uid; when another bout or none is active, the event ends with no
    // production and no countdown.
    if (!pActive || pActive->getUID() != getBout().getUID()) {
        return true;
    }
    const BoutCharacterManager* pCharacters = getBout().getCharacterManager();
    if (BoutCharacter* pCharacter = pCharacters ? pCharacters->getCharacterByCUID(m_character) : nullptr) {
        BattleProductionPlayer* pPlayer = BattleProductionPlayer::create(m_productionId, pCharacter, true);
        // The fallback id is text, so MultiID converts it to the number that create takes.
        if (!pPlayer) {
            pPlayer = BattleProductionPlayer::create(
                static_cast<int>(MultiID(std::string(kFallbackProduction)).getValue()), pCharacter, true);
        }
        if (pPlayer) {
            // Registered before play, so the handler is in place from the production's first
            // moment.
            pPlayer->addTriggerHandler(BattleProductionPlayer::SYS_TRIGGER_FINISH, this,
                                       static_cast<BattleProductionPlayer::TriggerHandler>(
                                           &BoutEventEntryEffect::onFinishEntryEffect));
            pPlayer->play(0.0f);
        }
    }
    // Outside the character branch on purpose of order: the countdown starts even when the
    // character is missing or no production could be made.
    if (SkillSelectorManager* pManager = getBout().getSkillSelectorManager()) {
        pManager->startEstimateTargetCountDown();
    }
    return true;
}

void BoutEventEntryEffect::onFinishEntryEffect(BattleProductionPlayer*, const std::string&, float)
{
    const BoutCharacterManager* pCharacters = getBout().getCharacterManager();
    // Looked up again by uid, because the character may have left while the production ran.
    if (BoutCharacter* pCharacter = pCharacters ? pCharacters->getCharacterByCUID(m_character) : nullptr) {
        pCharacter->onArrivedbattlePosition();
    }
}

} // namespace jqv
