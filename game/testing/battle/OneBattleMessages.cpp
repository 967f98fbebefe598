/*
 * Builds the battle messages that tests feed in, from opening a battle to its result. Small
 * helpers make the shared structures, such as a skill, a status or an event header, and the other
 * functions hand these with a function id to procedure, which yields one string per message.
 * Functions returning a vector give several messages in the order they are to be sent. Nothing is
 * remembered between calls, so the caller must keep uids, sequence numbers and times consistent.
 */
#include "game/testing/battle/OneBattleMessages.h"

namespace onebattle {

GmClProto::t_BattleSkillDetailInfo skill(unsigned int skillUid, int slotType, std::uint64_t castable,
                                         unsigned int energy, int remaining, int max)
{
    GmClProto::t_BattleSkillDetailInfo detail;
    // The second value follows from the uid, so skill 7 gets 507 and different uids keep different
    // values.
    detail.tBattleSkillInfo =
        GmClProto::t_BattleSkillInfo(GmClProto::t_SkillUID(0, 0, 0, skillUid), 500 + skillUid, 3);
    // Every skill has this name, so tests must tell skills apart by uid or slot type.
    detail.tBattleSkillSrcInfo.strSkillName = tavol::string("Slash");
    detail.tBattleSkillSrcInfo.iSlotType = slotType;
    detail.uEnergyCost = energy;
    detail.tCastableTime = uid<GmClProto::t_SequenceTime>(castable);
    detail.tRecastTime = uid<GmClProto::t_SequenceTime>(3000);
    detail.tUsableCountInfo.iRemaining = remaining;
    detail.tUsableCountInfo.iMax = max;
    return detail;
}

// Takes the current value before the maximum, for hit points and then energy. Nothing is clamped,
// so a current value above the maximum goes out as given.
GmClProto::t_BoutCharStatus status(int hp, int maxHp, int ep, int maxEp)
{
    GmClProto::t_BoutCharStatus result;
    result.iNowHitPoint = hp;
    result.iMaxHitPoint = maxHp;
    result.iNowEnergyPoint = ep;
    result.iMaxEnergyPoint = maxEp;
    return result;
}

// Callers give the time before the parent, while the message's header wants the parent first, so
// the two change places here. For example, eventHeader(s, 21, t, 20) describes event 21 at time t
// as a child of event 20.
GmClProto::t_BoutEventHeader eventHeader(std::uint64_t sequence, std::uint64_t event, std::uint64_t time,
                                         std::uint64_t parent)
{
    return GmClProto::t_BoutEventHeader(
        uid<GmClProto::t_BoutEventSequenceUID>(sequence), uid<GmClProto::t_BoutEventUID>(event),
        uid<GmClProto::t_BoutEventUID>(parent), uid<GmClProto::t_SequenceTime>(time));
}

// Opens the battle under kBattle, the same uid that boutInitialize and wonBattleResult send.
std::string battleInitialize()
{
    return procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_INITIALIZE, uid<GmClProto::t_BattleSystemUID>(kBattle));
}

std::string boutInitialize(std::uint64_t bout, unsigned startProduction, int deadCount, int deadCountLimit)
{
    return procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_INITIALIZE,
                     uid<GmClProto::t_BattleSystemUID>(kBattle), uid<GmClProto::t_BoutSystemUID>(bout), 0u,
                     0u, 0u, startProduction, deadCount, deadCountLimit);
}

// Sets only the scale and leaves the rest as the type's constructor makes it.
GmClProto::t_CharShape plainLook()
{
    GmClProto::t_CharShape look;
    look.fScale = 1.0f;
    return look;
}

std::string appear(std::uint64_t character, std::uint64_t group, unsigned shape, bool enemy, int x, int hp,
                   int maxHp, const GmClProto::t_CharShape& look, std::uint64_t bout, const Who& who)
{
    // A name given in who wins; otherwise the side decides between the two defaults.
    const std::string name = !who.name.empty() ? who.name : enemy ? "foe" : "hero";
    GmClProto::t_BattleAppearStatus appearStatus;
    appearStatus.eBattleAppearKind.value = GmClProto::e_BattleAppearKind::E_BATTLE_APPEAR_KIND_NEW_ENTRY;
    // The side also sets the direction, 2 for an enemy and 1 otherwise, whatever the value of x.
    // The second coordinate is 250 for every character.
    return procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUTCHAR_APPEAR, uid<GmClProto::t_BoutSystemUID>(bout),
                     uid<GmClProto::t_BoutCharUID>(character), look, shape, tavol::string(name),
                     GmClProto::name_prefix_t(), GmClProto::e_BattleCharElemental(0), status(hp, maxHp),
                     who.info, GmClProto::t_BattlePosition(x, 250),
                     GmClProto::e_BattleDirection(enemy ? 2 : 1), uid<GmClProto::t_BattleGroupUID>(group),
                     GmClProto::t_BoutCharSkillParameter(), appearStatus);
}

