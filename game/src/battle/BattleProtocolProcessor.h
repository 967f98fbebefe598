#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "protocol/battle_quest.h"
#include "protocol/common.h"

#include <cstdint>
#include <vector>

namespace GmClProto {
class t_BattleDropResultInfo;
class t_BattleResultInfo;
class t_BoutCharUID;
class t_BoutEventHeader;
class t_BoutEventSequenceUID;
class t_BoutSystemUID;
class t_SequenceTime;
} // namespace GmClProto

namespace jqv {

class BoutSequencer;
class BoutSystem;

// Turns the server's battle procedures into calls on the right bout, and holds every bout of the
// running battle. A procedure whose bout or open sequence matches no bout is dropped silently.
class BattleProtocolProcessor : public engine::Ref {
public:
    static BattleProtocolProcessor* create();

    // Nothing for null.
    void addBoutSystem(BoutSystem* pBout);
    BoutSystem* getBoutSystemByUID(std::uint64_t boutUid) const;
    // The first bout whose sequencer has the sequence open.
    BoutSystem* getBoutSystemBySequence(std::uint64_t sequenceUid) const;
    // The most recently registered bout, or null.
    BoutSystem* getLastBoutSystem() const;
    // Drops this bout's entry, never another bout's of the same uid still waiting for its end.
    void deleteBoutSystem(const BoutSystem& bout);
    std::size_t getBoutCount() const { return m_bouts.size(); }
    // Terminates and drops every bout still held.
    void terminate();

