#pragma once

#include "network/port/FeaturePorts.h"

namespace GmClProto {
class t_CharShape;
}

namespace jqv {

namespace gui {
class Component;
}

// The battle's flow screens built later: the continuous-battle milestone's flags and scrolls, the
// bout counter and the death limit's result window. Without them no milestone, counter or window
// is ever made, so the milestone operations are never reached.
class BattleScreensPort {
public:
    static constexpr const char* kName = "BattleScreensPort";

    virtual ~BattleScreensPort() = default;

    // True once the milestone's scroll has finished.
    virtual bool isMilestoneReady(gui::Component&) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return true;
    }
    virtual int getMilestoneFlagCount(gui::Component&) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
    virtual void addMilestoneFlag(gui::Component&, const GmClProto::t_CharShape&, bool /*enterable*/,
                                  int /*index*/, int /*zOrder*/)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void triggerMilestoneBattle(gui::Component&, int /*battlesLeft*/)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void triggerMilestoneFadeToNewBout(gui::Component&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void congratMilestoneResult(gui::Component&) { FeaturePorts::logNotWired(kName, __func__); }
    // The bout counter showing the bouts left (autoreleased); null without the counter.
    virtual gui::Component* createContinuousBattleCounter(int)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return nullptr;
    }
    // The window shown when the death limit ends the battle (autoreleased); null without it.
    virtual gui::Component* createDeathLimitResultWindow()
    {
        FeaturePorts::logNotWired(kName, __func__);
        return nullptr;
    }
};

} // namespace jqv