GmClProto::t_BattleItemInfo sword()
{
    GmClProto::t_BattleItemInfo item;
    item.strItemName = tavol::string("sword");
    item.iconID = 7;
    item.tBattleItemOrder.uOrderIndex = 0;
    item.tBattleItemOrder.uMaxCount = 2;
    return item;
}

// The common path of the item skill messages. The item's uid travels apart from its description,
// so the same description can be sent under different uids. An empty vector gives a message with
// an empty list.
std::string itemSkills(std::uint64_t player, std::uint64_t itemUid, const GmClProto::t_BattleItemInfo& item,
                       const std::vector<GmClProto::t_BattleSkillDetailInfo>& skills)
{
    GmClProto::t_arrBattleSkillDetailInfo list;
    list.get().assign(skills.begin(), skills.end());
    return procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_ITEM_SKILL_LIST, uid<GmClProto::t_BoutCharUID>(player),
                     uid<GmClProto::t_ItemUID>(itemUid), item, list);
}

// Gives the sword two skills that differ in slot type and time: the exclusive one is castable from
// 2000, the command one from 5000 at an energy cost of 2 with 3 of 3 uses left.
std::string itemSkillList(std::uint64_t player, const GmClProto::t_BattleItemInfo& item)
{
    return itemSkills(player, kSword, item, {skill(kExclusive, 1, 2000), skill(kCommand, 2, 5000, 2, 3, 3)});
}

// Sends a single skill under an item uid of the caller's choice, where itemSkillList is bound to
// kSword.
std::string commandSkillList(std::uint64_t player, std::uint64_t itemUid,
                             const GmClProto::t_BattleItemInfo& item,
                             const GmClProto::t_BattleSkillDetailInfo& command)
{
    return itemSkills(player, itemUid, item, {command});
}

// The escape skill belongs to no item and so has its own message. It is castable from time 0 and
// costs 1 energy.
std::string escapeSkill(std::uint64_t player)
{
    return procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_ESCAPE_SKILL, uid<GmClProto::t_BoutCharUID>(player),
                     skill(kEscape, 0, 0, 1));
}

// The signature takes the time first, but the message carries the bout first.
std::string sequencerInitialize(std::uint64_t serverTime, std::uint64_t bout)
{
    return procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_SEQUENCER_INITIALIZE,
                     uid<GmClProto::t_BoutSystemUID>(bout), uid<GmClProto::t_SequenceTime>(serverTime),
                     uid<GmClProto::t_SequenceTime>(0), 1);
}

// Opens a sequence. Events belong to it by carrying the same number in their headers, and
// sequenceEnd must be given that number too, as it names no bout.
std::string sequenceBegin(std::uint64_t sequence, std::uint64_t bout)
{
    return procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_BEGIN,
                     uid<GmClProto::t_BoutEventSequenceUID>(sequence), uid<GmClProto::t_BoutSystemUID>(bout));
}

std::string sequenceEnd(std::uint64_t sequence)
{
    return procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_END,
                     uid<GmClProto::t_BoutEventSequenceUID>(sequence));
}

// The event is stamped with time 0, so it is due from the start of the sequencer's clock.
std::string entryEffect(std::uint64_t sequence, std::uint64_t event, std::uint64_t who)
{
    return procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_ENTRY_EFFECT, eventHeader(sequence, event, 0),
                     kEntryProduction, uid<GmClProto::t_BoutCharUID>(who), GmClProto::t_BattlePosition(),
                     GmClProto::e_BattleDirection(1));
}

// Gives three events of kDeathSequence: the enemy's death as 20, the player's drop as 21 and the
// bout result as 22. The drop shares the death's time and has it as parent, while the result comes
// at its own time. The begin and end of the sequence are not included, so the caller adds them
// around these.
std::vector<std::string> deathAndResult(std::uint64_t death, std::uint64_t result, std::uint64_t player,
                                        std::uint64_t enemy, std::uint32_t herbs)
{
    GmClProto::t_BattleDropResultInfo drop;
    drop.iExp = static_cast<int>(kDropExp);
    drop.iPoro = static_cast<int>(kDropPoro);
    drop.iBattlePoint = -1;
    GmClProto::t_BattleDropItemInfo herb;
    herb.uIconID = 4;
    // The count goes into a single stack: 3 herbs make one entry of 3, and 0 still makes an entry,
    // with a count of 0.
    herb.uStackCount = herbs;
    herb.uRarity = 2;
    herb.strName = "Herb";
    drop.arrBattleDropItemInfo.get().push_back(herb);
    GmClProto::t_BattleResultInfo won;
    won.eBattleResultType = GmClProto::e_BattleResultType(0);
    return {procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_DEAD, eventHeader(kDeathSequence, 20, death),
                      uid<GmClProto::t_BoutCharUID>(enemy), kDeathProduction),
            procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_DROP,
                      eventHeader(kDeathSequence, 21, death, 20), uid<GmClProto::t_BoutCharUID>(player),
                      drop),
            procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_BOUT_RESULT,
                      eventHeader(kDeathSequence, 22, result), won)};
}

