/*
 * Hands each bout procedure of the network session to the protocol processor of the running
 * battle. Every method takes the same path: it asks BattleSystem for the current processor and, if
 * there is one, calls the method of the same name with the arguments untouched. Nothing is kept
 * between calls, so a battle that starts or ends between two procedures is noticed at the next
 * one. Call order is preserved, which matters because the processor finds an event's bout through
 * a sequence that must already be open. No result comes back, so the caller cannot tell a
 * delivered procedure from a dropped one.
 */
#include "battle/BattleProtocolReceiver.h"

#include "battle/BattleProtocolProcessor.h"
#include "battle/BattleSystem.h"

namespace jqv {

// Addressed by bout uid rather than by an event header, so it does not depend on an open sequence.
// realTime and playTime share a type, as do delay and receiveLocalTime, so a swap within either
// pair would still compile.
void BattleProtocolReceiver::S_GMCL_BATTLE_SEQUENCER_INITIALIZE(const GmClProto::t_BoutSystemUID& bout,
                                                                const GmClProto::t_SequenceTime& realTime,
                                                                const GmClProto::t_SequenceTime& playTime,
                                                                std::uint64_t delay,
                                                                std::uint64_t receiveLocalTime, int timeScale)
{
    // The processor is looked up on each call instead of being stored, because it is only
    // available while a battle runs and a kept pointer could outlive it. The pointer is scoped to
    // the if and is not touched after the call, so no reference needs to be retained here.
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_SEQUENCER_INITIALIZE(bout, realTime, playTime, delay, receiveLocalTime,
                                                       timeScale);
    }
}

// Names its bout directly, so a character can be delivered before any event sequence is open. With
// no processor the whole description is lost; it is not saved for a battle that starts later.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUTCHAR_APPEAR(
    const GmClProto::t_BoutSystemUID& bout, const GmClProto::t_BoutCharUID& character,
    const GmClProto::t_CharShape& shape, unsigned int motionObjectID, const tavol::string& name,
    const GmClProto::name_prefix_t& namePrefix, const GmClProto::e_BattleCharElemental& elemental,
    const GmClProto::t_BoutCharStatus& status, const GmClProto::t_BoutCharAdditionalInfo& info,
    const GmClProto::t_BattlePosition& position, const GmClProto::e_BattleDirection& direction,
    const GmClProto::t_BattleGroupUID& group, const GmClProto::t_BoutCharSkillParameter& skill,
    const GmClProto::t_BattleAppearStatus& appear)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        // The arguments taken by reference are passed on without a copy, so this class needs the
        // caller's data only until the call returns.
        pProcessor->S_GMCL_BATTLE_BOUTCHAR_APPEAR(bout, character, shape, motionObjectID, name, namePrefix,
                                                  elemental, status, info, position, direction, group, skill,
                                                  appear);
    }
}

// There is neither a bout uid nor an event header here: the character uid is the one key the
// processor receives for deciding where the span belongs.
void BattleProtocolReceiver::S_GMCL_BATTLE_STAY_TIME(const GmClProto::t_BoutCharUID& character,
                                                     const GmClProto::t_SequenceTime& start,
                                                     const GmClProto::t_SequenceTime& end)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_STAY_TIME(character, start, end);
    }
}

// Has to be delivered before the events of its sequence. If it is dropped because no battle runs
// yet, later events naming that sequence find no bout in the processor and are dropped there too,
// even if a battle has started meanwhile.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_BEGIN(
    const GmClProto::t_BoutEventSequenceUID& sequence, const GmClProto::t_BoutSystemUID& bout)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_BEGIN(sequence, bout);
    }
}

// The sequence uid is enough on its own, since the processor can find the bout by asking which one
// has that sequence open.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_END(
    const GmClProto::t_BoutEventSequenceUID& sequence)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_END(sequence);
    }
}

// Found through the header like the other events, so a result reaches its bout only while its
// sequence is open. Forwarding it ends nothing here: later procedures still go through for as long
// as BattleSystem hands out a processor.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_BOUT_RESULT(const GmClProto::t_BoutEventHeader& header,
                                                                  const GmClProto::t_BattleResultInfo& result)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_BOUT_RESULT(header, result);
    }
}

