/*
 * Reuses an open popup of this class when there is one, otherwise queues a new window, and closes
 * the equipment detail that was opened from it.
 */
#include "community/CommunityJoinForGps.h"

#include "gui/WindowManager.h"
#include "item_gui/detail/EquipmentDetailWindow.h"

namespace jqv {

bool CommunityJoinForGps::createOrOpen(const engine::Rect& rect, CommunityJoinOpenInfo* pInfo)
{
    if (!pInfo) {
        return false;
    }
    if (std::shared_ptr<CommunityJoinForGps> pOpen =
            gui::WindowManager::searchWindow<CommunityJoinForGps>()) {
        // The open popup keeps its place: rect matters for a new window only.
        pOpen->openUI(pInfo);
        gui::WindowManager::bringToFront(pOpen);
        return true;
    }
    // The RefPtr keeps the info alive until the queued creation reaches create().
    return gui::WindowManager::createWindow<CommunityJoinForGps>(
        nullptr, rect, engine::RefPtr<CommunityJoinOpenInfo>(pInfo));
}

CommunityJoinForGps* CommunityJoinForGps::create(const engine::Rect& rect,
                                                 const engine::RefPtr<CommunityJoinOpenInfo>& pInfo)
{
    auto* pWindow = new CommunityJoinForGps();
    return engine::finishCreate(pWindow, pWindow->init(rect, pInfo.get()));
}

void CommunityJoinForGps::closeLinkWindow()
{
    gui::WindowManager::executeCloseWindow<EquipmentDetailWindow>();
}

} // namespace jqv
