#pragma once

#include "base/utility/MultiID.h"
#include "battle/ui/BoutItemOne.h"
#include "battle/ui/SkillUIDLess.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <cstdint>
#include <map>

namespace GmClProto {
class t_arrBattleSkillDetailInfo;
class t_BattleItemInfo;
class t_BattleSkillDetailInfo;
} // namespace GmClProto

namespace jqv {

class BoutAutoStartCounter;
namespace battlePvP {
class BoutLobby;
}
class BoutCharacter;
class BoutCharacterManager;
class BoutSkillOne;
class BoutSystem;
class CommandSkillSelector;

namespace skillStatus {
class SkillStatusManager;
}

// One per bout: the player's skills and items with their castable, wait and seal times, the
// command menu, and the countdown that picks the first target; every battle-UI call of the bout
// and its events comes here.
class SkillSelectorManager : public engine::Ref {
public:
    static constexpr int kUpdatePriority = -10;

    using SkillMap = std::map<GmClProto::t_SkillUID, BoutSkillOne, SkillUIDLess>;

    static SkillSelectorManager* create();
    // The living enemy whose home lies highest; the first keeps a tie. Null without one.
    static BoutCharacter* pickFrontEnemy(const BoutCharacterManager& characters);

    void terminate();
    // Hands the estimate-target counter's hint to the lobby while the counter has one.
    void registerCountdownUItoPvPLobby(battlePvP::BoutLobby& lobby) const;
    void addSkillItemListInfo(BoutSystem& bout, std::uint64_t character, std::uint64_t item,
                              const GmClProto::t_BattleItemInfo& info,
                              const GmClProto::t_arrBattleSkillDetailInfo& skills);
    void addEscapeSkillInfo(BoutSystem& bout, std::uint64_t character,
                            const GmClProto::t_BattleSkillDetailInfo& skill);
    BoutSkillOne* getSkill(const GmClProto::t_SkillUID& skill);
    const BoutItemOne* getItem(std::uint64_t item) const;
    void endOperative();
    void closeSkillSelector();
    // True when the escape button took the key.
    bool onTouchBackKeyInBattle();

    void setTapCharacter(std::uint64_t uid);
    void lockCharacter(std::uint64_t uid);
    void unlockCharacter();
    void setCurrentTargetCUID(std::uint64_t uid);
    std::uint64_t getCurrentTargetCUID() const;
    void setCastableTime(std::uint64_t character, const GmClProto::t_SkillUID& skill, std::uint64_t castable,
                         bool fromRecast);
    // A denominator of 0 or less is refused; a negative ratio counts as 0.
    void resetCastableTime(int numerator, int denominator);
    void setWaitTime(std::uint64_t character, std::uint64_t wait);
    void setSkillSealed(std::uint64_t character, const GmClProto::t_SkillUID& skill, std::uint64_t released);
    void setAntiEffect(const GmClProto::t_SkillUID& skill, int hitEffectClass, int hitEffectId);
    void startEstimateTargetCountDown();
    void resetSkillRequestSent();
    void addSkillStatus(std::uint64_t status, std::uint64_t item, std::uint64_t endTime, std::uint32_t value,
                        const MultiID& picture);
    void playSkillStatus(std::uint64_t item, const MultiID& picture);
    void removeSkillStatus(std::uint64_t status);

    CommandSkillSelector* getCommandSkillSelector() const { return m_pSelector.get(); }
    BoutAutoStartCounter* getEstimateTargetCounter() const { return m_pCounter.get(); }
    skillStatus::SkillStatusManager* getSkillStatusManager() const { return m_pSkillStatus.get(); }
    const SkillMap& getSkills() const { return m_skills; }
    const std::map<std::uint64_t, BoutItemOne>& getItems() const { return m_items; }

    void update(float time);

protected:
    SkillSelectorManager() = default;
    ~SkillSelectorManager() override;

private:
    bool initialize();
    void createCommandSkillSelector(BoutSystem& bout, std::uint64_t character);
    void updateEstimateTarget(BoutSystem& bout, std::uint64_t now);

    SkillMap m_skills;
    std::map<std::uint64_t, BoutItemOne> m_items;
    engine::RefPtr<BoutAutoStartCounter> m_pCounter;
    engine::RefPtr<CommandSkillSelector> m_pSelector;
    engine::RefPtr<skillStatus::SkillStatusManager> m_pSkillStatus;
};

} // namespace jqv
