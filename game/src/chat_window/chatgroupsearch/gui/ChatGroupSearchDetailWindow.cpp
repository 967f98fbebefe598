/*
 * Shows one found group in a popup from which the player can open a direct chat with its owner.
 * init loads the layout, fills it once and starts the opening animation; the buttons respond
 * between onEnter and onExit. The close button and the back key both end in close, which plays the
 * end animation and only then has the window manager remove the window. Choosing the owner skips
 * that animation and closes windows through the manager at once. The exit callback runs from
 * onExit, so it is reached whichever way the window leaves.
 */
#include "chat_window/chatgroupsearch/gui/ChatGroupSearchDetailWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "chat_groupchat/GroupChatWindowSupport.h"
#include "chat_window/ChatWindow.h"
#include "chat_window/chatgroupsearch/gui/ChatGroupListOneView.h"
#include "engine/base/WeakRef.h"
#include "gui/ActionFactory.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/FaceIcon.h"
#include "gui/GUIEvent.h"
#include "gui/IActionSpawner.h"
#include "gui/IEventActionSpawner.h"
#include "gui/Label.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"

#include <cstdio>

namespace jqv::chat {

namespace {

std::string unsignedText(std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%u", value);
    return text;
}

} // namespace

ChatGroupSearchDetailWindow* ChatGroupSearchDetailWindow::create(const engine::Rect& rect,
                                                                 const GroupSearchGroupInfo& info,
                                                                 std::function<void()> onExit)
{
    auto* pWindow = new ChatGroupSearchDetailWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect, info, std::move(onExit)));
}

// The group info is needed only during this call: the labels receive their texts and the owner's
// id is copied for the later tap.
bool ChatGroupSearchDetailWindow::init(const engine::Rect& rect, const GroupSearchGroupInfo& info,
                                       std::function<void()> onExit)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // Clears just the opaque bit and keeps the other attributes the base class has set.
    setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque));
    gui::Component* pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile, false);
    if (!pLayout) {
        log::push(log::Chat, log::Error, "Failed to load [chat group search detail window] file. %s",
                  kLayoutFile);
        return false;
    }
    m_pLayout = pLayout;
    addChildComponent(pLayout);
    m_pButtonChatOwner = pLayout->findChildComponentByName<gui::Button>("buttonChatOwner");
    m_pButtonClose = pLayout->findChildComponentByName<gui::Button>("buttonClose");
    m_pBackground = pLayout->findChildComponentByName("imageBackground");
    // These three are required because later code uses them without null checks. The labels and
    // the face icon are optional and are tested where they are used.
    if (!m_pButtonChatOwner || !m_pButtonClose || !m_pBackground) {
        log::push(log::Chat, log::Error,
                  "Failed to find component [chat group search detail window] file. %s", kLayoutFile);
        return false;
    }
    const OwnManager* pOwn = OwnManager::getInstance();
    // Players looking at their own group cannot start a chat with themselves, so the button is
    // switched off.
    if (pOwn && info.ownerCUID() == pOwn->getLoginCUID()) {
        m_pButtonChatOwner->setTouchEnabled(false);
        m_pButtonChatOwner->setEnabled(false);
    }
    m_ownerCuid = info.ownerCUID();
    // Stored only after the required parts were found, so a window that fails before this point
    // has no callback to run.
    m_onExit = std::move(onExit);
    setupGroupInfoView(info);
    // Runs after the face and texts are in place, so the whole tree is positioned with its final
    // children.
    applyToTransformFromAnchorRecursive();
    const gui::IEventActionSpawner* pSpawner = gui::ActionFactory::getEventActionSpawner("PopUpDown");
    if (engine::FiniteTimeAction* pAction =
            pSpawner ? pSpawner->createBeginAction(kOpenSeconds, nullptr) : nullptr) {
        // Hidden only when there is an action to bring it back; without one the background keeps
        // the layout's opacity and the window simply appears.
        m_pBackground->setOpacity(0);
        m_pBackground->runAction(pAction);
    }
    return true;
}

