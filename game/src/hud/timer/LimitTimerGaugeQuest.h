#pragma once

#include "hud/timer/LimitTimerGaugeBase.h"

namespace jqv {

// The gauge of the time left in the active quest's progress state; nothing left otherwise.
class LimitTimerGaugeQuest : public LimitTimerGaugeBase {
public:
    static constexpr int kType = 1;
    static constexpr const char* kResourcePath = "gui/HUD/field_time.png";

    static LimitTimerGaugeQuest* create();

    int getType() const override { return kType; }
    std::string getResourcePath() const override { return kResourcePath; }
    int getTimerAngle() const override;
    std::int64_t getTimerRest() const override;

protected:
    LimitTimerGaugeQuest() = default;
    ~LimitTimerGaugeQuest() override = default;
};

} // namespace jqv
