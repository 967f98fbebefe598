#pragma once

#include "hud/timer/LimitTimerGaugeBase.h"

namespace jqv {

// The gauge of the time left of the running voyage stay; nothing left otherwise.
class LimitTimerGaugeVoyage : public LimitTimerGaugeBase {
public:
    static constexpr int kType = 2;
    static constexpr const char* kResourcePath = "gui/HUD/field_time02.png";

    static LimitTimerGaugeVoyage* create();

    int getType() const override { return kType; }
    std::string getResourcePath() const override { return kResourcePath; }
    int getTimerAngle() const override;
    std::int64_t getTimerRest() const override;

protected:
    LimitTimerGaugeVoyage() = default;
    ~LimitTimerGaugeVoyage() override = default;
};

} // namespace jqv
