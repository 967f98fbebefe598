#pragma once

#include "hud/activity/DailyActivity.h"

#include <string>

namespace jqv::activity {

// An activity the client knows but the server never fills: always empty; shown, it is a system
// pop-up without buttons.
class NoticeActivity : public DailyActivity {
public:
    bool empty() const override { return true; }
    bool show(engine::Ref* pTarget, Handler handler) override;

protected:
    explicit NoticeActivity(std::string text) : m_text(std::move(text)) {}

private:
    std::string m_text;
};

} // namespace jqv::activity
