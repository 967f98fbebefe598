#pragma once

#include "engine/base/Ref.h"

#include <functional>

namespace jqv::activity {

// One activity report the notifier shows in turn.
class DailyActivity {
public:
    enum Type : int { kType_LoginBonus = 0, kType_MercenaryActivity = 1, kType_ClanActivity = 2 };
    using Handler = void (engine::Ref::*)(engine::Ref*);

    virtual ~DailyActivity() = default;

    virtual Type type() const = 0;
    // True when there is nothing to show.
    virtual bool empty() const = 0;
    // Shows the report; the handler runs on the target when it closes. False when nothing was shown.
    virtual bool show(engine::Ref* pTarget, Handler handler) = 0;

    // The presentation task's end, run when the report closes.
    void setCloseCallback(std::function<void()> callback) { m_closeCallback = std::move(callback); }
    const std::function<void()>& getCloseCallback() const { return m_closeCallback; }

private:
    std::function<void()> m_closeCallback;
};

} // namespace jqv::activity