// The skill array is handed over whole and its length is not looked at, so an empty list still
// reaches the processor as a call.
void BattleProtocolReceiver::S_GMCL_BATTLE_ITEM_SKILL_LIST(
    const GmClProto::t_BoutCharUID& character, const GmClProto::t_ItemUID& item,
    const GmClProto::t_BattleItemInfo& info, const GmClProto::t_arrBattleSkillDetailInfo& skills)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_ITEM_SKILL_LIST(character, item, info, skills);
    }
}

// Carries a single skill where the item list carries an array, and like that list it is keyed by
// character without a bout uid or header.
void BattleProtocolReceiver::S_GMCL_BATTLE_ESCAPE_SKILL(const GmClProto::t_BoutCharUID& character,
                                                        const GmClProto::t_BattleSkillDetailInfo& skill)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_ESCAPE_SKILL(character, skill);
    }
}

// Answers a request instead of announcing something, so requestIndex is all the processor gets to
// match it to what was asked. A failing result is forwarded just like a successful one. If the
// battle ended while the request was under way, the answer is dropped.
void BattleProtocolReceiver::C_GMCL_BATTLE_USE_SKILL_REQ_Response(int requestIndex, int result)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->C_GMCL_BATTLE_USE_SKILL_REQ_Response(requestIndex, result);
    }
}

// Three arguments are plain unsigned numbers (productionId, itemId, motionObjectId) and two are
// t_SequenceTime. The compiler cannot catch a mix-up among them, so compare the order with the
// port when changing this call.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_CHARGE_SKILL(
    const GmClProto::t_BoutEventHeader& header, unsigned productionId,
    const GmClProto::t_BoutCharUID& character, const GmClProto::t_BoutCharStatus& status,
    const GmClProto::arrCharShape& shapes, unsigned itemId, unsigned motionObjectId,
    const GmClProto::t_arrBoutCharUID& targets, const GmClProto::t_SequenceTime& start,
    const GmClProto::t_SequenceTime& finish)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_CHARGE_SKILL(header, productionId, character, status, shapes,
                                                          itemId, motionObjectId, targets, start, finish);
    }
}

// Two identifiers arrive: the header locates the open sequence, while chargeEvent names the charge
// to be cancelled. Whether that charge was ever delivered is not checked here.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_CANCEL_CHARGE(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutEventUID& chargeEvent)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_CANCEL_CHARGE(header, chargeEvent);
    }
}

// castable is passed on as received. No remaining time is worked out from it, so this step depends
// on no clock.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_RECAST_SKILL(const GmClProto::t_BoutEventHeader& header,
                                                                   const GmClProto::t_BoutCharUID& character,
                                                                   const GmClProto::t_SkillUID& skill,
                                                                   const GmClProto::t_SequenceTime& castable)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_RECAST_SKILL(header, character, skill, castable);
    }
}

// The ratio is not evaluated here; both ints go on separately. Keep their order: 1 and 2 swapped
// would still compile, but would turn one half into two.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_RESET_RECAST_SKILL(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character, int numerator,
    int denominator)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_RESET_RECAST_SKILL(header, character, numerator, denominator);
    }
}

// wait has the same type as castable in the recast event, and the two signatures differ only by
// the skill uid, so the method name has to be matched with care.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_WAIT_SKILL(const GmClProto::t_BoutEventHeader& header,
                                                                 const GmClProto::t_BoutCharUID& character,
                                                                 const GmClProto::t_SequenceTime& wait)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_WAIT_SKILL(header, character, wait);
    }
}

// One call can carry several seals for one character. They stay together, so the processor sees
// one event rather than one per seal.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_SEAL_SKILL(const GmClProto::t_BoutEventHeader& header,
                                                                 const GmClProto::t_BoutCharUID& character,
                                                                 const GmClProto::t_arrSealSkillInfo& seals)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_SEAL_SKILL(header, character, seals);
    }
}

// Both uids have the same type. Swapped, they would compile and make the target the one that
// locks.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_CHAR_TARGET_LOCK(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& locking,
    const GmClProto::t_BoutCharUID& target)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_CHAR_TARGET_LOCK(header, locking, target);
    }
}

