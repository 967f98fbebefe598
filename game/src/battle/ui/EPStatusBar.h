#pragma once

#include "hud/port/EPStatusBarPart.h"

#include "engine/base/RefPtr.h"

namespace jqv {

class Sprite;

namespace gui {
class Image;
class UsageCounterLabel;
} // namespace gui

// The front HUD's EP gauge with its current and total numbers: the bar eases towards its share of
// the total every frame, cropped from the right, and each rise of the current EP flashes it.
class EPStatusBar : public EPStatusBarPart {
public:
    static constexpr float kEasing = 0.05f;
    static constexpr int kFlareZOrder = 50;

    static EPStatusBar* create();

    void setTotalEP(int total) override;
    void setCurrentEP(int current) override;
    // The gauge's present width in texture pixels.
    float getGaugeWidth() const;
    gui::UsageCounterLabel* getCounterLabel() const { return m_pCounter.get(); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    EPStatusBar() = default;
    ~EPStatusBar() override = default;

private:
    bool init() override;
    void placeCounterLabel();
    void flareEPStatusBar();
    Sprite* gaugeSprite() const;

    engine::RefPtr<gui::UsageCounterLabel> m_pCounter;
    engine::RefPtr<gui::Image> m_pGauge;
    unsigned m_currentEP = 0;
    unsigned m_totalEP = 0;
};

} // namespace jqv
