/*
 * Keeps one chat log on screen as a recycled scrolling list. The scroller asks the panel twice
 * about a row, once for its rectangle and once for its view, and both answers are looked up in the
 * same log by index. Entering the stage subscribes the panel to the log and to the scroller's drag
 * events, and leaving it undoes both; a refresh invalidates the list, an append moves its focus.
 * Taps inside a row come back as callbacks and end in the character popup or the message box. The
 * remaining helpers build a bottom bar for derived panels, where a part gets its anchor and parent
 * before its transform is applied.
 */
#include "chat/chatlog/ChatLogPanel.h"

#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "chat/ChatLog.h"
#include "chat/ChatMessageBox.h"
#include "chat/ChatSystem.h"
#include "chat/DialogMessageOne.h"
#include "chat/chatlog/ChatLogView.h"
#include "chat/port/ChatCommunityPort.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/NotifyUpdateIcon.h"
#include "gui/Rect.h"
#include "gui/Scroll.h"
#include "gui/ScrollBar.h"
#include "gui/Scroller.h"
#include "hud/DefaultFrontHUD.h"
#include "network/NetworkManager.h"

#include <algorithm>

namespace jqv::chat {

namespace {

constexpr int kCommunityTypeChat = 0;
constexpr unsigned kNoDisabledActions = 0;
constexpr float kHighlightedScale = 0.9f;
constexpr float kTargetFrameInset = 4.0f;
constexpr float kFirstPartLeft = 8.0f;
constexpr float kPartGap = 6.0f;
constexpr float kBadgeScale = 0.6f;
constexpr float kBadgeX = 50.0f;

} // namespace

ChatLogPanel* ChatLogPanel::create(Channel channel, const std::shared_ptr<ChatLog>& pLog,
                                   const std::shared_ptr<ChatCharInfoBox>& pInfoBox)
{
    auto* pPanel = new ChatLogPanel();
    return engine::finishCreate(pPanel, pPanel->init(channel, pLog, pInfoBox));
}

ChatLogPanel::~ChatLogPanel() = default;

// A null log is accepted: the list then has no data until setLog brings some. The result is false
// only when the base init fails or no scroller can be made.
bool ChatLogPanel::init(Channel channel, const std::shared_ptr<ChatLog>& pLog,
                        const std::shared_ptr<ChatCharInfoBox>& pInfoBox)
{
    if (!gui::Component::init()) {
        return false;
    }
    m_channel = channel;
    m_infoBox = pInfoBox;
    m_log = pLog;
    m_scroller = cc_make_shared(gui::Scroller::create());
    if (!m_scroller) {
        return false;
    }
    // The row functions run while the panel is alive: a raw pointer does not keep it alive in a cycle.
    ChatLogPanel* pSelf = this;
    m_scroller->setCreateRenderComponentFunc(
        [pSelf](std::shared_ptr<gui::Component>& pReusable, std::shared_ptr<ScrollDataContainer>& pSource,
                std::uint32_t index) { return pSelf->createComponentFunc(pReusable, pSource, index); });
    m_scroller->setCalculateContentSizeFunc(
        [pSelf](const engine::Vec2& origin, std::shared_ptr<ScrollDataContainer>& pSource,
                std::uint32_t index) { return pSelf->calcComponentSizeFunc(origin, pSource, index); });
    // The log's events are not subscribed to here; onEnter does that, so a panel that never
    // reaches the stage leaves no listener in the log.
    if (m_log) {
        m_scroller->setDataContainer(m_log);
    }
    m_scroller->setTouchEnabled(true);
    m_scroller->setScrollingStartLocation(gui::Scroller::kStartLocationBottom);
    m_scroller->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    m_scroller->setGap(kRowGap);
    m_scroller->setScrollBarViewMode(gui::ScrollBar::kViewMode_Invisible);
    addChildComponent(m_scroller.get());
    return true;
}

// Gives the list the whole panel. A panel with a bar shrinks the list again afterwards, through
// fitAboveBar.
void ChatLogPanel::setContentSize(const engine::Size& size)
{
    gui::Component::setContentSize(size);
    setScrollerSize(size);
}

void ChatLogPanel::setScrollerSize(const engine::Size& size)
{
    if (m_scroller) {
        m_scroller->setContentSize(size);
    }
}

void ChatLogPanel::onEnter()
{
    gui::Component::onEnter();
    hookScrollEvents();
    addChatlogEventListener();
}

void ChatLogPanel::onExit()
{
    unhookScrollEvents();
    removeChatlogEventListener();
    gui::Component::onExit();
}

void ChatLogPanel::hookScrollEvents()
{
    JQV_GUI_ADD_EVENT_HANDLERS(ChatLogPanel::onStartScrollOperation, m_scroller.get(),
                               gui::kEvent_StartScrollOperation);
    JQV_GUI_ADD_EVENT_HANDLERS(ChatLogPanel::onEndScrollOperation, m_scroller.get(),
                               gui::kEvent_EndScrollOperation);
}

void ChatLogPanel::unhookScrollEvents()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(ChatLogPanel::onStartScrollOperation, m_scroller.get(),
                                  gui::kEvent_StartScrollOperation);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ChatLogPanel::onEndScrollOperation, m_scroller.get(),
                                  gui::kEvent_EndScrollOperation);
}

