/*
 * Reads the own character's values from the OwnManager singleton on every call, with no copy kept
 * here.
 */
#include "startup/adapters/quest/QuestOwnCharacter.h"

#include "character/OwnManager.h"
#include "character/PvPBattleRecord.h"

namespace jqv {

namespace {

// Precondition of every getter below: the own-character manager exists, since its pointer is
// dereferenced directly.
const OwnManager& own()
{
    return *OwnManager::getInstance();
}

} // namespace

std::uint64_t QuestOwnCharacter::getLoginCUID() const
{
    return own().getLoginCUID();
}

std::uint32_t QuestOwnCharacter::getMoney() const
{
    return own().getPlayerParam().getMoney();
}

int QuestOwnCharacter::getOverallPower() const
{
    return own().getPlayerParam().getOverallPower();
}

int QuestOwnCharacter::getBattlePoint() const
{
    const std::shared_ptr<character::PvPBattleRecord> pRecord = own().getPvPBattleRecord();
    // Without a battle record the points read as 0.
    return pRecord ? pRecord->now : 0;
}

int QuestOwnCharacter::getSex() const
{
    return own().getPlayerParam().getSex();
}

} // namespace jqv
