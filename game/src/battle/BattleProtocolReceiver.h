/*
 * Declares a stateless relay between the network session and the running battle's processor, both
 * sides speaking the same port interface. The processor's declarations are generated from
 * BattleProtocolPort.def, but these are written by hand, so a signature changed there must be
 * repeated here and in the definitions; override makes the compiler reject one that no longer
 * matches. Calls are expected in protocol order: a sequence begins, its events follow, then it
 * ends. The port header is the only include, so users of this class do not depend on the battle
 * singleton or the processor.
 */
#pragma once

#include "network/port/BattleProtocolPort.h"

namespace jqv {

// The network session's bout procedures handed to the battle singleton's protocol processor; a
// procedure that arrives while no battle runs is dropped.
class BattleProtocolReceiver final : public BattleProtocolPort {
public:
    // Needs more than a running battle: a bout with this uid must already be registered with the
    // processor, or the call has no effect.
    void S_GMCL_BATTLE_SEQUENCER_INITIALIZE(const GmClProto::t_BoutSystemUID& bout,
                                            const GmClProto::t_SequenceTime& realTime,
                                            const GmClProto::t_SequenceTime& playTime, std::uint64_t delay,
                                            std::uint64_t receiveLocalTime, int timeScale) override;
    // Like the initialization it relies on a registered bout. A character that arrives before its
    // bout is not queued for a second try.
    void S_GMCL_BATTLE_BOUTCHAR_APPEAR(
        const GmClProto::t_BoutSystemUID& bout, const GmClProto::t_BoutCharUID& character,
        const GmClProto::t_CharShape& shape, unsigned int motionObjectID, const tavol::string& name,
        const GmClProto::name_prefix_t& namePrefix, const GmClProto::e_BattleCharElemental& elemental,
        const GmClProto::t_BoutCharStatus& status, const GmClProto::t_BoutCharAdditionalInfo& info,
        const GmClProto::t_BattlePosition& position, const GmClProto::e_BattleDirection& direction,
        const GmClProto::t_BattleGroupUID& group, const GmClProto::t_BoutCharSkillParameter& skill,
        const GmClProto::t_BattleAppearStatus& appear) override;
    // The span is given by its two ends, not by a start and a length: 100 and 250 describe a stay
    // of 150.
    void S_GMCL_BATTLE_STAY_TIME(const GmClProto::t_BoutCharUID& character,
                                 const GmClProto::t_SequenceTime& start,
                                 const GmClProto::t_SequenceTime& end) override;
    // Links the two kinds of address: bout uids, used by the setup procedures, and sequence uids,
    // used by the event headers.
    void S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_BEGIN(const GmClProto::t_BoutEventSequenceUID& sequence,
                                                 const GmClProto::t_BoutSystemUID& bout) override;
    // Sequence uids need to be unique among the bouts held at one time, because the processor's
    // lookup takes the first bout that has the sequence open.
    void S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_END(const GmClProto::t_BoutEventSequenceUID& sequence) override;
    // Describes one item per call, so a character with three items takes three calls.
    void S_GMCL_BATTLE_ITEM_SKILL_LIST(const GmClProto::t_BoutCharUID& character,
                                       const GmClProto::t_ItemUID& item,
                                       const GmClProto::t_BattleItemInfo& info,
                                       const GmClProto::t_arrBattleSkillDetailInfo& skills) override;
    void S_GMCL_BATTLE_ESCAPE_SKILL(const GmClProto::t_BoutCharUID& character,
                                    const GmClProto::t_BattleSkillDetailInfo& skill) override;
    // Both values are plain ints handed on uninterpreted, so the meaning of a result code is
    // settled behind the processor.
    void C_GMCL_BATTLE_USE_SKILL_REQ_Response(int requestIndex, int result) override;
    // Each declaration from here down takes an event header first. For such a call to have an
    // effect a battle must be running and one of its bouts must have the header's sequence open;
    // failing either, it is dropped without notice.
    void S_GMCL_BATTLE_BOUT_EVENT_BOUT_STANDBY_TIME(const GmClProto::t_BoutEventHeader& header,
                                                    const GmClProto::t_SequenceTime& standBy) override;
    void S_GMCL_BATTLE_BOUT_EVENT_BOUT_START_COUNTDOWN(const GmClProto::t_BoutEventHeader& header,
                                                       const GmClProto::t_SequenceTime& countdown) override;
    // Begins a group of four: the continue and its countdown each have a separate start and end,
    // and ending one does not make this class end the other.
    void S_GMCL_BATTLE_BOUT_EVENT_START_CONTINUE(const GmClProto::t_BoutEventHeader& header,
                                                 const GmClProto::t_BoutCharUID& character,
                                                 int price) override;
    void S_GMCL_BATTLE_BOUT_EVENT_END_CONTINUE(const GmClProto::t_BoutEventHeader& header,
                                               const GmClProto::t_BoutCharUID& character) override;
    // Sent apart from the start of the continue, so a handler cannot expect a finish time together
    // with the price.
    void S_GMCL_BATTLE_BOUT_EVENT_START_CONTINUE_COUNTDOWN(const GmClProto::t_BoutEventHeader& header,
                                                           const GmClProto::t_BoutCharUID& character,
                                                           const GmClProto::t_SequenceTime& finish) override;
    void S_GMCL_BATTLE_BOUT_EVENT_END_CONTINUE_COUNTDOWN(const GmClProto::t_BoutEventHeader& header,
                                                         const GmClProto::t_BoutCharUID& character) override;
    // elapsed is supplied by the sender, so giving up can be picked up partway instead of from
    // zero.
    void S_GMCL_BATTLE_BOUT_EVENT_START_GIVE_UP(const GmClProto::t_BoutEventHeader& header,
                                                const GmClProto::t_BoutCharUID& character,
                                                const GmClProto::t_SequenceTime& elapsed) override;
    void S_GMCL_BATTLE_BOUT_EVENT_END_GIVE_UP(const GmClProto::t_BoutEventHeader& header,
                                              const GmClProto::t_BoutCharUID& character) override;
    // Belongs to the bout, not to a character, and is an event like the rest: it must come before
    // the end of its sequence.
    void S_GMCL_BATTLE_BOUT_EVENT_BOUT_RESULT(const GmClProto::t_BoutEventHeader& header,
                                              const GmClProto::t_BattleResultInfo& result) override;
    // shapes and targets are arrays, so one charge may involve several of each. Neither is checked
    // for being empty.
    void S_GMCL_BATTLE_BOUT_EVENT_CHARGE_SKILL(
        const GmClProto::t_BoutEventHeader& header, unsigned productionId,
        const GmClProto::t_BoutCharUID& character, const GmClProto::t_BoutCharStatus& status,
        const GmClProto::arrCharShape& shapes, unsigned itemId, unsigned motionObjectId,
        const GmClProto::t_arrBoutCharUID& targets, const GmClProto::t_SequenceTime& start,
        const GmClProto::t_SequenceTime& finish) override;
    // Identifies the charge by its event uid alone. Whoever handles it must have remembered that
    // uid from the charge, since no character is given.
    void S_GMCL_BATTLE_BOUT_EVENT_CANCEL_CHARGE(const GmClProto::t_BoutEventHeader& header,
                                                const GmClProto::t_BoutEventUID& chargeEvent) override;
    // Applies to one skill of one character, so several skills need several calls.
    void S_GMCL_BATTLE_BOUT_EVENT_RECAST_SKILL(const GmClProto::t_BoutEventHeader& header,
                                               const GmClProto::t_BoutCharUID& character,
                                               const GmClProto::t_SkillUID& skill,
                                               const GmClProto::t_SequenceTime& castable) override;
    // Names no skill, unlike the recast event, so the ratio is given for the character and not for
    // a particular skill.
    void S_GMCL_BATTLE_BOUT_EVENT_RESET_RECAST_SKILL(const GmClProto::t_BoutEventHeader& header,
                                                     const GmClProto::t_BoutCharUID& character, int numerator,
                                                     int denominator) override;
    void S_GMCL_BATTLE_BOUT_EVENT_WAIT_SKILL(const GmClProto::t_BoutEventHeader& header,
                                             const GmClProto::t_BoutCharUID& character,
                                             const GmClProto::t_SequenceTime& wait) override;
    void S_GMCL_BATTLE_BOUT_EVENT_SEAL_SKILL(const GmClProto::t_BoutEventHeader& header,
                                             const GmClProto::t_BoutCharUID& character,
                                             const GmClProto::t_arrSealSkillInfo& seals) override;
    // Describes one pair per call: the first uid locks, the second is locked on.
    void S_GMCL_BATTLE_BOUT_EVENT_CHAR_TARGET_LOCK(const GmClProto::t_BoutEventHeader& header,
                                                   const GmClProto::t_BoutCharUID& locking,
                                                   const GmClProto::t_BoutCharUID& target) override;
    void S_GMCL_BATTLE_BOUT_EVENT_CHAR_TARGET_UNLOCK(const GmClProto::t_BoutEventHeader& header,
                                                     const GmClProto::t_BoutCharUID& unlocking) override;
    void S_GMCL_BATTLE_BOUT_EVENT_ENTRY_EFFECT(const GmClProto::t_BoutEventHeader& header,
                                               unsigned productionId,
                                               const GmClProto::t_BoutCharUID& character,
                                               const GmClProto::t_BattlePosition& position,
                                               const GmClProto::e_BattleDirection& direction) override;
    // Carries no position or status, so anything else needed about the character must already be
    // known to the receiver of the call.
    void S_GMCL_BATTLE_BOUT_EVENT_DISAPPEAR(const GmClProto::t_BoutEventHeader& header, unsigned productionId,
                                            const GmClProto::t_BoutCharUID& character) override;
    void S_GMCL_BATTLE_BOUT_EVENT_REVIVE(const GmClProto::t_BoutEventHeader& header,
                                         const GmClProto::t_BoutCharUID& character,
                                         unsigned productionId) override;
    // Gives both totals rather than a difference, so applying the same call twice leads to the
    // same numbers.
    void S_GMCL_BATTLE_BOUT_EVENT_UPDATE_REMAINLIFE_INFO(const GmClProto::t_BoutEventHeader& header,
                                                         const GmClProto::t_BoutCharUID& character,
                                                         int maximum, int remaining) override;
    // The skill and executor are given once, while the effects on those hit are listed per target
    // in the last argument.
    void S_GMCL_BATTLE_BOUT_EVENT_EXECUTE_SKILL(
        const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutEventUID& chargeEvent,
        unsigned productionId, const GmClProto::t_BattleSkillExecuteInfo& skill,
        const GmClProto::t_BoutCharUID& executor, const GmClProto::t_BoutCharStatus& status,
        const GmClProto::t_arrBattleSkillTargetEffectInfo& targets) override;
    void S_GMCL_BATTLE_BOUT_EVENT_EFFECT_GENERATED(
        const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& self,
        const GmClProto::t_BoutCharUID& caster, const GmClProto::t_arrBoutCharUID& targets,
        const GmClProto::t_arrBoutEffectGenInfo& generations) override;
    // status is the character's state and changes the list of altered values, so a handler need
    // not add the changes up to obtain the state.
    void S_GMCL_BATTLE_BOUT_EVENT_STATUS_CHANGED(
        const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character,
        const GmClProto::t_BoutCharStatus& status,
        const GmClProto::t_arrBoutStatusValueChangedInfo& changes) override;
    void S_GMCL_BATTLE_BOUT_EVENT_DEAD(const GmClProto::t_BoutEventHeader& header,
                                       const GmClProto::t_BoutCharUID& character,
                                       unsigned productionId) override;
    void S_GMCL_BATTLE_BOUT_EVENT_DROP(const GmClProto::t_BoutEventHeader& header,
                                       const GmClProto::t_BoutCharUID& character,
                                       const GmClProto::t_BattleDropResultInfo& result) override;
    // Takes a list of plays and no character uid of its own, so any link to a character has to
    // come from the entries.
    void S_GMCL_BATTLE_BOUT_PLAY_BATTLEPRODUCTION_EVENT(
        const GmClProto::t_BoutEventHeader& header,
        const GmClProto::t_arrBattleProductionPlayInfo& plays) override;
    void S_GMCL_BATTLE_BOUT_EVENT_STAY_TIME_PENALTY(const GmClProto::t_BoutEventHeader& header,
                                                    const GmClProto::t_BoutCharUID& character,
                                                    const GmClProto::t_SequenceTime& end,
                                                    const GmClProto::t_SequenceTime& penalty) override;
    // Must name an enchant by the same uid that its addition carried, or there is nothing to match
    // it with.
    void S_GMCL_BATTLE_BOUT_EVENT_REMOVE_ENCHANT(const GmClProto::t_BoutEventHeader& header,
                                                 const GmClProto::t_BoutCharUID& character,
                                                 const GmClProto::t_BoutCharStatus& status,
                                                 const GmClProto::t_EnchantUID& enchant) override;
    void S_GMCL_BATTLE_BOUT_EVENT_ADD_ENCHANT(const GmClProto::t_BoutEventHeader& header,
                                              const GmClProto::t_BoutCharUID& character,
                                              const GmClProto::t_BoutCharStatus& status,
                                              const GmClProto::t_BattleEnchantInfo& enchant) override;
    // Lists several skill effects of one character in one call, as the matching removal does; the
    // two differ by name only.
    void S_GMCL_BATTLE_BOUT_EVENT_ADD_SKILL_STATUS_EFFECT(
        const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character,
        const GmClProto::t_arrSkillStatusEffectEventInfo& skills) override;
    void S_GMCL_BATTLE_BOUT_EVENT_REMOVE_SKILL_STATUS_EFFECT(
        const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character,
        const GmClProto::t_arrSkillStatusEffectEventInfo& skills) override;
    // Separate from adding an effect: this class does not turn an addition into a play, so each
    // has to be sent in its own right.
    void S_GMCL_BATTLE_BOUT_EVENT_PLAY_SKILL_STATUS_EFFECT(
        const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character,
        const GmClProto::t_arrPlaySkillStatusEffectEventInfo& skills) override;
};

} // namespace jqv
