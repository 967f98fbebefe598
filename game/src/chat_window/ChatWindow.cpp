/*
 * Runs the field chat window: a pager of channel panels under a tab bar, with a resize button that
 * also carries the telop. The table s_channelInfo ties everything together, since an entry's
 * position is at once its page, panel and tab index. Tab taps, page switches and chat events all
 * lead to refreshing the unread marks or the HUD's input field. Messages and stamps go to the
 * group of the panel in view, and sending to the world channel starts a cool-down. The static
 * functions act on the one instance, which initialize() sets up and terminate() takes down.
 */
#include "chat_window/ChatWindow.h"

#include "base/debug/AssertLog.h"
#include "base/object/CCMakeShared.h"
#include "base/time/GameTimer.h"
#include "base/utility/CheckedFormat.h"
#include "character/OwnManager.h"
#include "chat/ChatGroupInfo.h"
#include "chat/ChatGroupInfoBox.h"
#include "chat/ChatInputLockManager.h"
#include "chat/ChatLog.h"
#include "chat/ChatMessageBox.h"
#include "chat/ChatSystem.h"
#include "chat/chatlog/ChatLogPanel.h"
#include "chat/chatlog/DirectChatLogPanel.h"
#include "chat/port/ChatCommunityPort.h"
#include "chat_window/ChannelTab.h"
#include "chat_window/InitializeChannelInfo.h"
#include "chat_window/ResizeAction.h"
#include "chat_window/ResizeButton.h"
#include "engine/base/WeakRef.h"
#include "gui/Anchor.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Gui.h"
#include "gui/Image.h"
#include "gui/Pager.h"
#include "gui/Rect.h"
#include "gui/SolidColorRectangle.h"
#include "gui/TabGroup.h"
#include "gui/Window.h"
#include "hud/DefaultBackHUD.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/HUDLayoutManager.h"
#include "hud/NotifyWindow.h"
#include "hud/telop/TelopWindow.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "quest/QuestManager.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/Ease.h"
#include "engine/actions/MoveTo.h"
#include "engine/input/Touch.h"
#include "engine/loop/Director.h"
#include "protocol/login_social_field/destination_t.h"
#include "sprite/Sprite.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace jqv::chat {

namespace {

constexpr const char* kChatTextTable = "chat_text";
// Stacking order of the window's direct children from back to front; kZArrow counts inside a face
// of the resize button instead.
constexpr int kZBackground = 0;
constexpr int kZPager = 1;
constexpr int kZBase = 2;
constexpr int kZTabs = 3;
constexpr int kZResize = 4;
constexpr int kZArrow = 1;
constexpr float kResizeContainerTop = -62.0f;
constexpr float kResizeContainerRight = 52.0f;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;

std::string chatText(const std::string& key)
{
    // json11 gives an empty string for a value that is not a string, so a missing text reads as
    // empty.
    return LocalizeText::get(kChatTextTable, key).string_value();
}

std::string formatCount(const std::string& key, std::int64_t count)
{
    // Clamped before the cast, so that a negative count becomes 0 and one above 2147483647 becomes
    // that maximum, not a wrapped number.
    const auto value = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(count, 0, std::numeric_limits<std::int32_t>::max()));
    const checked_format::Result result = checked_format::formatSignature(chatText(key), {value});
    if (!result.accepted) {
        log::push(log::Chat, log::Error, "[chat] the text of %s does not fit its values.", key.c_str());
    }
    return result.text;
}

void popUp(const std::string& text, NotifyWindow::NotifyWindowButtonType buttons,
           NotifyWindow::Callback callback)
{
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_Normal;
    parameter.buttonType = buttons;
    NotifyWindow::PopUpMessage(text, parameter, std::move(callback));
}

// The vertical arrow of each resize state.
const char* arrowPathOf(int state)
{
    // The full and the collapsed state share one picture; initResizeButtonImages flips it for the
    // full state.
    return state == ChatWindow::kResize_Remembered ? ChatWindow::kArrowRememberedPath
                                                   : ChatWindow::kArrowPath;
}

} // namespace

// Empty outside the time between initialize() and terminate(). Callbacks that may run late compare
// their window with it before they act.
std::shared_ptr<ChatWindow> ChatWindow::s_instance;

bool isInputEnabled(Channel channel)
{
    return !ChatInputLockManager::getInstance()->isLockChannel(channel);
}

// Names the time left in the largest fitting unit, rounded down, but at least one minute for a
// short rest. 59 seconds gives 1 minute, 3599 gives 59 minutes, 7199 gives 1 hour and 90000 gives
// 1 day.
std::string getLockChannelMessage(Channel channel)
{
    const int seconds = ChatInputLockManager::getInstance()->getUnlockCountDownSec(channel);
    if (seconds < kSecondsPerHour) {
        const int minutes = seconds / kSecondsPerMinute;
        return formatCount("chatText.error_popup.lock_time_limit_minutes", minutes == 0 ? 1 : minutes);
    }
    if (seconds >= kSecondsPerDay) {
        return formatCount("chatText.error_popup.lock_time_limit_day", seconds / kSecondsPerDay);
    }
    return formatCount("chatText.error_popup.lock_time_limit_hour", seconds / kSecondsPerHour);
}