void ChatGroupSearchDetailWindow::setupGroupInfoView(const GroupSearchGroupInfo& info)
{
    if (auto* pFace = m_pLayout->findChildComponentByName("groupFaceIcon")) {
        pFace->removeAllChildComponents();
        if (gui::FaceIcon* pIcon =
                gui::FaceIcon::create(info.ownerShape(), pFace->getContentSize().width, 0)) {
            pIcon->setAnchor(static_cast<int>(gui::Anchor::kCenter));
            pIcon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            pFace->addChildComponent(pIcon);
            pIcon->applyToTransformFromAnchor();
        }
    }
    const std::pair<const char*, std::string> texts[] = {
        {"labelOwnerName", info.ownerName()},
        {"labelGroupName", info.name()},
        {"labelMemberCount", unsignedText(info.memberCount())},
        {"labelMemberMaxCount", unsignedText(info.maxMemberCount())},
        {"labelAtmosphere", info.atmosphereLabel()},
        {"labelRecruitingState", info.recruitingStateLabel()},
        {"labelDescription", info.attribute().description()},
        {"labelCreatedTime", groupchat::localTimeText(info.createdTime(), "%Y/%m/%d")}};
    // A label missing from the layout is skipped, and the others are still filled.
    for (const auto& [name, text] : texts) {
        if (auto* pLabel = m_pLayout->findChildComponentByName<gui::Label>(name)) {
            pLabel->setText(text);
        }
    }
    // The labels must already hold their texts, since the scale comes from their current size.
    ChatGroupListOneView::adjustLabelScale(m_pLayout->findChildComponentByName("labelAtmosphere"));
    ChatGroupListOneView::adjustLabelScale(m_pLayout->findChildComponentByName("labelRecruitingState"));
}

void ChatGroupSearchDetailWindow::onEnter()
{
    MenuContentWindow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(ChatGroupSearchDetailWindow::onSelectButtonChatOwner, m_pButtonChatOwner,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ChatGroupSearchDetailWindow::onSelectButtonClose, m_pButtonClose,
                               gui::kEvent_TouchUpInside);
}

void ChatGroupSearchDetailWindow::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(ChatGroupSearchDetailWindow::onSelectButtonChatOwner, m_pButtonChatOwner,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ChatGroupSearchDetailWindow::onSelectButtonClose, m_pButtonClose,
                                  gui::kEvent_TouchUpInside);
    // The callback is moved out and the member cleared before the call, so it runs at most once
    // even if it leads back here or the window enters and exits again. The local copy also keeps
    // the closure alive while it runs.
    const std::function<void()> onExitCallback = std::move(m_onExit);
    m_onExit = nullptr;
    if (onExitCallback) {
        onExitCallback();
    }
    MenuContentWindow::onExit();
}

void ChatGroupSearchDetailWindow::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // The back key is used up here and does not reach the base class; other keys and a null event
    // do.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        close();
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void ChatGroupSearchDetailWindow::onSelectButtonChatOwner(gui::Component*, gui::EventArgs*)
{
    // Once closing has begun, a late tap must not open a chat.
    if (m_isClosing) {
        return;
    }
    // The chat is requested first, while the window and its stored owner id still exist.
    ChatWindow::moveToDirectChat(m_ownerCuid);
    gui::WindowManager::closeWindow(static_cast<gui::WindowManager::CloseAllMode>(kCloseAllWindowsMode));
}

void ChatGroupSearchDetailWindow::onSelectButtonClose(gui::Component*, gui::EventArgs*)
{
    close();
}

void ChatGroupSearchDetailWindow::close()
{
    // Only the first call counts. The back key still arrives during the end animation and would
    // otherwise start a second one.
    if (m_isClosing) {
        return;
    }
    m_isClosing = true;
    m_pButtonChatOwner->setTouchEnabled(false);
    m_pButtonClose->setTouchEnabled(false);
    // The closure ends up in an action run by the background, which belongs to this window. A
    // strong reference there would let the window keep itself alive, and a weak one also allows
    // for the window having gone before the action finishes.
    const engine::WeakRef<ChatGroupSearchDetailWindow> pWeak(this);
    const auto finish = [pWeak] {
        // Locking gives a strong reference for the length of the call, so the window cannot be
        // destroyed in the middle of its own closing.
        const engine::RefPtr<ChatGroupSearchDetailWindow> pSelf = pWeak.lock();
        if (!pSelf) {
            return;
        }
        gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(pSelf.get()));
    };
    const gui::IEventActionSpawner* pSpawner = gui::ActionFactory::getEventActionSpawner("PopUpDown");
    const gui::IActionSpawner::Arguments arguments{"0.8f"};
    engine::FiniteTimeAction* pEnd =
        pSpawner ? pSpawner->createEndAction(kCloseSeconds, &arguments) : nullptr;
    // Without an end animation the window closes straight away, so a missing spawner cannot leave
    // it open with its buttons disabled.
    if (!pEnd) {
        finish();
        return;
    }
    // The order matters: the animation plays out, the delay passes, and only then does the call
    // remove the window.
    m_pBackground->runAction(engine::Sequence::create(
        {pEnd, engine::Delay::create(kCloseDelaySeconds), engine::Call::create(finish)}));
}

} // namespace jqv::chat