// Takes the panel apart for good, and the order matters: the listeners can only be removed while
// m_log still names the log they were added to. The row functions hold a raw pointer to this
// panel, so they are cleared before the scroller is let go, in case somebody else still holds it.
void ChatLogPanel::terminate()
{
    removeChatlogEventListener();
    if (m_scroller) {
        m_scroller->setCreateRenderComponentFunc(nullptr);
        m_scroller->setCalculateContentSizeFunc(nullptr);
    }
    removeAllChildComponents();
    m_scroller = nullptr;
    m_infoBox = nullptr;
    m_log = nullptr;
}

// Without a log the answer is a default-constructed Group, so callers need no null test of their
// own.
Group ChatLogPanel::getSendTargetGroup() const
{
    return m_log ? m_log->getGroup() : Group();
}

bool ChatLogPanel::needToUpdateNotify() const
{
    return m_log && m_log->hasUnreadMessage();
}

void ChatLogPanel::notified()
{
    if (m_log) {
        m_log->readAllMessage();
    }
}

void ChatLogPanel::activate()
{
    setTouchEnabledForChildlen(true);
}

void ChatLogPanel::deactivate()
{
    setTouchEnabledForChildlen(false);
}

// The panel's address is the key under which removeChatlogEventListener finds both entries again.
// The callbacks hold only a weak reference, so the log does not keep the panel alive, and a
// successful lock keeps it alive until the handler has returned.
void ChatLogPanel::addChatlogEventListener()
{
    if (!m_log) {
        return;
    }
    const engine::WeakRef<ChatLogPanel> pWeak(this);
    m_log->addEventListener(ChatLog::kEvent_Refresh, this, [pWeak](std::nullptr_t) {
        if (const engine::RefPtr<ChatLogPanel> pSelf = pWeak.lock()) {
            pSelf->onUpdateLog();
        }
    });
    m_log->addEventListener(ChatLog::kEvent_Append, this, [pWeak](std::nullptr_t) {
        if (const engine::RefPtr<ChatLogPanel> pSelf = pWeak.lock()) {
            pSelf->onAddedLog();
        }
    });
}

// Works on the current m_log, so it has to run before that pointer is replaced or reset, as setLog
// and terminate do.
void ChatLogPanel::removeChatlogEventListener()
{
    if (!m_log) {
        return;
    }
    m_log->removeEventListener(ChatLog::kEvent_Refresh, this);
    m_log->removeEventListener(ChatLog::kEvent_Append, this);
}

void ChatLogPanel::onUpdateLog()
{
    if (m_scroller) {
        m_scroller->invalidateContainer();
    }
}

// Moves the focus to the index that equals the message count, 12 after the twelfth message. While
// the player drags, nothing moves, as the list would otherwise be pulled away from under the
// finger.
void ChatLogPanel::onAddedLog()
{
    if (!m_scroller || !m_log || m_scroller->getState() == gui::Scroller::kState_Dragging) {
        return;
    }
    m_scroller->setFocusIndex(m_log->getDataCount(), kGlideWeight);
}

