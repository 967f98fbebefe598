/*
 * Builds a warning window of one of four kinds and runs it from the locked close button to the
 * confirmation. create fills in the type, the close function and the parameter before init, which
 * loads the layout, sets the texts and fits the scroll area to them. Entering the scene attaches
 * the button handlers and schedules the unlocking of the close button; leaving undoes both.
 * Closing either calls the close function directly or first sends a confirmation to the server.
 * The login kinds fetch the character's name through a web request that ends in
 * onAccountCharacterAnswer.
 */
#include "hud/warning/BaseWarningContentsWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "base/platform/NativeBrowser.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Gui.h"
#include "gui/Label.h"
#include "gui/ScrollArea.h"
#include "gui/SolidColorRectangle.h"
#include "gui/WindowFactory.h"
#include "hud/port/OwnCharacterPort.h"
#include "hud/warning/AccountBanWarningContentsWindow.h"
#include "hud/warning/AllowedLoginWarningContentsWindow.h"
#include "hud/warning/CharacterWarningContentsWindow.h"
#include "hud/warning/ChatWarningContentsWindow.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/authentication/Authentication.h"
#include "network/hostentry/HostEntry.h"
#include "network/webapi/WebApi.h"

#include "base/json11/Json.h"
#include "engine/loop/Director.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace jqv {

namespace {

// Together with the window's address this key names the scheduled call, so onExit must use the
// same pair to cancel it.
constexpr const char* kDelayInitKey = "BaseWarningContentsWindow::delayInit";

// The cast lets a member taking gui::EventArgs serve as a general handler. Adding and removing go
// through the same helper, so both pass the same pointer.
gui::Component::EventAction action(void (BaseWarningContentsWindow::*member)(gui::Component*,
                                                                             gui::EventArgs*))
{
    return static_cast<gui::Component::EventAction>(member);
}

} // namespace

BaseWarningContentsWindow* BaseWarningContentsWindow::makeKind(WarningWindowType type)
{
    switch (type) {
    case kWarningWindowType_Character:
        return new CharacterWarningContentsWindow();
    case kWarningWindowType_Chat:
        return new ChatWarningContentsWindow();
    case kWarningWindowType_AccountBan:
        return new AccountBanWarningContentsWindow();
    case kWarningWindowType_AllowedLogin:
        return new AllowedLoginWarningContentsWindow();
    // An unknown type gives null, which create passes on to its caller.
    default:
        return nullptr;
    }
}

BaseWarningContentsWindow* BaseWarningContentsWindow::create(WarningWindowType type,
                                                             std::function<void()> closeFunction,
                                                             std::shared_ptr<const WarningWindowParam> pParam)
{
    BaseWarningContentsWindow* pWindow = makeKind(type);
    if (!pWindow) {
        return nullptr;
    }
    // These fields must be set before init runs: it rejects a missing close function, and the text
    // update needs the parameter.
    pWindow->m_type = type;
    pWindow->m_closeFunction = std::move(closeFunction);
    pWindow->m_pParam = std::move(pParam);
    return engine::finishCreate(pWindow, pWindow->init());
}

bool BaseWarningContentsWindow::init()
{
    if (!gui::Window::init()) {
        log::push(log::WarningContents, log::Error, "init Error [WarningContents]");
        return false;
    }
    // onCloseButtonTap calls the function without checking it, so a window without one is not
    // allowed to come into being.
    if (!m_closeFunction) {
        log::push(log::WarningContents, log::Error, "m_closeFunc is nullptr [WarningContents]");
        return false;
    }
    const engine::Size& designSize = gui::GetDefaultDesignSize();
    gui::SolidColorRectangle* pBackdrop = gui::SolidColorRectangle::create(
        kBackdropGrey, kBackdropGrey, kBackdropGrey, kBackdropAlpha, designSize);
    pBackdrop->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    pBackdrop->setPosition(designSize.width / 2.0f, designSize.height / 2.0f);
    addChildComponent(pBackdrop);
    const std::string path = getLayoutLuaFilePath();
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(path);
    if (!m_pRoot) {
        log::push(log::WarningContents, log::Error, "Failed to load [WarningContents] file. %s",
                  path.c_str());
        return false;
    }
    // The text has to be in place before updateRegulateSize, which measures the height of the
    // filled label.
    updateText();
    m_pCloseButton = part<gui::Button>("closeButton");
    // The button starts locked, so that the warning cannot be tapped away at once; delayInit
    // unlocks it kCloseLockSeconds after the window is entered.
    setControlEnabled(m_pCloseButton.get(), false);
    m_pLinkButton = part<gui::Button>("linkButton");
    updateRegulateSize();
    addChildComponent(m_pRoot.get());
    return true;
}

