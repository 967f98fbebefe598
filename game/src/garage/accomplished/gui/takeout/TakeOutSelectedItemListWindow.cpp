/*
 * Shows the kinds picked for take-out as icons and, on decide, sends their uids in one move
 * request. The open info given at creation feeds both steps: init reads it to build the icons, and
 * requestTakeOut reads it again through the base. The requested flag is set before sending and not
 * cleared here, which limits a window to one request. The answer is reduced to success or error
 * for the base's notice.
 */
#include "garage/accomplished/gui/takeout/TakeOutSelectedItemListWindow.h"

#include "garage/accomplished/AccomplishedItemGarage.h"
#include "gui/Label.h"
#include "gui/WindowManager.h"
#include "item/ItemOne.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "system/localize/LocalizeText.h"

namespace jqv::accomplished_item_garage {

namespace {

std::string textOf(const char* key)
{
    return LocalizeText::get("garage_texts", key).string_value();
}

} // namespace

TakeOutSelectedItemListWindow*
TakeOutSelectedItemListWindow::create(const engine::Rect& rect,
                                      const std::shared_ptr<OpenInfoTakeOut>& pOpenInfo)
{
    auto* pWindow = new TakeOutSelectedItemListWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect, pOpenInfo));
}

bool TakeOutSelectedItemListWindow::init(const engine::Rect& rect,
                                         const std::shared_ptr<OpenInfoTakeOut>& pOpenInfo)
{
    if (!SelectedItemListWindow::init(rect, pOpenInfo)) {
        return false;
    }
    std::vector<std::shared_ptr<ItemOne>> icons;
    // A kind with three uids adds its pItem three times, so the entries match in number the uids
    // that requestTakeOut sends; null kinds are skipped in both places.
    for (const std::shared_ptr<AccomplishedItem>& pKind : pOpenInfo->items) {
        if (pKind) {
            icons.insert(icons.end(), pKind->uids.size(), pKind->pItem);
        }
    }
    setupItemIcons(icons);
    for (const std::shared_ptr<EquipmentIcon>& pIcon : getIcons()) {
        pIcon->setEnabledLevel(false);
    }
    getConfirmLabel()->setText(textOf("accomplished_item_garage_texts.takeout.takeout_confirm"));
    getCautionLabel()->setText(textOf("accomplished_item_garage_texts.takeout.takeout_caution"));
    startOpenAnimation();
    return true;
}

void TakeOutSelectedItemListWindow::onSelectButtonDecision(gui::Component*, gui::EventArgs*)
{
    // A second tap before the buttons go off sends nothing more.
    if (m_requested) {
        return;
    }
    requestTakeOut();
}

void TakeOutSelectedItemListWindow::requestTakeOut()
{
    // The uids belong to the derived open info, so they are reachable only through this cast; when
    // it fails, the method returns before the flag is set or anything is locked.
    const auto* pInfo = dynamic_cast<const OpenInfoTakeOut*>(getOpenInfo().get());
    if (pInfo == nullptr) {
        return;
    }
    m_requested = true;
    std::vector<uidItemUID> uids;
    for (const std::shared_ptr<AccomplishedItem>& pKind : pInfo->items) {
        if (pKind) {
            uids.insert(uids.end(), pKind->uids.begin(), pKind->uids.end());
        }
    }
    // Buttons and closing are switched off before the request goes out, so a reply delivered
    // within the call itself would already find the window locked.
    setOperationEnabled(false);
    setCloseable(false);
    // The callback holds a counted reference, which keeps the window alive for as long as the
    // callback exists.
    engine::RefPtr<TakeOutSelectedItemListWindow> pKept(this);
    Garage().getRpcOperation().requestMoveFromGarage(
        uids, [pKept](const std::shared_ptr<RpcOperation::Result>& pResult) {
            pKept->receiveTakeOutResponse(pResult);
        });
}

void TakeOutSelectedItemListWindow::receiveTakeOutResponse(
    const std::shared_ptr<RpcOperation::Result>& pResult)
{
    const auto* pMove = dynamic_cast<const RpcOperation::MoveResult*>(pResult.get());
    if (pMove == nullptr) {
        return;
    }
    // Zero is the one value that counts as success; both texts are looked up whichever is shown.
    showMoveOutcome(pMove->result.value == 0,
                    textOf("accomplished_item_garage_texts.takeout.takeout_success"),
                    textOf("accomplished_item_garage_texts.takeout.takeout_error"));
}

void TakeOutSelectedItemListWindow::queueClose()
{
    gui::WindowManager::executeCloseWindow<TakeOutSelectedItemListWindow>();
}

} // namespace jqv::accomplished_item_garage
