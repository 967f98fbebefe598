/*
 * Builds and fills one row of the scrolled group list, which shows either an existing group or the
 * entry that creates one. init loads the layout and looks up its parts once; setInfo and setNew
 * then rewrite the same widgets when the row is reused, so each has to undo what the other may
 * have left behind. While on stage the row listens to the chat message box and turns its unread
 * mark on when the log of its own group has unread messages. Taps and holds on the background
 * button go to the callbacks given with the latest fill.
 */
#include "chat_groupchat/GroupChatLogInfoView.h"

#include "base/utility/CheckedFormat.h"
#include "chat/ChatLog.h"
#include "chat/ChatSystem.h"
#include "chat_groupchat/GroupChatWindowSupport.h"
#include "field_avatar/ShapeInfo.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/FaceIcon.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/NotifyUpdateIcon.h"
#include "gui/Rect.h"
#include "gui/WindowFactory.h"

namespace jqv {

namespace {

constexpr float kFaceSize = 69.6F;
constexpr float kNotifyScale = 0.8F;
constexpr float kNotifyX = 0.045F;
constexpr float kNotifyY = 0.3F;
constexpr float kCaptionGap = 2.0F;

// Counts reach the formatter as signed 32-bit arguments, so a value above 2147483647 would not
// keep its meaning.
checked_format::Argument number(unsigned value)
{
    return static_cast<std::int32_t>(value);
}

} // namespace

GroupChatLogInfoView* GroupChatLogInfoView::create()
{
    auto* pView = new GroupChatLogInfoView();
    return engine::finishCreate(pView, pView->init());
}

// Rows all have the same size, so the container and the index are ignored: position (0, 236) gives
// a rectangle 590 wide and 118 high at that point.
engine::Rect GroupChatLogInfoView::calculateSize(const engine::Vec2& position,
                                                 std::shared_ptr<ScrollDataContainer>&, std::uint32_t)
{
    return engine::Rect(position.x, position.y, kWidth, kHeight);
}

GroupChatLogInfoView::~GroupChatLogInfoView() = default;

bool GroupChatLogInfoView::init()
{
    if (!gui::Component::init()) {
        return false;
    }
    setContentSize(engine::Size(kWidth, kHeight));
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    // A layout that cannot be loaded still counts as success. The row then stays empty: the part
    // pointers remain null, and setInfo and setNew return early on the null layout.
    if (!m_pLayout) {
        return true;
    }
    addChildComponent(m_pLayout.get());
    m_pBackground = m_pLayout->findChildComponentByName<gui::Button>("background");
    m_pFaceIconBase = m_pLayout->findChildComponentByName<gui::Group>("face_icon_base");
    m_pNewIcon = m_pLayout->findChildComponentByName<gui::Image>("new_icon");
    m_pGroupName = m_pLayout->findChildComponentByName<gui::Label>("group_name");
    m_pLastUpdateTime = m_pLayout->findChildComponentByName<gui::Label>("last_update_time");
    m_pMemberCount = m_pLayout->findChildComponentByName<gui::Label>("member_count");
    const auto* pCaption = m_pLayout->findChildComponentByName<gui::Label>("last_update_time_caption");
    // The time starts right after its caption, measured from the caption's own position and width:
    // a caption at x 20 that is 100 wide puts the time at 20 + 100 + 2 = 122.
    if (m_pLastUpdateTime && pCaption) {
        m_pLastUpdateTime->setPositionX(pCaption->getPositionX() + pCaption->getContentSize().width +
                                        kCaptionGap);
    }
    m_pNotifyIcon = gui::NotifyUpdateIcon::create();
    if (m_pNotifyIcon) {
        // The mark is placed by fractions of the layout's size, so a layout of 590 by 118 puts it
        // at (26.55, 35.4). It starts hidden and is shown by setInfo or by a message update.
        const engine::Size size = m_pLayout->getContentSize();
        m_pNotifyIcon->setScale(kNotifyScale);
        m_pNotifyIcon->setPosition(kNotifyX * size.width, kNotifyY * size.height);
        m_pNotifyIcon->setVisible(false);
        m_pLayout->addChildComponent(m_pNotifyIcon);
    }
    return true;
}

void GroupChatLogInfoView::onEnter()
{
    gui::Component::onEnter();
    if (m_pBackground) {
        m_pBackground->addEventHandler(this, static_cast<EventAction>(&GroupChatLogInfoView::onTap),
                                       gui::kEvent_TouchUpInside, nullptr);
        m_pBackground->addEventHandler(this, static_cast<EventAction>(&GroupChatLogInfoView::onHold),
                                       gui::kEvent_TouchHold, nullptr);
    }
    // Whether the row listens is decided here, from the group it holds on entering the stage, so
    // it has to be filled before it is added if its mark is to follow new messages.
    const std::shared_ptr<chat::ChatMessageBox> pBox = chat::ChatSystem::getMessageBox();
    if (m_group.isValid() && pBox) {
        // Keeping the box that was subscribed to lets onExit unsubscribe from that same one,
        // whatever getMessageBox returns by then. The pointer is weak so that a row does not
        // prolong the box's life.
        m_pListenedBox = pBox;
        pBox->addEventHandler(
            chat::ChatMessageBox::kEvent_AfterUpdateMessage, this,
            [this](const chat::ChatMessageBox::EventParam& param) { showNotifyUpdateIcon(param); });
    }
}

void GroupChatLogInfoView::onExit()
{
    if (m_pBackground) {
        m_pBackground->removeEventHandler(this, static_cast<EventAction>(&GroupChatLogInfoView::onTap),
                                          gui::kEvent_TouchUpInside);
        m_pBackground->removeEventHandler(this, static_cast<EventAction>(&GroupChatLogInfoView::onHold),
                                          gui::kEvent_TouchHold);
    }
    // The handler captures a bare this and must be gone before the row is. If the box no longer
    // exists, there is nothing to remove.
    if (const std::shared_ptr<chat::ChatMessageBox> pBox = m_pListenedBox.lock()) {
        pBox->removeEventHandler(chat::ChatMessageBox::kEvent_AfterUpdateMessage, this);
    }
    m_pListenedBox.reset();
    gui::Component::onExit();
}

void GroupChatLogInfoView::setLabel(gui::Label* pLabel, const std::string& text)
{
    if (pLabel) {
        pLabel->setText(text);
    }
}

// A running action may be changing the row's opacity or visibility, so the row is forced fully
// visible only when none runs; a refill in mid-animation would otherwise make it jump.
void GroupChatLogInfoView::showRow()
{
    if (getNumberOfRunningActions() == 0) {
        setVisible(true);
        setOpacity(255);
    }
}

void GroupChatLogInfoView::setInfo(const chat::Group& group, const ShapeInfo& ownerShape,
                                   const std::string& name, std::uint64_t lastUpdateTime,
                                   unsigned memberCount, unsigned memberLimit, std::function<void()> onTap,
                                   std::function<void()> onHold)
{
    if (!m_pLayout) {
        return;
    }
    m_group = group;
    if (m_pFaceIconBase) {
        // The icon is made on the first fill and afterwards only given a new shape, so a reused
        // row does not pile up icons. If creation fails the pointer stays null and the next fill
        // tries again.
        if (!m_pFaceIcon) {
            m_pFaceIcon = gui::FaceIcon::create(ownerShape, kFaceSize, 0);
            if (m_pFaceIcon) {
                m_pFaceIcon->setAnchor(static_cast<int>(gui::Anchor::kCenter));
                m_pFaceIcon->setAnchorRect(gui::Rect(9.0F, 0.0F, 0.0F, 0.0F));
                m_pFaceIcon->setAnchorPoint(engine::Vec2(0.5F, 0.5F));
                m_pFaceIconBase->addChildComponent(m_pFaceIcon);
            }
        } else {
            m_pFaceIcon->setShapeInfo(ownerShape);
        }
        if (m_pFaceIcon) {
            m_pFaceIcon->setVisible(true);
        }
        m_pFaceIconBase->setVisible(true);
    }
    if (m_pNewIcon) {
        m_pNewIcon->setVisible(false);
    }
    setLabel(m_pGroupName, name);
    setLabel(m_pLastUpdateTime, groupchat::localTimeText(lastUpdateTime, "%m/%d %H:%M"));
    setLabel(m_pMemberCount,
             groupchat::formatChatText("group_chat_text.nomal_recode.member_count_label_format",
                                       {number(memberCount), number(memberLimit)}));
    showRow();
    m_isNewRecord = false;
    // isNeedToShowNotify reads m_group, so this must follow the assignment above. Unlike
    // showNotifyUpdateIcon, this step can also take the mark down when a reused row moves to a
    // group without unread messages.
    if (m_pNotifyIcon) {
        m_pNotifyIcon->setVisible(isNeedToShowNotify());
    }
    m_onTap = std::move(onTap);
    m_onHold = std::move(onHold);
}

void GroupChatLogInfoView::setNew(unsigned memberLimit, std::function<void()> onTap)
{
    if (!m_pLayout) {
        return;
    }
    // The row may have shown a group before; dropping it here keeps the unread check from looking
    // at that group's log.
    m_group = chat::Group();
    if (m_pFaceIconBase) {
        m_pFaceIconBase->setVisible(false);
    }
    if (m_pNewIcon) {
        m_pNewIcon->setVisible(true);
    }
    setLabel(m_pGroupName, groupchat::chatText("group_chat_text.new_recode.name"));
    setLabel(m_pLastUpdateTime, groupchat::chatText("group_chat_text.new_recode.lastupdate_time"));
    setLabel(m_pMemberCount, groupchat::formatChatText("group_chat_text.new_recode.member_count_format",
                                                       {number(memberLimit)}));
    showRow();
    if (m_pNotifyIcon) {
        m_pNotifyIcon->setVisible(false);
    }
    m_isNewRecord = true;
    m_onTap = std::move(onTap);
    // Without this, holding a reused row would still run the callback of the group it showed
    // earlier.
    m_onHold = nullptr;
}

bool GroupChatLogInfoView::isNeedToShowNotify() const
{
    // Asking only for a log that exists keeps a listed row from starting a log of its own.
    if (!m_group.isValid() || !chat::ChatSystem::hasGroupChatLog(m_group)) {
        return false;
    }
    const std::shared_ptr<chat::ChatLog> pLog = chat::ChatSystem::getGroupChatLog(m_group);
    return pLog && pLog->hasUnreadMessage();
}

bool GroupChatLogInfoView::isNotifyShown() const
{
    return m_pNotifyIcon && m_pNotifyIcon->isVisible();
}

// The event's content is ignored: any message update makes the row check its own group. This path
// only turns the mark on, and the visibility test comes first so that a marked row skips the log
// lookup.
void GroupChatLogInfoView::showNotifyUpdateIcon(const chat::ChatMessageBox::EventParam&)
{
    if (m_pNotifyIcon && !m_isNewRecord && !m_pNotifyIcon->isVisible() && isNeedToShowNotify()) {
        m_pNotifyIcon->setVisible(true);
    }
}

void GroupChatLogInfoView::onTap(gui::Component*, gui::EventArgs*)
{
    if (m_onTap) {
        m_onTap();
    }
}

void GroupChatLogInfoView::onHold(gui::Component*, gui::EventArgs*)
{
    if (m_onHold) {
        m_onHold();
    }
}

} // namespace jqv
