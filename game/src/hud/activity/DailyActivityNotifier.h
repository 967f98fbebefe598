#pragma once

#include "hud/activity/DailyActivity.h"

#include "engine/base/Ref.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>

namespace jqv {
class NetworkObject;
}

namespace jqv::activity {

// Tells the player what happened since the last visit, one report after another, once the field has
// faded in: walks a fixed queue of activity kinds, hands each report with content to the field
// presentation queue and goes on when it closes, or when a kind's data has not come in 15 s.
// Main thread only.
class DailyActivityNotifier : public engine::Ref {
public:
    static constexpr int kUpdatePriority = -90;
    static constexpr float kTimeoutSeconds = 15.0f;

    static DailyActivityNotifier* getInstance();

    void initialize();
    void terminate();
    // The server starts the feed: the queue becomes login bonus, then mercenary activity.
    void begin();
    void onBegin(NetworkObject* pObject);
    // The field has faded in.
    void showActivities();
    void update(float dt);
    void showActivityInformations();
    void checkTimeout(float dt);
    // Called by the presentation task when it starts; null when nothing was shown.
    DailyActivity* showActivity(std::function<void()> taskEnd);
    void onCloseActivityInformations(engine::Ref* pObject);
    void nextActivity();
    void end();
    void addActivity(std::unique_ptr<DailyActivity> pActivity);
    DailyActivity* currentActivity() const;
    bool existsActivity() const;
    void onNotifiedOfLoginBonus(NetworkObject* pObject);
    void onReceivedMercenaryActivity(NetworkObject* pObject);

    bool isEnabled() const { return m_enabled; }
    bool isShowing() const { return m_showing; }
    const std::deque<DailyActivity::Type>& getKindQueue() const { return m_kinds; }

protected:
    DailyActivityNotifier() = default;
    ~DailyActivityNotifier() override = default;

private:
    std::deque<DailyActivity::Type> m_kinds;
    std::map<DailyActivity::Type, std::unique_ptr<DailyActivity>> m_activities;
    bool m_enabled = false;
    bool m_showing = false;
    // Seconds spent on the front kind without showing it.
    float m_waited = 0.0f;
};

} // namespace jqv::activity
