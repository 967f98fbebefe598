/*
 * Shows the items about to leave the garage and sends the request to move them. init() lays out
 * the icons and texts from the open info; the decision button leads to requestTakeOut(), which
 * reads the same open info again to build the request. The response comes back to
 * receiveTakeOutResponse(), which reports one outcome for the whole request.
 */
#include "garage/gui/takeout/GarageTakeOutSelectedItemListWindow.h"

#include "garage/GarageRpcOperation.h"
#include "garage/ItemIDAndCount.h"
#include "gui/Label.h"
#include "gui/WindowManager.h"
#include "item/ItemOne.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "system/localize/LocalizeText.h"

#include <algorithm>

namespace jqv::garage {

namespace {

std::string textOf(const char* key)
{
    return LocalizeText::get("garage_texts", key).string_value();
}

} // namespace

GarageTakeOutSelectedItemListWindow*
GarageTakeOutSelectedItemListWindow::create(const engine::Rect& rect,
                                            const std::shared_ptr<OpenInfoTakeOut>& pOpenInfo)
{
    auto* pWindow = new GarageTakeOutSelectedItemListWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect, pOpenInfo));
}

bool GarageTakeOutSelectedItemListWindow::init(const engine::Rect& rect,
                                               const std::shared_ptr<OpenInfoTakeOut>& pOpenInfo)
{
    if (!GarageSelectedItemListWindow::init(rect, pOpenInfo)) {
        return false;
    }
    std::vector<std::shared_ptr<ItemOne>> icons;
    // Repeats each kind's item pointer once per item taken: counts of 2 and 3 give five icons.
    // Null entries are skipped, here and in the request.
    for (const std::shared_ptr<GarageItemOne>& pKind : pOpenInfo->items) {
        if (pKind) {
            icons.insert(icons.end(), pKind->count, pKind->pItem);
        }
    }
    setupItemIcons(icons);
    // Has to follow setupItemIcons(), which makes the icons this loop goes through.
    for (const std::shared_ptr<EquipmentIcon>& pIcon : getIcons()) {
        pIcon->setEnabledLevel(false);
    }
    getConfirmLabel()->setText(textOf("garage_texts.takeout.takeout_confirm"));
    getCautionLabel()->setText(textOf("garage_texts.takeout.takeout_caution"));
    startOpenAnimation();
    return true;
}

void GarageTakeOutSelectedItemListWindow::onSelectButtonDecision(gui::Component*, gui::EventArgs*)
{
    // A second tap before the buttons go off sends nothing more.
    if (m_requested) {
        return;
    }
    requestTakeOut();
}

void GarageTakeOutSelectedItemListWindow::requestTakeOut()
{
    // The open info is held as its base type, so the items are reached by a cast. If it fails,
    // m_requested is still false and nothing has been locked.
    const auto* pInfo = dynamic_cast<const OpenInfoTakeOut*>(getOpenInfo().get());
    if (pInfo == nullptr) {
        return;
    }
    m_requested = true;
    std::vector<ItemIDAndCount> entries;
    for (const std::shared_ptr<GarageItemOne>& pKind : pInfo->items) {
        if (pKind) {
            entries.emplace_back(pKind->id, pKind->count);
        }
    }
    // Locked before the request goes out, so the window can't be operated or closed while the
    // answer is pending.
    setOperationEnabled(false);
    setCloseable(false);
    // The callback holds this reference, which keeps the window alive until the response has been
    // handled.
    engine::RefPtr<GarageTakeOutSelectedItemListWindow> pKept(this);
    GarageRpcOperation::getInstance()->requestMoveFromGarage(
        entries, [pKept](engine::Ref* pResult) { pKept->receiveTakeOutResponse(pResult); });
}

void GarageTakeOutSelectedItemListWindow::receiveTakeOutResponse(engine::Ref* pResult)
{
    const auto* pMove = dynamic_cast<GarageRpcOperation::MoveResult*>(pResult);
    if (pMove == nullptr) {
        return;
    }
    const auto& results = pMove->results.get();
    // A value of 0 marks an entry as done. One other value, as in 0, 0, 5, makes the whole outcome
    // an error.
    const bool succeeded =
        std::all_of(results.begin(), results.end(),
                    [](const GmClProto::item_result& result) { return result.value == 0; });
    showMoveOutcome(succeeded, textOf("garage_texts.takeout.takeout_success"),
                    textOf("garage_texts.takeout.takeout_error"));
}

// The close call is a template over the window's type, so it is made here, where the concrete
// class is known.
void GarageTakeOutSelectedItemListWindow::queueClose()
{
    gui::WindowManager::executeCloseWindow<GarageTakeOutSelectedItemListWindow>();
}

} // namespace jqv::garage
