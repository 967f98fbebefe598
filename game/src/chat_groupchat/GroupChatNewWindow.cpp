/*
 * Lets the player name a new chat group and asks the chat system to create it. Entering a name
 * enables the decide button, which locks the window and opens a confirmation; Yes sends the
 * request, and the pop-up with its result closes the window. The outcome is kept in m_isCreated
 * and reaches the caller's callback when the closing animation ends. Pop-ups hold the window
 * weakly, while the request and the closing animation hold a counted reference to it.
 */
#include "chat_groupchat/GroupChatNewWindow.h"

#include "base/object/CCMakeShared.h"
#include "base/utility/CheckedFormat.h"
#include "chat/ChatSystem.h"
#include "chat_groupchat/GroupChatWindowSupport.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/TextInput.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/NotifyWindow.h"

namespace jqv {

namespace {

const engine::Color3B kDimmed(128, 128, 128);
const engine::Color3B kWhite(255, 255, 255);
constexpr int kResultOk = 0;

NotifyWindow::Parameter popUp(NotifyWindow::NotifyWindowButtonType buttons)
{
    NotifyWindow::Parameter parameter;
    parameter.buttonType = buttons;
    return parameter;
}

} // namespace

GroupChatNewWindow* GroupChatNewWindow::create(const engine::Rect& rect, CloseCallback onClose)
{
    auto* pWindow = new GroupChatNewWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect, std::move(onClose)));
}

GroupChatNewWindow::~GroupChatNewWindow() = default;

bool GroupChatNewWindow::init(const engine::Rect& rect, CloseCallback onClose)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque));
    m_pTouchBlocker = groupchat::createTouchBlocker();
    if (m_pTouchBlocker) {
        addChildComponent(m_pTouchBlocker);
    }
    m_onClose = std::move(onClose);
    m_isCreated = false;
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile, false);
    // Creation fails without a layout, so close can use m_pLayout unchecked. The single parts may
    // be missing, and their uses are guarded.
    if (!m_pLayout) {
        return false;
    }
    addChildComponent(m_pLayout.get());
    m_pNameInput = m_pLayout->findChildComponentByName<gui::TextInput>("group_name_input");
    m_pDecideButton = m_pLayout->findChildComponentByName<gui::Button>("decide_button");
    m_pCloseButton = m_pLayout->findChildComponentByName<gui::Button>("close_button");
    if (m_pNameInput) {
        m_pNameInput->setMaxLength(kMaxNameLength);
        // Being the input's delegate is what brings editingReturn to this window.
        m_pNameInput->setDelegate(this);
    }
    if (m_pDecideButton) {
        // There is no name yet; editingReturn enables the button once there is one.
        m_pDecideButton->setEnabled(false);
    }
    applyToTransformFromAnchorRecursive();
    groupchat::openPopUpDown(m_pLayout.get(), groupchat::kOpenSeconds, nullptr);
    return true;
}

void GroupChatNewWindow::onEnter()
{
    MenuContentWindow::onEnter();
    if (m_pCloseButton) {
        m_pCloseButton->addEventHandler(this, static_cast<EventAction>(&GroupChatNewWindow::onTapCloseButton),
                                        gui::kEvent_TouchUpInside, nullptr);
    }
    if (m_pDecideButton) {
        m_pDecideButton->addEventHandler(this,
                                         static_cast<EventAction>(&GroupChatNewWindow::onTapDecideButton),
                                         gui::kEvent_TouchUpInside, nullptr);
    }
    groupchat::fitTouchBlocker(m_pTouchBlocker);
    // The listener holds a bare this, so it must be removed in onExit.
    DefaultFrontHUD::event[DefaultFrontHUD::kFrontHudEvent_Closed].addEventListener(
        this, [this](void*) { close(); });
}

void GroupChatNewWindow::onExit()
{
    if (m_pCloseButton) {
        m_pCloseButton->removeEventHandler(
            this, static_cast<EventAction>(&GroupChatNewWindow::onTapCloseButton), gui::kEvent_TouchUpInside);
    }
    if (m_pDecideButton) {
        m_pDecideButton->removeEventHandler(this,
                                            static_cast<EventAction>(&GroupChatNewWindow::onTapDecideButton),
                                            gui::kEvent_TouchUpInside);
    }
    DefaultFrontHUD::event[DefaultFrontHUD::kFrontHudEvent_Closed].removeEventListener(this);
    MenuContentWindow::onExit();
}

