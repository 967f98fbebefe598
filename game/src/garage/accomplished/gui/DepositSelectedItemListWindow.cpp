/*
 * Shows the items picked for deposit and sends their uids when the player decides. Deciding marks
 * the request as sent, locks the window and passes a callback to the garage's RpcOperation. The
 * answer comes back through that callback, marks the request as answered and shows the outcome.
 * The pair of flags makes the request pending just between those two points.
 */
#include "garage/accomplished/gui/DepositSelectedItemListWindow.h"

#include "garage/accomplished/AccomplishedItemGarage.h"
#include "gui/Label.h"
#include "gui/WindowManager.h"
#include "item/ItemOne.h"
#include "system/localize/LocalizeText.h"

namespace jqv::accomplished_item_garage {

namespace {

std::string textOf(const char* key)
{
    return LocalizeText::get("garage_texts", key).string_value();
}

} // namespace

DepositSelectedItemListWindow*
DepositSelectedItemListWindow::create(const engine::Rect& rect,
                                      const std::shared_ptr<OpenInfoDeposit>& pOpenInfo)
{
    auto* pWindow = new DepositSelectedItemListWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect, pOpenInfo));
}

bool DepositSelectedItemListWindow::init(const engine::Rect& rect,
                                         const std::shared_ptr<OpenInfoDeposit>& pOpenInfo)
{
    // The base must be initialized first, since the icons and labels filled below belong to it.
    if (!SelectedItemListWindow::init(rect, pOpenInfo)) {
        return false;
    }
    // The window keeps its own copy of the list, because the uids are read from it later, when the
    // player decides.
    m_items = pOpenInfo->items;
    setupItemIcons(m_items);
    getConfirmLabel()->setText(textOf("accomplished_item_garage_texts.deposit.deposit_confirm"));
    getCautionLabel()->setText(textOf("accomplished_item_garage_texts.deposit.deposit_caution"));
    startOpenAnimation();
    return true;
}

void DepositSelectedItemListWindow::onSelectButtonDecision(gui::Component*, gui::EventArgs*)
{
    // A second tap before the buttons go off sends nothing more.
    if (m_requested) {
        return;
    }
    requestDeposit();
}

void DepositSelectedItemListWindow::requestDeposit()
{
    // Set before anything is sent, so the guard in onSelectButtonDecision already holds for a
    // repeated tap.
    m_requested = true;
    std::vector<uidItemUID> uids;
    for (const std::shared_ptr<ItemOne>& pItem : m_items) {
        // Empty entries are skipped, so the request may hold fewer uids than the list has places.
        if (pItem) {
            uids.push_back(pItem->getItemUID());
        }
    }
    setOperationEnabled(false);
    setCloseable(false);
    // The callback owns a reference to the window, so the window outlives the wait and the answer
    // never reaches a deleted object. The reference goes when the callback is released.
    engine::RefPtr<DepositSelectedItemListWindow> pKept(this);
    Garage().getRpcOperation().requestMoveToGarage(
        uids, [pKept](const std::shared_ptr<RpcOperation::Result>& pResult) {
            pKept->receiveDepositResponse(pResult);
        });
}

void DepositSelectedItemListWindow::receiveDepositResponse(
    const std::shared_ptr<RpcOperation::Result>& pResult)
{
    // The callback delivers the base Result; the value is readable only through MoveResult.
    const auto* pMove = dynamic_cast<const RpcOperation::MoveResult*>(pResult.get());
    if (pMove == nullptr) {
        return;
    }
    m_answered = true;
    // 0 is the one value that counts as success; a refused request carries a nonzero value and
    // shows the error text.
    showMoveOutcome(pMove->result.value == 0,
                    textOf("accomplished_item_garage_texts.deposit.deposit_success"),
                    textOf("accomplished_item_garage_texts.deposit.deposit_error"));
}

// Closing is requested by the concrete window type, which the shared base can't name.
void DepositSelectedItemListWindow::queueClose()
{
    gui::WindowManager::executeCloseWindow<DepositSelectedItemListWindow>();
}

} // namespace jqv::accomplished_item_garage
