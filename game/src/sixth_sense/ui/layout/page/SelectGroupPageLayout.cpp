/*
 * Shows the groups of a workbench as a scrolling list and leads from a tapped group to the item
 * page. createOrOpen() reuses an existing window or creates one, then refreshes and animates it.
 * While the page is open, the workbench's change signal drives onUpdateWorkbench(), which replaces
 * or invalidates the list's container. close() cuts that connection, reports to the opener and
 * sends the window to the back, from where the next createOrOpen() can fetch it.
 */
#include "sixth_sense/ui/layout/page/SelectGroupPageLayout.h"

#include "engine/base/WeakRef.h"
#include "sixth_sense/ui/layout/BackgroundImage.h"
#include "sixth_sense/ui/layout/BasicGroupListViewItemFactory.h"
#include "sixth_sense/ui/layout/GroupListViewContainer.h"
#include "sixth_sense/ui/layout/GroupListViewLayout.h"
#include "sixth_sense/ui/layout/stage_in.h"

#include "base/object/CCMakeShared.h"
#include "gui/ActionFactory.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/IActionSpawner.h"
#include "gui/Scroller.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"

#include "engine/actions/Action.h"

namespace jqv::sixth_sense {

// Destroying the scoped connection also disconnects the slot, so the workbench's signal cannot
// reach a page that is gone.
SelectGroupPageLayout::~SelectGroupPageLayout() = default;

void SelectGroupPageLayout::createOrOpen(Parameter parameter)
{
    if (const std::shared_ptr<SelectGroupPageLayout> pOpen =
            gui::WindowManager::searchWindow<SelectGroupPageLayout>()) {
        // The new parameter goes in before refresh(), which reads the workbench from it; the
        // reused page may have had its parameter cleared by close().
        pOpen->setupParameter(std::move(parameter));
        gui::WindowManager::bringToFront(pOpen);
        pOpen->refresh();
        pOpen->startOpenAnimation();
        return;
    }
    // A new page receives the parameter on creation, so the callback has only the refresh and the
    // animation left to do. It gets a null pointer if no page could be made.
    gui::WindowManager::createWindow<SelectGroupPageLayout>(
        [](const std::shared_ptr<SelectGroupPageLayout>& pPage) {
            if (pPage) {
                pPage->refresh();
                pPage->startOpenAnimation();
            }
        },
        std::move(parameter));
}

SelectGroupPageLayout* SelectGroupPageLayout::create(const Parameter& parameter)
{
    auto* pPage = new SelectGroupPageLayout();
    return engine::finishCreate(pPage, pPage->init(parameter));
}

bool SelectGroupPageLayout::init(const Parameter& parameter)
{
    if (!MenuContentWindow::init(parameter.rect)) {
        return false;
    }
    addAttribute(kAttributes);
    if (BackgroundImage* pBackground = BackgroundImage::create()) {
        pBackground->setAnchor(gui::Anchor::kCenter);
        addChildComponent(pBackground);
    }
    if (gui::Component* pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile)) {
        addChildComponent(pRoot);
        m_pGroupTitle = pRoot->findChildComponentByName<gui::Group>("group_title");
        m_buttonBack = pRoot->findChildComponentByName<gui::Button>("button_back");
        if (auto* pScroller = pRoot->findChildComponentByName<gui::Scroller>("list_view")) {
            m_pGroupListView =
                std::make_shared<GroupListViewLayout>(engine::RefPtr<gui::Scroller>(pScroller));
            m_pGroupListView->setSelectCallback(
                [this](const engine::RefPtr<GroupListViewItemLayout>& pItem) { onSelectGroup(pItem); });
        }
    }
    // Follows the component lookup, because the list view has to exist before it can be given a
    // factory and a container.
    setupParameter(parameter);
    return true;
}

void SelectGroupPageLayout::disconnect()
{
    m_connection.disconnect();
}

bool SelectGroupPageLayout::setupParameter(Parameter parameter)
{
    // The old connection goes first, so a reused page does not keep listening to the workbench of
    // its previous opening.
    disconnect();
    m_parameter = std::move(parameter);
    // Without a workbench the page stays unconnected and the list keeps its current container.
    if (!m_parameter.workbench) {
        return true;
    }
    if (m_pGroupListView) {
        m_pGroupListView->setFactory(std::make_shared<BasicGroupListViewItemFactory>());
        m_pGroupListView->setContainer(
            std::make_shared<GroupListViewContainer>(m_parameter.workbench->getGroupList()));
    }
    m_connection = m_parameter.workbench->onChanged.connect(
        [this](Workbench& workbench, const Workbench::Flags& flags) { onUpdateWorkbench(workbench, flags); });
    return true;
}

