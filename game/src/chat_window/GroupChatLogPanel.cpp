/*
 * Shows the chat log of one selected group, with a bar below it for picking a group, opening its
 * details and searching for new ones. Selection runs through setGroup(), whether it comes from the
 * saved group, the membership list or the select window; it swaps the log, requests the name,
 * refreshes the badge, saves the choice and tells the owner. Names and memberships arrive through
 * callbacks, so m_group decides whether an answer still counts. Handlers and listeners live from
 * onEnter() to onExit(), and terminate() drops the references afterwards.
 */
#include "chat_window/GroupChatLogPanel.h"

#include "character/NamePrefix.h"
#include "character/NamePrefixRequest.h"
#include "chat/ChatGroupInfo.h"
#include "chat/ChatGroupInfoBox.h"
#include "chat/ChatLog.h"
#include "chat/ChatSystem.h"
#include "chat_groupchat/GroupChatLogInfoDetailWindow.h"
#include "chat_groupchat/GroupChatLogSelectWindow.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Gui.h"
#include "gui/Image.h"
#include "gui/LabelEdge.h"
#include "gui/NotifyUpdateIcon.h"
#include "gui/Scroller.h"
#include "gui/WindowManager.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/port/ServerWindowsPort.h"

namespace jqv::chat {

namespace {

constexpr float kLogButtonRight = 10.0f;
constexpr float kLogButtonBottom = 2.0f;
constexpr float kSearchButtonLeft = 10.0f;
constexpr float kTargetLeft = 180.0f;
constexpr float kTargetGap = 188.0f;

// Built on the first call and then reused, so the returned reference stays valid between calls.
// needToUpdateNotify() passes it to fetch the logs it scans.
const Group& allGroups()
{
    static const Group kAll({32});
    return kAll;
}

} // namespace

GroupChatLogPanel* GroupChatLogPanel::create(Channel channel,
                                             const std::shared_ptr<ChatCharInfoBox>& pInfoBox,
                                             const std::shared_ptr<ChatGroupInfoBox>& pGroupInfoBox,
                                             const std::shared_ptr<ChatWebApiRequester>& pRequester,
                                             std::function<void()> onGroupChanged)
{
    auto* pPanel = new GroupChatLogPanel();
    return engine::finishCreate(
        pPanel, pPanel->init(channel, pInfoBox, pGroupInfoBox, pRequester, std::move(onGroupChanged)));
}

bool GroupChatLogPanel::init(Channel channel, const std::shared_ptr<ChatCharInfoBox>& pInfoBox,
                             const std::shared_ptr<ChatGroupInfoBox>& pGroupInfoBox,
                             const std::shared_ptr<ChatWebApiRequester>& pRequester,
                             std::function<void()> onGroupChanged)
{
    // The base starts with a null log; setGroup() supplies the real one further down.
    if (!ChatLogPanel::init(channel, nullptr, pInfoBox)) {
        return false;
    }
    m_requester = pRequester;
    m_groupInfoBox = pGroupInfoBox;
    // Has to be stored before setGroup() runs below, which calls it. The owner is therefore called
    // back while create() is still running and has not yet returned the panel.
    m_onGroupChanged = std::move(onGroupChanged);
    // The bar comes first: makeTargetButton() dereferences both m_base and m_logSelectButton.
    if (!makeBar() || !makeTargetButton()) {
        return false;
    }
    // Attached before the first setGroup(), whose notified() call already sets the badge.
    m_notifyIcon = attachBadge(*m_logSelectButton);
    m_scroller->setPosition(engine::Vec2(0.0f, barHeightOf(m_base.get())));
    const Group saved = ChatSystem::isActive() ? ChatSystem::getSelectedGroup() : Group();
    if (saved.isValid()) {
        setGroup(saved);
        return true;
    }
    // The empty state is set before the request goes out. If the answer came at once, the group
    // chosen by responseMemberShipList() would otherwise be overwritten by this call.
    setGroup(Group());
    if (m_groupInfoBox) {
        const engine::RefPtr<GroupChatLogPanel> pSelf(this);
        m_groupInfoBox->requestGroupInfoMembershipList(
            [pSelf](const std::vector<ChatGroupInfo>& infos) { pSelf->responseMemberShipList(infos); });
    }
    return true;
}

bool GroupChatLogPanel::makeBar()
{
    m_base = gui::Image::create(kBasePath);
    m_logSelectButton = gui::Button::create(kLogSelectPath, kLogSelectPath);
    m_groupSearchButton = gui::Button::create(kSearchPath, kSearchPath);
    // Checked together because the calls below dereference all three.
    if (!m_base || !m_logSelectButton || !m_groupSearchButton) {
        return false;
    }
    attachBar(*m_base);
    pinToBar(*m_base, *m_logSelectButton, gui::Anchor::kRight, kLogButtonRight, kLogButtonBottom);
    pinToBar(*m_base, *m_groupSearchButton, gui::Anchor::kLeft, kSearchButtonLeft, 0.0f);
    return true;
}

bool GroupChatLogPanel::makeTargetButton()
{
    m_targetBase = attachTargetButton(*m_base, *m_logSelectButton, kTargetBasePath, kTargetLeft, kTargetGap);
    if (!m_targetBase) {
        return false;
    }
    gui::Image* pMark = gui::Image::create(kTargetMarkPath);
    m_groupNameLabel = gui::LabelEdge::create("", gui::GetDefaultFontType(), kGroupNameFontSize);
    if (!pMark || !m_groupNameLabel) {
        return false;
    }
    lineUpInTarget(*m_targetBase, {pMark, m_groupNameLabel.get()});
    return true;
}

void GroupChatLogPanel::setContentSize(const engine::Size& size)
{
    // m_base is null until makeBar() has run and again after terminate(), so it is handed over as
    // a pointer.
    fitAboveBar(size, m_base.get());
}

// Accepts an invalid group, which means "nothing selected": the log becomes null, the name is
// hidden and the name prefix is cleared.
void GroupChatLogPanel::setGroup(const Group& group)
{
    // The log listener comes off before the group and log change, and goes back on below only
    // while the panel is running.
    removeChatlogEventListener();
    m_group = group;
    const std::shared_ptr<ChatLog> pLog =
        group.isValid() && ChatSystem::isActive() ? ChatSystem::getGroupChatLog(group) : nullptr;
    showLog(pLog);
    if (pLog && m_scroller) {
        // The index is the entry count itself, so a log of 20 entries is focused at 20 and the
        // view heads for its newest end.
        m_scroller->setFocusIndex(pLog->getDataCount(), kGlideWeight);
    }
    if (group.isValid()) {
        if (m_groupNameLabel) {
            // Blank until the name arrives, so the previous group's name is not shown over the new
            // log. The tint is left to onGroupName().
            m_groupNameLabel->setText("");
            m_groupNameLabel->setVisible(true);
        }
        if (m_groupInfoBox) {
            const engine::RefPtr<GroupChatLogPanel> pSelf(this);
            // The group is captured by value so that onGroupName() can compare it with the
            // selection at the time of the answer. The strong reference keeps the panel alive
            // until then.
            m_groupInfoBox->requestGroupName(
                group, [pSelf, group](const std::string& name) { pSelf->onGroupName(group, name); });
        }
    } else {
        if (m_groupNameLabel) {
            m_groupNameLabel->setVisible(false);
        }
        requestSetNamePrefix("");
        tintTarget(kNoGroupTint);
    }
    notified();
    if (isRunning()) {
        addChatlogEventListener();
    }
    if (ChatSystem::isActive()) {
        // An invalid group is saved too; the next init() then finds no valid selection and asks
        // for the membership list again.
        ChatSystem::saveSelectedGroup(group);
    }
    // Comes last, so the owner sees the new group, log and badge in place, though the name may
    // still be pending.
    if (m_onGroupChanged) {
        m_onGroupChanged();
    }
}

void GroupChatLogPanel::onGroupName(const Group& group, const std::string& name)
{
    // A name that comes after another group was chosen is not this panel's any more.
    if (!(group == m_group)) {
        return;
    }
    tintTarget(255);
    if (m_groupNameLabel) {
        m_groupNameLabel->setText(name);
    }
    requestSetNamePrefix(name);
}

void GroupChatLogPanel::tintTarget(std::uint8_t tint)
{
    // The null checks here and on the label matter because a pending name callback can still run
    // after terminate() has cleared these members.
    if (m_targetBase) {
        m_targetBase->setColor(tint, tint, tint);
    }
}

void GroupChatLogPanel::responseMemberShipList(const std::vector<ChatGroupInfo>& infos)
{
    if (infos.empty()) {
        return;
    }
    const ChatGroupInfo* pNewest = &infos.front();
    for (const ChatGroupInfo& info : infos) {
        // Strictly greater, so the earlier entry wins a tie: with update times 5, 9, 9 the second
        // group is selected.
        if (info.lastUpdateTime > pNewest->lastUpdateTime) {
            pNewest = &info;
        }
    }
    setGroup(pNewest->group);
}

// Looks through the logs of the whole group set, not just the one on screen, and stops at the
// first with an unread message. Null logs are skipped.
bool GroupChatLogPanel::needToUpdateNotify() const
{
    if (!ChatSystem::isActive()) {
        return false;
    }
    for (const auto& pLog : ChatSystem::getGroupChatLogs(allGroups())) {
        if (pLog && pLog->hasUnreadMessage()) {
            return true;
        }
    }
    return false;
}

void GroupChatLogPanel::notified()
{
    ChatLogPanel::notified();
    // Worked out after the base has run. The badge can go out here, but stays lit while another
    // group still has unread messages.
    showBadge(needToUpdateNotify());
}

void GroupChatLogPanel::showBadge(bool shown)
{
    m_badgeShown = shown;
    showBadgeOn(m_notifyIcon.get(), shown);
}

void GroupChatLogPanel::onUpdateMessage()
{
    // Only ever lights the badge; turning it off is left to notified().
    if (needToUpdateNotify()) {
        showBadge(true);
    }
}

// Leaving a group other than the selected one changes nothing here.
void GroupChatLogPanel::onLeaveGroup(const ChatGroupInfo& info)
{
    if (!(info.group == m_group)) {
        return;
    }
    requestSetNamePrefix("");
    tintTarget(kNoGroupTint);
    // With the selection invalid, a tap on the target button does nothing and a late name for the
    // group just left is dropped by onGroupName(). Saving it keeps the next init() from restoring
    // that group.
    m_group = Group();
    if (ChatSystem::isActive()) {
        ChatSystem::saveSelectedGroup(m_group);
    }
}

void GroupChatLogPanel::requestSetNamePrefix(const std::string& text)
{
    character::requestSetNamePrefix(character::NamePrefix(text, character::kPrefixCategory_Group));
}

void GroupChatLogPanel::onEnter()
{
    ChatLogPanel::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(GroupChatLogPanel::onTapLogSelectButton, m_logSelectButton.get(),
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(GroupChatLogPanel::onTapCurrentTargetButton, m_targetBase.get(),
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(GroupChatLogPanel::onTapGroupSearchButton, m_groupSearchButton.get(),
                               gui::kEvent_TouchUpInside);
    // A raw pointer is enough for these listeners because onExit() removes them, unlike the
    // request callbacks, which hold a reference.
    GroupChatLogPanel* pSelf = this;
    if (m_groupInfoBox) {
        m_groupInfoBox->event().addEventListener(
            ChatGroupInfoBox::EventType::Leave, this,
            [pSelf](const ChatGroupInfo& info) { pSelf->onLeaveGroup(info); });
    }
    // Registered on every entry, so the badge follows the box again after the panel came back on stage.
    addMessageUpdateListener([pSelf] { pSelf->onUpdateMessage(); });
}

void GroupChatLogPanel::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(GroupChatLogPanel::onTapLogSelectButton, m_logSelectButton.get(),
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(GroupChatLogPanel::onTapCurrentTargetButton, m_targetBase.get(),
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(GroupChatLogPanel::onTapGroupSearchButton, m_groupSearchButton.get(),
                                  gui::kEvent_TouchUpInside);
    if (m_groupInfoBox) {
        // Removal goes by the same owner pointer that onEnter() registered with.
        m_groupInfoBox->event().removeEventListener(this);
    }
    removeMessageUpdateListener();
    // The base exits last, mirroring onEnter(), where it enters first.
    ChatLogPanel::onExit();
}

void GroupChatLogPanel::terminate()
{
    // The group cache's waiters may still hold this panel.
    m_requester = nullptr;
    m_groupInfoBox = nullptr;
    m_onGroupChanged = nullptr;
    m_notifyIcon = nullptr;
    m_groupNameLabel = nullptr;
    m_targetBase = nullptr;
    m_groupSearchButton = nullptr;
    m_logSelectButton = nullptr;
    m_base = nullptr;
    ChatLogPanel::terminate();
}

void GroupChatLogPanel::onTapLogSelectButton(gui::Component*, gui::EventArgs*)
{
    // Held weakly so that an open select window does not keep the panel alive. If the panel is
    // gone by the time a group is picked, or the group is invalid, the pick is ignored and the
    // callback still returns true.
    const engine::WeakRef<GroupChatLogPanel> pWeak(this);
    gui::WindowManager::createWindow<GroupChatLogSelectWindow>(
        nullptr, DefaultFrontHUD::getTargetRectOrWindow(), ChatSystem::getGroupInfoBox(), true,
        GroupChatLogSelectWindow::SelectCallback([pWeak](const Group& group, const ChatGroupInfo&,
                                                         const std::shared_ptr<GroupChatLogSelectWindow>&) {
            const engine::RefPtr<GroupChatLogPanel> pSelf = pWeak.lock();
            if (pSelf && group.isValid()) {
                pSelf->setGroup(group);
            }
            return true;
        }));
}

void GroupChatLogPanel::onTapCurrentTargetButton(gui::Component*, gui::EventArgs*)
{
    if (!m_group.isValid()) {
        return;
    }
    gui::WindowManager::createWindow<GroupChatLogInfoDetailWindow>(
        nullptr, m_group, DefaultFrontHUD::getTargetRectOrWindow(), ChatSystem::getGroupInfoBox(),
        ChatSystem::getCharInfoBox(), GroupChatLogInfoDetailWindow::CloseCallback([] {}));
}

void GroupChatLogPanel::onTapGroupSearchButton(gui::Component*, gui::EventArgs*)
{
    // The search is the server's window 200, opened wherever the HUD opens that one.
    FeaturePorts::get<ServerWindowsPort>().createChatGroupSearch(DefaultFrontHUD::getTargetRectOrWindow());
}

} // namespace jqv::chat
