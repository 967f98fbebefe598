/*
 * Passes the events of a running bout to the battle ports. Nearly all of them go unchanged through
 * forward to the BattleProtocolPort method of the same name, without a look at their content. Two
 * differ: the sequencer's start has clock readings added and needs a protocol processor, and the
 * death-limit event steps a counter on BattlePort. A few events end in the log. The timing of an
 * event travels in its header and is not evaluated here, so these methods act at receipt and leave
 * playback to the receiving side.
 */
#include "network/NetworkSession.h"

#include "base/time/GameTimer.h"
#include "base/time/SteadyTime.h"
#include "network/BattleForwarding.h"
#include "network/ReceivedMessageSupport.h"
#include "network/battle/SequencerDelay.h"

#include "protocol/battle_quest.h"
#include "protocol/common.h"
#include "protocol/item_fusion_garage.h"

#include <cstdint>

namespace jqv {

using received::forward;

// Calls the port directly, because the port's method takes two values the procedure does not
// carry: the delay and the local stamp. They go between the play time and the time scale.
void NetworkSession::S_GMCL_BATTLE_SEQUENCER_INITIALIZE(::GmClProto::t_BoutSystemUID tBoutSystemUID,
                                                        ::GmClProto::t_SequenceTime tRealTime,
                                                        ::GmClProto::t_SequenceTime tPlayTime, int iTimeScale)
{
    logReceivedProcedure(__func__);
    // With no protocol processor the call ends after logging, before a clock is read or the
    // protocol port is asked for. Nothing is remembered, so a processor set up later does not get
    // this start from here.
    if (!FeaturePorts::get<BattlePort>().hasProtocolProcessor()) {
        return;
    }
    // One reading of the server time: a clock step between two readings cannot make the delay wrap.
    const std::uint64_t delay = sequencerDelay(received::toUid(tRealTime), GameTimer::getImmediateTime());
    // The sequencer measures from this stamp on the monotonic clock: a device clock change between
    // receipt and start cannot shift the bout's clock.
    const std::uint64_t localTime = steadyMilliseconds();
    // The server's two times go on as received, next to the values derived here. delay and
    // localTime are both 64-bit numbers, so exchanging them would compile and put a time stamp
    // where a duration belongs.
    FeaturePorts::get<BattleProtocolPort>().S_GMCL_BATTLE_SEQUENCER_INITIALIZE(
        tBoutSystemUID, tRealTime, tPlayTime, delay, localTime, iTimeScale);
}

// Steps the HUD's death-limit counter at receipt, whatever the event's play time and counts.
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_UPDATE_DEAD_COUNT_LIMIT(
    ::GmClProto::t_BoutEventHeader tBoutEventHeader, int iDeadCount, int iDeadCountTotalLimit)
{
    logReceivedProcedure(__func__);
    // One step for each event received: three events move the counter three times, even if all
    // carry the same iDeadCount. The call goes to BattlePort and asks for no protocol processor
    // first.
    FeaturePorts::get<BattlePort>().stepDeathLimitCounter();
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_BEGIN(
    ::GmClProto::t_BoutEventSequenceUID tBoutEventSequenceUID, ::GmClProto::t_BoutSystemUID tBoutSystemUID)
{
    // The opening of a sequence names the bout as well as the sequence. The closing names only the
    // sequence, so whoever handles both has to remember from here which bout it belongs to.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_BEGIN, __func__, tBoutEventSequenceUID,
            tBoutSystemUID);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_END(
    ::GmClProto::t_BoutEventSequenceUID tBoutEventSequenceUID)
{
    // The sequence id is the only link to the matching begin. Neither of the two carries an event
    // header, so they have no play time of their own to pass on.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_END, __func__, tBoutEventSequenceUID);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_ENTRY_EFFECT(::GmClProto::t_BoutEventHeader tBoutEventHeader,
                                                           unsigned int uBattleProductionID,
                                                           ::GmClProto::t_BoutCharUID tBoutCharUID,
                                                           ::GmClProto::t_BattlePosition tBattlePosition,
                                                           ::GmClProto::e_BattleDirection eDirection)
{
    // Position and direction go along with the production id, so the entry can be placed without
    // asking for the character's state first.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_ENTRY_EFFECT, __func__, tBoutEventHeader,
            uBattleProductionID, tBoutCharUID, tBattlePosition, eDirection);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_BOUT_STANDBY_TIME(
    ::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_SequenceTime uStandbyTime)
{
    // The standby time stays in the protocol's sequence time type; despite the prefix of its name
    // it is not a plain unsigned number, and it is not converted here.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_BOUT_STANDBY_TIME, __func__, tBoutEventHeader,
            uStandbyTime);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_BOUT_START_COUNTDOWN(
    ::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_SequenceTime uCountDownTime)
{
    // The same parameter types as the standby event. Only the member pointer keeps the two apart,
    // so a wrong one would compile and start the wrong phase.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_BOUT_START_COUNTDOWN, __func__, tBoutEventHeader,
            uCountDownTime);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_DISAPPEAR(::GmClProto::t_BoutEventHeader tBoutEventHeader,
                                                        unsigned int uBattleProductionID,
                                                        ::GmClProto::t_BoutCharUID tBoutCharUID)
{
    // The production id stands before the character here, while the death and revival events have
    // it after the character. Argument lists cannot be copied between them.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_DISAPPEAR, __func__, tBoutEventHeader,
            uBattleProductionID, tBoutCharUID);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_CHARGE_SKILL(
    ::GmClProto::t_BoutEventHeader tBoutEventHeader, unsigned int uBattleProductionID,
    ::GmClProto::t_BoutCharUID tBoutCharUID, ::GmClProto::t_BoutCharStatus tBoutCharStatus,
    ::GmClProto::arrCharShape equipShapes, unsigned int uMotionObjectID, unsigned int uItemID,
    ::GmClProto::t_arrBoutCharUID targetCharList, ::GmClProto::t_SequenceTime tChargeStartedTime,
    ::GmClProto::t_SequenceTime tChargeFinishedTime)
{
    // Two neighbouring pairs share a type: motion object and item id, then start and finish of the
    // charge. An exchange within either pair compiles; with the times it would make the charge end
    // before it starts.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_CHARGE_SKILL, __func__, tBoutEventHeader,
            uBattleProductionID, tBoutCharUID, tBoutCharStatus, equipShapes, uMotionObjectID, uItemID,
            targetCharList, tChargeStartedTime, tChargeFinishedTime);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_CANCEL_CHARGE(::GmClProto::t_BoutEventHeader tBoutEventHeader,
                                                            ::GmClProto::t_BoutEventUID tChargeEventUID)
{
    // Neither character nor skill is named: the charge can only be found through the id of the
    // event that began it. The receiving side therefore has to know that id from earlier.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_CANCEL_CHARGE, __func__, tBoutEventHeader,
            tChargeEventUID);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_EXECUTE_SKILL(
    ::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutEventUID tChargeEventUID,
    unsigned int uBattleProductionID, ::GmClProto::t_BattleSkillExecuteInfo tSkillExecuteInfo,
    ::GmClProto::t_BoutCharUID executorCUID, ::GmClProto::t_BoutCharStatus tExecutorStatus,
    ::GmClProto::t_arrBattleSkillTargetEffectInfo arrBattleSkillTargetEffectInfo)
{
    // The charge's event id comes along here too, which ties the execution to the charge before
    // it. The effects on the targets arrive in one list, so a skill that hits several targets is
    // still a single call.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_EXECUTE_SKILL, __func__, tBoutEventHeader,
            tChargeEventUID, uBattleProductionID, tSkillExecuteInfo, executorCUID, tExecutorStatus,
            arrBattleSkillTargetEffectInfo);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_RECAST_SKILL(::GmClProto::t_BoutEventHeader tBoutEventHeader,
                                                           ::GmClProto::t_BoutCharUID tBoutCharUID,
                                                           ::GmClProto::t_SkillUID tSkillUID,
                                                           ::GmClProto::t_SequenceTime tCastableTime)
{
    // Tied to one skill by its id: the time says when that skill can be cast again, and other
    // skills of the character are not mentioned.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_RECAST_SKILL, __func__, tBoutEventHeader,
            tBoutCharUID, tSkillUID, tCastableTime);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_RESET_RECAST_SKILL(
    ::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID,
    int iRecastNumerator, int iRecastDenominator)
{
    // No skill id is given, only the character. The fraction stays two ints: 1 and 2 arrive as 1
    // and 2, where dividing here would give 0. A denominator of zero is passed on too, so the side
    // that divides has to deal with it.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_RESET_RECAST_SKILL, __func__, tBoutEventHeader,
            tBoutCharUID, iRecastNumerator, iRecastDenominator);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_WAIT_SKILL(::GmClProto::t_BoutEventHeader tBoutEventHeader,
                                                         ::GmClProto::t_BoutCharUID tBoutCharUID,
                                                         ::GmClProto::t_SequenceTime tWaitTime)
{
    // This wait concerns the character as a whole, as no skill id goes with it, unlike the recast
    // event.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_WAIT_SKILL, __func__, tBoutEventHeader,
            tBoutCharUID, tWaitTime);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_DEAD(::GmClProto::t_BoutEventHeader tBoutEventHeader,
                                                   ::GmClProto::t_BoutCharUID tBoutCharUID,
                                                   unsigned int uBattleProductionID)
{
    // Death and revival have identical parameter lists. The member pointer alone decides which of
    // them happens, so it must be checked whenever one is copied from the other.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_DEAD, __func__, tBoutEventHeader, tBoutCharUID,
            uBattleProductionID);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_REVIVE(::GmClProto::t_BoutEventHeader tBoutEventHeader,
                                                     ::GmClProto::t_BoutCharUID tBoutCharUID,
                                                     unsigned int uBattleProductionID)
{
    // The character's new status is not part of this event; only the production to play and the id
    // are available to the port.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_REVIVE, __func__, tBoutEventHeader, tBoutCharUID,
            uBattleProductionID);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_UPDATE_REMAINLIFE_INFO(
    ::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID,
    int iMaxRemainLife, int iNowRemainLife)
{
    // Here the maximum stays in front of the current count, as the protocol has it: 3 and 2 arrive
    // as 3, 2. The remaining-lives procedure outside the event sequence gives BattlePort the
    // current count first. The player's own character is not singled out here either.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_UPDATE_REMAINLIFE_INFO, __func__, tBoutEventHeader,
            tBoutCharUID, iMaxRemainLife, iNowRemainLife);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_DROP(::GmClProto::t_BoutEventHeader tBoutEventHeader,
                                                   ::GmClProto::t_BoutCharUID tBoutCharUID,
                                                   ::GmClProto::t_BattleDropResultInfo tBattleDropResultInfo)
{
    // The drop result is passed on unopened, and the character id says whose drop it is.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_DROP, __func__, tBoutEventHeader, tBoutCharUID,
            tBattleDropResultInfo);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_STAY_TIME_PENALTY(
    ::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID,
    ::GmClProto::t_SequenceTime tEndTime, ::GmClProto::t_SequenceTime tPenaltyTime)
{
    // End time and penalty time have one type and stand side by side, so only their order tells
    // them apart.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_STAY_TIME_PENALTY, __func__, tBoutEventHeader,
            tBoutCharUID, tEndTime, tPenaltyTime);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_ADD_ENCHANT(::GmClProto::t_BoutEventHeader tBoutEventHeader,
                                                          ::GmClProto::t_BoutCharUID tBoutCharUID,
                                                          ::GmClProto::t_BoutCharStatus tBoutCharStatus,
                                                          ::GmClProto::t_BattleEnchantInfo tEnchantInfo)
{
    // Adding carries the full description of the enchantment together with the character's status,
    // so the port needs no second message to show the effect of the change.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_ADD_ENCHANT, __func__, tBoutEventHeader,
            tBoutCharUID, tBoutCharStatus, tEnchantInfo);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_REMOVE_ENCHANT(::GmClProto::t_BoutEventHeader tBoutEventHeader,
                                                             ::GmClProto::t_BoutCharUID tBoutCharUID,
                                                             ::GmClProto::t_BoutCharStatus tBoutCharStatus,
                                                             ::GmClProto::t_EnchantUID tEnchantUID)
{
    // For the removal an id is enough, which means the port has to find the enchantment by what it
    // was told when it was added. The status comes along again, so the values need not be worked
    // out from the removed one.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_REMOVE_ENCHANT, __func__, tBoutEventHeader,
            tBoutCharUID, tBoutCharStatus, tEnchantUID);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_EFFECT_GENERATED(
    ::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tSelfBoutChar,
    ::GmClProto::t_BoutCharUID tEffectCasterCharUID, ::GmClProto::t_arrBoutCharUID tEffectTargetCharUID,
    ::GmClProto::t_arrBoutEffectGenInfo tBoutEffectGenInfo)
{
    // The first two characters, the one concerned and the caster, are of the same type and could
    // be exchanged without an error. The targets follow as a list, apart from the list of
    // generated effects.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_EFFECT_GENERATED, __func__, tBoutEventHeader,
            tSelfBoutChar, tEffectCasterCharUID, tEffectTargetCharUID, tBoutEffectGenInfo);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_STATUS_CHANGED(
    ::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID,
    ::GmClProto::t_BoutCharStatus tBoutCharStatus,
    ::GmClProto::t_arrBoutStatusValueChangedInfo tBoutStatusValueChangedInfo)
{
    // Both the whole status and the list of changes are given: the first is enough to set the new
    // state, the second tells which values moved.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_STATUS_CHANGED, __func__, tBoutEventHeader,
            tBoutCharUID, tBoutCharStatus, tBoutStatusValueChangedInfo);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_SEAL_SKILL(::GmClProto::t_BoutEventHeader tBoutEventHeader,
                                                         ::GmClProto::t_BoutCharUID tBoutCharUID,
                                                         ::GmClProto::t_arrSealSkillInfo arrSealSkillInfo)
{
    // The seals come as one list for one character, so several sealed skills make one call. An
    // empty list is forwarded as well and is not treated as a case of its own.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_SEAL_SKILL, __func__, tBoutEventHeader,
            tBoutCharUID, arrSealSkillInfo);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_ADD_SKILL_STATUS_EFFECT(
    ::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID,
    ::GmClProto::t_arrSkillStatusEffectEventInfo arrSkillStatusEffectEventInfo)
{
    // Same parameters as the removal below. A wrong member pointer would compile and take an
    // effect away where one should be added.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_ADD_SKILL_STATUS_EFFECT, __func__, tBoutEventHeader,
            tBoutCharUID, arrSkillStatusEffectEventInfo);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_REMOVE_SKILL_STATUS_EFFECT(
    ::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID,
    ::GmClProto::t_arrSkillStatusEffectEventInfo arrSkillStatusEffectEventInfo)
{
    // The removal carries full effect entries, unlike the removal of an enchantment, which manages
    // with an id.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_REMOVE_SKILL_STATUS_EFFECT, __func__,
            tBoutEventHeader, tBoutCharUID, arrSkillStatusEffectEventInfo);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_PLAY_SKILL_STATUS_EFFECT(
    ::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID,
    ::GmClProto::t_arrPlaySkillStatusEffectEventInfo arrPlaySkillStatusEffectEventInfo)
{
    // Playing an effect has an entry type of its own, so its list is not the one used for adding
    // and removing.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_PLAY_SKILL_STATUS_EFFECT, __func__,
            tBoutEventHeader, tBoutCharUID, arrPlaySkillStatusEffectEventInfo);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_CHAR_TARGET_LOCK(
    ::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tLockCharUID,
    ::GmClProto::t_BoutCharUID tTargetUID)
{
    // First the character that locks, then its target. Both are of one type, and exchanging them
    // would reverse who is aiming at whom.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_CHAR_TARGET_LOCK, __func__, tBoutEventHeader,
            tLockCharUID, tTargetUID);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_CHAR_TARGET_UNLOCK(
    ::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tUnlockCharUID)
{
    // The target is not named on release, so the port can only drop whatever lock it holds for
    // this character.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_CHAR_TARGET_UNLOCK, __func__, tBoutEventHeader,
            tUnlockCharUID);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_START_CONTINUE(::GmClProto::t_BoutEventHeader tBoutEventHeader,
                                                             ::GmClProto::t_BoutCharUID tBoutCharUID,
                                                             int iPrice)
{
    // The price is handed on as the server gave it, with no check against what the player owns.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_START_CONTINUE, __func__, tBoutEventHeader,
            tBoutCharUID, iPrice);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_END_CONTINUE(::GmClProto::t_BoutEventHeader tBoutEventHeader,
                                                           ::GmClProto::t_BoutCharUID tBoutCharUID)
{
    // Only the character is named; whether the continue was bought or declined cannot be read from
    // this event's arguments.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_END_CONTINUE, __func__, tBoutEventHeader,
            tBoutCharUID);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_START_CONTINUE_COUNTDOWN(
    ::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID,
    ::GmClProto::t_SequenceTime tFinishTime)
{
    // The server sends the time at which the countdown finishes, so the seconds left have to be
    // worked out against the sequencer's clock.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_START_CONTINUE_COUNTDOWN, __func__,
            tBoutEventHeader, tBoutCharUID, tFinishTime);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_END_CONTINUE_COUNTDOWN(
    ::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutCharUID tBoutCharUID)
{
    // Ending the countdown is separate from ending the continue. Both have the same parameters, so
    // the member pointer is again the only difference.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_END_CONTINUE_COUNTDOWN, __func__, tBoutEventHeader,
            tBoutCharUID);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_START_GIVE_UP(::GmClProto::t_BoutEventHeader tBoutEventHeader,
                                                            ::GmClProto::t_BoutCharUID tBoutCharUID,
                                                            ::GmClProto::t_SequenceTime tElapsedTime)
{
    // An elapsed time is sent here, where the continue countdown gets a finish time. Both are
    // t_SequenceTime, so the type does not warn when one is read as the other.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_START_GIVE_UP, __func__, tBoutEventHeader,
            tBoutCharUID, tElapsedTime);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_END_GIVE_UP(::GmClProto::t_BoutEventHeader tBoutEventHeader,
                                                          ::GmClProto::t_BoutCharUID tBoutCharUID)
{
    // Header and character are all it has, like the two events that end a continue; copying the
    // wrong method name would still compile.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_END_GIVE_UP, __func__, tBoutEventHeader,
            tBoutCharUID);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_PLAY_BATTLEPRODUCTION_EVENT(
    ::GmClProto::t_BoutEventHeader tBoutEventHeader,
    ::GmClProto::t_arrBattleProductionPlayInfo arrBattleProductionPlayInfo)
{
    // No character stands beside the header, so anything specific to one has to come from the
    // entries of the list.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_PLAY_BATTLEPRODUCTION_EVENT, __func__, tBoutEventHeader,
            arrBattleProductionPlayInfo);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_BOUT_RESULT(::GmClProto::t_BoutEventHeader tBoutEventHeader,
                                                          ::GmClProto::t_BattleResultInfo tBattleResultInfo)
{
    // The result has the same type as in the battle's own result procedure, but comes with an
    // event header and goes to the protocol port. BattlePort's displayResult is not called from
    // here.
    forward(&BattleProtocolPort::S_GMCL_BATTLE_BOUT_EVENT_BOUT_RESULT, __func__, tBoutEventHeader,
            tBattleResultInfo);
}

// The client does not act on these events.
void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_EXECUTE_REACTION_SKILL(
    ::GmClProto::t_BoutEventHeader tBoutEventHeader, unsigned int uBattleProductionID,
    ::GmClProto::t_BattleSkillExecuteInfo tSkillExecuteInfo, ::GmClProto::t_BoutCharUID executorCUID,
    ::GmClProto::t_BoutCharUID targetCUID,
    ::GmClProto::t_arrBattleSkillTargetEffectInfo arrBattleSkillTargetEffectInfo)
{
    // The direct log call is needed because forward, which otherwise receives the name, is not
    // used for this event.
    logReceivedProcedure(__func__);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_SELECT_REACTION_SKILL(
    ::GmClProto::t_BoutEventHeader tBoutEventHeader, ::GmClProto::t_BoutEventUID tReactedEventUID,
    ::GmClProto::t_BoutCharUID executorCUID, ::GmClProto::t_BoutCharUID targetCUID,
    ::GmClProto::t_arrBattleReactionSkillInfo reactionSkillList)
{
    // The list of reaction skills is dropped with the call, so no choice of them can be offered
    // from here.
    logReceivedProcedure(__func__);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_START_STALEMATE(::GmClProto::t_BoutEventHeader tBoutEventHeader,
                                                              ::GmClProto::t_BoutCharUID tBoutCharUID)
{
    logReceivedProcedure(__func__);
}

void NetworkSession::S_GMCL_BATTLE_BOUT_EVENT_BOUT_FINISH(::GmClProto::t_BoutEventHeader tBoutEventHeader)
{
    // The end of the bout changes nothing at this point. Code that waits for the outcome has to
    // rely on the result event, which is forwarded.
    logReceivedProcedure(__func__);
}

} // namespace jqv