void BaseWarningContentsWindow::onEnter()
{
    gui::Window::onEnter();
    initEvent();
    // The scheduled call holds a bare pointer to the window, which is why onExit has to cancel it.
    engine::Director::getInstance().getScheduler().scheduleOnce([this](float dt) { delayInit(dt); }, this,
                                                                kCloseLockSeconds, kDelayInitKey);
}

void BaseWarningContentsWindow::onExit()
{
    terminateEvent();
    engine::Director::getInstance().getScheduler().unschedule(kDelayInitKey, this);
    gui::Window::onExit();
}

// Gives the close button back after onCloseButtonTap has disabled it.
void BaseWarningContentsWindow::enabledControls()
{
    setControlEnabled(m_pCloseButton.get(), true);
}

void BaseWarningContentsWindow::delayInit(float /*dt*/)
{
    setControlEnabled(m_pCloseButton.get(), true);
}

// Either button may be absent from a layout and is then skipped. Each handler added here needs its
// counterpart with the same member and event in terminateEvent.
void BaseWarningContentsWindow::initEvent()
{
    if (m_pCloseButton) {
        m_pCloseButton->addEventHandler(this, action(&BaseWarningContentsWindow::onCloseButtonTap),
                                        gui::kEvent_TouchUpInside, nullptr);
    }
    if (m_pLinkButton) {
        m_pLinkButton->addEventHandler(this, action(&BaseWarningContentsWindow::onLinkButtonTap),
                                       gui::kEvent_TouchUpInside, nullptr);
    }
}

void BaseWarningContentsWindow::terminateEvent()
{
    if (m_pCloseButton) {
        m_pCloseButton->removeEventHandler(this, action(&BaseWarningContentsWindow::onCloseButtonTap),
                                           gui::kEvent_TouchUpInside);
    }
    if (m_pLinkButton) {
        m_pLinkButton->removeEventHandler(this, action(&BaseWarningContentsWindow::onLinkButtonTap),
                                          gui::kEvent_TouchUpInside);
    }
}

void BaseWarningContentsWindow::onCloseButtonTap(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // Disabled before anything is sent, so a second tap cannot confirm the warning twice.
    setControlEnabled(m_pCloseButton.get(), false);
    // Only character and chat warnings are confirmed with the server. The other kinds, and a
    // window without a parameter and thus without a warning id, close on the spot.
    const bool confirmed = m_type == kWarningWindowType_Character || m_type == kWarningWindowType_Chat;
    if (!confirmed || !m_pParam) {
        m_closeFunction();
        return;
    }
    // The window stays until the server's answer closes it or gives the button back.
    if (GmClContract* pContract = NetworkManager::getGmCl()) {
        // The window type's number is passed on as the protocol's warning kind, so the values of
        // the two enums must agree.
        pContract->C_GMCL_CONFIRM_WARNING(m_pParam->warningId,
                                          GmClProto::e_WarningKind(static_cast<int>(m_type)), true);
    }
}

void BaseWarningContentsWindow::onLinkButtonTap(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (!m_pLinkButton) {
        return;
    }
    // Touch is off while the page is being opened, so further taps do not open it again.
    m_pLinkButton->setTouchEnabled(false);
    const std::string& url = HostEntry::getWebViewURLs().warning;
    // Only an http or https page with a host opens; anything else leaves the button untouchable.
    if (!url.empty() && nativebrowser::Open(url)) {
        m_pLinkButton->setTouchEnabled(true);
    } else if (!url.empty()) {
        log::push(log::WarningContents, log::Error, "The warning page is not an http or https URL.");
    }
}

// The default texts: the own character's name from the port, and the parameter's message or an
// empty text without a parameter. The login kinds override this and ask the account API for the
// name instead.
void BaseWarningContentsWindow::updateText()
{
    setLabelText("characterNameLabel", FeaturePorts::get<OwnCharacterPort>().getName());
    setLabelText("mainTextLabel", m_pParam ? m_pParam->message : std::string());
}

