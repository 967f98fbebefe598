#pragma once

#include "hud/activity/DailyActivity.h"

namespace jqv {
class MercenaryActivityInfo;
}

namespace jqv::activity {

// What the own character earned as a hired mercenary since the last visit.
class MercenaryActivity : public DailyActivity {
public:
    explicit MercenaryActivity(const MercenaryActivityInfo& info);

    Type type() const override { return kType_MercenaryActivity; }
    bool empty() const override { return m_empty; }
    // Queues the report's window; a window that cannot be built counts as closed at once.
    bool show(engine::Ref* pTarget, Handler handler) override;

    int getMoney() const { return m_money; }
    int getHiredCount() const { return m_hiredCount; }

private:
    int m_money = 0;
    int m_hiredCount = 0;
    bool m_empty = false;
};

} // namespace jqv::activity
