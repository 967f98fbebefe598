#pragma once

#include "battle/BoutObject.h"

#include "engine/base/RefPtr.h"

namespace jqv {

namespace gui {
class Component;
class Image;
} // namespace gui

// The lock-on ring under the player's target: a flattened animated centre and a recast circle that
// fills while the player's next command recharges and flares once when it is ready.
class BoutLockonEffect : public BoutObject<BoutLockonEffect> {
public:
    static constexpr const char* kCenterPath = "motion/battle/lock_on/efc_100_lockon_000.qxan";
    static constexpr const char* kCirclePath = "gui/Battle/lockon004.png";
    static constexpr int kCenterZOrder = 10;
    static constexpr float kCenterScale = 1.75f;
    static constexpr float kCircleScale = 3.0f;
    static constexpr float kFlatness = 0.4f;
    static constexpr int kTagCount = 2;

    static BoutLockonEffect* create();

    bool init() override;
    // The centre and the circle of the status's index show; the others rest.
    void decorate(int status);
    virtual void stopAllActions();
    bool isActive() const override { return true; }
    void setRecastRate(float rate) { m_recastRate = rate; }
    float getRecastRate() const { return m_recastRate; }
    bool isCharging() const { return m_charging; }
    gui::Component* getCenterContainer() const { return m_pCenters.get(); }
    gui::Component* getCircleContainer() const { return m_pCircles.get(); }

    void onEnter() override;
    void onExit() override;

    float stateActivated(float time);

protected:
    BoutLockonEffect() = default;
    ~BoutLockonEffect() override = default;

private:
    // The last visible circle; every hidden one is put back to rest on the way.
    gui::Image* visibleCircle() const;
    void startCircleTurn();
    void flareLockOnEffect(gui::Image& circle);

    bool m_charging = false;
    float m_recastRate = 0.0f;
    engine::RefPtr<gui::Component> m_pCenters;
    engine::RefPtr<gui::Component> m_pCircles;
};

} // namespace jqv