void SelectGroupPageLayout::refresh()
{
    if (m_parameter.workbench) {
        // Passes the flags of a ready list by hand, so opening the page takes the same path as a
        // change reported by the workbench.
        onUpdateWorkbench(*m_parameter.workbench,
                          {WorkbenchFlags::ListReady, WorkbenchFlags::InventoryChanged});
    }
}

void SelectGroupPageLayout::onUpdateWorkbench(Workbench& workbench, const Workbench::Flags& flags)
{
    gui::Scroller* pScroller = m_pGroupListView ? m_pGroupListView->getScroller() : nullptr;
    if (!pScroller) {
        return;
    }
    const bool ready = flags.count(WorkbenchFlags::ListReady) != 0;
    // A ready list needs a new container built from the current groups; an inventory change alone
    // keeps the container and only invalidates it.
    if (ready) {
        m_pGroupListView->setContainer(std::make_shared<GroupListViewContainer>(workbench.getGroupList()));
    }
    if (ready || flags.count(WorkbenchFlags::InventoryChanged) != 0) {
        pScroller->invalidateContainer();
    }
}

void SelectGroupPageLayout::startOpenAnimation()
{
    if (m_pGroupTitle) {
        const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("TitleSlideIn");
        if (engine::FiniteTimeAction* pAction =
                pSpawner ? pSpawner->createAction(kTitleDuration, nullptr) : nullptr) {
            m_pGroupTitle->runAction(pAction);
        }
    }
    // Cleared before the early return, so the delays never describe an earlier opening.
    m_stageInDelays.clear();
    gui::Scroller* pScroller = m_pGroupListView ? m_pGroupListView->getScroller() : nullptr;
    if (!pScroller) {
        return;
    }
    stage_in::layOutFirstScreen(*pScroller);
    // Every shown view counts towards the delay, banners or not.
    float delay = 0.0f;
    for (const gui::Scroller::Row& row : pScroller->getRows()) {
        if (auto* pView = dynamic_cast<GroupListViewItemLayout*>(row.second.get())) {
            stage_in::run(*pView, delay);
            m_stageInDelays.push_back(delay);
        }
        // With a step of 0.04, a banner, another kind of view and a second banner store the delays
        // 0 and 0.08.
        delay += kStageInStep;
    }
}

void SelectGroupPageLayout::close()
{
    // Disconnecting first keeps changes made by the callback from updating a page that is closing.
    disconnect();
    if (m_parameter.callback) {
        m_parameter.callback({0});
    }
    // Drops the page's share of the workbench and whatever the callback holds, since the window
    // itself is kept.
    m_parameter = Parameter();
    gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(this));
}

void SelectGroupPageLayout::onEnter()
{
    MenuContentWindow::onEnter();
    // Paired with the removal in onExit(), so entering again does not add the handler a second
    // time.
    JQV_GUI_ADD_EVENT_HANDLERS(SelectGroupPageLayout::onTapBack, m_buttonBack, gui::kEvent_TouchUpInside);
}

void SelectGroupPageLayout::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(SelectGroupPageLayout::onTapBack, m_buttonBack, gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

void SelectGroupPageLayout::onClose()
{
}

void SelectGroupPageLayout::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // The back key acts like the back button and is not passed on to the base class.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        close();
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void SelectGroupPageLayout::onTapBack(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    close();
}

void SelectGroupPageLayout::onSelectGroup(const engine::RefPtr<GroupListViewItemLayout>& pItem)
{
    if (!pItem || !m_parameter.workbench) {
        return;
    }
    // The selection is set before the item page opens, because that page picks its banner by the
    // workbench's selected group.
    m_parameter.workbench->setSelectedGroupID(pItem->getGroupID());
    SelectItemPageLayout::createOrOpen({getLayoutRect(), m_parameter.workbench,
                                        engine::weakCallback(this, &SelectGroupPageLayout::onSelectItem)});
}

void SelectGroupPageLayout::onSelectItem(const SelectItemPageLayout::Result& result)
{
    // Code 1 means that the item page ended with a choice or a detach, so this page closes as
    // well. With code 0 the user went back, and the group list comes in again.
    if (result.code == 1) {
        close();
    } else {
        startOpenAnimation();
    }
}

} // namespace jqv::sixth_sense
