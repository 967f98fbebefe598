/*
 * Runs the direct message panel, which shows either a summary of all direct conversations or the
 * log of a single one, and keeps a target character beside it. Two groups hold the state,
 * m_logGroup for what is shown and m_targetGroup for the target, and their setters call each other
 * so that a single conversation and its target stay the same. Under the summary the target may be
 * any character. Selection windows feed both setters through capsules holding a character id. A
 * badge on the log button follows unread messages in the single conversations.
 */
#include "chat/chatlog/DirectChatLogPanel.h"

#include "base/object/CCCapsule.h"
#include "chat/ChatCharInfo.h"
#include "chat/ChatCharInfoBox.h"
#include "chat/ChatLog.h"
#include "chat/ChatSystem.h"
#include "chat/chatlog/DirectChatLogSelectWindow.h"
#include "chat/chatlog/DirectChatTargetSelectWindow.h"
#include "engine/base/RefPtr.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/FaceIcon.h"
#include "gui/GUIEvent.h"
#include "gui/Gui.h"
#include "gui/Image.h"
#include "gui/LabelEdge.h"
#include "gui/NotifyUpdateIcon.h"
#include "gui/Scroller.h"
#include "gui/WindowManager.h"
#include "hud/DefaultFrontHUD.h"

namespace jqv::chat {

namespace {

constexpr std::uint64_t kDirectCategory = 1;
constexpr float kLogButtonRight = 64.0f;
constexpr float kLogButtonBottom = 2.0f;
constexpr float kTargetLeft = 64.0f;
constexpr float kTargetGap = 80.0f;

// Holds the category without a character id, which sets it apart from a single conversation such
// as {1, 42}. It is built on first use and then shared by the comparisons below.
const Group& summaryGroup()
{
    static const Group kSummary({kDirectCategory});
    return kSummary;
}

} // namespace

DirectChatLogPanel* DirectChatLogPanel::create(Channel channel,
                                               const std::shared_ptr<ChatCharInfoBox>& pInfoBox,
                                               const std::shared_ptr<ChatWebApiRequester>& pRequester,
                                               std::function<void()> onLogGroupChanged,
                                               std::function<void()> onTargetGroupChanged)
{
    auto* pPanel = new DirectChatLogPanel();
    return engine::finishCreate(pPanel,
                                pPanel->init(channel, pInfoBox, pRequester, std::move(onLogGroupChanged),
                                             std::move(onTargetGroupChanged)));
}

bool DirectChatLogPanel::init(Channel channel, const std::shared_ptr<ChatCharInfoBox>& pInfoBox,
                              const std::shared_ptr<ChatWebApiRequester>& pRequester,
                              std::function<void()> onLogGroupChanged,
                              std::function<void()> onTargetGroupChanged)
{
    if (!ChatLogPanel::init(channel, nullptr, pInfoBox)) {
        return false;
    }
    // The callbacks are stored before the setters at the end run, because both setters call them.
    // The owner is thus notified while create is still working and has no panel pointer yet.
    m_requester = pRequester;
    m_onLogGroupChanged = std::move(onLogGroupChanged);
    m_onTargetGroupChanged = std::move(onTargetGroupChanged);
    // The order matters: the target button is placed against the bar and the log button that
    // makeBar creates.
    if (!makeBar() || !makeTargetButton()) {
        return false;
    }
    m_notifyIcon = attachBadge(*m_logSelectButton);
    // Raises the scroller by the height of the bar, so m_base must exist by now.
    m_scroller->setPosition(engine::Vec2(0.0f, barHeightOf(m_base.get())));
    setTargetGroup(Group());
    setLogGroup(summaryGroup());
    return true;
}

bool DirectChatLogPanel::makeBar()
{
    m_base = gui::Image::create(kBasePath);
    m_logSelectButton = gui::Button::create(kLogSelectPath, kLogSelectPath);
    if (!m_base || !m_logSelectButton) {
        return false;
    }
    attachBar(*m_base);
    pinToBar(*m_base, *m_logSelectButton, gui::Anchor::kRight, kLogButtonRight, kLogButtonBottom);
    return true;
}

bool DirectChatLogPanel::makeTargetButton()
{
    m_targetBase = attachTargetButton(*m_base, *m_logSelectButton, kTargetBasePath, kTargetLeft, kTargetGap);
    if (!m_targetBase) {
        return false;
    }
    gui::Image* pMark = gui::Image::create(kTargetMarkPath);
    m_targetFaceIcon = gui::FaceIcon::createButton();
    m_targetNameLabel = gui::LabelEdge::create("", gui::GetDefaultFontType(), kTargetNameFontSize);
    if (!pMark || !m_targetFaceIcon || !m_targetNameLabel) {
        return false;
    }
    lineUpInTarget(*m_targetBase, {pMark, m_targetFaceIcon.get(), m_targetNameLabel.get()});
    return true;
}

void DirectChatLogPanel::setContentSize(const engine::Size& size)
{
    fitAboveBar(size, m_base.get());
}

// Stores the new group before calling setTargetGroup, which is what ends the mutual calls. Going
// from the summary to {1, 42}, the target setter calls back here with {1, 42}; this inner call
// finds old and new equal and goes no deeper. Both calls then finish, so the log callback runs
// twice and the target callback once, and listeners must cope with repeats.
void DirectChatLogPanel::setLogGroup(const Group& group)
{
    const Group old = m_logGroup;
    // Done while m_logGroup still names the log being left.
    removeChatlogEventListener();
    m_logGroup = group;
    // Choosing the summary leaves the target alone, so the player can read all conversations and
    // still have a chosen character.
    if (!(group == old) && !(group == summaryGroup())) {
        setTargetGroup(group);
    }
    showLog(ChatSystem::isActive() ? ChatSystem::getGroupChatLog(group) : nullptr);
    notified();
    // The target's switch of the shown log may already have registered on it.
    removeChatlogEventListener();
    // Off stage no listener is added here, so a panel that is not running does not react to the
    // log.
    if (isRunning()) {
        addChatlogEventListener();
    }
    if (m_onLogGroupChanged) {
        m_onLogGroupChanged();
    }
}

// Under the summary only the target changes. In a single conversation the shown log moves along:
// with {1, 42} shown, choosing {1, 7} calls setLogGroup, whose call back here finds the target
// already at {1, 7} and stops there.
void DirectChatLogPanel::setTargetGroup(const Group& group)
{
    const Group old = m_targetGroup;
    m_targetGroup = group;
    if (!(group == old) && !(m_logGroup == summaryGroup())) {
        setLogGroup(group);
    }
    const bool valid = group.isValid();
    if (valid && m_infoBox) {
        // The reference captured by the lambda keeps the panel alive until the box lets go of the
        // request.
        const engine::RefPtr<DirectChatLogPanel> pSelf(this);
        // The second value of a direct group is the character id, so {1, 42} asks for character
        // 42.
        m_infoBox->request(group[Group::Param::Channel],
                           [pSelf](const ChatCharInfo& info) { pSelf->onTargetCharInfo(info); });
    }
    // The parts are tested because terminate clears them.
    if (m_targetFaceIcon) {
        m_targetFaceIcon->setVisible(valid);
    }
    if (m_targetNameLabel) {
        m_targetNameLabel->setVisible(valid);
    }
    if (m_onTargetGroupChanged) {
        m_onTargetGroupChanged();
    }
}

bool DirectChatLogPanel::needToUpdateNotify() const
{
    if (!ChatSystem::isActive()) {
        return false;
    }
    for (const auto& pLog : ChatSystem::getGroupChatLogs(summaryGroup())) {
        // The summary's own log can be among the results and is left out, so the badge speaks for
        // single conversations only. One unread log is enough to stop the search.
        if (pLog && !(pLog->getGroup() == summaryGroup()) && pLog->hasUnreadMessage()) {
            return true;
        }
    }
    return false;
}

void DirectChatLogPanel::notified()
{
    // The summary shows every conversation, so viewing it marks all their logs as read. For a
    // single conversation the base class does the marking, and the badge can stay on because of
    // the others. The badge is worked out last, after the marking, or it would still count
    // messages just read.
    if (m_logGroup == summaryGroup() && ChatSystem::isActive()) {
        for (const auto& pLog : ChatSystem::getGroupChatLogs(summaryGroup())) {
            if (pLog) {
                pLog->readAllMessage();
            }
        }
    } else {
        ChatLogPanel::notified();
    }
    showBadge(needToUpdateNotify());
}

void DirectChatLogPanel::showBadge(bool shown)
{
    m_badgeShown = shown;
    showBadgeOn(m_notifyIcon.get(), shown);
}

void DirectChatLogPanel::onUpdateMessage()
{
    // Only ever turns the badge on. Turning it off is left to notified, which runs once messages
    // have been read.
    if (needToUpdateNotify()) {
        showBadge(true);
    }
}

void DirectChatLogPanel::onTargetCharInfo(const ChatCharInfo& info)
{
    // Answers can arrive after the target has changed. If 42 was requested and the target is now
    // 7, the answer for 42 is dropped instead of putting the wrong face and name beside the log.
    if (info.cuid != m_targetGroup[Group::Param::Channel]) {
        return;
    }
    // The face sits inside the button as its normal component, so it is reached by a cast and
    // skipped if that component is of another type.
    if (auto* pFace = m_targetFaceIcon ? dynamic_cast<gui::FaceIcon*>(m_targetFaceIcon->getNormalComponent())
                                       : nullptr) {
        pFace->setShapeInfo(info.shape);
    }
    if (m_targetNameLabel) {
        m_targetNameLabel->setText(info.name);
    }
}

void DirectChatLogPanel::onEnter()
{
    ChatLogPanel::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(DirectChatLogPanel::onTapLogSelectButton, m_logSelectButton.get(),
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(DirectChatLogPanel::onTapSelectTargetButton, m_targetBase.get(),
                               gui::kEvent_TouchUpInside);
    // Registered on every entry, so the badge follows the box again after the panel came back on stage.
    DirectChatLogPanel* pSelf = this;
    // The listener holds a plain pointer and does not keep the panel alive, so onExit has to
    // remove it.
    addMessageUpdateListener([pSelf] { pSelf->onUpdateMessage(); });
}

// Undoes onEnter in the opposite sense, with the base class last, so that entering again does not
// register the handlers twice.
void DirectChatLogPanel::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(DirectChatLogPanel::onTapLogSelectButton, m_logSelectButton.get(),
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(DirectChatLogPanel::onTapSelectTargetButton, m_targetBase.get(),
                                  gui::kEvent_TouchUpInside);
    removeMessageUpdateListener();
    ChatLogPanel::onExit();
}

// Clearing the callbacks frees whatever they captured. The parts are released before the bar they
// sit on, and the base class finishes last.
void DirectChatLogPanel::terminate()
{
    m_requester = nullptr;
    m_onLogGroupChanged = nullptr;
    m_onTargetGroupChanged = nullptr;
    m_notifyIcon = nullptr;
    m_targetFaceIcon = nullptr;
    m_targetNameLabel = nullptr;
    m_targetBase = nullptr;
    m_logSelectButton = nullptr;
    m_base = nullptr;
    ChatLogPanel::terminate();
}

void DirectChatLogPanel::onTapLogSelectButton(gui::Component*, gui::EventArgs*)
{
    DirectChatLogPanel* pSelf = this;
    // The panel itself is passed along as an engine::Ref beside the callback, whose lambda
    // captures only a plain pointer.
    gui::WindowManager::createWindow<DirectChatLogSelectWindow>(
        nullptr, DefaultFrontHUD::getTargetRectOrWindow(), m_requester, static_cast<engine::Ref*>(this),
        DirectChatSelectWindow::Callback(
            [pSelf](engine::Ref* pCapsule) { pSelf->onTapLogSelectRecord(pCapsule); }));
}

void DirectChatLogPanel::onTapSelectTargetButton(gui::Component*, gui::EventArgs*)
{
    DirectChatLogPanel* pSelf = this;
    gui::WindowManager::createWindow<DirectChatTargetSelectWindow>(
        nullptr, DefaultFrontHUD::getTargetRectOrWindow(), static_cast<engine::Ref*>(this),
        DirectChatSelectWindow::Callback(
            [pSelf](engine::Ref* pCapsule) { pSelf->onTapTargetSelectRecord(pCapsule); }));
}

// Turns the id chosen in a window into a group: 0 means the summary and 42 means {1, 42}. A null
// capsule or one of another type fails the cast and sets valid to false, which is kept apart from
// id 0 so that callers can ignore it and leave their group unchanged.
Group DirectChatLogPanel::directGroupOf(engine::Ref* pCapsule, bool& valid)
{
    auto* pId = dynamic_cast<CCCapsule<std::uint64_t>*>(pCapsule);
    valid = pId != nullptr;
    if (!pId) {
        return Group();
    }
    return pId->getValue() == 0 ? summaryGroup() : Group({kDirectCategory, pId->getValue()});
}

void DirectChatLogPanel::onTapLogSelectRecord(engine::Ref* pCapsule)
{
    bool valid = false;
    const Group group = directGroupOf(pCapsule, valid);
    if (valid) {
        setLogGroup(group);
    }
}

// Goes through setTargetGroup, so the choice also switches the shown log unless the summary is
// open.
void DirectChatLogPanel::onTapTargetSelectRecord(engine::Ref* pCapsule)
{
    bool valid = false;
    const Group group = directGroupOf(pCapsule, valid);
    if (valid) {
        setTargetGroup(group);
    }
}

} // namespace jqv::chat
