/*
 * Asks the player for an app review and records the answer in two places. showReviewDialog checks
 * the host entry and makes the dialog, show puts up the pop-up, and onButton receives the answer.
 * The answer is posted to the server and saved in the shared ReviewReport before the review page
 * is opened.
 */
#include "platform_hud/ad/ReviewDialog.h"

#include "base/logging/Log.h"
#include "base/platform/NativeBrowser.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/hostentry/HostEntry.h"
#include "platform_hud/ad/ReviewReport.h"
#include "system/localize/LocalizeText.h"

#include <utility>

namespace jqv::ad {
namespace {

void postAnswer(bool accepted, int reason)
{
    // Without a game server contract the post is dropped; the report is still saved by onButton.
    if (GmClContract* pContract = NetworkManager::getGmCl()) {
        pContract->C_GMCL_APP_REVIEW_POST_REQ(accepted, static_cast<unsigned>(reason));
    }
}

} // namespace

ReviewDialog::ReviewDialog(int reason, std::string url) : m_reason(reason), m_url(std::move(url))
{
}

void ReviewDialog::showReviewDialog(int reason)
{
    const HostEntry::VersionInfo version = HostEntry::getVersionInfomation();
    log::push(log::Ad, log::Information, "[ReviewDialog] showReviewDialog. prelaunch: %s, url: %s",
              version.prelaunch ? "true" : "false", version.reviewUrl.c_str());
    if (version.prelaunch || version.reviewUrl.empty()) {
        return;
    }
    // The dialog must be owned by a shared_ptr before show() runs, because show() calls
    // shared_from_this(). This temporary owner is gone after the line, and the pop-up's callback
    // then holds the dialog.
    std::make_shared<ReviewDialog>(reason, version.reviewUrl)->show();
}

void ReviewDialog::show()
{
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_Normal;
    parameter.buttonType = NotifyWindow::kButtonType_YesNo;
    const std::string text = LocalizeText::get("app_review", "app_review_dialog.message").string_value();
    // The callback keeps the dialog while its pop-up is open.
    std::shared_ptr<ReviewDialog> pSelf = shared_from_this();
    NotifyWindow::PopUpMessage(
        text, parameter, [pSelf](NotifyWindow::NotifyWindowButtonAction action) { pSelf->onButton(action); });
}

void ReviewDialog::onButton(NotifyWindow::NotifyWindowButtonAction action)
{
    // Anything but the yes action counts as a no.
    const bool accepted = action == NotifyWindow::kButtonAction_Yes;
    postAnswer(accepted, m_reason);
    ReviewReport::Document document;
    document.data.condition =
        accepted ? ReviewReport::kCondition_ReturnYes : ReviewReport::kCondition_ReturnNo;
    document.data.reason = m_reason;
    ReviewReport::shared().save(document);
    if (accepted) {
        nativebrowser::Open(m_url);
    }
}

} // namespace jqv::ad