    void S_GMCL_BATTLE_SEQUENCER_INITIALIZE(const GmClProto::t_BoutSystemUID& bout,
                                            const GmClProto::t_SequenceTime& realTime,
                                            const GmClProto::t_SequenceTime& playTime, std::uint64_t delay,
                                            std::uint64_t receiveLocalTime, int timeScale) const;
    void S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_BEGIN(const GmClProto::t_BoutEventSequenceUID& sequence,
                                                 const GmClProto::t_BoutSystemUID& bout) const;
    void S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_END(const GmClProto::t_BoutEventSequenceUID& sequence) const;
    void S_GMCL_BATTLE_BOUT_EVENT_BOUT_RESULT(const GmClProto::t_BoutEventHeader& header,
                                              const GmClProto::t_BattleResultInfo& result) const;
    void S_GMCL_BATTLE_BOUTCHAR_APPEAR(
        const GmClProto::t_BoutSystemUID& bout, const GmClProto::t_BoutCharUID& character,
        const GmClProto::t_CharShape& shape, unsigned int motionObjectID, const tavol::string& name,
        const GmClProto::name_prefix_t& namePrefix, const GmClProto::e_BattleCharElemental& elemental,
        const GmClProto::t_BoutCharStatus& status, const GmClProto::t_BoutCharAdditionalInfo& info,
        const GmClProto::t_BattlePosition& position, const GmClProto::e_BattleDirection& direction,
        const GmClProto::t_BattleGroupUID& group, const GmClProto::t_BoutCharSkillParameter& skill,
        const GmClProto::t_BattleAppearStatus& appear) const;
    void S_GMCL_BATTLE_STAY_TIME(const GmClProto::t_BoutCharUID& character,
                                 const GmClProto::t_SequenceTime& start,
                                 const GmClProto::t_SequenceTime& end) const;
    // The item lists, the escape skill and the skill answers carry no bout: they go to the last one.
    void S_GMCL_BATTLE_ITEM_SKILL_LIST(const GmClProto::t_BoutCharUID& character,
                                       const GmClProto::t_ItemUID& item,
                                       const GmClProto::t_BattleItemInfo& info,
                                       const GmClProto::t_arrBattleSkillDetailInfo& skills) const;
    void S_GMCL_BATTLE_ESCAPE_SKILL(const GmClProto::t_BoutCharUID& character,
                                    const GmClProto::t_BattleSkillDetailInfo& skill) const;
    void C_GMCL_BATTLE_USE_SKILL_REQ_Response(int requestIndex, int result) const;
    void S_GMCL_BATTLE_BOUT_EVENT_CHARGE_SKILL(
        const GmClProto::t_BoutEventHeader& header, unsigned productionId,
        const GmClProto::t_BoutCharUID& character, const GmClProto::t_BoutCharStatus& status,
        const GmClProto::arrCharShape& shapes, unsigned itemId, unsigned motionObjectId,
        const GmClProto::t_arrBoutCharUID& targets, const GmClProto::t_SequenceTime& start,
        const GmClProto::t_SequenceTime& finish) const;
    void S_GMCL_BATTLE_BOUT_EVENT_CANCEL_CHARGE(const GmClProto::t_BoutEventHeader& header,
                                                const GmClProto::t_BoutEventUID& chargeEvent) const;
    void S_GMCL_BATTLE_BOUT_EVENT_RECAST_SKILL(const GmClProto::t_BoutEventHeader& header,
                                               const GmClProto::t_BoutCharUID& character,
                                               const GmClProto::t_SkillUID& skill,
                                               const GmClProto::t_SequenceTime& castable) const;
    void S_GMCL_BATTLE_BOUT_EVENT_RESET_RECAST_SKILL(const GmClProto::t_BoutEventHeader& header,
                                                     const GmClProto::t_BoutCharUID& character, int numerator,
                                                     int denominator) const;
    void S_GMCL_BATTLE_BOUT_EVENT_WAIT_SKILL(const GmClProto::t_BoutEventHeader& header,
                                             const GmClProto::t_BoutCharUID& character,
                                             const GmClProto::t_SequenceTime& wait) const;
    void S_GMCL_BATTLE_BOUT_EVENT_SEAL_SKILL(const GmClProto::t_BoutEventHeader& header,
                                             const GmClProto::t_BoutCharUID& character,
                                             const GmClProto::t_arrSealSkillInfo& seals) const;
    void S_GMCL_BATTLE_BOUT_EVENT_CHAR_TARGET_LOCK(const GmClProto::t_BoutEventHeader& header,
                                                   const GmClProto::t_BoutCharUID& locking,
                                                   const GmClProto::t_BoutCharUID& target) const;
    void S_GMCL_BATTLE_BOUT_EVENT_CHAR_TARGET_UNLOCK(const GmClProto::t_BoutEventHeader& header,
                                                     const GmClProto::t_BoutCharUID& unlocking) const;
    void S_GMCL_BATTLE_BOUT_EVENT_ENTRY_EFFECT(const GmClProto::t_BoutEventHeader& header,
                                               unsigned productionId,
                                               const GmClProto::t_BoutCharUID& character,
                                               const GmClProto::t_BattlePosition& position,
                                               const GmClProto::e_BattleDirection& direction) const;
    void S_GMCL_BATTLE_BOUT_EVENT_DISAPPEAR(const GmClProto::t_BoutEventHeader& header, unsigned productionId,
                                            const GmClProto::t_BoutCharUID& character) const;
    void S_GMCL_BATTLE_BOUT_EVENT_REVIVE(const GmClProto::t_BoutEventHeader& header,
                                         const GmClProto::t_BoutCharUID& character,
                                         unsigned productionId) const;
    void S_GMCL_BATTLE_BOUT_EVENT_UPDATE_REMAINLIFE_INFO(const GmClProto::t_BoutEventHeader& header,
                                                         const GmClProto::t_BoutCharUID& character,
                                                         int maximum, int remaining) const;
    void S_GMCL_BATTLE_BOUT_EVENT_EXECUTE_SKILL(
        const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutEventUID& chargeEvent,
        unsigned productionId, const GmClProto::t_BattleSkillExecuteInfo& skill,
        const GmClProto::t_BoutCharUID& executor, const GmClProto::t_BoutCharStatus& status,
        const GmClProto::t_arrBattleSkillTargetEffectInfo& targets) const;
    void S_GMCL_BATTLE_BOUT_EVENT_EFFECT_GENERATED(
        const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& self,
        const GmClProto::t_BoutCharUID& caster, const GmClProto::t_arrBoutCharUID& targets,
        const GmClProto::t_arrBoutEffectGenInfo& generations) const;
    void
    S_GMCL_BATTLE_BOUT_EVENT_STATUS_CHANGED(const GmClProto::t_BoutEventHeader& header,
                                            const GmClProto::t_BoutCharUID& character,
                                            const GmClProto::t_BoutCharStatus& status,
                                            const GmClProto::t_arrBoutStatusValueChangedInfo& changes) const;
    void S_GMCL_BATTLE_BOUT_EVENT_DEAD(const GmClProto::t_BoutEventHeader& header,
                                       const GmClProto::t_BoutCharUID& character,
                                       unsigned productionId) const;
    void S_GMCL_BATTLE_BOUT_EVENT_DROP(const GmClProto::t_BoutEventHeader& header,
                                       const GmClProto::t_BoutCharUID& character,
                                       const GmClProto::t_BattleDropResultInfo& result) const;
    void S_GMCL_BATTLE_BOUT_PLAY_BATTLEPRODUCTION_EVENT(
        const GmClProto::t_BoutEventHeader& header,
        const GmClProto::t_arrBattleProductionPlayInfo& plays) const;
    void S_GMCL_BATTLE_BOUT_EVENT_STAY_TIME_PENALTY(const GmClProto::t_BoutEventHeader& header,
                                                    const GmClProto::t_BoutCharUID& character,
                                                    const GmClProto::t_SequenceTime& end,
                                                    const GmClProto::t_SequenceTime& penalty) const;
    void S_GMCL_BATTLE_BOUT_EVENT_REMOVE_ENCHANT(const GmClProto::t_BoutEventHeader& header,
                                                 const GmClProto::t_BoutCharUID& character,
                                                 const GmClProto::t_BoutCharStatus& status,
                                                 const GmClProto::t_EnchantUID& enchant) const;
    void S_GMCL_BATTLE_BOUT_EVENT_ADD_ENCHANT(const GmClProto::t_BoutEventHeader& header,
                                              const GmClProto::t_BoutCharUID& character,
                                              const GmClProto::t_BoutCharStatus& status,
                                              const GmClProto::t_BattleEnchantInfo& enchant) const;
    void S_GMCL_BATTLE_BOUT_EVENT_ADD_SKILL_STATUS_EFFECT(
        const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character,
        const GmClProto::t_arrSkillStatusEffectEventInfo& skills) const;
    void S_GMCL_BATTLE_BOUT_EVENT_REMOVE_SKILL_STATUS_EFFECT(
        const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character,
        const GmClProto::t_arrSkillStatusEffectEventInfo& skills) const;
    void S_GMCL_BATTLE_BOUT_EVENT_PLAY_SKILL_STATUS_EFFECT(
        const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character,
        const GmClProto::t_arrPlaySkillStatusEffectEventInfo& skills) const;