// Fits the scroll area to the text. A text up to kMaxTextHeight gets an area of its own height and
// no scroll bar; a taller one gets an area of exactly that limit and a visible bar. If one of the
// four parts is missing, the layout keeps its sizes.
void BaseWarningContentsWindow::updateRegulateSize()
{
    auto* pLabel = part<gui::Label>("mainTextLabel");
    auto* pScroll = part<gui::ScrollArea>("mainTextScroll");
    auto* pWindowFrame = part<gui::Group>("windowFrame");
    auto* pContentsFrame = part<gui::Group>("contentsFrame");
    if (!pLabel || !pScroll || !pWindowFrame || !pContentsFrame) {
        return;
    }
    const float contentHeight = pLabel->getContentSize().height;
    pScroll->setContentSize(
        engine::Size(pScroll->getContentSize().width, std::min(contentHeight, kMaxTextHeight)));
    // The list holds references of its own: removing the children empties the area's list and
    // could otherwise destroy them before they are added again.
    std::vector<engine::RefPtr<gui::Component>> children;
    if (const gui::Component::ComponentList* pChildren = pScroll->getGroup()->getChildComponents()) {
        children.assign(pChildren->begin(), pChildren->end());
    }
    pScroll->removeAllChildComponents();
    for (const engine::RefPtr<gui::Component>& pChild : children) {
        pScroll->addChildComponent(pChild.get());
    }
    pScroll->setScrollBarType(contentHeight > kMaxTextHeight ? gui::ScrollArea::kScrollBar_Visible
                                                             : gui::ScrollArea::kScrollBar_Invisible);
    // Alignment comes last, since it has to work with the scroll area's new height.
    pContentsFrame->setupAlign();
    pWindowFrame->setupAlign();
}

// A layout without a label of this name is accepted; the text is then dropped.
void BaseWarningContentsWindow::setLabelText(const char* name, const std::string& text) const
{
    if (auto* pLabel = part<gui::Label>(name)) {
        pLabel->setText(text);
    }
}

// Asks for the name without waiting; until the answer comes, the label keeps what it shows. The
// owner only serves to name the window kind in the log.
void BaseWarningContentsWindow::requestAccountCharacterName(const char* owner)
{
    const std::string token = HostEntry::isAuthenticationEnabled() ? authentication::GetSavedAccountToken()
                                                                   : authentication::GetAccountToken();
    // The token is one path segment and a secret: encoded, and never written to the log.
    const std::string path = "character/" + webapi::UrlEncode(token);
    // The answer may come after the window has left the scene, so the callback holds a reference
    // to it. The owner's name is copied for the same reason, as the pointer might not last that
    // long.
    const engine::RefPtr<BaseWarningContentsWindow> pSelf(this);
    const std::string ownerName = owner;
    webapi::Call(webapi::ApiType::Account, webapi::RequestType::GET, path, {},
                 [pSelf, ownerName](int status, const std::string& body) {
                     pSelf->onAccountCharacterAnswer(ownerName, status, body);
                 });
}

// Expects an array whose first element has a string called name. A status outside 200 to 299 is
// dropped without a log entry, a body that does not parse is logged, and in both cases the label
// stays as it was.
void BaseWarningContentsWindow::onAccountCharacterAnswer(const std::string& owner, int status,
                                                         const std::string& body)
{
    if (status < 200 || status > 299) {
        return;
    }
    std::string error;
    const json11::Json answer = json11::Json::parse(body, error);
    if (!error.empty()) {
        log::push(log::WarningContents, log::Error, "Failed to %s::updateText json error.\n%s", owner.c_str(),
                  error.c_str());
        return;
    }
    // json11 yields a null value for a missing index or key, so an empty array or an object of
    // another shape simply fails the string test.
    const json11::Json& name = answer[0]["name"];
    if (name.is_string()) {
        setLabelText("characterNameLabel", name.string_value());
    }
}

// Takes null, so callers need not check whether the layout has the button. Touch and enabled state
// are switched together to keep them in step.
void BaseWarningContentsWindow::setControlEnabled(gui::Button* pButton, bool enabled)
{
    if (pButton) {
        pButton->setTouchEnabled(enabled);
        pButton->setEnabled(enabled);
    }
}

} // namespace jqv