// Only the releasing character is named, so the former target cannot be learned from this call.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_CHAR_TARGET_UNLOCK(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& unlocking)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_CHAR_TARGET_UNLOCK(header, unlocking);
    }
}

// The position and direction come with the event itself, so they are forwarded rather than looked
// up from the character's earlier appearance.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_ENTRY_EFFECT(
    const GmClProto::t_BoutEventHeader& header, unsigned productionId,
    const GmClProto::t_BoutCharUID& character, const GmClProto::t_BattlePosition& position,
    const GmClProto::e_BattleDirection& direction)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_ENTRY_EFFECT(header, productionId, character, position,
                                                          direction);
    }
}

// productionId stands before the character here, but after it in the revive and dead events, so an
// argument list copied from those does not fit.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_DISAPPEAR(const GmClProto::t_BoutEventHeader& header,
                                                                unsigned productionId,
                                                                const GmClProto::t_BoutCharUID& character)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_DISAPPEAR(header, productionId, character);
    }
}

// Takes the same arguments in the same order as the dead event. Calling one in place of the other
// would compile and reverse the meaning, so the forwarded name is what matters.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_REVIVE(const GmClProto::t_BoutEventHeader& header,
                                                             const GmClProto::t_BoutCharUID& character,
                                                             unsigned productionId)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_REVIVE(header, character, productionId);
    }
}

// maximum comes first: 3 and 1 mean one left of three. Both are ints, and neither is clamped or
// compared with the other here.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_UPDATE_REMAINLIFE_INFO(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character, int maximum,
    int remaining)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_UPDATE_REMAINLIFE_INFO(header, character, maximum, remaining);
    }
}

// Besides its own header it carries the uid of a charge event, which lets the processor relate the
// execution to that charge. The pairing is not checked here, so an execution is forwarded even
// when its charge was dropped for want of a running battle.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_EXECUTE_SKILL(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutEventUID& chargeEvent,
    unsigned productionId, const GmClProto::t_BattleSkillExecuteInfo& skill,
    const GmClProto::t_BoutCharUID& executor, const GmClProto::t_BoutCharStatus& status,
    const GmClProto::t_arrBattleSkillTargetEffectInfo& targets)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_EXECUTE_SKILL(header, chargeEvent, productionId, skill, executor,
                                                           status, targets);
    }
}

// self and caster are neighbours of the same type, so their order is not protected by the
// compiler. targets and generations are separate arrays whose lengths are not compared here.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_EFFECT_GENERATED(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& self,
    const GmClProto::t_BoutCharUID& caster, const GmClProto::t_arrBoutCharUID& targets,
    const GmClProto::t_arrBoutEffectGenInfo& generations)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_EFFECT_GENERATED(header, self, caster, targets, generations);
    }
}

// status and the list of changes travel together in one call, so the processor never gets one
// without the other. An empty change list is not filtered out.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_STATUS_CHANGED(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character,
    const GmClProto::t_BoutCharStatus& status, const GmClProto::t_arrBoutStatusValueChangedInfo& changes)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_STATUS_CHANGED(header, character, status, changes);
    }
}

// Leaves the character's entry alone: nothing is removed on this side, and later procedures for
// the same uid are forwarded as before.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_DEAD(const GmClProto::t_BoutEventHeader& header,
                                                           const GmClProto::t_BoutCharUID& character,
                                                           unsigned productionId)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_DEAD(header, character, productionId);
    }
}

// The drop result is handed on as a whole; no item or amount in it is read at this level.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_DROP(const GmClProto::t_BoutEventHeader& header,
                                                           const GmClProto::t_BoutCharUID& character,
                                                           const GmClProto::t_BattleDropResultInfo& result)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_DROP(header, character, result);
    }
}

// The name lacks the BOUT_EVENT part, yet it takes an event header and depends on an open sequence
// just like the events around it.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_PLAY_BATTLEPRODUCTION_EVENT(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_arrBattleProductionPlayInfo& plays)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_PLAY_BATTLEPRODUCTION_EVENT(header, plays);
    }
}