ChatWindow* ChatWindow::create()
{
    auto* pWindow = new ChatWindow();
    return engine::finishCreate(pWindow, pWindow->init());
}

ChatWindow::~ChatWindow() = default;

void ChatWindow::initialize()
{
    // The old window goes first, because its teardown clears the lock manager's callback. Done
    // after create(), it would clear the one the new window has just registered in init().
    terminate();
    ChatWindow* pWindow = create();
    // On failure the instance stays empty, and the static calls find no window and do nothing.
    if (!pWindow) {
        return;
    }
    s_instance = cc_make_shared(pWindow);
    if (HUDLayoutManager::isInitialized()) {
        HUDLayoutManager::add(s_instance, HUDLayoutManager::kLayerType_Chat);
    }
}

void ChatWindow::terminate()
{
    if (!s_instance) {
        return;
    }
    // The instance is emptied before anything is torn down, so a static call made meanwhile finds
    // no window. The local pointer keeps the object alive until teardown() has returned.
    const std::shared_ptr<ChatWindow> pWindow = std::move(s_instance);
    s_instance = nullptr;
    if (HUDLayoutManager::isInitialized()) {
        HUDLayoutManager::remove(pWindow);
    }
    pWindow->teardown();
}

void ChatWindow::teardown()
{
    // The lock manager outlives the window: it must not keep it or drive the HUD for it.
    ChatInputLockManager::getInstance()->clearCallbackOnChanged();
    // The cool-down callback holds a bare pointer to this window, so it must not stay scheduled.
    unschedule(kCoolDownKey);
    // The panels end themselves while the window still holds them; only then are the lists and the
    // child nodes dropped.
    for (const auto& pPanel : m_panels) {
        pPanel->terminate();
    }
    m_panels.clear();
    m_tabs.clear();
    removeAllChildComponents();
}

void ChatWindow::show()
{
    if (s_instance) {
        s_instance->showInternal();
    }
}

void ChatWindow::hide()
{
    if (s_instance) {
        s_instance->hideInternal();
    }
}

void ChatWindow::showInternal()
{
    setVisible(true);
}

void ChatWindow::hideInternal()
{
    setVisible(false);
}

// Reserves room above the window. This only ever shrinks the window: if the space grows from 100
// to 300, the height limit drops by up to 200 and a taller window is cut to it, while a smaller
// space leaves the height alone.
void ChatWindow::setUpperSpace(float space)
{
    if (!s_instance || s_instance->m_upperSpace == space) {
        return;
    }
    ChatWindow& window = *s_instance;
    // Stored even when the scale is unusable just now, since later limits are worked out from it.
    window.m_upperSpace = space;
    const float scale = window.usableWorldScale();
    if (scale <= 0.0f) {
        return;
    }
    const float limit = window.calcWindowHeightLimit(scale);
    if (window.getContentSize().height > limit) {
        window.setContentSize(engine::Size(window.getContentSize().width, limit));
    }
}

void ChatWindow::setHeightFixInBattle(int y)
{
    if (!s_instance || !s_instance->m_resizeButton) {
        return;
    }
    ResizeButton& button = *s_instance->m_resizeButton;
    // An earlier move is stopped first; two running at once would both set the button's position.
    button.stopAllActions();
    button.runAction(engine::MoveTo::create(kBattleMoveSeconds,
                                            engine::Vec2(button.getPositionX(), static_cast<float>(y))));
}

gui::Button* ChatWindow::getResizeButton()
{
    return s_instance ? s_instance->m_resizeButton.get() : nullptr;
}

engine::Vec2 ChatWindow::getResizeButtonPosition()
{
    if (!s_instance || !s_instance->m_resizeButton || !s_instance->m_resizeContainer) {
        return engine::Vec2();
    }
    // The point lies half the height of the button's normal face above the container's origin, in
    // world space. Without a window or a button the result is a zero vector.
    const gui::Component* pNormal = s_instance->m_resizeButton->getNormalComponent();
    const float half = pNormal ? pNormal->getContentSize().height / 2 : 0.0f;
    return s_instance->m_resizeContainer->convertToWorldSpace(engine::Vec2(0.0f, half));
}

void ChatWindow::updateAreaChat()
{
    if (!s_instance) {
        return;
    }
    const OwnManager* pOwn = OwnManager::getInstance();
    // Having PvP info is what counts as versus; a null OwnManager counts as not being in it.
    s_instance->changeAreaChat(pOwn && pOwn->getPvPInfo() != nullptr);
}

bool ChatWindow::moveToDirectChat(std::uint64_t cuid)
{
    if (!s_instance) {
        return false;
    }
    ChatWindow& window = *s_instance;
    const int index = window.channelToIndex(Channel::Direct);
    // The cast doubles as a check: if the index does not lead to a direct chat panel, nothing is
    // changed and the caller gets false.
    auto* pPanel = dynamic_cast<DirectChatLogPanel*>(window.getPanel(static_cast<unsigned>(index)));
    if (!pPanel || !window.m_pager) {
        return false;
    }
    // The target is set before the page moves, so the input refresh that follows the page switch
    // already works with the new partner.
    pPanel->setLogGroup(Group({1, cuid}));
    window.m_pager->moveToPage(static_cast<unsigned>(index));
    if (window.m_tabGroup) {
        window.m_tabGroup->setActivateTab(window.m_tabs[static_cast<std::size_t>(index)].get());
    }
    return true;
}

