/*
 * Declares an event that lasts over several execute() calls, where its simpler sibling events are
 * done in one. The Execution struct brings all data of the skill at once and is kept by value, so
 * the event depends on no outside buffer while it is queued. Characters are named by ids and
 * looked up through findCharacter(), while the production player is held by reference count. The
 * step, the end time and the finished flag carry the progress from one call to the next.
 */
#pragma once

#include "battle/BoutEvent.h"
#include "battle/BoutSkillEffectInfo.h"

#include "engine/base/RefPtr.h"

#include "protocol/battle_quest.h"

#include <string>
#include <vector>

namespace jqv {

class BattleProductionPlayer;
class BoutCharacter;
class CommandSkillSelector;

// A character executing a skill: it ends the charge, plays the skill's production, applies the
// statuses and pop-ups at its hit frame and stays queued until the production and its duration
// are over.
class BoutEventExecuteSkill : public BoutEvent {
public:
    // The numbers default to zero, so a field the caller leaves out has a defined value.
    struct Execution {
        std::uint64_t chargeEvent = 0;
        unsigned productionId = 0;
        std::string skillName;
        GmClProto::t_SkillUID skill;
        unsigned skillLevel = 0;
        int slotType = 0;
        int usableRemaining = 0;
        int usableMax = 0;
        std::uint64_t executor = 0;
        GmClProto::t_BoutCharStatus executorStatus;
        std::vector<BoutSkillEffectInfo> targets;
    };

    static constexpr int kCommandSlot = 2;
    static constexpr int kFlagUseEPHint = 60;
    // The two times differ by a factor of a hundred: 0.01 seconds one way is practically at once,
    // 1.0 second back is a visible fade.
    static constexpr float kTintSeconds = 0.01f;
    static constexpr float kTintBackSeconds = 1.0f;
    static constexpr std::uint8_t kTintLevel = 75;

    BoutEventExecuteSkill(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                          std::uint64_t time, Execution execution);

    bool execute(std::uint64_t time, float timeScale) override;
    void finishEvent();
    void onFinishSkillEffect(BattleProductionPlayer* pPlayer, const std::string& name, float time);
    void onHitFrame(BattleProductionPlayer* pPlayer, const std::string& name, float time);
    void applyBoutCharStatus(float time);
    std::vector<std::uint64_t> getTargetUIDs() const;
    std::uint64_t getExecutorUID() const { return m_execution.executor; }
    // The skill's production while it is held, else null.
    BattleProductionPlayer* getProductionPlayer() const { return m_pPlayer.get(); }
    bool isFinished() const { return m_finished; }

protected:
    // Protected, so outside code can neither delete the event through this type nor create it on
    // the stack.
    ~BoutEventExecuteSkill() override = default;

private:
    BoutCharacter* findCharacter(std::uint64_t uid) const;
    CommandSkillSelector* findCommandSkillSelector() const;
    void startExecution(BoutCharacter& executor, CommandSkillSelector& selector);
    void playProduction(BoutCharacter& executor, const std::vector<BoutCharacter*>& targets,
                        const std::vector<BoutCharacter*>& missed);
    void showSkillName(const BoutCharacter& executor) const;
    void startCommandSkill(CommandSkillSelector& selector) const;
    void tintBackground() const;
    bool endExecution(std::uint64_t time, CommandSkillSelector& selector);
    void popUpEffects(const BoutSkillEffectInfo& target, BoutCharacter& character) const;

    Execution m_execution;
    // This reference keeps the player alive for the event; getProductionPlayer() hands out the
    // bare pointer, so a caller that stores it needs a reference of its own.
    engine::RefPtr<BattleProductionPlayer> m_pPlayer;
    std::uint64_t m_endTime = 0;
    std::uint64_t m_beadCharacter = 0;
    int m_step = 0;
    bool m_finished = false;
};

} // namespace jqv