void GroupChatNewWindow::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // Back closes the window and is not passed on; the base class gets other keys and a null
    // event.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        close();
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void GroupChatNewWindow::editingReturn(gui::TextInput* pInput)
{
    // The button follows the text both ways: returning with "abc" enables it, and returning with
    // an empty field disables it again.
    if (m_pDecideButton && pInput) {
        m_pDecideButton->setEnabled(!pInput->getText().empty());
    }
}

// Touch and colour change together, so a window that does not react also looks dimmed.
void GroupChatNewWindow::setUsable(bool usable)
{
    setTouchEnabledForChildlen(usable);
    setColor(usable ? kWhite : kDimmed);
}

void GroupChatNewWindow::onTapDecideButton(gui::Component*, gui::EventArgs*)
{
    // The name is read once here and travels by copy through the confirmation and the request, so
    // the player confirms exactly the name that is sent. A missing input counts as an empty name
    // and ends the attempt.
    const std::string name = m_pNameInput ? m_pNameInput->getText() : std::string();
    if (name.empty() || m_isClosing) {
        return;
    }
    // Locked before the pop-up appears, so that the button cannot be pressed a second time behind
    // it.
    setUsable(false);
    const std::string text =
        groupchat::formatChatText("group_chat_text.create_group.comfirmation_format", {std::string(name)});
    const engine::WeakRef<GroupChatNewWindow> pWeak(this);
    NotifyWindow::PopUpMessage(text, popUp(NotifyWindow::kButtonType_YesNo),
                               [pWeak, name](NotifyWindow::NotifyWindowButtonAction answer) {
                                   const engine::RefPtr<GroupChatNewWindow> pSelf = pWeak.lock();
                                   if (!pSelf) {
                                       return;
                                   }
                                   pSelf->onTapComformationWindow(name, answer);
                               });
}

void GroupChatNewWindow::onTapComformationWindow(const std::string& name, int answer)
{
    // After Yes the window stays locked, since the result pop-up ends by closing it. No unlocks
    // it, with the name still in the field for another try.
    if (answer == NotifyWindow::kButtonAction_Yes) {
        // The pending request owns a reference, so the window object exists when the answer
        // arrives even if it was closed in the meantime.
        const engine::RefPtr<GroupChatNewWindow> pSelf(this);
        chat::ChatSystem::requestCreateGroup(
            name, [pSelf, name](int result) { pSelf->responseCreateGroup(result, name); });
    } else if (answer == NotifyWindow::kButtonAction_No) {
        setUsable(true);
    }
}

void GroupChatNewWindow::responseCreateGroup(int result, const std::string& name)
{
    // Every result but OK, NOT_READY and unknown values included, is a failure the player sees.
    m_isCreated = result == kResultOk;
    // The failure text also carries the result number: result 3 for "abc" leaves m_isCreated false
    // and formats "abc" and 3.
    const std::string text =
        m_isCreated
            ? groupchat::formatChatText("group_chat_text.create_group.result_success", {std::string(name)})
            : groupchat::formatChatText("group_chat_text.create_group.result_failure",
                                        {std::string(name), std::int32_t{result}});
    // The pop-up does not keep the window alive; if it is gone when the player answers, nothing is
    // left to close.
    const engine::WeakRef<GroupChatNewWindow> pWeak(this);
    NotifyWindow::PopUpMessage(text, popUp(NotifyWindow::kButtonType_OK),
                               [pWeak](NotifyWindow::NotifyWindowButtonAction) {
                                   const engine::RefPtr<GroupChatNewWindow> pSelf = pWeak.lock();
                                   if (!pSelf) {
                                       return;
                                   }
                                   pSelf->close();
                               });
}

void GroupChatNewWindow::onTapCloseButton(gui::Component*, gui::EventArgs*)
{
    close();
}

void GroupChatNewWindow::close()
{
    // The close button, the Back key, the HUD event and the result pop-up all lead here, and more
    // than one may come. The flag lets the first start the animation and also stops the decide
    // button.
    if (m_isClosing) {
        return;
    }
    m_isClosing = true;
    // Held by the animation's callback so that the window lasts until onActionClose has run.
    const engine::RefPtr<GroupChatNewWindow> pKept(this);
    groupchat::closePopUpDown(m_pLayout.get(), groupchat::kCloseSeconds, [pKept] { pKept->onActionClose(); });
}

void GroupChatNewWindow::onActionClose()
{
    // The caller is told before the window is removed. It gets false unless the last result was
    // OK, so cancelling and a failed request look the same to it.
    if (m_onClose) {
        m_onClose(m_isCreated);
    }
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
}

} // namespace jqv