    void S_GMCL_BATTLE_BOUT_EVENT_BOUT_STANDBY_TIME(const GmClProto::t_BoutEventHeader& header,
                                                    const GmClProto::t_SequenceTime& standBy) const;
    void S_GMCL_BATTLE_BOUT_EVENT_BOUT_START_COUNTDOWN(const GmClProto::t_BoutEventHeader& header,
                                                       const GmClProto::t_SequenceTime& countdown) const;
    void S_GMCL_BATTLE_BOUT_EVENT_START_CONTINUE(const GmClProto::t_BoutEventHeader& header,
                                                 const GmClProto::t_BoutCharUID& character, int price) const;
    void S_GMCL_BATTLE_BOUT_EVENT_END_CONTINUE(const GmClProto::t_BoutEventHeader& header,
                                               const GmClProto::t_BoutCharUID& character) const;
    void S_GMCL_BATTLE_BOUT_EVENT_START_CONTINUE_COUNTDOWN(const GmClProto::t_BoutEventHeader& header,
                                                           const GmClProto::t_BoutCharUID& character,
                                                           const GmClProto::t_SequenceTime& finish) const;
    void S_GMCL_BATTLE_BOUT_EVENT_END_CONTINUE_COUNTDOWN(const GmClProto::t_BoutEventHeader& header,
                                                         const GmClProto::t_BoutCharUID& character) const;
    void S_GMCL_BATTLE_BOUT_EVENT_START_GIVE_UP(const GmClProto::t_BoutEventHeader& header,
                                                const GmClProto::t_BoutCharUID& character,
                                                const GmClProto::t_SequenceTime& elapsed) const;
    void S_GMCL_BATTLE_BOUT_EVENT_END_GIVE_UP(const GmClProto::t_BoutEventHeader& header,
                                              const GmClProto::t_BoutCharUID& character) const;

protected:
    BattleProtocolProcessor() = default;
    ~BattleProtocolProcessor() override = default;

private:
    // The sequencer of the bout that has the header's sequence open, or null.
    BoutSequencer* sequencerFor(const GmClProto::t_BoutEventHeader& header) const;
    // Builds the kind on the header's bout and hands it to the open sequence.
    template <class Event, class... Args>
    void collectEvent(const GmClProto::t_BoutEventHeader& header, Args&&... args) const;

    std::vector<engine::RefPtr<BoutSystem>> m_bouts;
};

} // namespace jqv
