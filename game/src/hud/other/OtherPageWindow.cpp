/*
 * Builds the page from its layout, wires the buttons from one table and animates the panel in and
 * out. `init` loads the layout, checks and connects the widgets and then hides buttons by version
 * and login; `onEnter` starts the pop-up and the per-frame update. A button that replaces the page
 * goes through `leavePage`, which closes the feature pages before the new one is created.
 * `onClose` reports the window as busy, plays the pop-down and ends in `callbackClose`, which
 * reports it ready and asks for the close. `m_leaving` is shared by these exits and the close
 * button, so only the first of them acts.
 */
#include "hud/other/OtherPageWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowManager.h"
#include "hud/OnOpenMainMenu.h"
#include "hud/other/AccountLinkWindow.h"
#include "hud/other/OptionSettingWindow.h"
#include "hud/other/OtherNotice.h"
#include "hud/other/PageLayout.h"
#include "hud/other/RestoreCharacterWindow.h"
#include "hud/other/SerialCodeWindow.h"
#include "hud/other/WebViewWindow.h"
#include "hud/port/FeatureWindowsPort.h"
#include "hud/port/PlatformServicesPort.h"
#include "network/authentication/Authentication.h"
#include "network/hostentry/HostEntry.h"
#include "quest/tutorial/TutorialManager.h"

#include "engine/actions/Call.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/WeakRef.h"

#include <utility>

namespace jqv {

namespace {

// Added to the base attributes in `init`. Opaque is missing here on purpose of the mask there,
// which clears it.
constexpr std::uint32_t kOtherPageAttributes =
    gui::kWindowAttribute_MenuContent | gui::kWindowAttribute_FeaturePage |
    gui::kWindowAttribute_MainMenuPage | gui::kWindowAttribute_ShowFrontHud;

struct ButtonHandler {
    const char* name;
    gui::Component::EventAction action;
};

// Drives both the presence check and the registration in `initComponent`, so a row whose name is
// not in the layout makes `init` fail. The casts turn members of this class into members of the
// base type the event system stores; that is valid only because the handlers are registered with
// an `OtherPageWindow` as their target.
const ButtonHandler kButtonHandlers[] = {
    {"btnNotice", static_cast<gui::Component::EventAction>(&OtherPageWindow::touchButton_Notice)},
    {"btnGuide", static_cast<gui::Component::EventAction>(&OtherPageWindow::touchButton_Guide)},
    {"btnHelp", static_cast<gui::Component::EventAction>(&OtherPageWindow::touchButton_Help)},
    {"btnSerial", static_cast<gui::Component::EventAction>(&OtherPageWindow::touchButton_Serial)},
    {"btnRestoreCH", static_cast<gui::Component::EventAction>(&OtherPageWindow::touchButton_RestoreCH)},
    {"btnOption", static_cast<gui::Component::EventAction>(&OtherPageWindow::touchButton_Option)},
    {"btnBlackList", static_cast<gui::Component::EventAction>(&OtherPageWindow::touchButton_BlackList)},
    {"btnRule", static_cast<gui::Component::EventAction>(&OtherPageWindow::touchButton_Rule)},
    {"btnAccountLink", static_cast<gui::Component::EventAction>(&OtherPageWindow::touchButton_AccountLink)},
    {"btnTitleBack", static_cast<gui::Component::EventAction>(&OtherPageWindow::touchButton_TitleBack)},
    {"btnClose", static_cast<gui::Component::EventAction>(&OtherPageWindow::touchButton_Close)},
};

void logHandler(const char* name)
{
    log::push(log::OtherPage, log::Debug, "OtherPageWindow::%s", name);
}

// Opens a window that needs nothing but the shared rectangle; pages with further arguments, such
// as the web view with its URL, call the window manager themselves.
template <class T> void createPage()
{
    gui::WindowManager::createWindow<T>(nullptr, other::targetRect());
}

} // namespace

OtherPageWindow* OtherPageWindow::create(const engine::Rect& rect)
{
    auto* pWindow = new OtherPageWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

bool OtherPageWindow::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // The mask removes only the Opaque bit and keeps the rest of what the base class set; the
    // page's own bits are added afterwards.
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  kOtherPageAttributes);
    // Must be set before `initComponent`, because `getButton` searches through `m_pLayout`.
    m_pLayout = other::loadPageLayout(kLayoutFile);
    if (!m_pLayout) {
        return false;
    }
    if (!initComponent()) {
        return false;
    }
    // Attached only once the widgets are known to be complete, so a failed `init` leaves no
    // half-wired layout in the window.
    addChildComponent(m_pLayout.get());
    applyVisibilityRules();
    return true;
}

