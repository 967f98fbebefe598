#pragma once

#include "battle/BoutObject.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/MotionStreak.h"

#include <memory>

namespace jqv {

class FlashPlayer;
class Resource;

// One EP point on its way to the EP bar: it pops out of the character, bounces and drifts, then
// flies with its tail into the front HUD's EP bar, adds its point there and fades away.
class BoutEPBead : public BoutObject<BoutEPBead> {
public:
    static constexpr int kDisplayPriority = 9;
    static constexpr int kPlayerZOrder = 10;
    static constexpr int kHudBeadZOrder = 100;
    static constexpr int kHudTailZOrder = 90;
    static constexpr const char* kAnimationPath = "motion/battle/ep_bead/epball_00.qxan";
    static constexpr const char* kTailPath = "motion/battle/ep_bead/png/epball_01.png";
    static constexpr float kTailFadeSeconds = 0.15f;
    static constexpr float kTailMinSegment = 3.0f;
    static constexpr float kTailStroke = 24.0f;
    static constexpr float kDriftDuration = 2.0f;
    static constexpr float kFlightDuration = 0.25f;
    static constexpr float kFadeDuration = 0.5f;

    // Added to the battle's bout field; null without a bout or when a load cannot be started.
    static BoutEPBead* create(float delay);

    using BoutObject<BoutEPBead>::init;
    virtual bool init(float delay);
    bool isActive() const override { return true; }

    float stateInit(float time);
    float stateDrop(float time);
    float stateconvertToHUD(float time);
    float stateCollect(float time);
    float stateEndFade(float time);
    float stateTerminate(float time);

    void onEnter() override;
    void onExit() override;

    FlashPlayer* getPlayer() const { return m_pPlayer.get(); }
    engine::MotionStreak* getTail() const { return m_pTail.get(); }
    float getDelay() const { return m_delay; }
    float getLoopTime() const { return m_loopTime; }

protected:
    BoutEPBead() = default;
    ~BoutEPBead() override;

private:
    void onLoadAnimation(const std::shared_ptr<Resource>& pResource);
    void onLoadTail(const std::shared_ptr<Resource>& pResource);
    void onRepeat(engine::Ref* pPlayer);
    void setupDropAnimation();
    void onHitBar();
    // A bead that cannot be shown hands its point over at once and goes.
    void giveUp();

    float m_loopTime = 0.0f;
    float m_delay = 0.0f;
    engine::RefPtr<FlashPlayer> m_pPlayer;
    engine::RefPtr<engine::MotionStreak> m_pTail;
    bool m_entered = false;
    bool m_givenUp = false;
};

} // namespace jqv