void ChatWindow::sendMessage(const std::string& text)
{
    if (s_instance) {
        s_instance->sendMessageInternal(text);
    }
}

void ChatWindow::sendStamp(unsigned id)
{
    if (s_instance) {
        s_instance->sendStampInternal(id);
    }
}

void ChatWindow::resetTimeLimit(const Group& group)
{
    if (s_instance) {
        s_instance->resetTimeLimitInternal(group);
    }
}

// Builds the window in a fixed order: the container comes first because the button and the telop
// are hung into it, and the pager comes before the final setContentSize because that call also
// sizes the panels. Without the tab bar, the button, its arrows or the pager, init fails; the
// background, the base image and the telop may be missing.
bool ChatWindow::init()
{
    if (!gui::Component::init()) {
        return false;
    }
    initResizeButtonAndTelopContainer();
    setTouchEnabled(true);
    const float homeBarHeight =
        DefaultFrontHUD::isInitialize() ? DefaultFrontHUD::getInstance()->getHomeBarSize().height : 0.0f;
    const engine::Size size(gui::GetDefaultDesignSize().width, kInitialHeight);
    // Bypasses the window's own setContentSize, which would clamp the size; the clamped call
    // follows once the parts exist.
    engine::Node::setContentSize(size);
    // The window's lower edge sits kHomeBarOverlap below the top of the home bar, or below the
    // screen's bottom edge when there is no front HUD.
    setPosition(engine::Vec2(0.0f, homeBarHeight - kHomeBarOverlap));
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));

    m_background = gui::SolidColorRectangle::create(0, 0, 0, kBackgroundAlpha, size);
    if (m_background) {
        m_background->setAnchor(gui::anchorOf(
            {gui::Anchor::kLeft, gui::Anchor::kRight, gui::Anchor::kTop, gui::Anchor::kBottom}));
        addChildComponent(m_background.get(), kZBackground);
    }
    m_baseImage = gui::Image::create(kBaseImagePath);
    if (m_baseImage) {
        m_baseImage->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        m_baseImage->setAnchor(gui::anchorOf({gui::Anchor::kLeft, gui::Anchor::kRight, gui::Anchor::kTop}));
        gui::Rect margins;
        margins.top = kBaseImageTop;
        m_baseImage->setAnchorRect(margins);
        addChildComponent(m_baseImage.get(), kZBase);
    }
    if (!createTabBar(size) || !createResizeButton() || !initResizeButtonImages()) {
        return false;
    }
    // Needs both the button and the arrow images, which the checks above guarantee.
    commitResizeButtonImage();
    const gui::Component* pNormal = m_resizeButton->getNormalComponent();
    createTelopWindow(pNormal ? pNormal->getContentSize() : engine::Size());
    if (!createPager(size)) {
        return false;
    }
    setContentSize(size);
    // Read back instead of copied from size, as the call before may have cut the height to the
    // limit.
    m_rememberedSize = getContentSize();
    showPage(static_cast<unsigned>(channelToIndex(Channel::Area)));
    commitEnabledInput();

    // Only the window in place hears the locks; an ended one is never kept alive by them.
    const ChatWindow* pSelf = this;
    // The captured pointer is only compared with the instance and never followed, so it may
    // outlive its window.
    ChatInputLockManager::getInstance()->registerCallbackOnChanged([pSelf] {
        if (const std::shared_ptr<ChatWindow> pWindow = s_instance; pWindow && pWindow.get() == pSelf) {
            pWindow->commitEnabledInput();
        }
    });
    return true;
}

void ChatWindow::initResizeButtonAndTelopContainer()
{
    m_resizeContainer = gui::Window::create();
    if (!m_resizeContainer) {
        return;
    }
    m_resizeContainer->setAnchor(gui::anchorOf({gui::Anchor::kRight, gui::Anchor::kTop}));
    gui::Rect margins;
    margins.top = kResizeContainerTop;
    margins.right = kResizeContainerRight;
    m_resizeContainer->setAnchorRect(margins);
    addChildComponent(m_resizeContainer.get(), kZResize);
}