// Logs are compared by group and not by pointer, so another object for the group already shown
// changes nothing. A null log passes the test and empties the panel.
void ChatLogPanel::setLog(const std::shared_ptr<ChatLog>& pLog)
{
    if (pLog && m_log && pLog->getGroup() == m_log->getGroup()) {
        return;
    }
    // The old log's listeners go first, because showLog overwrites the pointer needed to find
    // them.
    removeChatlogEventListener();
    showLog(pLog);
    if (m_log && m_scroller) {
        m_scroller->setFocusIndex(m_log->getDataCount(), 0.0f);
    }
    // On stage onEnter has already run and will not subscribe to the new log. Off stage it still
    // will, so subscribing here is left out.
    if (isRunning()) {
        addChatlogEventListener();
    }
}

void ChatLogPanel::showLog(const std::shared_ptr<ChatLog>& pLog)
{
    m_log = pLog;
    if (!m_scroller) {
        return;
    }
    m_scroller->setDataContainer(m_log);
    // Invalidating comes after the new container is in place, so that the rows are rebuilt from
    // the new log and not from the old one.
    m_scroller->invalidateContainer();
}

// Sizes come from ChatLogView::Measure, which needs no view, so a row can be placed before it is
// ever built. An index without an element gives an empty rectangle at the origin.
engine::Rect ChatLogPanel::calcComponentSizeFunc(const engine::Vec2& origin,
                                                 std::shared_ptr<ScrollDataContainer>&, std::uint32_t index)
{
    ChatLogElement* pElement = m_log ? m_log->getChatLogElement(index) : nullptr;
    if (!pElement) {
        return engine::Rect(origin.x, origin.y, 0.0f, 0.0f);
    }
    // Measuring text is the costly part, so the result is stored in the log element itself and
    // later calls for the same element only read it.
    if (!pElement->sizeKnown) {
        const engine::Size size = ChatLogView::Measure(pElement->message, getContentSize(), m_channel);
        pElement->width = size.width;
        pElement->height = size.height;
        pElement->sizeKnown = true;
    }
    return engine::Rect(origin.x, origin.y, pElement->width, pElement->height);
}

// Fills a recycled view when the scroller offers one and makes a new view otherwise. The message,
// content size and channel passed to setInfo are the same kinds of input that
// calcComponentSizeFunc measures with; they have to stay in step, or a row would not fit the space
// reserved for it.
std::shared_ptr<gui::Component> ChatLogPanel::createComponentFunc(std::shared_ptr<gui::Component>& pReusable,
                                                                  std::shared_ptr<ScrollDataContainer>&,
                                                                  std::uint32_t index)
{
    ChatLogElement* pElement = m_log ? m_log->getChatLogElement(index) : nullptr;
    if (!pElement) {
        return nullptr;
    }
    // The cast gives null both for an empty slot and for a component of another class, and either
    // case leads to a fresh view.
    std::shared_ptr<ChatLogView> pView = std::dynamic_pointer_cast<ChatLogView>(pReusable);
    if (!pView) {
        pView = ChatLogView::create();
    }
    if (!pView) {
        return nullptr;
    }
    pView->setInfo(pElement->message, getContentSize(), m_infoBox, m_channel,
                   engine::weakCallback(this, &ChatLogPanel::onTapFaceIcon),
                   engine::weakCallback(this, &ChatLogPanel::onTapCandidateButton));
    return pView;
}

// Works only when the direct parent is a gui::Scroll; under any other parent the cast gives null
// and the drag locks nothing. Each lock is released by onEndScrollOperation.
void ChatLogPanel::onStartScrollOperation(gui::Component*, gui::EventArgs*)
{
    if (auto* pScroll = dynamic_cast<gui::Scroll*>(getParent())) {
        pScroll->enableScrollLock();
    }
}

void ChatLogPanel::onEndScrollOperation(gui::Component*, gui::EventArgs*)
{
    if (auto* pScroll = dynamic_cast<gui::Scroll*>(getParent())) {
        pScroll->disableScrollLock();
    }
}

