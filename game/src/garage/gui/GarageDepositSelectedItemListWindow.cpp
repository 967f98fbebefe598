/*
 * Shows the items chosen for deposit and carries the deposit through to its outcome. A decide tap
 * either sends the request directly or, when an item has grown, first opens the confirm window,
 * whose answer comes back through onCloseConfirm. The request state ties these steps together: a
 * tap counts only while idle, and a confirm answer only while confirming. The reply is reduced to
 * one success or error notice for the whole list.
 */
#include "garage/gui/GarageDepositSelectedItemListWindow.h"

#include "base/object/CCCapsule.h"
#include "garage/GarageRpcOperation.h"
#include "garage/port/GarageEquipmentDetailPort.h"
#include "gui/EventArgs.h"
#include "gui/Label.h"
#include "gui/WindowManager.h"
#include "item/ItemOne.h"
#include "network/port/FeaturePorts.h"
#include "system/localize/LocalizeText.h"

#include <algorithm>

namespace jqv::garage {

namespace {

constexpr const char* kTexts = "garage_texts";

std::string textOf(const char* key)
{
    return LocalizeText::get(kTexts, key).string_value();
}

// One sign of growth is enough: with no experience, level 1 and skill levels 1, 1 and 2, the item
// counts as grown. Without skills, any_of is false and only experience and level decide.
bool hasGrown(const ItemOne& item)
{
    const std::vector<SkillOne>& skills = item.getSkills();
    return item.getExp() != 0 || item.getLevel() > 1 ||
           std::any_of(skills.begin(), skills.end(), [](const SkillOne& skill) { return skill.level > 1; });
}

} // namespace

GarageDepositSelectedItemListWindow*
GarageDepositSelectedItemListWindow::create(const engine::Rect& rect,
                                            const std::shared_ptr<OpenInfoDeposit>& pOpenInfo)
{
    auto* pWindow = new GarageDepositSelectedItemListWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect, pOpenInfo));
}

bool GarageDepositSelectedItemListWindow::init(const engine::Rect& rect,
                                               const std::shared_ptr<OpenInfoDeposit>& pOpenInfo)
{
    if (!GarageSelectedItemListWindow::init(rect, pOpenInfo)) {
        return false;
    }
    // Copies the list but shares the items, so the icons, the growth check and the request work on
    // the same set even if the open info's vector changes later.
    m_items = pOpenInfo->items;
    setupItemIcons(m_items);
    getConfirmLabel()->setText(textOf("garage_texts.deposit.deposit_confirm"));
    getCautionLabel()->setText(textOf("garage_texts.deposit.deposit_caution"));
    startOpenAnimation();
    return true;
}

bool GarageDepositSelectedItemListWindow::isNeedConfirm() const
{
    return std::any_of(m_items.begin(), m_items.end(),
                       [](const std::shared_ptr<ItemOne>& pItem) { return pItem && hasGrown(*pItem); });
}

void GarageDepositSelectedItemListWindow::onSelectButtonDecision(gui::Component*, gui::EventArgs*)
{
    // A second tap before the buttons go off sends nothing more.
    if (m_requestState != RequestState::kIdle) {
        return;
    }
    if (!isNeedConfirm()) {
        requestDeposit();
        return;
    }
    m_requestState = RequestState::kConfirming;
    auto pEvent = std::make_shared<GarageDepositConfirmWindow::Event>();
    // The event's callback owns a reference to this list, so the list outlives the question even
    // if it is removed from the screen first.
    engine::RefPtr<GarageDepositSelectedItemListWindow> pKept(this);
    pEvent->callback = [pKept](GarageDepositConfirmWindow::Event* pAnswer) {
        pKept->onCloseConfirm(pAnswer);
    };
    gui::WindowManager::createWindow<GarageDepositConfirmWindow>(nullptr, getLayoutRect(), pEvent);
}

void GarageDepositSelectedItemListWindow::onCloseConfirm(GarageDepositConfirmWindow::Event* pEvent)
{
    if (m_requestState != RequestState::kConfirming) {
        return;
    }
    // Going back to idle first lets the user tap decide again after a cancel; after a yes,
    // requestDeposit moves straight on to pending.
    m_requestState = RequestState::kIdle;
    if (pEvent != nullptr && pEvent->resultState == GarageDepositConfirmWindow::kDecide) {
        requestDeposit();
    }
}

void GarageDepositSelectedItemListWindow::requestDeposit()
{
    // Set before the request is sent, so a decide tap from here on is turned away by the idle
    // check.
    m_requestState = RequestState::kPending;
    std::vector<uidItemUID> uids;
    // Null entries are left out, so fewer uids than list entries may be sent.
    for (const std::shared_ptr<ItemOne>& pItem : m_items) {
        if (pItem) {
            uids.push_back(pItem->getItemUID());
        }
    }
    // Locking comes before sending, so a reply that arrives during the call does not have its
    // effect on the window undone by these two lines.
    setOperationEnabled(false);
    setCloseable(false);
    engine::RefPtr<GarageDepositSelectedItemListWindow> pKept(this);
    GarageRpcOperation::getInstance()->requestMoveToGarage(
        uids, [pKept](engine::Ref* pResult) { pKept->receiveDepositResponse(pResult); });
}

void GarageDepositSelectedItemListWindow::receiveDepositResponse(engine::Ref* pResult)
{
    const auto* pMove = dynamic_cast<GarageRpcOperation::MoveResult*>(pResult);
    if (pMove == nullptr) {
        return;
    }
    // Ends the pending state without returning to idle, so decide stays blocked after the reply.
    m_requestState = RequestState::kAnswered;
    const auto& results = pMove->results.get();
    // A single non-zero value makes the whole deposit show the error text: 0, 0, 3 is a failure
    // although two items report 0. An empty result list counts as success, because all_of is true
    // for it.
    const bool succeeded =
        std::all_of(results.begin(), results.end(),
                    [](const GmClProto::item_result& result) { return result.value == 0; });
    showMoveOutcome(succeeded, textOf("garage_texts.deposit.deposit_success"),
                    textOf("garage_texts.deposit.deposit_error"));
}

void GarageDepositSelectedItemListWindow::onSelectItemIcon(gui::Component*, gui::EventArgs* pArgs)
{
    // The icon's item travels as a capsule in the event's pData; missing arguments, another
    // payload type or an empty item pointer end the handler without opening anything.
    const auto* pCapsule =
        pArgs != nullptr ? dynamic_cast<CCCapsule<std::shared_ptr<ItemOne>>*>(pArgs->pData) : nullptr;
    if (pCapsule == nullptr || !pCapsule->getValue()) {
        return;
    }
    // The close callback may run much later, so it holds its own reference to the list.
    engine::RefPtr<GarageDepositSelectedItemListWindow> pKept(this);
    FeaturePorts::get<GarageEquipmentDetailPort>().openDetail(
        pCapsule->getValue(), [pKept] { pKept->onCloseEquipmentDetailWindow(); });
}

void GarageDepositSelectedItemListWindow::queueClose()
{
    // The window to close is named by its class, so this override has to pass the concrete type
    // rather than the base.
    gui::WindowManager::executeCloseWindow<GarageDepositSelectedItemListWindow>();
}

} // namespace jqv::garage