bool OtherPageWindow::initComponent()
{
    // A first pass only checks. No handler is registered unless every button in the table exists,
    // and the unchecked `getButton(...)->` calls later in this class rely on it.
    for (const ButtonHandler& handler : kButtonHandlers) {
        if (!getButton(handler.name)) {
            return false;
        }
    }
    m_pBackground = m_pLayout->findChildComponentByName<gui::Button>("Background");
    m_pPanel = m_pLayout->findChildComponentByName<gui::Image9Slice>("image9BG");
    // The group is not stored, but it is required here because `applyVisibilityRules` uses it
    // without a check.
    if (!m_pBackground || !m_pPanel || !m_pLayout->findChildComponentByName<gui::Group>("button_list")) {
        return false;
    }
    // Remembers the place given by the layout before `popUpAnimation` moves the panel to height 0;
    // it is the target of that movement.
    m_panelPosition = m_pPanel->getPosition();
    for (const ButtonHandler& handler : kButtonHandlers) {
        getButton(handler.name)->addEventHandler(this, handler.action, gui::kEvent_TouchUpInside, nullptr);
    }
    return true;
}

// Gives null both before the layout is loaded and for a name the layout does not have.
gui::Button* OtherPageWindow::getButton(const std::string& name) const
{
    return m_pLayout ? m_pLayout->findChildComponentByName<gui::Button>(name) : nullptr;
}

void OtherPageWindow::applyVisibilityRules()
{
    const HostEntry::VersionInfo version = HostEntry::getVersionInfomation();
    // The version flags can only hide a button; when they do not apply, the visibility from the
    // layout stands.
    if (!version.serial_code) {
        getButton("btnSerial")->setVisible(false);
    }
    // Hidden regardless of version or login, though its handler stays registered and `update`
    // still passes the button on.
    getButton("btnRestoreCH")->setVisible(false);
    const bool guest = FeaturePorts::get<PlatformServicesPort>().getLoginPlatform() ==
                       PlatformServicesPort::kLoginPlatformGuest;
    // Exactly one of the two is shown: a guest gets the account link, and a player with another
    // login gets the return to the title.
    getButton("btnAccountLink")->setVisible(guest);
    getButton("btnTitleBack")->setVisible(!guest);
    if (version.prelaunch) {
        getButton("btnGuide")->setVisible(false);
    }
    // Aligned last, after the visibility changes above, so the list is arranged for the final set
    // of buttons.
    m_pLayout->findChildComponentByName<gui::Group>("button_list")->setupAlign();
}

void OtherPageWindow::onEnter()
{
    MenuContentWindow::onEnter();
    popUpAnimation();
    scheduleUpdate();
}

void OtherPageWindow::onExit()
{
    // Undoes `onEnter` in reverse order, stopping the update before the base class leaves.
    // `onClose` may have stopped it already.
    unscheduleUpdate();
    MenuContentWindow::onExit();
}

void OtherPageWindow::update(float /*dt*/)
{
    // Offers the button to the tutorial on each update, so the tutorial manager decides when its
    // step begins.
    TutorialManager::startDeviceCodeConfirmToCode(getButton("btnRestoreCH"));
}

void OtherPageWindow::popUpAnimation()
{
    // Shifts the layout by its anchor so that its left edge lies at x = 0: with a width of 960 and
    // an anchor of 0.5 the position becomes 480.
    m_pLayout->setPositionX(m_pLayout->getContentSize().width * m_pLayout->getAnchorPoint().x);
    m_pBackground->stopAllActions();
    m_pPanel->stopAllActions();
    // The start values are set before the actions run. The panel then grows from scale 0 at height
    // 0 to full size at `m_panelPosition` in 0.2 seconds, while the background only fades.
    m_pBackground->setOpacity(0);
    m_pPanel->setOpacity(0);
    m_pPanel->setScale(0.0f);
    m_pPanel->setPositionY(0.0f);
    engine::FiniteTimeAction* pFade = engine::FadeIn::create(kPopUpDuration);
    engine::FiniteTimeAction* pPanelIn = engine::Spawn::create(
        {engine::ScaleTo::create(kPopUpDuration, 1.0f),
         engine::MoveTo::create(kPopUpDuration, m_panelPosition), engine::FadeIn::create(kPopUpDuration)});
    if (!pFade || !pPanelIn) {
        return;
    }
    m_pBackground->runAction(pFade);
    m_pPanel->runAction(pPanelIn);
}