// end comes before penalty, and both are t_SequenceTime. The penalty is not added to end here; for
// example 200 and 30 go on as two values, not as 230.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_STAY_TIME_PENALTY(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character,
    const GmClProto::t_SequenceTime& end, const GmClProto::t_SequenceTime& penalty)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_STAY_TIME_PENALTY(header, character, end, penalty);
    }
}

// The uid alone identifies the enchant to remove, while adding one needs the full
// t_BattleEnchantInfo. The character's status is sent along in both cases.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_REMOVE_ENCHANT(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character,
    const GmClProto::t_BoutCharStatus& status, const GmClProto::t_EnchantUID& enchant)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_REMOVE_ENCHANT(header, character, status, enchant);
    }
}

// No check is made for an enchant that was already added; a repeated procedure is forwarded again.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_ADD_ENCHANT(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character,
    const GmClProto::t_BoutCharStatus& status, const GmClProto::t_BattleEnchantInfo& enchant)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_ADD_ENCHANT(header, character, status, enchant);
    }
}

// Has exactly the parameter types of the removal below. A wrong name in the forwarding line would
// compile and turn an addition into a removal.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_ADD_SKILL_STATUS_EFFECT(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character,
    const GmClProto::t_arrSkillStatusEffectEventInfo& skills)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_ADD_SKILL_STATUS_EFFECT(header, character, skills);
    }
}

// Forwards the removal without having seen the addition, so the processor may be told to remove an
// effect whose addition came before the battle was running.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_REMOVE_SKILL_STATUS_EFFECT(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character,
    const GmClProto::t_arrSkillStatusEffectEventInfo& skills)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_REMOVE_SKILL_STATUS_EFFECT(header, character, skills);
    }
}

// Uses its own array type, so entries of the add and remove events cannot be passed here by
// mistake.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_PLAY_SKILL_STATUS_EFFECT(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character,
    const GmClProto::t_arrPlaySkillStatusEffectEventInfo& skills)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_PLAY_SKILL_STATUS_EFFECT(header, character, skills);
    }
}

// price is passed on as a plain int, with no range check and no comparison with what the player
// owns.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_START_CONTINUE(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character, int price)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_START_CONTINUE(header, character, price);
    }
}

// Starts and ends are not paired here. An end is forwarded even if its start was dropped.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_END_CONTINUE(const GmClProto::t_BoutEventHeader& header,
                                                                   const GmClProto::t_BoutCharUID& character)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_END_CONTINUE(header, character);
    }
}

// finish is not compared with the current time, so a countdown whose time has already passed is
// still forwarded.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_START_CONTINUE_COUNTDOWN(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character,
    const GmClProto::t_SequenceTime& finish)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_START_CONTINUE_COUNTDOWN(header, character, finish);
    }
}

// Shares its parameters with the end of the continue itself and with the end of giving up, so only
// the method name keeps the three apart.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_END_CONTINUE_COUNTDOWN(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_END_CONTINUE_COUNTDOWN(header, character);
    }
}

// Takes elapsed where the continue countdown takes finish. Both are t_SequenceTime in the same
// place, so the compiler would accept one for the other.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_START_GIVE_UP(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character,
    const GmClProto::t_SequenceTime& elapsed)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_START_GIVE_UP(header, character, elapsed);
    }
}

void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_END_GIVE_UP(const GmClProto::t_BoutEventHeader& header,
                                                                  const GmClProto::t_BoutCharUID& character)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_END_GIVE_UP(header, character);
    }
}

// Concerns the bout as a whole, so no character is named and the header is the only key to the
// bout.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_BOUT_STANDBY_TIME(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_SequenceTime& standBy)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_BOUT_STANDBY_TIME(header, standBy);
    }
}

// Has the same parameter types as the standby time, so these two forwarding lines must not be
// crossed.
void BattleProtocolReceiver::S_GMCL_BATTLE_BOUT_EVENT_BOUT_START_COUNTDOWN(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_SequenceTime& countdown)
{
    if (const BattleProtocolProcessor* pProcessor = BattleSystem::getProtocolProcessor()) {
        pProcessor->S_GMCL_BATTLE_BOUT_EVENT_BOUT_START_COUNTDOWN(header, countdown);
    }
}

} // namespace jqv
