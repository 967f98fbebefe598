#pragma once

#include "network/port/FeaturePorts.h"

#include "corelib/memory/Containers.h"

#include <cstdint>

namespace GmClProto {
class arrCharShape;
class e_BattleCharElemental;
class e_BattleDirection;
class name_prefix_t;
class t_BattleAppearStatus;
class t_BattleDropResultInfo;
class t_BattleEnchantInfo;
class t_BattleGroupUID;
class t_BattleItemInfo;
class t_BattlePosition;
class t_BattleResultInfo;
class t_BattleSkillDetailInfo;
class t_BattleSkillExecuteInfo;
class t_BoutCharAdditionalInfo;
class t_BoutCharSkillParameter;
class t_BoutCharStatus;
class t_BoutCharUID;
class t_BoutEventHeader;
class t_BoutEventSequenceUID;
class t_BoutEventUID;
class t_BoutSystemUID;
class t_CharShape;
class t_EnchantUID;
class t_ItemUID;
class t_SequenceTime;
class t_SkillUID;
class t_arrBattleProductionPlayInfo;
class t_arrBattleSkillDetailInfo;
class t_arrBattleSkillTargetEffectInfo;
class t_arrBoutCharUID;
class t_arrBoutEffectGenInfo;
class t_arrBoutStatusValueChangedInfo;
class t_arrPlaySkillStatusEffectEventInfo;
class t_arrSealSkillInfo;
class t_arrSkillStatusEffectEventInfo;
} // namespace GmClProto

namespace jqv {

// The battle singleton's protocol processor: it finds the addressed bout and queues the message in
// that bout's sequencer. The receivers call it only while `BattlePort::hasProtocolProcessor` holds.
class BattleProtocolPort {
public:
    static constexpr const char* kName = "BattleProtocolPort";

    virtual ~BattleProtocolPort() = default;

