#pragma once

#include "hud/task/FieldEffectTask.h"

namespace jqv {

// Shows one pending warning in its window; it ends when the window closes, or at once when the
// warning is gone or its window cannot be asked for.
class WarningWindowTask : public FieldEffectTask {
public:
    static constexpr TaskPriority kPriority = 4;

    static WarningWindowTask* create(unsigned id);

    unsigned getWarningId() const { return m_id; }

protected:
    bool begin() override;
    bool end() override;

private:
    explicit WarningWindowTask(unsigned id);

    unsigned m_id;
};

} // namespace jqv