void OtherPageWindow::popDownAnimation()
{
    m_pBackground->stopAllActions();
    m_pPanel->stopAllActions();
    // The pop-up may have been stopped halfway, so both are made fully opaque first and the
    // fade-out starts from a known value.
    m_pBackground->setOpacity(255);
    m_pPanel->setOpacity(255);
    engine::FiniteTimeAction* pFade = engine::FadeOut::create(kPopDownDuration);
    // The spawn shrinks, lowers and fades the panel together; the sequence then makes the call, so
    // the window is closed only after those 0.125 seconds.
    engine::FiniteTimeAction* pPanelOut = engine::Sequence::create(
        {engine::Spawn::create(
             {engine::ScaleTo::create(kPopDownDuration, 0.0f),
              engine::MoveTo::create(kPopDownDuration, engine::Vec2(m_pPanel->getPositionX(), 0.0f)),
              engine::FadeOut::create(kPopDownDuration)}),
         engine::Call::create(engine::weakCallback(this, &OtherPageWindow::callbackClose))});
    // Without the animation nothing would reach `callbackClose` and the window would stay busy, so
    // it is called directly.
    if (!pFade || !pPanelOut) {
        callbackClose();
        return;
    }
    m_pBackground->runAction(pFade);
    m_pPanel->runAction(pPanelOut);
}

void OtherPageWindow::onClose()
{
    TutorialManager::closeDeviceCodeConfirmTutorial();
    unscheduleUpdate();
    // Must come before `popDownAnimation`, which can call `callbackClose` at once when an action
    // is missing; set afterwards, busy would overwrite the ready status.
    setShutdownStatus(kShutdownBusy);
    popDownAnimation();
}

// Reached from the end of the pop-down, from its fallback without animation and from the close
// button. The status is set to ready before the close request, so the window manager finds it up
// to date.
void OtherPageWindow::callbackClose()
{
    setShutdownStatus(kShutdownReady);
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
}

// The latch is never reset in this class: a second tap while the page shrinks away is logged but
// opens nothing. Callers create the next window only after this returns true, so closing the
// feature pages cannot also catch the new one.
bool OtherPageWindow::leavePage(const char* handlerName)
{
    logHandler(handlerName);
    if (m_leaving) {
        return false;
    }
    m_leaving = true;
    gui::WindowManager::closeWindow(kCloseAllFeaturePage);
    return true;
}

// The URL is looked up by the caller before the latch is tested, so an ignored tap still reads it,
// but no window is created.
void OtherPageWindow::openWebPage(const char* handlerName, const std::string& url)
{
    if (leavePage(handlerName)) {
        gui::WindowManager::createWindow<WebViewWindow>(nullptr, other::targetRect(), url);
    }
}

void OtherPageWindow::touchButton_Notice(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    openWebPage("touchButton_Notice", HostEntry::getWebViewURLs().info);
}

void OtherPageWindow::touchButton_Guide(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    openWebPage("touchButton_Guide", HostEntry::getWebViewURLs().guide);
}

void OtherPageWindow::touchButton_Help(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    openWebPage("touchButton_Help", HostEntry::getWebViewURLs().help);
}

void OtherPageWindow::touchButton_Rule(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    openWebPage("touchButton_Rule", HostEntry::getWebViewURLs().terms);
}

void OtherPageWindow::touchButton_Serial(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (leavePage("touchButton_Serial")) {
        createPage<SerialCodeWindow>();
    }
}

void OtherPageWindow::touchButton_Option(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (leavePage("touchButton_Option")) {
        createPage<OptionSettingWindow>();
    }
}

void OtherPageWindow::touchButton_BlackList(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (leavePage("touchButton_BlackList")) {
        // Goes through the port, which names the window by an enum value, so this code needs no
        // knowledge of the black list's class.
        FeaturePorts::get<FeatureWindowsPort>().createWindow(FeatureWindow::BlackList, other::targetRect(),
                                                             nullptr);
    }
}

void OtherPageWindow::touchButton_RestoreCH(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (leavePage("touchButton_Mail")) {
        createPage<RestoreCharacterWindow>();
        TutorialManager::finishDeviceCodeConfirmTutorial();
    }
}

// Leaves the page open and does not touch `m_leaving`, so the other buttons keep working
// afterwards. The callback handed over is empty.
void OtherPageWindow::touchButton_AccountLink(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    AccountLinkWindow::createOrOpen(other::targetRect(), std::function<void()>());
}

void OtherPageWindow::touchButton_TitleBack(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    logHandler("touchButton_TitleBack");
    other::popUpNotice(other::localizedText("other_text", "otherText.title_back_confirm_message"),
                       NotifyWindow::kButtonType_YesNo, [](NotifyWindow::NotifyWindowButtonAction action) {
                           if (action == NotifyWindow::kButtonAction_Yes) {
                               authentication::LogOut();
                           }
                       });
}

// Shares the latch with `leavePage`, so a tap here after another exit is ignored and the reverse.
// It requests the close of this window alone, not of the feature pages as a group.
void OtherPageWindow::touchButton_Close(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    logHandler("touchButton_Close");
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    callbackClose();
}

} // namespace jqv
