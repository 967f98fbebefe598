#pragma once

#include "gui/Component.h"
#include "hud/timer/LimitTimerGaugeView.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <string>

namespace jqv {

// One kind of limit timer gauge: what it counts down, and the clock face it draws.
class LimitTimerGaugeBase : public gui::Component {
public:
    static constexpr int kFullAngle = 360;

    bool init() override;
    using gui::Component::update;
    // Shows the time left when it changed: the gauge only while there is time left.
    void update();

    virtual int getType() const { return 0; }
    virtual std::string getResourcePath() const { return std::string(); }
    virtual int getTimerAngle() const { return kFullAngle; }
    virtual std::int64_t getTimerRest() const { return 0; }

    // The time left shown last, in seconds.
    std::int64_t getShownRest() const { return m_shownRest; }
    LimitTimerGaugeView* getView() const { return m_pView.get(); }

    // The part of the circle left: rest / playTime of 360 degrees, rounded up; a play time that is
    // not positive shows the full circle.
    static int angleOf(std::int64_t rest, std::int64_t playTime);

protected:
    LimitTimerGaugeBase() = default;
    ~LimitTimerGaugeBase() override = default;

private:
    engine::RefPtr<LimitTimerGaugeView> m_pView;
    std::int64_t m_shownRest = 0;
};

} // namespace jqv
