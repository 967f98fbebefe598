/*
 * Builds a list row from a layout file and fills it from a group's search data. init loads the
 * layout and finds the button, refresh writes the data into it and remembers the group, and a tap
 * passes that remembered group to the listener. The tap handler is registered only between onEnter
 * and onExit. Labels and the face are looked up by name on each refresh, and a name the layout
 * lacks is skipped.
 */
#include "chat_window/chatgroupsearch/gui/ChatGroupListOneView.h"

#include "base/logging/Log.h"
#include "chat/GroupSearchGroupInfo.h"
#include "chat_groupchat/GroupChatWindowSupport.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/FaceIcon.h"
#include "gui/GUIEvent.h"
#include "gui/Gui.h"
#include "gui/Label.h"
#include "gui/WindowFactory.h"

#include <algorithm>
#include <cstdio>

namespace jqv::chat {

namespace {

std::string unsignedText(std::uint32_t value)
{
    // The largest 32-bit value, 4294967295, has ten digits, so it fits with its terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%u", value);
    return text;
}

void setLabel(gui::Component* pRoot, const char* name, const std::string& text)
{
    if (auto* pLabel = pRoot ? pRoot->findChildComponentByName<gui::Label>(name) : nullptr) {
        pLabel->setText(text);
    }
}

} // namespace

const engine::Size ChatGroupListOneView::s_viewSize(618.0f, 135.0f);

ChatGroupListOneView* ChatGroupListOneView::create()
{
    auto* pView = new ChatGroupListOneView();
    return engine::finishCreate(pView, pView->init());
}

bool ChatGroupListOneView::init()
{
    if (!gui::Component::init()) {
        return false;
    }
    gui::WindowFactory* pFactory = gui::WindowFactory::getInstance();
    gui::Component* pWindow = pFactory ? pFactory->createWindowFromFile(kLayoutFile, false) : nullptr;
    if (!pWindow) {
        log::push(log::Chat, log::Error, "Failed to load [chat group list one] file. %s", kLayoutFile);
        return false;
    }
    // The reference keeps the layout alive for refresh, which uses it without a null check and so
    // needs a successful init.
    m_pWindow = pWindow;
    addChildComponent(pWindow);
    setContentSize(s_viewSize);
    // The row takes over the layout's anchor settings, so a parent places it as it would place the
    // layout itself.
    setAnchorPoint(pWindow->getAnchorPoint());
    setAnchor(pWindow->getAnchor());
    m_pButtonWindow = pWindow->findChildComponentByName<gui::Button>("buttonWindow");
    return true;
}

void ChatGroupListOneView::onEnter()
{
    gui::Component::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(ChatGroupListOneView::onSelectView, m_pButtonWindow,
                               gui::kEvent_TouchUpInside);
}

// Mirrors onEnter with the same handler, button and event, so entering again does not leave the
// tap registered twice.
void ChatGroupListOneView::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(ChatGroupListOneView::onSelectView, m_pButtonWindow,
                                  gui::kEvent_TouchUpInside);
    gui::Component::onExit();
}

void ChatGroupListOneView::refresh(const std::shared_ptr<GroupSearchGroupInfo>& pInfo)
{
    // A null group leaves the row as it was, including the group that a tap reports.
    if (!pInfo) {
        return;
    }
    gui::Component* pRoot = m_pWindow.get();
    if (auto* pFace = pRoot->findChildComponentByName("groupFaceIcon")) {
        // A row can be refreshed more than once, so the previous face goes first or icons would
        // pile up.
        pFace->removeAllChildComponents();
        if (gui::FaceIcon* pIcon =
                gui::FaceIcon::create(pInfo->ownerShape(), pFace->getContentSize().width, 0)) {
            pIcon->setAnchor(static_cast<int>(gui::Anchor::kCenter));
            pIcon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            pFace->addChildComponent(pIcon);
            // Applied after the icon has been added, so its centre anchor is worked out with the
            // parent in place.
            pIcon->applyToTransformFromAnchor();
        }
    }
    setLabel(pRoot, "labelGroupName", pInfo->name());
    setLabel(pRoot, "labelAtmosphere", pInfo->atmosphereLabel());
    setLabel(pRoot, "labelRecruitingState", pInfo->recruitingStateLabel());
    // Scaling follows the text, because the ratio depends on the label's size with the new
    // content.
    adjustLabelScale(pRoot->findChildComponentByName("labelAtmosphere"));
    adjustLabelScale(pRoot->findChildComponentByName("labelRecruitingState"));
    setLabel(pRoot, "labelGroupCreatedTime", groupchat::localTimeText(pInfo->createdTime(), "%Y/%m/%d"));
    setLabel(pRoot, "labelMemberCount", unsignedText(pInfo->memberCount()));
    setLabel(pRoot, "labelMemberMaxCount", unsignedText(pInfo->maxMemberCount()));
    setLabel(pRoot, "labelDescription", pInfo->attribute().description());
    m_pInfo = pInfo;
}

void ChatGroupListOneView::onSelectView(gui::Component*, gui::EventArgs*)
{
    // A tap before the first refresh or without a listener does nothing.
    if (m_listener && m_pInfo) {
        m_listener(m_pInfo);
    }
}

// Uses one factor for both axes so the text keeps its proportions. A 200 by 30 label in a 150 by
// 40 parent has ratios 0.75 and 1.33, and the smallest value, 0.75, wins. The 1.0 in the minimum
// prevents enlarging.
void ChatGroupListOneView::adjustLabelScale(gui::Component* pLabel)
{
    const gui::Component* pParent = pLabel ? pLabel->getParentComponent() : nullptr;
    if (!pParent) {
        return;
    }
    const engine::Size label = pLabel->getContentSize();
    const engine::Size room = pParent->getContentSize();
    // A zero or negative size on either side yields 1, which avoids a division by zero and leaves
    // that axis without influence.
    const float widthRatio = label.width > 0.0f && room.width > 0.0f ? room.width / label.width : 1.0f;
    const float heightRatio = label.height > 0.0f && room.height > 0.0f ? room.height / label.height : 1.0f;
    pLabel->setScale(std::min({widthRatio, heightRatio, 1.0f}));
}

} // namespace jqv::chat