// The player's own face opens nothing. Without an OwnManager there is no id to compare with, so
// the popup opens for every face.
void ChatLogPanel::onTapFaceIcon(const std::uint64_t& cuid)
{
    const OwnManager* pOwn = OwnManager::getInstance();
    if (pOwn && cuid == pOwn->getLoginCUID()) {
        return;
    }
    openCharDetailWindow(cuid);
}

void ChatLogPanel::openCharDetailWindow(const std::uint64_t& cuid)
{
    FeaturePorts::get<ChatCommunityPort>().openCharacterPopup(DefaultFrontHUD::getTargetRectOrWindow(), cuid,
                                                              kCommunityTypeChat, kNoDisabledActions);
}

// The message arrives as its base class; anything but a dialog fails the cast and is dropped, as
// is a tap without a connection or an active chat system.
void ChatLogPanel::onTapCandidateButton(const std::shared_ptr<MessageOne>& pMessage, int index)
{
    if (!NetworkManager::getGmCl() || !ChatSystem::isActive()) {
        return;
    }
    auto pDialog = std::dynamic_pointer_cast<DialogMessageOne>(pMessage);
    const std::shared_ptr<ChatMessageBox> pBox = ChatSystem::getMessageBox();
    if (!pDialog || !pBox) {
        return;
    }
    // The callback does nothing with the answer, but its capture keeps the log alive for as long
    // as the message box holds on to the callback.
    std::shared_ptr<ChatLog> pLog = m_log;
    pBox->sendDialogAnswer(pDialog, index, [pLog](std::shared_ptr<DialogMessageOne>&) {});
    if (m_log) {
        m_log->startRequestLastUpdate(false, kChecksAfterAnswer);
    }
}

void ChatLogPanel::attachBar(gui::Image& bar)
{
    bar.setAnchor(gui::anchorOf({gui::Anchor::kBottom, gui::Anchor::kHorizontalCenter}));
    bar.setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    addChildComponent(&bar);
    // The transform is derived from the anchor and the parent, so the bar has to be a child of the
    // panel by now.
    bar.applyToTransformFromAnchor();
}

// The margins are measured to the button's centre, so half the image is added to each gap: an 80
// by 40 image with gaps 10 and 4 gets a side margin of 50 and a bottom margin of 24. A button
// without a normal image counts as size zero.
void ChatLogPanel::pinToBar(gui::Image& bar, gui::Button& button, gui::Anchor side, float sideGap,
                            float bottomGap)
{
    const gui::Component* pNormal = button.getNormalComponent();
    const engine::Size image = pNormal ? pNormal->getContentSize() : engine::Size();
    button.setAnchor(gui::anchorOf({side, gui::Anchor::kBottom}));
    gui::Rect margins;
    margins.bottom = bottomGap + image.height / 2;
    (side == gui::Anchor::kLeft ? margins.left : margins.right) = sideGap + image.width / 2;
    button.setAnchorRect(margins);
    if (gui::Component* pHighlighted = button.getHighlightedComponent()) {
        pHighlighted->setScale(kHighlightedScale);
    }
    bar.addChildComponent(&button);
    button.applyToTransformFromAnchor();
}

// Reads the log button's position, so that button must already be pinned to the bar. When a piece
// cannot be made, the bar is left untouched.
gui::Button* ChatLogPanel::attachTargetButton(gui::Image& bar, const gui::Button& logSelectButton,
                                              const char* framePath, float left, float gapToLog)
{
    gui::Image9Slice* pFrame = gui::Image9Slice::create(framePath);
    gui::Button* pTarget = gui::Button::create();
    if (!pFrame || !pTarget) {
        return nullptr;
    }
    pFrame->setAnchor(
        gui::anchorOf({gui::Anchor::kLeft, gui::Anchor::kRight, gui::Anchor::kTop, gui::Anchor::kBottom}));
    pTarget->setNormalComponent(pFrame);
    const gui::Component* pNormal = logSelectButton.getNormalComponent();
    const float logImageWidth = pNormal ? pNormal->getContentSize().width : 0.0f;
    const float height = barHeightOf(&bar);
    pTarget->setContentSize(
        engine::Size(std::max(logSelectButton.getPositionX() - logImageWidth / 2 - gapToLog, 0.0f),
                     std::max(height - kTargetFrameInset, 0.0f)));
    pTarget->setPosition(engine::Vec2(left, height / 2));
    pTarget->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    bar.addChildComponent(pTarget);
    // The frame is tied to all four edges of the button, so it can only be stretched once the
    // button has its size.
    pFrame->applyToTransformFromAnchor();
    return pTarget;
}