bool ChatWindow::createTabBar(const engine::Size& size)
{
    m_tabGroup = gui::TabGroup::create();
    if (!m_tabGroup) {
        return false;
    }
    const float width = size.width * kTabBarWidthRate;
    m_tabGroup->setContentSize(engine::Size(width, kTabBarHeight));
    m_tabGroup->setAnchor(gui::anchorOf({gui::Anchor::kTop, gui::Anchor::kHorizontalCenter}));
    m_tabGroup->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    gui::Rect margins;
    margins.top = kTabBarTop;
    m_tabGroup->setAnchorRect(margins);
    m_tabGroup->setAlign(gui::Group::kAlignHorizontal);
    m_tabGroup->setGap(0.0f);
    // The bar is divided evenly without gaps: a bar 600 wide with 6 entries gives tabs 100 wide.
    const float tabWidth = width / static_cast<float>(s_channelInfo.size());
    for (std::size_t i = 0; i < s_channelInfo.size(); ++i) {
        const InitializeChannelInfo& info = s_channelInfo[i];
        ChannelTab* pTab =
            ChannelTab::create(info.tabType, tabWidth, static_cast<int>(i), info.hasNotifyIcon);
        if (!pTab) {
            return false;
        }
        pTab->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        // The tab reacts to the touch going down, without waiting for the release.
        JQV_GUI_ADD_EVENT_HANDLERS(ChatWindow::onTapTab, pTab, gui::kEvent_TouchDown);
        m_tabGroup->addChildComponent(pTab);
        // Tabs are stored in table order, so position i equals the tab's getIndex(), which
        // onTapTab uses as the page number.
        m_tabs.emplace_back(pTab);
    }
    m_tabGroup->setActivateTab(m_tabs.front().get());
    // Set once the tabs are in, so that every tab hangs from the bar's top edge.
    m_tabGroup->setTabBaseAnchor(gui::kTabVerticalAnchorTop);
    m_tabGroup->setTabAlign(gui::kTabGroupBaseAlignTop);
    addChildComponent(m_tabGroup.get(), kZTabs);
    return true;
}

bool ChatWindow::createResizeButton()
{
    gui::Image* pNormal = gui::Image::create(kResizeButtonPath);
    gui::Image* pHighlighted = gui::Image::create(kResizeButtonPath);
    if (!pNormal || !pHighlighted) {
        return false;
    }
    pNormal->setAnchor(static_cast<int>(gui::Anchor::kCenter));
    pHighlighted->setAnchor(static_cast<int>(gui::Anchor::kCenter));
    // Both faces use the same picture; the pressed one differs by its scale alone.
    pHighlighted->setScale(gui::GetDefaultSelectedScale());
    m_resizeButton = ResizeButton::create(pNormal, pHighlighted);
    if (!m_resizeButton) {
        return false;
    }
    // The release is handled inside and outside the button and on cancel, because a drag normally
    // ends away from it. The handler tells a tap from a drag by m_dragging.
    JQV_GUI_ADD_EVENT_HANDLERS(ChatWindow::onTapResizeButton, m_resizeButton.get(),
                               gui::kEvent_TouchUpInside | gui::kEvent_TouchUpOutside |
                                   gui::kEvent_TouchCancel);
    JQV_GUI_ADD_EVENT_HANDLERS(ChatWindow::onDragExitResizeButton, m_resizeButton.get(),
                               gui::kEvent_TouchDragExit);
    ChatWindow* pSelf = this;
    // The callback holds a bare pointer, as an owning one would make the window and its button
    // keep each other alive.
    m_resizeButton->setTouchMovedCallback(
        [pSelf](engine::Touch* pTouch, engine::Event*) { pSelf->onTouchMovedResizeButton(pTouch); });
    if (m_resizeContainer) {
        m_resizeContainer->addChildComponent(m_resizeButton.get(), kZResize);
    }
    return true;
}

bool ChatWindow::initResizeButtonImages()
{
    for (int state = 0; state < static_cast<int>(m_arrowImages.size()); ++state) {
        // There are two arrows for a state, one for each face of the button, because a node can
        // hang under one parent only.
        for (auto& pArrow : m_arrowImages[static_cast<std::size_t>(state)]) {
            pArrow = gui::Image::create(arrowPathOf(state));
            if (!pArrow) {
                return false;
            }
            pArrow->setAnchor(static_cast<int>(gui::Anchor::kCenter));
            if (state == kResize_Full && pArrow->getSprite()) {
                pArrow->getSprite()->setFlippedY(true);
            }
        }
    }
    return true;
}

// Puts the arrows of the current state on the button's faces. It has to be called after each
// change of m_resizeState, as nothing else updates the picture.
void ChatWindow::commitResizeButtonImage()
{
    if (!m_resizeButton) {
        return;
    }
    const auto& arrows = m_arrowImages[static_cast<std::size_t>(m_resizeState)];
    gui::Component* faces[] = {m_resizeButton->getNormalComponent(),
                               m_resizeButton->getHighlightedComponent()};
    for (std::size_t i = 0; i < 2; ++i) {
        if (!faces[i] || !arrows[i]) {
            continue;
        }
        // The tag finds the arrow of whichever state was shown before; m_arrowImages still holds
        // that image for its next turn.
        faces[i]->removeChildComponentByTag(kArrowTag);
        // An arrow that still has a parent is detached first, since it cannot be added a second
        // time.
        if (arrows[i]->getParent()) {
            arrows[i]->removeFromParent();
        }
        faces[i]->addChildComponent(arrows[i].get(), kZArrow, kArrowTag);
        arrows[i]->applyToTransformFromAnchor();
    }
}

