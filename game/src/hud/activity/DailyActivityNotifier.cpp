/*
 * Shows activity reports one at a time. Network listeners store reports by kind in m_activities,
 * while m_kinds holds the kinds still to come, in order. Once begin() has scheduled update() and
 * showActivities() has enabled it, update() looks at the front kind: an empty report is skipped,
 * one with content gets a presentation task. That task calls showActivity(), and closing the
 * report comes back through onCloseActivityInformations(), which ends the task and moves on.
 * m_showing holds update() back meanwhile, and end() clears the state once the queue runs out.
 */
#include "hud/activity/DailyActivityNotifier.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "hud/activity/LoginBonus.h"
#include "hud/activity/MercenaryActivity.h"
#include "hud/task/FieldEffectController.h"
#include "hud/task/MercenaryActivityTask.h"
#include "network/NetworkManager.h"
#include "network/field/MercenaryActivityInfo.h"
#include "quest/tutorial/TutorialManager.h"

#include "engine/loop/Director.h"

#include <algorithm>

namespace jqv::activity {

namespace {

NetworkManager::ReceiveEventDispatcher::Event& eventOf(ReceiveEventType type)
{
    return NetworkManager::event[static_cast<std::size_t>(type)];
}

engine::Scheduler& scheduler()
{
    return engine::Director::getInstance().getScheduler();
}

} // namespace

DailyActivityNotifier* DailyActivityNotifier::getInstance()
{
    // Lives until the process ends.
    static const engine::RefPtr<DailyActivityNotifier> s_pInstance(
        engine::finishCreate(new DailyActivityNotifier(), true));
    return s_pInstance.get();
}

void DailyActivityNotifier::initialize()
{
    eventOf(ReceiveEventType::S_GMCL_FEED_BEGIN).addEventListener(this, [this](NetworkObject* pObject) {
        onBegin(pObject);
    });
    eventOf(ReceiveEventType::S_GMCL_LOGINBONUS_NOTIFICATION)
        .addEventListener(this, [this](NetworkObject* pObject) { onNotifiedOfLoginBonus(pObject); });
    eventOf(ReceiveEventType::S_GMCL_MERCENARY_ACTIVITY_INFO)
        .addEventListener(this, [this](NetworkObject* pObject) { onReceivedMercenaryActivity(pObject); });
}

void DailyActivityNotifier::terminate()
{
    scheduler().unscheduleUpdate(this);
    eventOf(ReceiveEventType::S_GMCL_FEED_BEGIN).removeEventListener(this);
    eventOf(ReceiveEventType::S_GMCL_LOGINBONUS_NOTIFICATION).removeEventListener(this);
    eventOf(ReceiveEventType::S_GMCL_MERCENARY_ACTIVITY_INFO).removeEventListener(this);
}

// m_enabled and the stored reports are left alone, so showActivities() and the data may come
// before this or after it.
void DailyActivityNotifier::begin()
{
    m_showing = false;
    m_kinds = {DailyActivity::kType_LoginBonus, DailyActivity::kType_MercenaryActivity};
    // Unscheduling first keeps a single registration when the feed begins twice.
    scheduler().unscheduleUpdate(this);
    scheduler().scheduleUpdate(this, kUpdatePriority, false);
}

void DailyActivityNotifier::onBegin(NetworkObject* /*pObject*/)
{
    begin();
}

void DailyActivityNotifier::showActivities()
{
    m_enabled = true;
}

void DailyActivityNotifier::update(float dt)
{
    if (!m_enabled || m_showing) {
        return;
    }
    showActivityInformations();
    // The report may have ended the walk, or be on its way.
    if (m_enabled && !m_showing) {
        checkTimeout(dt);
    }
}

void DailyActivityNotifier::showActivityInformations()
{
    DailyActivity* pActivity = currentActivity();
    if (!pActivity) {
        return;
    }
    if (pActivity->empty()) {
        nextActivity();
        return;
    }
    // A false result leaves m_showing off, so the next update tries again and the waiting time
    // keeps adding up.
    m_showing =
        FieldEffectController::addTask(cc_make_shared<FieldEffectTask>(MercenaryActivityTask::create()));
}

void DailyActivityNotifier::checkTimeout(float dt)
{
    m_waited += dt;
    // Exactly 15 s still waits: with steps of 0.5 s, 30 updates reach 15.0 and the 31st gives the
    // kind up.
    if (m_waited <= kTimeoutSeconds) {
        return;
    }
    // The queue may already be empty, when onReceivedMercenaryActivity() took out the last kind;
    // nextActivity() then still gets to end().
    if (!m_kinds.empty()) {
        log::push(log::Activity, log::Error, "Timeout to show activity[%d]",
                  static_cast<int>(m_kinds.front()));
    }
    nextActivity();
}

DailyActivity* DailyActivityNotifier::showActivity(std::function<void()> taskEnd)
{
    DailyActivity* pActivity = currentActivity();
    if (!pActivity) {
        return nullptr;
    }
    // The cast to a handler on Ref holds because the target passed with it is this very object.
    if (!pActivity->show(
            this, static_cast<DailyActivity::Handler>(&DailyActivityNotifier::onCloseActivityInformations))) {
        nextActivity();
        return nullptr;
    }
    pActivity->setCloseCallback(std::move(taskEnd));
    m_showing = true;
    return pActivity;
}

void DailyActivityNotifier::onCloseActivityInformations(engine::Ref* /*pObject*/)
{
    if (DailyActivity* pActivity = currentActivity()) {
        // Copied so that it outlives the report, and run before nextActivity(), while the front
        // kind still names the closed report.
        const std::function<void()> callback = pActivity->getCloseCallback();
        if (callback) {
            callback();
        }
    }
    nextActivity();
}

void DailyActivityNotifier::nextActivity()
{
    m_showing = false;
    m_waited = 0.0f;
    if (!m_kinds.empty()) {
        m_kinds.pop_front();
    }
    if (m_kinds.empty()) {
        end();
    }
}

void DailyActivityNotifier::end()
{
    m_enabled = false;
    m_activities.clear();
    m_kinds.clear();
    scheduler().unscheduleAllForTarget(this);
    TutorialManager::startPopUpUnsealWindow();
}

void DailyActivityNotifier::addActivity(std::unique_ptr<DailyActivity> pActivity)
{
    if (pActivity) {
        // Read the kind before the pointer is moved away. emplace keeps the report already stored
        // for a kind, so a second one is dropped.
        const DailyActivity::Type kind = pActivity->type();
        m_activities.emplace(kind, std::move(pActivity));
    }
}

DailyActivity* DailyActivityNotifier::currentActivity() const
{
    // Null means either an empty queue or a front kind without data so far; update() waits in both
    // cases. The report stays owned by m_activities until end().
    if (m_kinds.empty()) {
        return nullptr;
    }
    const auto found = m_activities.find(m_kinds.front());
    return found != m_activities.end() ? found->second.get() : nullptr;
}

bool DailyActivityNotifier::existsActivity() const
{
    return !m_kinds.empty();
}

void DailyActivityNotifier::onNotifiedOfLoginBonus(NetworkObject* /*pObject*/)
{
    addActivity(std::make_unique<LoginBonus>());
}

void DailyActivityNotifier::onReceivedMercenaryActivity(NetworkObject* pObject)
{
    const auto* pInfo = dynamic_cast<MercenaryActivityInfo*>(pObject);
    if (pInfo && !pInfo->isEmpty) {
        addActivity(std::make_unique<MercenaryActivity>(*pInfo));
        return;
    }
    // Nothing to report: a stored report with content stays, otherwise the kind leaves the queue
    // so that no 15 s are spent waiting for it.
    const auto stored = m_activities.find(DailyActivity::kType_MercenaryActivity);
    if (stored != m_activities.end() && !stored->second->empty()) {
        return;
    }
    const auto queued = std::find(m_kinds.begin(), m_kinds.end(), DailyActivity::kType_MercenaryActivity);
    if (queued != m_kinds.end()) {
        m_kinds.erase(queued);
    }
}

} // namespace jqv::activity