// Each part starts where the previous one ended plus a gap. With parts 40 and 100 wide, the first
// starts at 8, the second at 8 + 40 + 6 = 54 and a third at 54 + 100 + 6 = 160. The parts must not
// be null.
void ChatLogPanel::lineUpInTarget(gui::Button& target, std::initializer_list<gui::Component*> parts)
{
    float left = kFirstPartLeft;
    for (gui::Component* pPart : parts) {
        pPart->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        pPart->setAnchor(gui::anchorOf({gui::Anchor::kLeft, gui::Anchor::kVerticalCenter}));
        gui::Rect margins;
        margins.left = left;
        pPart->setAnchorRect(margins);
        target.addChildComponent(pPart);
        pPart->applyToTransformFromAnchor();
        // Reads the position that applyToTransformFromAnchor has just set, so this cannot move
        // above that call.
        left = pPart->getPositionX() + pPart->getContentSize().width + kPartGap;
    }
}

gui::NotifyUpdateIcon* ChatLogPanel::attachBadge(gui::Button& logSelectButton)
{
    gui::NotifyUpdateIcon* pBadge = gui::NotifyUpdateIcon::create();
    if (pBadge) {
        pBadge->setScale(kBadgeScale);
        pBadge->setPosition(engine::Vec2(kBadgeX, 0.0f));
        logSelectButton.addChildComponent(pBadge);
    }
    return pBadge;
}

// Accepts the null that attachBadge may have returned.
void ChatLogPanel::showBadgeOn(gui::NotifyUpdateIcon* pBadge, bool shown)
{
    if (!pBadge) {
        return;
    }
    if (shown) {
        pBadge->show();
    } else {
        pBadge->hide(0.0f);
    }
}

float ChatLogPanel::barHeightOf(const gui::Image* pBar)
{
    return pBar ? pBar->getContentSize().height : 0.0f;
}

void ChatLogPanel::fitAboveBar(const engine::Size& size, gui::Image* pBar)
{
    // The qualified call bypasses virtual dispatch: an override of setContentSize that calls
    // fitAboveBar would otherwise end up calling itself.
    ChatLogPanel::setContentSize(size);
    // Overrides the full height just given to the list: a panel 400 high with a bar of 60 leaves
    // 340, and a bar taller than the panel leaves 0.
    setScrollerSize(engine::Size(size.width, std::max(size.height - barHeightOf(pBar), 0.0f)));
    if (pBar) {
        pBar->applyToTransformFromAnchorRecursive();
    }
}

// While the chat system is inactive nothing is registered and onUpdate is dropped. The box keeps
// the function without a weak guard, so whatever it captures must stay valid until
// removeMessageUpdateListener is called, and it must not be empty.
void ChatLogPanel::addMessageUpdateListener(std::function<void()> onUpdate)
{
    if (!ChatSystem::isActive()) {
        return;
    }
    if (const std::shared_ptr<ChatMessageBox> pBox = ChatSystem::getMessageBox()) {
        pBox->addEventHandler(
            ChatMessageBox::kEvent_AfterUpdateMessage, this,
            [onUpdate = std::move(onUpdate)](const ChatMessageBox::EventParam&) { onUpdate(); });
    }
}

void ChatLogPanel::removeMessageUpdateListener()
{
    if (!ChatSystem::isActive()) {
        return;
    }
    if (const std::shared_ptr<ChatMessageBox> pBox = ChatSystem::getMessageBox()) {
        pBox->removeEventHandler(ChatMessageBox::kEvent_AfterUpdateMessage, this);
    }
}

} // namespace jqv::chat