bool ChatWindow::createTelopWindow(const engine::Size& size)
{
    m_telopWindow = TelopWindow::create();
    if (!m_telopWindow || !m_resizeContainer) {
        return false;
    }
    m_telopWindow->setContentSize(engine::Size(gui::GetDefaultDesignSize().width + size.width, kTelopHeight));
    // With a button 40 high and a telop 30 high, y is -20 - 15 = -35. The anchor point's y is 0,
    // so that is the telop's lower edge.
    m_telopWindow->setPosition(engine::Vec2(size.width, -(size.height * 0.5f) - kTelopHeight / 2));
    m_telopWindow->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    // The lowest possible order keeps the telop behind the button in the same container.
    m_resizeContainer->addChildComponent(m_telopWindow.get(), std::numeric_limits<int>::min());
    return true;
}

bool ChatWindow::createPager(const engine::Size& size)
{
    m_pager = gui::Pager::create(gui::Pager::kScroll_Horizontal);
    if (!m_pager) {
        return false;
    }
    m_pager->setContentSize(size);
    m_pager->setAnchor(
        gui::anchorOf({gui::Anchor::kLeft, gui::Anchor::kRight, gui::Anchor::kTop, gui::Anchor::kBottom}));
    gui::Rect margins;
    margins.top = kPanelInset;
    margins.bottom = kPanelInset;
    m_pager->setAnchorRect(margins);
    // Pages and panels are added in table order, which keeps their indexes equal to those of the
    // tabs. An entry that yields no panel fails the whole pager, since skipping it would shift the
    // later ones.
    for (const InitializeChannelInfo& info : s_channelInfo) {
        ChatLogPanel* pPanel = info.createPanel ? info.createPanel(*this) : nullptr;
        if (!pPanel) {
            return false;
        }
        // A starting height only; the window's setContentSize replaces it at the end of init().
        pPanel->setContentSize(engine::Size(size.width * kPanelWidthRate, kPanelStartHeight));
        pPanel->setAnchor(gui::anchorOf({gui::Anchor::kBottom, gui::Anchor::kHorizontalCenter}));
        pPanel->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        m_pager->addPage(pPanel);
        m_panels.push_back(cc_make_shared(pPanel));
    }
    JQV_GUI_ADD_EVENT_HANDLERS(ChatWindow::onSwitchedPager, m_pager.get(), gui::kEvent_PageSwitched);
    addChildComponent(m_pager.get(), kZPager);
    return true;
}

// Jumps to a page without scrolling and selects its tab. A tap goes through onTapTab instead,
// which lets the pager move there.
void ChatWindow::showPage(unsigned index)
{
    commitNorifyUpdateMessage(index);
    if (m_pager) {
        m_pager->setPageImmediately(index);
    }
    if (m_tabGroup && index < m_tabs.size()) {
        m_tabGroup->setActivateTab(m_tabs[index].get());
    }
}

void ChatWindow::onEnter()
{
    gui::Component::onEnter();
    addListeners();
    // The back HUD may have come after the window's start.
    commitEnabledInput();
}

void ChatWindow::onExit()
{
    removeListeners();
    unscheduleAllCallbacks();
    gui::Component::onExit();
}

void ChatWindow::addListeners()
{
    // The window itself is the key under which removeListeners() later takes these off. The
    // callbacks hold a bare pointer, so the two functions must stay matched: a listener added here
    // needs its removal there.
    ChatWindow* pSelf = this;
    for (QuestEventType type : {kQuestEventBeginEventEnd, kQuestEventEndEventEnd}) {
        // The window is made visible again when a quest's begin or end event is over.
        QuestManager::event.addEventListener(type, this, [pSelf](engine::Ref*) { pSelf->showInternal(); });
    }
    FeaturePorts::get<ChatCommunityPort>().addOwnPartyListener(this, [pSelf] { pSelf->onUpdatePartyInfo(); });
    // Quest and party listeners do not depend on the chat system; the message and group boxes are
    // asked for only while it is active.
    if (!ChatSystem::isActive()) {
        return;
    }
    if (const std::shared_ptr<ChatMessageBox> pBox = ChatSystem::getMessageBox()) {
        pBox->addEventHandler(ChatMessageBox::kEvent_AfterUpdateMessage, this,
                              [pSelf](const ChatMessageBox::EventParam&) { pSelf->onUpdateMessage(); });
    }
    if (const std::shared_ptr<ChatGroupInfoBox> pGroups = ChatSystem::getGroupInfoBox()) {
        pGroups->event().addEventListener(ChatGroupInfoBox::EventType::Leave, this,
                                          [pSelf](const ChatGroupInfo& info) { pSelf->onLeaveGroup(info); });
    }
}

void ChatWindow::removeListeners()
{
    QuestManager::event.removeEventListener(this);
    FeaturePorts::get<ChatCommunityPort>().removeOwnPartyListeners(this);
    if (!ChatSystem::isActive()) {
        return;
    }
    if (const std::shared_ptr<ChatMessageBox> pBox = ChatSystem::getMessageBox()) {
        pBox->removeEventHandler(ChatMessageBox::kEvent_AfterUpdateMessage, this);
    }
    if (const std::shared_ptr<ChatGroupInfoBox> pGroups = ChatSystem::getGroupInfoBox()) {
        pGroups->event().removeEventListener(this);
    }
}

