#pragma once

#include "hud/task/FieldEffectTask.h"

namespace jqv {

// The daily activity notifier's current report; it ends when the report closes, or at once when
// nothing was shown. A stopped queue leaves the report on screen.
class MercenaryActivityTask : public FieldEffectTask {
public:
    static constexpr TaskPriority kPriority = 0;

    static MercenaryActivityTask* create();

protected:
    bool begin() override;

private:
    MercenaryActivityTask() : FieldEffectTask(kPriority) {}
};

} // namespace jqv
