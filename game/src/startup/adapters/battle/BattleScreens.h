#pragma once

#include "battle/port/BattleScreensPort.h"

namespace jqv {

// The battle's flow screens behind the battle singleton and the bouts: the continuous-battle
// milestone, the bout's counter of battles left and the death limit's result window.
class BattleScreens : public BattleScreensPort {
public:
    bool isMilestoneReady(gui::Component& milestone) const override;
    int getMilestoneFlagCount(gui::Component& milestone) const override;
    void addMilestoneFlag(gui::Component& milestone, const GmClProto::t_CharShape& shape, bool enterable,
                          int index, int zOrder) override;
    void triggerMilestoneBattle(gui::Component& milestone, int battlesLeft) override;
    void triggerMilestoneFadeToNewBout(gui::Component& milestone) override;
    void congratMilestoneResult(gui::Component& milestone) override;
    gui::Component* createContinuousBattleCounter(int battlesLeft) override;
    gui::Component* createDeathLimitResultWindow() override;
};

} // namespace jqv
