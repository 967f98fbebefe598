#pragma once

#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "hud/timer/LimitTimerGaugeBase.h"

#include "engine/base/RefPtr.h"

#include <cstdint>

namespace jqv {

// The button of the information bar that shows the time left: of the voyage stay while one runs,
// else of the active quest's progress state; in seconds up to a minute, above that in minutes.
class LimitTimer : public gui::Button {
public:
    static constexpr const char* kLayoutFile = "gui/HUD/LimitTimer.lua";
    static constexpr std::int64_t kSecondsPerMinute = 60;

    static LimitTimer* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // Takes the gauge of what runs now; keeps the current one when nothing runs.
    void setup(engine::Ref* pObject);
    // The breaking animation over the timer's centre.
    void playPenaltyEffect();

    LimitTimerGaugeBase* getGauge() const { return m_pGauge.get(); }
    gui::BMFontLabelNumber* getLabelTime() const { return m_pLabelTime.get(); }
    gui::Image* getUnitSec() const { return m_pUnitSec.get(); }
    gui::Image* getUnitMinute() const { return m_pUnitMinute.get(); }
    gui::Group* getGroupTimer() const { return m_pGroupTimer.get(); }

    // The number shown for the seconds left.
    static int displayedNumber(std::int64_t rest);

protected:
    LimitTimer() = default;
    ~LimitTimer() override = default;

private:
    bool initComponent();
    template <class Gauge> void useGauge();

    engine::RefPtr<LimitTimerGaugeBase> m_pGauge;
    engine::RefPtr<gui::Component> m_pLayout;
    engine::RefPtr<gui::Group> m_pGroupGauge;
    engine::RefPtr<gui::Image> m_pImageBG;
    engine::RefPtr<gui::Group> m_pGroupTimer;
    engine::RefPtr<gui::BMFontLabelNumber> m_pLabelTime;
    engine::RefPtr<gui::Image> m_pUnitSec;
    engine::RefPtr<gui::Image> m_pUnitMinute;
};

} // namespace jqv