unsigned ChatWindow::currentIndex() const
{
    // Without a pager this gives 0, the same as for the first page, so callers that must tell the
    // two apart test m_pager themselves.
    return m_pager ? m_pager->getCurrentPageIndex() : 0;
}

ChatLogPanel* ChatWindow::getPanel(unsigned index) const
{
    return index < m_panels.size() ? m_panels[index].get() : nullptr;
}

// Finds the page that stands for a channel. Each entry is asked anew, because a page's channel can
// change while the window lives, as the area page does in changeAreaChat. An unknown channel is
// logged and gives the first page.
int ChatWindow::channelToIndex(Channel channel) const
{
    for (std::size_t i = 0; i < s_channelInfo.size(); ++i) {
        if (s_channelInfo[i].getChannel(*this) == channel) {
            return static_cast<int>(i);
        }
    }
    debug::logAssertFailure("[ChatWindow] Logic Error");
    return 0;
}

Group ChatWindow::getSelectedChannel() const
{
    const ChatLogPanel* pPanel = m_pager ? getPanel(currentIndex()) : nullptr;
    // Without a panel this is a default Group; the send functions test isValid() before they use
    // the result.
    return pPanel ? pPanel->getSendTargetGroup() : Group();
}

std::string ChatWindow::disabledMessageOf(unsigned index) const
{
    if (index >= s_channelInfo.size()) {
        return std::string();
    }
    const InitializeChannelInfo& info = s_channelInfo[index];
    const Channel channel = info.getChannel(*this);
    // A lock takes precedence over the entry's own reason, because its message tells how long the
    // player has to wait.
    if (!isInputEnabled(channel)) {
        return getLockChannelMessage(channel);
    }
    return info.getDisabledMessage ? info.getDisabledMessage(*this) : std::string();
}

// Brings the HUD's chat field and stamp button in line with the page in view. It is called after
// anything that may change the answer: page, lock, party, group, partner or cool-down. Without a
// pager or back HUD it does nothing, and onEnter() tries again.
void ChatWindow::commitEnabledInput()
{
    if (!m_pager || !DefaultBackHUD::isInitialize()) {
        return;
    }
    const unsigned index = currentIndex();
    if (index >= s_channelInfo.size()) {
        return;
    }
    const InitializeChannelInfo& info = s_channelInfo[index];
    const Channel channel = info.getChannel(*this);
    // The channel must be unlocked and its entry must agree; an entry without canSend has no
    // condition of its own.
    const bool enabled = isInputEnabled(channel) && (!info.canSend || info.canSend(*this));
    const ChatWindow* pSelf = this;
    DefaultBackHUD* pHud = DefaultBackHUD::getInstance();
    // The reason is built when the HUD asks for it, so a lock's remaining time is current. The
    // page index is fixed here, which is why a page switch has to call this function again.
    pHud->enableChatInputBox(enabled, chatText("chatText.enablechat"), [pSelf, index] {
        const std::shared_ptr<ChatWindow> pWindow = s_instance;
        return pWindow && pWindow.get() == pSelf ? pWindow->disabledMessageOf(index) : std::string();
    });
    // The world channel takes no stamps even when text is allowed, matching the refusal in
    // sendStampInternal.
    pHud->enableStampButton(channel != Channel::World && enabled);
}

void ChatWindow::commitNorifyUpdateMessage(unsigned index)
{
    ChatLogPanel* pPanel = getPanel(index);
    if (!pPanel || index >= m_tabs.size()) {
        return;
    }
    pPanel->notified();
    // Asked after notified(), so the tab loses its mark only if the panel has nothing further to
    // report.
    if (!pPanel->needToUpdateNotify()) {
        m_tabs[index]->notified();
    }
}

// Marks the tabs of panels with news, then treats the page in view as seen. Its own mark is
// therefore taken back at once unless the panel still has something to report.
void ChatWindow::onUpdateMessage()
{
    for (std::size_t i = 0; i < m_panels.size() && i < m_tabs.size(); ++i) {
        if (m_panels[i]->needToUpdateNotify()) {
            m_tabs[i]->notifyUpdate();
        }
    }
    commitNorifyUpdateMessage(currentIndex());
}

void ChatWindow::onLeaveGroup(const ChatGroupInfo& info)
{
    commitEnabledInput();
    if (ChatSystem::isActive()) {
        if (const std::shared_ptr<ChatLog> pLog = ChatSystem::getGroupChatLog(info.group)) {
            // Messages of a group just left are counted as read before the group page is checked;
            // otherwise they could keep its tab marked.
            pLog->readAllMessage();
        }
    }
    commitNorifyUpdateMessage(static_cast<unsigned>(channelToIndex(Channel::Group)));
}

void ChatWindow::onTapTab(gui::Component* pComponent, gui::EventArgs*)
{
    auto* pTab = dynamic_cast<ChannelTab*>(pComponent);
    // A component that is not a ChannelTab is ignored, and a negative index must not reach the
    // cast to unsigned.
    if (!pTab || pTab->getIndex() < 0) {
        return;
    }
    const auto index = static_cast<unsigned>(pTab->getIndex());
    commitNorifyUpdateMessage(index);
    if (m_pager) {
        m_pager->moveToPage(index);
    }
    commitEnabledInput();
}