    // The sequencer's clock starts at the play time plus the delay plus the local time elapsed
    // since the local time given, all in milliseconds.
    virtual void S_GMCL_BATTLE_SEQUENCER_INITIALIZE(const ::GmClProto::t_BoutSystemUID&,
                                                    const ::GmClProto::t_SequenceTime&,
                                                    const ::GmClProto::t_SequenceTime&, std::uint64_t,
                                                    std::uint64_t, int)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUTCHAR_APPEAR(
        const ::GmClProto::t_BoutSystemUID&, const ::GmClProto::t_BoutCharUID&,
        const ::GmClProto::t_CharShape&, unsigned int, const ::tavol::string&,
        const ::GmClProto::name_prefix_t&, const ::GmClProto::e_BattleCharElemental&,
        const ::GmClProto::t_BoutCharStatus&, const ::GmClProto::t_BoutCharAdditionalInfo&,
        const ::GmClProto::t_BattlePosition&, const ::GmClProto::e_BattleDirection&,
        const ::GmClProto::t_BattleGroupUID&, const ::GmClProto::t_BoutCharSkillParameter&,
        const ::GmClProto::t_BattleAppearStatus&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_STAY_TIME(const ::GmClProto::t_BoutCharUID&,
                                         const ::GmClProto::t_SequenceTime&,
                                         const ::GmClProto::t_SequenceTime&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_ITEM_SKILL_LIST(const ::GmClProto::t_BoutCharUID&,
                                               const ::GmClProto::t_ItemUID&,
                                               const ::GmClProto::t_BattleItemInfo&,
                                               const ::GmClProto::t_arrBattleSkillDetailInfo&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_ESCAPE_SKILL(const ::GmClProto::t_BoutCharUID&,
                                            const ::GmClProto::t_BattleSkillDetailInfo&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void C_GMCL_BATTLE_USE_SKILL_REQ_Response(int, int)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_BEGIN(const ::GmClProto::t_BoutEventSequenceUID&,
                                                         const ::GmClProto::t_BoutSystemUID&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_END(const ::GmClProto::t_BoutEventSequenceUID&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_ENTRY_EFFECT(const ::GmClProto::t_BoutEventHeader&, unsigned int,
                                                       const ::GmClProto::t_BoutCharUID&,
                                                       const ::GmClProto::t_BattlePosition&,
                                                       const ::GmClProto::e_BattleDirection&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_BOUT_STANDBY_TIME(const ::GmClProto::t_BoutEventHeader&,
                                                            const ::GmClProto::t_SequenceTime&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_BOUT_START_COUNTDOWN(const ::GmClProto::t_BoutEventHeader&,
                                                               const ::GmClProto::t_SequenceTime&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_DISAPPEAR(const ::GmClProto::t_BoutEventHeader&, unsigned int,
                                                    const ::GmClProto::t_BoutCharUID&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_CHARGE_SKILL(const ::GmClProto::t_BoutEventHeader&, unsigned int,
                                                       const ::GmClProto::t_BoutCharUID&,
                                                       const ::GmClProto::t_BoutCharStatus&,
                                                       const ::GmClProto::arrCharShape&, unsigned int,
                                                       unsigned int, const ::GmClProto::t_arrBoutCharUID&,
                                                       const ::GmClProto::t_SequenceTime&,
                                                       const ::GmClProto::t_SequenceTime&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_CANCEL_CHARGE(const ::GmClProto::t_BoutEventHeader&,
                                                        const ::GmClProto::t_BoutEventUID&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_EXECUTE_SKILL(const ::GmClProto::t_BoutEventHeader&,
                                                        const ::GmClProto::t_BoutEventUID&, unsigned int,
                                                        const ::GmClProto::t_BattleSkillExecuteInfo&,
                                                        const ::GmClProto::t_BoutCharUID&,
                                                        const ::GmClProto::t_BoutCharStatus&,
                                                        const ::GmClProto::t_arrBattleSkillTargetEffectInfo&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_RECAST_SKILL(const ::GmClProto::t_BoutEventHeader&,
                                                       const ::GmClProto::t_BoutCharUID&,
                                                       const ::GmClProto::t_SkillUID&,
                                                       const ::GmClProto::t_SequenceTime&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_RESET_RECAST_SKILL(const ::GmClProto::t_BoutEventHeader&,
                                                             const ::GmClProto::t_BoutCharUID&, int, int)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_WAIT_SKILL(const ::GmClProto::t_BoutEventHeader&,
                                                     const ::GmClProto::t_BoutCharUID&,
                                                     const ::GmClProto::t_SequenceTime&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_DEAD(const ::GmClProto::t_BoutEventHeader&,
                                               const ::GmClProto::t_BoutCharUID&, unsigned int)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_REVIVE(const ::GmClProto::t_BoutEventHeader&,
                                                 const ::GmClProto::t_BoutCharUID&, unsigned int)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_UPDATE_REMAINLIFE_INFO(const ::GmClProto::t_BoutEventHeader&,
                                                                 const ::GmClProto::t_BoutCharUID&, int, int)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_DROP(const ::GmClProto::t_BoutEventHeader&,
                                               const ::GmClProto::t_BoutCharUID&,
                                               const ::GmClProto::t_BattleDropResultInfo&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_STAY_TIME_PENALTY(const ::GmClProto::t_BoutEventHeader&,
                                                            const ::GmClProto::t_BoutCharUID&,
                                                            const ::GmClProto::t_SequenceTime&,
                                                            const ::GmClProto::t_SequenceTime&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_ADD_ENCHANT(const ::GmClProto::t_BoutEventHeader&,
                                                      const ::GmClProto::t_BoutCharUID&,
                                                      const ::GmClProto::t_BoutCharStatus&,
                                                      const ::GmClProto::t_BattleEnchantInfo&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_REMOVE_ENCHANT(const ::GmClProto::t_BoutEventHeader&,
                                                         const ::GmClProto::t_BoutCharUID&,
                                                         const ::GmClProto::t_BoutCharStatus&,
                                                         const ::GmClProto::t_EnchantUID&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_EFFECT_GENERATED(const ::GmClProto::t_BoutEventHeader&,
                                                           const ::GmClProto::t_BoutCharUID&,
                                                           const ::GmClProto::t_BoutCharUID&,
                                                           const ::GmClProto::t_arrBoutCharUID&,
                                                           const ::GmClProto::t_arrBoutEffectGenInfo&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_STATUS_CHANGED(const ::GmClProto::t_BoutEventHeader&,
                                                         const ::GmClProto::t_BoutCharUID&,
                                                         const ::GmClProto::t_BoutCharStatus&,
                                                         const ::GmClProto::t_arrBoutStatusValueChangedInfo&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_SEAL_SKILL(const ::GmClProto::t_BoutEventHeader&,
                                                     const ::GmClProto::t_BoutCharUID&,
                                                     const ::GmClProto::t_arrSealSkillInfo&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void
    S_GMCL_BATTLE_BOUT_EVENT_ADD_SKILL_STATUS_EFFECT(const ::GmClProto::t_BoutEventHeader&,
                                                     const ::GmClProto::t_BoutCharUID&,
                                                     const ::GmClProto::t_arrSkillStatusEffectEventInfo&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void
    S_GMCL_BATTLE_BOUT_EVENT_REMOVE_SKILL_STATUS_EFFECT(const ::GmClProto::t_BoutEventHeader&,
                                                        const ::GmClProto::t_BoutCharUID&,
                                                        const ::GmClProto::t_arrSkillStatusEffectEventInfo&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void
    S_GMCL_BATTLE_BOUT_EVENT_PLAY_SKILL_STATUS_EFFECT(const ::GmClProto::t_BoutEventHeader&,
                                                      const ::GmClProto::t_BoutCharUID&,
                                                      const ::GmClProto::t_arrPlaySkillStatusEffectEventInfo&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_CHAR_TARGET_LOCK(const ::GmClProto::t_BoutEventHeader&,
                                                           const ::GmClProto::t_BoutCharUID&,
                                                           const ::GmClProto::t_BoutCharUID&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_CHAR_TARGET_UNLOCK(const ::GmClProto::t_BoutEventHeader&,
                                                             const ::GmClProto::t_BoutCharUID&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_START_CONTINUE(const ::GmClProto::t_BoutEventHeader&,
                                                         const ::GmClProto::t_BoutCharUID&, int)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_END_CONTINUE(const ::GmClProto::t_BoutEventHeader&,
                                                       const ::GmClProto::t_BoutCharUID&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_START_CONTINUE_COUNTDOWN(const ::GmClProto::t_BoutEventHeader&,
                                                                   const ::GmClProto::t_BoutCharUID&,
                                                                   const ::GmClProto::t_SequenceTime&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_END_CONTINUE_COUNTDOWN(const ::GmClProto::t_BoutEventHeader&,
                                                                 const ::GmClProto::t_BoutCharUID&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_START_GIVE_UP(const ::GmClProto::t_BoutEventHeader&,
                                                        const ::GmClProto::t_BoutCharUID&,
                                                        const ::GmClProto::t_SequenceTime&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_END_GIVE_UP(const ::GmClProto::t_BoutEventHeader&,
                                                      const ::GmClProto::t_BoutCharUID&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void
    S_GMCL_BATTLE_BOUT_PLAY_BATTLEPRODUCTION_EVENT(const ::GmClProto::t_BoutEventHeader&,
                                                   const ::GmClProto::t_arrBattleProductionPlayInfo&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_BATTLE_BOUT_EVENT_BOUT_RESULT(const ::GmClProto::t_BoutEventHeader&,
                                                      const ::GmClProto::t_BattleResultInfo&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
};

} // namespace jqv
