/*
 * Shows the player's saved restore code, or requests one when none is saved, and offers to mail it
 * or replace it. An answer from the server passes through `callback_GetRevCodeResponse`, which
 * fills the label and shows a notice; closing the notice after a success opens the mail composer.
 * `m_renewing` spans a renewal from the tap to the end of its notice, so that a second one cannot
 * start in between.
 */
#include "hud/other/RestoreCharacterWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "base/platform/NativeMailer.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Image9Slice.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowManager.h"
#include "hud/other/OtherNotice.h"
#include "hud/other/PageLayout.h"
#include "network/authentication/Authentication.h"

#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"

#include <memory>

namespace jqv {

namespace {

using authentication::revcode::RequestResult;

// Unlike the page that opens it, this window is opaque; it is also a feature page, so a request to
// close those includes it.
constexpr std::uint32_t kRestoreAttributes =
    gui::kWindowAttribute_Opaque | gui::kWindowAttribute_MenuContent | gui::kWindowAttribute_FeaturePage |
    gui::kWindowAttribute_ShowFrontHud;

} // namespace

RestoreCharacterWindow* RestoreCharacterWindow::create(const engine::Rect& rect)
{
    auto* pWindow = new RestoreCharacterWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

bool RestoreCharacterWindow::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    addAttribute(kRestoreAttributes);
    engine::RefPtr<gui::Component> pLayout = other::loadPageLayout(kLayoutFile);
    if (!pLayout) {
        return false;
    }
    // The label is kept as a member because answers arrive after `init`. The other widgets are
    // needed only here, and the layout owns them.
    m_pLabelCode = pLayout->findChildComponentByName<gui::LabelTTF>("LabelRestoreCode");
    auto* pBackground = pLayout->findChildComponentByName<gui::Image9Slice>("Img9RestoreCodeBG");
    auto* pBack = pLayout->findChildComponentByName<gui::Button>("BtnBack");
    auto* pSendMail = pLayout->findChildComponentByName<gui::Button>("BtnSendMail");
    auto* pRebuild = pLayout->findChildComponentByName<gui::Button>("BtnRebuildCode");
    // Checked together before the first handler is registered, so a layout lacking one of them
    // fails without partial wiring.
    if (!m_pLabelCode || !pBackground || !pBack || !pSendMail || !pRebuild) {
        return false;
    }
    pBack->addEventHandler(this, static_cast<EventAction>(&RestoreCharacterWindow::touchButton_Back),
                           gui::kEvent_TouchUpInside, nullptr);
    pSendMail->addEventHandler(this, static_cast<EventAction>(&RestoreCharacterWindow::touchButton_SendMail),
                               gui::kEvent_TouchUpInside, nullptr);
    pRebuild->addEventHandler(this,
                              static_cast<EventAction>(&RestoreCharacterWindow::touchButton_RebuildCode),
                              gui::kEvent_TouchUpInside, nullptr);
    addChildComponent(pLayout.get());
    // Comes after the label is found and the layout attached, because the request below can report
    // a failure before it returns.
    const authentication::revcode::RevCode saved = authentication::GetSavedRevCode();
    if (saved.empty()) {
        requestCreateRevCode();
    } else {
        m_pLabelCode->setText(saved);
    }
    return true;
}

// The label is emptied first, so an old code is not shown while a new one is on its way; after a
// failure it stays empty. The strong reference keeps the window alive until the answer has been
// handled, even if the player closes the page meanwhile.
void RestoreCharacterWindow::requestCreateRevCode()
{
    m_pLabelCode->setText(std::string());
    const engine::RefPtr<RestoreCharacterWindow> pSelf(this);
    const bool sent = authentication::RequestGenerateRevCode(
        [pSelf](RequestResult result, const authentication::revcode::RevCode& code) {
            pSelf->callback_GetRevCodeResponse(result, code);
        });
    // A request that could not be sent never answers: it is reported as failed at once.
    if (!sent) {
        callback_GetRevCodeResponse(RequestResult::UnknownError, std::string());
    }
}

// Results without a text of their own, `UnknownError` among them, fall to the default. For
// example, `Timeout` gives "revText.rev_failed_TIME_OUT". The strings are literals, so the
// returned pointer never expires.
const char* RestoreCharacterWindow::resultTextKey(RequestResult result)
{
    switch (result) {
    case RequestResult::BadRequest:
        return "revText.rev_failed_BAD_REQUEST";
    case RequestResult::Forbidden:
        return "revText.rev_failed_FORBIDDEN";
    case RequestResult::NotFound:
        return "revText.rev_failed_NOT_FOUND";
    case RequestResult::Timeout:
        return "revText.rev_failed_TIME_OUT";
    case RequestResult::Ok:
        return "revText.rev_succeed_OK";
    default:
        return "revText.rev_failed_UNKNOWN";
    }
}

void RestoreCharacterWindow::callback_GetRevCodeResponse(RequestResult result,
                                                         const authentication::revcode::RevCode& code)
{
    const bool ok = result == RequestResult::Ok;
    if (ok) {
        m_pLabelCode->setText(code);
    }
    // The notice may outlast the window, so its callback refers to it weakly. The code is captured
    // by value because the parameter is only a reference, which need not survive this call.
    const engine::WeakRef<RestoreCharacterWindow> pWeak(this);
    const NotifyWindow::Handle pNotice = other::popUpNotice(
        other::localizedText(kTextTable, resultTextKey(result)), NotifyWindow::kButtonType_None,
        [pWeak, ok, code](NotifyWindow::NotifyWindowButtonAction /*action*/) {
            // The code is the player's even when the window has gone, so the mail composer still opens.
            if (ok) {
                openMailComposer(code);
            }
            if (const engine::RefPtr<RestoreCharacterWindow> pSelf = pWeak.lock()) {
                pSelf->m_renewing = false;
            }
        });
    // No notice means no callback, so the renewal is ended here; otherwise the rebuild button
    // would stay blocked.
    if (!pNotice) {
        m_renewing = false;
    }
}

// Static, so the notice's callback can use it without a window.
void RestoreCharacterWindow::openMailComposer(const authentication::revcode::RevCode& code)
{
    nativemailer::Open(std::string(), other::localizedText(kTextTable, "revText.rev_code_subject"), code);
}

void RestoreCharacterWindow::touchButton_SendMail(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    log::push(log::OtherPage, log::Debug, "RestoreCharacterWindow::touchButton_SendMail");
    // Reads the saved code afresh rather than the label, which may be empty during a request.
    // Without a saved code the tap does nothing.
    const authentication::revcode::RevCode saved = authentication::GetSavedRevCode();
    if (!saved.empty()) {
        openMailComposer(saved);
    }
}

// The flag set here is cleared on one of several paths: the player declines, the confirmation
// cannot be shown, or the result notice is closed or cannot be shown. A new path that ends a
// renewal must clear it too. After Yes it stays set through the request, so taps in that time are
// only logged.
void RestoreCharacterWindow::touchButton_RebuildCode(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    log::push(log::OtherPage, log::Debug, "RestoreCharacterWindow::touchButton_RebuildCode");
    if (m_renewing) {
        return;
    }
    m_renewing = true;
    // The question holds the window weakly, so an unanswered one does not keep it alive; an answer
    // after the window has gone sends no request.
    const engine::WeakRef<RestoreCharacterWindow> pWeak(this);
    const NotifyWindow::Handle pConfirm = other::popUpNotice(
        other::localizedText(kTextTable, "revText.rev_confirm_to_execute"), NotifyWindow::kButtonType_YesNo,
        [pWeak](NotifyWindow::NotifyWindowButtonAction action) {
            const engine::RefPtr<RestoreCharacterWindow> pSelf = pWeak.lock();
            if (!pSelf) {
                return;
            }
            if (action == NotifyWindow::kButtonAction_Yes) {
                pSelf->requestCreateRevCode();
            } else {
                pSelf->m_renewing = false;
            }
        });
    // Without a pop-up no answer can come to clear the renewal.
    if (!pConfirm) {
        m_renewing = false;
    }
}

void RestoreCharacterWindow::touchButton_Back(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    log::push(log::OtherPage, log::Debug, "RestoreCharacterWindow::touchButton_Back");
    // Requests the close of this window only. A code request still running holds its own
    // reference, so its answer can arrive after this.
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
}

} // namespace jqv
