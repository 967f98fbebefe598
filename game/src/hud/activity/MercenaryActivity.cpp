/*
 * Copies the figures out of the server's info, so the report does not depend on that object later,
 * and turns them into a window on show().
 */
#include "hud/activity/MercenaryActivity.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "gui/WindowManager.h"
#include "hud/activity/MercenaryActivityWindow.h"
#include "network/field/MercenaryActivityInfo.h"

namespace jqv::activity {

MercenaryActivity::MercenaryActivity(const MercenaryActivityInfo& info)
    : m_money(info.tMercenaryActivityInfo.iMoney), m_hiredCount(info.tMercenaryActivityInfo.iHiredCount),
      m_empty(info.isEmpty)
{
}

bool MercenaryActivity::show(engine::Ref* pTarget, Handler handler)
{
    // The lambda holds the target itself, as it can run after show() has returned.
    const std::shared_ptr<engine::Ref> pKept = cc_make_shared(pTarget);
    // Without its window the presentation task would never end and the queue would stall.
    return gui::WindowManager::createWindow<MercenaryActivityWindow>(
        [pKept, handler](const std::shared_ptr<MercenaryActivityWindow>& pWindow) {
            // A built window calls the handler itself on closing, so only the failed case does it
            // here; otherwise it would run twice.
            if (!pWindow && pKept && handler) {
                log::push(log::Activity, log::Error, "The mercenary activity window could not be built.");
                (pKept.get()->*handler)(nullptr);
            }
        },
        GmClProto::t_GmClMercenaryActivityInfo(m_money, m_hiredCount), pTarget, handler, engine::Size());
}

} // namespace jqv::activity
