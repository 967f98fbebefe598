/*
 * Shows one group member as a list row with face, name and login state, and reports a tap with the
 * member's cuid. init loads the layout once and setInfo refills it, so one row can serve different
 * members in turn. The tap callback is fixed at creation, while the cuid it receives is the one
 * stored by the latest setInfo. The button's handler is attached only while the row is on stage.
 */
#include "chat_groupchat/GroupChatMemberView.h"

#include "chat/port/ChatCommunityPort.h"
#include "field_avatar/ShapeInfo.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/FaceIcon.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Label.h"
#include "gui/Rect.h"
#include "gui/WindowFactory.h"

namespace jqv {

namespace {

constexpr float kFaceSize = 85.9F;

} // namespace

GroupChatMemberView* GroupChatMemberView::create(TapCallback onTap)
{
    auto* pView = new GroupChatMemberView();
    return engine::finishCreate(pView, pView->init(std::move(onTap)));
}

// The size is the same for each member, so only the position matters; the container and index are
// unused.
engine::Rect GroupChatMemberView::calculateSize(const engine::Vec2& position,
                                                std::shared_ptr<ScrollDataContainer>&, std::uint32_t)
{
    return engine::Rect(position.x, position.y, kWidth, kHeight);
}

GroupChatMemberView::~GroupChatMemberView() = default;

bool GroupChatMemberView::init(TapCallback onTap)
{
    if (!gui::Component::init()) {
        return false;
    }
    m_onTap = std::move(onTap);
    setContentSize(engine::Size(kWidth, kHeight));
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    // The row is still created without a layout, but it stays blank because setInfo returns early.
    if (!m_pLayout) {
        return true;
    }
    addChildComponent(m_pLayout.get());
    m_pBackground = m_pLayout->findChildComponentByName<gui::Button>("background");
    m_pFaceIconBase = m_pLayout->findChildComponentByName<gui::Group>("face_icon_base");
    m_pName = m_pLayout->findChildComponentByName<gui::Label>("name");
    m_pLoginState = m_pLayout->findChildComponentByName<gui::Label>("login_state");
    return true;
}

void GroupChatMemberView::onEnter()
{
    gui::Component::onEnter();
    if (m_pBackground) {
        m_pBackground->addEventHandler(this, static_cast<EventAction>(&GroupChatMemberView::onTap),
                                       gui::kEvent_TouchUpInside, nullptr);
    }
}

void GroupChatMemberView::onExit()
{
    if (m_pBackground) {
        m_pBackground->removeEventHandler(this, static_cast<EventAction>(&GroupChatMemberView::onTap),
                                          gui::kEvent_TouchUpInside);
    }
    gui::Component::onExit();
}

void GroupChatMemberView::setInfo(std::uint64_t cuid, const ShapeInfo& shape, const std::string& name,
                                  std::uint64_t lastLoginTime, std::uint64_t lastLogoutTime)
{
    if (!m_pLayout) {
        return;
    }
    m_cuid = cuid;
    if (m_pFaceIconBase) {
        // Only the first fill creates the icon; later ones swap its shape, so reuse does not stack
        // icons on the base. After a failed creation the next fill tries again.
        if (!m_pFaceIcon) {
            m_pFaceIcon = gui::FaceIcon::create(shape, kFaceSize, 0);
            if (m_pFaceIcon) {
                m_pFaceIcon->setAnchor(static_cast<int>(gui::Anchor::kCenter));
                m_pFaceIcon->setAnchorRect(gui::Rect(0.0F, 0.0F, 0.0F, 0.0F));
                m_pFaceIcon->setAnchorPoint(engine::Vec2(0.5F, 0.5F));
                m_pFaceIconBase->addChildComponent(m_pFaceIcon);
            }
        } else {
            m_pFaceIcon->setShapeInfo(shape);
        }
        if (m_pFaceIcon) {
            m_pFaceIcon->setVisible(true);
        }
        m_pFaceIconBase->setVisible(true);
    }
    if (m_pName) {
        m_pName->setText(name);
    }
    if (m_pLoginState) {
        m_pLoginState->setText(
            FeaturePorts::get<ChatCommunityPort>().createLoginStateString(lastLoginTime, lastLogoutTime));
    }
    // While an action runs, visibility and opacity are left to it, so refilling a row does not cut
    // an animation short.
    if (getNumberOfRunningActions() == 0) {
        setVisible(true);
        setOpacity(255);
    }
}

// Empties the widgets but keeps them, face icon included, so that the next setInfo can fill them
// again. The null checks cover a row that was never filled or has no layout.
void GroupChatMemberView::clearInfo()
{
    if (m_pFaceIcon) {
        m_pFaceIcon->setShapeInfo(ShapeInfo());
    }
    for (gui::Label* pLabel : {m_pName, m_pLoginState}) {
        if (pLabel) {
            pLabel->setText(std::string());
        }
    }
}

void GroupChatMemberView::onTap(gui::Component*, gui::EventArgs*)
{
    // An empty callback is allowed and makes the row ignore taps.
    if (m_onTap) {
        m_onTap(m_cuid);
    }
}

} // namespace jqv