// Brings tab, panels and input in line with the page the pager now shows, whether a tap, a swipe
// or a call moved it. Exactly one panel is left active if the index is valid.
void ChatWindow::onSwitchedPager(gui::Component*, gui::EventArgs*)
{
    const unsigned index = currentIndex();
    commitNorifyUpdateMessage(index);
    if (m_tabGroup && index < m_tabs.size()) {
        m_tabGroup->setActivateTab(m_tabs[index].get());
    }
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        if (i == index) {
            m_panels[i]->activate();
        } else {
            m_panels[i]->deactivate();
        }
    }
    commitEnabledInput();
}

void ChatWindow::onChangeGroup(Channel channel)
{
    // The given channel's page need not be the one in view, while the input refresh below concerns
    // the page in view.
    commitNorifyUpdateMessage(static_cast<unsigned>(channelToIndex(channel)));
    commitEnabledInput();
}

void ChatWindow::onChangeDirectTarget()
{
    commitEnabledInput();
}

void ChatWindow::onUpdatePartyInfo()
{
    commitEnabledInput();
}

void ChatWindow::onWorldChatTimeLimitFinish(float)
{
    commitEnabledInput();
}

void ChatWindow::changeAreaChat(bool versus)
{
    const Channel wanted = versus ? Channel::Team : Channel::Area;
    if (wanted == m_areaChannel) {
        return;
    }
    // Looked up under the old channel, so m_areaChannel must not change before this. The page
    // itself stays; its tab icon and its log are exchanged.
    const auto index = static_cast<unsigned>(channelToIndex(m_areaChannel));
    if (index < m_tabs.size()) {
        m_tabs[index]->change(versus ? ChannelTab::kType_Team : ChannelTab::kType_Area);
    }
    if (ChatLogPanel* pPanel = getPanel(index); pPanel && ChatSystem::isActive()) {
        pPanel->setLog(ChatSystem::getChatLog(wanted));
    }
    m_areaChannel = wanted;
}

void ChatWindow::sendMessageInternal(const std::string& text)
{
    if (!m_pager) {
        return;
    }
    // Text for the world channel is confirmed by the player first; other channels send at once.
    if (s_channelInfo[currentIndex()].getChannel(*this) != Channel::World) {
        sendMessageDirect(text);
        return;
    }
    // The pop-up can outlive the window, so it holds a weak reference; an answer that comes too
    // late does nothing.
    const engine::WeakRef<ChatWindow> pWeak(this);
    popUp(chatText("chatText.world_chat_send_confirm"), NotifyWindow::kButtonType_YesNo,
          [pWeak, text](NotifyWindow::NotifyWindowButtonAction action) {
              const engine::RefPtr<ChatWindow> pSelf = pWeak.lock();
              if (!pSelf) {
                  return;
              }
              if (action == NotifyWindow::kButtonAction_Yes) {
                  pSelf->sendMessageDirect(text);
              }
          });
}

void ChatWindow::sendMessageDirect(const std::string& text)
{
    const Group target = getSelectedChannel();
    GmClContract* pContract = NetworkManager::getGmCl();
    // With no valid target or no connection the text is dropped silently, and no cool-down starts.
    if (!target.isValid() || !pContract) {
        return;
    }
    pContract->C_GMCL_CHAT_SEND_REQ(target.destination_t(), tavol::string(text.c_str()));
    // Called for whatever target was used; resetTimeLimitInternal ignores groups other than the
    // world channel's.
    resetTimeLimit(target);
}

void ChatWindow::sendStampInternal(unsigned id)
{
    if (!m_pager) {
        return;
    }
    if (s_channelInfo[currentIndex()].getChannel(*this) == Channel::World) {
        popUp(chatText("chatText.disablechat_stamp"), NotifyWindow::kButtonType_OK, nullptr);
        return;
    }
    const Group target = getSelectedChannel();
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!target.isValid() || !pContract) {
        return;
    }
    // The counter moves on only when a request is really sent, so refused stamps use up no number.
    pContract->C_GMCL_STAMP_SEND_REQ(m_stampRequestCounter++, target.destination_t(), id);
    resetTimeLimit(target);
}

void ChatWindow::resetTimeLimitInternal(const Group& group)
{
    if (!ChatSystem::isActive()) {
        return;
    }
    const std::shared_ptr<ChatLog> pWorld = ChatSystem::getChatLog(Channel::World);
    // Only the group of the world log has a cool-down; for other groups nothing is changed.
    if (!pWorld || !(pWorld->getGroup() == group)) {
        return;
    }
    // A negative setting counts as no cool-down.
    const std::int64_t interval = std::max<std::int64_t>(ChatSystem::getWorldChatRequestInterval(), 0);
    // Set before commitEnabledInput(), so that the refresh already sees the new limit. The
    // interval is in milliseconds, as the division by 1000 below shows.
    m_worldAllowedFrom = GameTimer::getLocalTime() + interval;
    commitEnabledInput();
    // A timer from an earlier message is replaced, so the check follows the newest limit.
    unschedule(kCoolDownKey);
    ChatWindow* pSelf = this;
    // The check comes half a second after the limit, so that it does not run just too early: an
    // interval of 10000 is checked after 10.5 seconds.
    scheduleOnce([pSelf](float dt) { pSelf->onWorldChatTimeLimitFinish(dt); },
                 static_cast<float>(interval) / 1000.0f + 0.5f, kCoolDownKey);
}

