/*
 * Turns battle messages from the network layer into calls on the static BattleSystem. Protocol ids
 * are converted to plain 64-bit ids here, and the result record becomes a BattleResultInfo, so the
 * battle code handles neither wire form. The class has no state of its own. Remaining lives take
 * two routes: the counter calls go to the HUD through BattleSystem, while setRemainingLives
 * reaches a single character of the active bout.
 */
#include "battle/BattleReceiver.h"

#include "battle/BattleResultInfo.h"
#include "battle/BattleSystem.h"
#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutSystem.h"
#include "network/ReceivedMessageSupport.h"
#include "protocol/battle_quest.h"

#include <algorithm>

namespace jqv {

namespace {

// A negative count from the server is no count.
std::uint32_t count(int value)
{
    // Clamping must come before the cast: -1 would otherwise become 4294967295 lives.
    return static_cast<std::uint32_t>(std::max(value, 0));
}

} // namespace

bool BattleReceiver::hasProtocolProcessor() const
{
    // The processor is created and dropped with the battle instance, so this is false before
    // initialize and after terminate.
    return BattleSystem::getProtocolProcessor() != nullptr;
}

void BattleReceiver::initialize(const GmClProto::t_BattleSystemUID& battle)
{
    BattleSystem::initialize(received::toUid(battle));
}

void BattleReceiver::receiveBattleBoutInitialize(const GmClProto::t_BattleSystemUID& battle,
                                                 const GmClProto::t_BoutSystemUID& bout,
                                                 unsigned backgroundID, unsigned backgroundEffectID,
                                                 unsigned bgmID, unsigned startProductionID, int deadCount,
                                                 int deadCountTotalLimit)
{
    BattleSystem::receiveBattleBoutInitialize(received::toUid(battle), received::toUid(bout), backgroundID,
                                              backgroundEffectID, bgmID, startProductionID, deadCount,
                                              deadCountTotalLimit);
}

void BattleReceiver::receiveBattleRushInfo(const GmClProto::t_BattleSystemUID& battle,
                                           const GmClProto::t_BoutSystemUID& bout, unsigned boutCount,
                                           const std::vector<GmClProto::t_BoutGroupSymbolInfo>& groups)
{
    BattleSystem::receiveBattleRushInfo(received::toUid(battle), received::toUid(bout), boutCount, groups);
}

void BattleReceiver::displayResult(const GmClProto::t_BattleSystemUID& battle,
                                   const GmClProto::t_BattleResultInfo& result, unsigned effectID)
{
    BattleSystem::displayResult(received::toUid(battle), BattleResultInfo::fromRecord(result), effectID);
}

void BattleReceiver::addRemainingLivesCounter(int now, int maximum)
{
    BattleSystem::addRemainingLivesCounter(count(now), count(maximum));
}

void BattleReceiver::activateRemainingLivesCounter()
{
    BattleSystem::activateRemainingLivesCounter();
}

void BattleReceiver::setRemainingLives(std::uint64_t character, int now, int maximum)
{
    const BoutSystem* pBout = BattleSystem::getActiveBout();
    const BoutCharacterManager* pCharacters = pBout ? pBout->getCharacterManager() : nullptr;
    // Each link may be null: no battle or bout, no character manager, or no character with this
    // id. The update is then dropped without a log. The active bout is the upcoming one while
    // there is one, so lives sent during preparation land on the new bout.
    if (BoutCharacter* pCharacter = pCharacters ? pCharacters->getCharacterByCUID(character) : nullptr) {
        pCharacter->setRemainingLives(count(now), count(maximum));
    }
}

void BattleReceiver::stepDeathLimitCounter()
{
    BattleSystem::stepDeathLimitCounter();
}

} // namespace jqv
