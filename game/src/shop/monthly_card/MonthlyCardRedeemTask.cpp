/*
 * Runs the redeem as a chain of callbacks: begin() asks the publisher, the answer is saved and
 * reported to the game server, the card list is fetched, and one notice after another is shown.
 * Each step either starts the next or calls endTask(), so that the queue behind this task is not
 * held up. A timer runs beside the publisher's request; when it fires first, the task ends but the
 * answer is still recorded when it comes. The callbacks hold the task, since they can arrive after
 * it has ended.
 */
#include "shop/monthly_card/MonthlyCardRedeemTask.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "billing/BillingLimits.h"
#include "billing/InAppPurchase.h"
#include "billing/gmcl/Client.h"
#include "hud/NotifyWindow.h"
#include "platform/android/publisher_sdk/QueldaWrapper.h"
#include "shop/monthly_card/MonthlyCardTexts.h"

#include "engine/base/RefPtr.h"
#include "engine/loop/Director.h"

namespace jqv {

namespace {

// Starting and cancelling the wait must use this same key together with the same target.
constexpr const char* kRedeemWaitKey = "MonthlyCardRedeemTask.redeemWait";

engine::Scheduler& scheduler()
{
    return engine::Director::getInstance().getScheduler();
}

} // namespace

MonthlyCardRedeemTask* MonthlyCardRedeemTask::create()
{
    return engine::finishCreate(new MonthlyCardRedeemTask(), true);
}

MonthlyCardRedeemTask::~MonthlyCardRedeemTask()
{
    // The timer's lambda captures a bare this, so no timer may outlive the object.
    scheduler().unscheduleAllForTarget(this);
}

bool MonthlyCardRedeemTask::begin()
{
    log::push(log::InAppPurchase, log::Debug, "after login Redeem");
    billing::InAppPurchase::getInstance()->restoreRedeemSaveData();
    // The flag and the timer are set before the request goes out. Should the answer come from
    // within GetRedeem itself, the callback then finds both and clears them; set afterwards, they
    // would start a wait for an answer already received.
    m_waitingForSdk = true;
    // Captured by the answer's lambda, so the task is still there when the publisher answers late.
    std::shared_ptr<MonthlyCardRedeemTask> pSelf = cc_make_shared(this);
    scheduler().scheduleOnce([this](float dt) { onRedeemWaitOver(dt); }, this, kRedeemWaitSeconds,
                             kRedeemWaitKey);
    queldaWrapper::GetRedeem(0,
                             [pSelf](const QZ::RedeemRet& answer) { pSelf->queldaRedeemCallback(answer); });
    return true;
}

bool MonthlyCardRedeemTask::stop()
{
    endTask();
    return true;
}

void MonthlyCardRedeemTask::endTask()
{
    scheduler().unschedule(kRedeemWaitKey, this);
    // Several paths can lead here for one task, such as the timeout followed by a late failed
    // answer, or stop() followed by the last notice. The state is therefore changed to the end
    // only once.
    if (getState() != kTaskState_End) {
        changeState(kTaskState_End);
    }
}

void MonthlyCardRedeemTask::onRedeemWaitOver(float)
{
    if (!m_waitingForSdk) {
        return;
    }
    log::push(log::InAppPurchase, log::Warning, "the publisher did not answer the redeem in time");
    // Set before the task ends, so that queldaRedeemCallback() later stops after the recording and
    // opens no notice in the middle of other tasks.
    m_gaveUp = true;
    endTask();
}

void MonthlyCardRedeemTask::queldaRedeemCallback(const QZ::RedeemRet& answer)
{
    m_waitingForSdk = false;
    scheduler().unschedule(kRedeemWaitKey, this);
    // A non-zero flag or an answer without items leaves nothing to record or tell, so the task
    // ends without a notice.
    if (answer.flag != 0 || answer.redeemItems.empty()) {
        endTask();
        return;
    }
    log::push(log::InAppPurchase, log::Information, "redeem callback in");
    const std::shared_ptr<billing::InAppPurchase> pPurchase = billing::InAppPurchase::getInstance();
    // The records are saved before the server is told to update the points and before the m_gaveUp
    // check, so a late answer is recorded as well.
    pPurchase->createRedeemSaveData(answer);
    // Keeps at most the first kMaxRedeemItems items; the minimum also keeps the end iterator
    // inside a shorter list. The notices are later made from this copy, while the save above
    // receives the whole answer.
    m_items.assign(answer.redeemItems.begin(),
                   answer.redeemItems.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                    answer.redeemItems.size(), billing::kMaxRedeemItems)));
    log::push(log::InAppPurchase, log::Information, "flag: %d", answer.flag);
    for (const QZ::RedeemItem& item : m_items) {
        log::push(log::InAppPurchase, log::Information, "appPoints: %d", item.appPoints);
        log::push(log::InAppPurchase, log::Information, "rebateId: %d", static_cast<int>(item.rebateId));
        log::push(log::InAppPurchase, log::Information, "remainingDays: %d", item.remainingDays);
    }
    log::push(log::Shop, log::Debug, "login queldaRedeemCallback:C_GMCL_TW_PAYMENT_POINT_UPDATE");
    billing::gmcl::Client::sendPaymentPointUpdate();
    if (m_gaveUp) {
        return;
    }
    if (!pPurchase->enabled()) {
        endTask();
        return;
    }
    std::shared_ptr<MonthlyCardRedeemTask> pSelf = cc_make_shared(this);
    // A false return is taken to mean that no answer will follow, so the task has to end here.
    if (!pPurchase->requestQueldaRebateCardProductList([pSelf](int status, const std::string& body) {
            pSelf->onRequestQueldaRebateCardProductList(status, body);
        })) {
        endTask();
    }
}

void MonthlyCardRedeemTask::onRequestQueldaRebateCardProductList(int status, const std::string& body)
{
    log::push(log::InAppPurchase, log::Debug, "onRequestQueldaRebateCardProductList status: %d", status);
    // Without the card list there are no notices, but the redeem itself is already recorded by
    // then.
    if (status != 200) {
        endTask();
        return;
    }
    billing::InAppPurchase::getInstance()->json2RebateCardProductData(body);
    auto pTexts = std::make_shared<std::vector<std::string>>();
    for (const QZ::RedeemItem& item : m_items) {
        pTexts->push_back(MonthlyCardTexts::loginRedeem(item.remainingDays));
    }
    showNotice(pTexts, 0);
}

void MonthlyCardRedeemTask::showNotice(const std::shared_ptr<std::vector<std::string>>& pTexts,
                                       std::size_t index)
{
    // The end of the chain: with two texts the calls come with index 0, 1 and 2, and the third
    // ends the task.
    if (index >= pTexts->size()) {
        endTask();
        return;
    }
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_Normal;
    parameter.buttonType = NotifyWindow::kButtonType_OK;
    // The notice holds the task, so the next card is still told when a warp ended the task meanwhile.
    const engine::RefPtr<MonthlyCardRedeemTask> pSelf(this);
    const NotifyWindow::Handle pShown = NotifyWindow::PopUpMessage(
        (*pTexts)[index], parameter, [pSelf, pTexts, index](NotifyWindow::NotifyWindowButtonAction) {
            pSelf->showNotice(pTexts, index + 1);
        });
    if (!pShown) {
        // Nothing can show the notices: the queue must not wait for a button that never comes.
        endTask();
    }
}

} // namespace jqv