// Multiplies the horizontal scales from the window itself up to the root, giving the size on
// screen of one window unit.
float ChatWindow::calcWorldScale() const
{
    float scale = 1.0f;
    for (const engine::Node* pNode = this; pNode; pNode = pNode->getParent()) {
        scale *= pNode->getScaleX();
    }
    return scale;
}

// Returns 0 for a scale that cannot be divided by: zero, negative, infinite or not a number.
// Callers test for that before they work out a height.
float ChatWindow::usableWorldScale() const
{
    const float scale = calcWorldScale();
    return std::isfinite(scale) && scale > 0.0f ? scale : 0.0f;
}

// Gives the greatest height in window units. The scale must be positive, so pass a checked value
// from usableWorldScale(). With a screen of 1136, a scale of 0.5 and 272 taken by space, margin
// and bars, the limit is 2272 - 272 = 2000.
float ChatWindow::calcWindowHeightLimit(float scale) const
{
    float bars = 0.0f;
    if (DefaultFrontHUD::isInitialize()) {
        const DefaultFrontHUD* pFront = DefaultFrontHUD::getInstance();
        bars = pFront->getInfoBarSize().height + pFront->getHomeBarSize().height;
    }
    const float screen = engine::Director::getInstance().getWinSize().height;
    // Never negative, which setContentSize relies on: std::clamp needs an upper bound that is not
    // below the lower one.
    return std::max(screen / scale - (m_upperSpace + kHeightMargin + bars), 0.0f);
}

// The one place where dragging, animation and outside calls have their height limited. The width
// is taken as given. Panels keep their own width and are kPanelInset lower than the window, down
// to 0 when the window is lower than that.
void ChatWindow::setContentSize(const engine::Size& size)
{
    const float scale = usableWorldScale();
    if (scale <= 0.0f) {
        // Mid pop-up a parent scaled to nothing gives no limit to follow.
        return;
    }
    const float height = std::clamp(size.height, 0.0f, calcWindowHeightLimit(scale));
    gui::Component::setContentSize(engine::Size(size.width, height));
    for (const auto& pPanel : m_panels) {
        pPanel->setContentSize(
            engine::Size(pPanel->getContentSize().width, std::max(height - kPanelInset, 0.0f)));
    }
    // Comes last, as the children's places depend on the new sizes of both the window and the
    // panels.
    applyToTransformFromAnchorRecursive();
}

// Ends a drag or, on a plain tap, moves on to the next of the three resize states. After a drag
// the height reached is remembered, and the state set at its start is kept.
void ChatWindow::onTapResizeButton(gui::Component*, gui::EventArgs*)
{
    if (m_dragging) {
        m_rememberedSize = getContentSize();
        m_dragging = false;
        return;
    }
    // Wraps from 2 back to 0, so the order of the taps is the numeric order of the states.
    m_resizeState = (m_resizeState + 1) % 3;
    // A resize still under way is stopped by its tag, or two actions would set the size in the
    // same frame.
    stopActionByTag(kResizeActionTag);
    float target = m_rememberedSize.height;
    if (m_resizeState == kResize_Full) {
        const float scale = usableWorldScale();
        // Without a usable scale there is no limit to aim for, so the target is the present height
        // and the window stays as it is.
        target = scale > 0.0f ? calcWindowHeightLimit(scale) : getContentSize().height;
    } else if (m_resizeState == kResize_Collapsed) {
        target = 0.0f;
    }
    commitResizeButtonImage();
    // The action starts from the present height, so a tap during an earlier resize goes on from
    // there without a jump.
    const engine::Size current = getContentSize();
    engine::Action* pAction = engine::Ease::create(
        engine::EaseKind::ExponentialOut,
        ResizeAction::create(kResizeSeconds, current, engine::Size(current.width, target)));
    pAction->setTag(kResizeActionTag);
    runAction(pAction);
    m_dragging = false;
}

// A touch becomes a drag once it leaves the button. The state turns to remembered because the
// release stores the dragged height as just that, and the next tap continues from this state.
void ChatWindow::onDragExitResizeButton(gui::Component*, gui::EventArgs*)
{
    m_dragging = true;
    m_resizeState = kResize_Remembered;
    commitResizeButtonImage();
}

void ChatWindow::onTouchMovedResizeButton(engine::Touch* pTouch)
{
    const float scale = usableWorldScale();
    if (!m_dragging || !pTouch || scale <= 0.0f) {
        return;
    }
    // Touch positions are in screen space, so the distance is divided by the scale: 10 points up
    // at a scale of 0.5 add 20 to the height. Going too far needs no check here, as setContentSize
    // clamps the result.
    const float moved = pTouch->getLocation().y - pTouch->getPreviousLocation().y;
    const engine::Size size = getContentSize();
    setContentSize(engine::Size(size.width, size.height + moved / scale));
}

} // namespace jqv::chat