// Gives the charge and the execution of one skill against one target. The execution takes the
// event uid charge + 1 and has the charge as its parent, so a caller passing 30 must not use 31
// for another event.
std::vector<std::string> skillUse(std::uint64_t sequence, std::uint64_t charge, std::uint64_t start,
                                  std::uint64_t user, const GmClProto::t_BoutCharStatus& userStatus,
                                  const GmClProto::t_BattleSkillDetailInfo& skill, const SkillHit& hit,
                                  unsigned production)
{
    // Both messages use this time, the charge to say when the skill will run and the execution as
    // its own time.
    const std::uint64_t execute = start + kSkillChargeTime;
    GmClProto::t_arrBoutCharUID targetUids;
    targetUids.get().push_back(uid<GmClProto::t_BoutCharUID>(hit.target));
    GmClProto::t_BattleSkillExecuteInfo executed;
    // Copied from the skill given, so that the execution names the same skill as the list sent
    // earlier. The use counts come from the hit instead, because they describe the state after
    // this use.
    executed.strSkillName = skill.tBattleSkillSrcInfo.strSkillName;
    executed.tSkillUID = skill.tBattleSkillInfo.tSkillUID;
    executed.uSkillLevel = skill.tBattleSkillInfo.uSkillLevel;
    executed.iSkillSlotType = skill.tBattleSkillSrcInfo.iSlotType;
    executed.tUsableCountInfo.iRemaining = hit.usesLeft;
    executed.tUsableCountInfo.iMax = hit.maxUses;
    GmClProto::t_BattleSkillEffectInfo effect;
    effect.effectType.value = hit.effectType;
    effect.effectValue = hit.value;
    GmClProto::t_BattleSkillTargetEffectInfo affected;
    // The same target as in the charge's list above; the two messages must agree on whom the skill
    // strikes.
    affected.tTargetCUID = uid<GmClProto::t_BoutCharUID>(hit.target);
    affected.tBoutCharStatus = status(hit.hpAfter, hit.maxHp);
    affected.tBattleSkillEffectInfo.get().push_back(effect);
    GmClProto::t_arrBattleSkillTargetEffectInfo targets;
    targets.get().push_back(affected);
    // A user that is its own target ends the execution with what the skill did to it.
    const GmClProto::t_BoutCharStatus userAfter = hit.target == user ? affected.tBoutCharStatus : userStatus;
    return {procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_CHARGE_SKILL,
                      eventHeader(sequence, charge, start), 0u, uid<GmClProto::t_BoutCharUID>(user),
                      userStatus, GmClProto::arrCharShape(), 0u, 0u, targetUids,
                      uid<GmClProto::t_SequenceTime>(start), uid<GmClProto::t_SequenceTime>(execute)),
            procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_EXECUTE_SKILL,
                      eventHeader(sequence, charge + 1, execute, charge),
                      uid<GmClProto::t_BoutEventUID>(charge), production, executed,
                      uid<GmClProto::t_BoutCharUID>(user), userAfter, targets)};
}

// Runs skillUse with the player as both user and target, so the execution reports the healed
// status for both roles.
std::vector<std::string> selfHealing(std::uint64_t sequence, std::uint64_t charge, std::uint64_t start,
                                     std::uint64_t player, const GmClProto::t_BattleSkillDetailInfo& skill,
                                     const Healing& healing)
{
    const SkillHit toSelf{player,         GmClProto::e_BattleSkillEffectType::RECOVERY,
                          healing.healed, healing.hpAfter,
                          healing.maxHp,  healing.usesLeft,
                          healing.maxUses};
    // The charge must show the hit points before healing: with 80 afterwards and 30 healed it
    // carries 50, and the execution carries 80. The healed amount therefore has to be what was
    // really gained, not a value cut off at the maximum.
    return skillUse(sequence, charge, start, player, status(healing.hpAfter - healing.healed, healing.maxHp),
                    skill, toSelf, kHealingProduction);
}

// Ends the whole battle, not just a bout, with the same result type that deathAndResult gives the
// bout.
std::string wonBattleResult()
{
    GmClProto::t_BattleResultInfo won;
    won.eBattleResultType = GmClProto::e_BattleResultType(0);
    return procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_RESULT, uid<GmClProto::t_BattleSystemUID>(kBattle), won,
                     0u);
}

} // namespace onebattle
