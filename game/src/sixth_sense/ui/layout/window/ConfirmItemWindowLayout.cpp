/*
 * Shows a fixed list of ids and levels in a pop-up grid, backed by a private item container and
 * workbench that are rebuilt for each new parameter. Both opening paths set the parameter first,
 * then refresh the grid and play the frame's opening. From then on the workbench's change signal
 * drives the grid and the empty image through onUpdateWorkbench. Closing runs the frame's
 * animation, hands the result to the caller's callback and leaves the window ready for another
 * createOrOpen. A tapped entry is looked up by id in a second list, built over the shared
 * container, to open its detail.
 */
#include "sixth_sense/ui/layout/window/ConfirmItemWindowLayout.h"

#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "sixth_sense/ItemContainer.h"
#include "sixth_sense/ItemSet.h"
#include "sixth_sense/List.h"
#include "sixth_sense/SixthSense.h"
#include "sixth_sense/ui/layout/ConfirmListViewItemFactory.h"
#include "sixth_sense/ui/layout/ListViewContainer.h"
#include "sixth_sense/ui/layout/ListViewItemLayout.h"
#include "sixth_sense/ui/layout/ListViewLayout.h"
#include "sixth_sense/ui/layout/stage_in.h"
#include "sixth_sense/ui/layout/window/ItemDetailWindowLayout.h"
#include "sixth_sense/ui/ui_common.h"

#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/GridView.h"
#include "gui/Image.h"
#include "gui/WindowManager.h"
#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"

#include <algorithm>
#include <string>

namespace jqv::sixth_sense {

ConfirmItemWindowLayout::Parameter::Parameter(const engine::Rect& rect, Pairs items,
                                              std::function<void(const Result&)> callback)
    : rect(rect), items(std::move(items)), callback(std::move(callback))
{
}

ConfirmItemWindowLayout::Parameter::Parameter(const engine::Rect& rect,
                                              const std::vector<std::shared_ptr<ItemOne>>& items,
                                              std::function<void(const Result&)> callback)
    : rect(rect), callback(std::move(callback))
{
    // Levels are gathered with repeats, since two items may list the same id; null items and items
    // without a master record add nothing.
    Pairs listed;
    for (const std::shared_ptr<ItemOne>& pItem : items) {
        if (!pItem || !pItem->src) {
            continue;
        }
        for (const auto& [id, level] : pItem->src->sixthSenseCoinsWhenSold) {
            listed.emplace_back(id, level);
        }
    }
    this->items = merge(listed);
}

// Looks each id up among the entries merged so far, so the cost grows with the square of the
// distinct ids. With a maximum of 10, the pairs (7,6), (9,1), (7,8) give (7,10), (9,1). The cap
// applies only when an id repeats: a level seen once passes through as given. Merging a merged
// list changes nothing, so the constructor and setupParameter can both do it.
ConfirmItemWindowLayout::Pairs ConfirmItemWindowLayout::merge(const Pairs& pairs)
{
    const std::uint64_t maximum = ui_common::getMaxLevel();
    Pairs merged;
    for (const auto& [id, level] : pairs) {
        const auto found =
            std::find_if(merged.begin(), merged.end(),
                         [id = id](const std::pair<ID, Level>& entry) { return entry.first == id; });
        if (found == merged.end()) {
            merged.emplace_back(id, level);
            continue;
        }
        // Two 32-bit levels can wrap below the cap: the sum is taken wide.
        const std::uint64_t sum = std::uint64_t{found->second} + std::uint64_t{level};
        found->second = static_cast<Level>(std::min(sum, maximum));
    }
    return merged;
}

ConfirmItemWindowLayout::~ConfirmItemWindowLayout() = default;

void ConfirmItemWindowLayout::createOrOpen(Parameter parameter)
{
    // A window kept from an earlier call is reused. The parameter must be set before refresh,
    // which reads the workbench that setupParameter builds.
    if (const std::shared_ptr<ConfirmItemWindowLayout> pOpen =
            gui::WindowManager::searchWindow<ConfirmItemWindowLayout>()) {
        pOpen->setupParameter(std::move(parameter));
        gui::WindowManager::bringToFront(pOpen);
        pOpen->refresh();
        pOpen->startOpenAnimation(true, false);
        return;
    }
    // A new window gets its parameter through init, so the callback only has to refresh and open
    // it.
    gui::WindowManager::createWindow<ConfirmItemWindowLayout>(
        [](const std::shared_ptr<ConfirmItemWindowLayout>& pWindow) {
            if (pWindow) {
                pWindow->refresh();
                pWindow->startOpenAnimation(true, false);
            }
        },
        std::move(parameter));
}

ConfirmItemWindowLayout* ConfirmItemWindowLayout::create(const Parameter& parameter)
{
    auto* pWindow = new ConfirmItemWindowLayout();
    return engine::finishCreate(pWindow, pWindow->init(parameter));
}

bool ConfirmItemWindowLayout::init(const Parameter& parameter)
{
    if (!MenuContentWindow::init(parameter.rect)) {
        return false;
    }
    // A layout that fails to build does not fail init: the component pointers then stay null,
    // which is why later code tests the list view and the empty image before use.
    if (m_frame.build(*this, kLayoutFile)) {
        findComponents();
    }
    // Must follow findComponents, because it gives the list view its factory and container.
    setupParameter(parameter);
    return true;
}

void ConfirmItemWindowLayout::findComponents()
{
    gui::Component& root = *m_frame.getRoot();
    m_pEmptyImage = root.findChildComponentByName<gui::Image>("image_empty_text");
    m_buttonBack = root.findChildComponentByName<gui::Button>("button_back");
    if (auto* pGrid = root.findChildComponentByName<gui::GridView>("list_view")) {
        m_pListView = std::make_shared<ListViewLayout>(engine::RefPtr<gui::GridView>(pGrid));
        // A tap and a hold both show the detail.
        const auto select = [this](const engine::RefPtr<ListViewItemLayout>& pView) {
            onSelectItemDetail(pView);
        };
        m_pListView->setSelectCallback(select);
        m_pListView->setSelectDetailCallback(select);
    }
}

bool ConfirmItemWindowLayout::setupParameter(Parameter parameter)
{
    // The old workbench is disconnected first, so none of its signals can reach the window while
    // its data is being replaced.
    m_connection.disconnect();
    m_parameter = std::move(parameter);
    if (!sixth_sense::isInitialized()) {
        return true;
    }
    std::vector<ItemContainer::Entry> entries;
    // Merged here as well, because the constructor that takes pairs stores them as they come.
    for (const auto& [id, level] : merge(m_parameter.items)) {
        entries.emplace_back(id, level, 0, 0);
    }
    std::shared_ptr<ItemContainer> pContainer = ItemContainer::create();
    pContainer->touch(entries);
    m_pWorkbench = Workbench::create(nullptr, 0, EquippedRegion::Default, pContainer, getSharedSrcCache(),
                                     getSharedGroupList(), getSharedHandBonusTable(), "");
    // Moved only now, as the workbench creation above still needs the pointer.
    m_pItemContainer = std::move(pContainer);
    if (m_pListView) {
        m_pListView->setFactory(std::make_shared<ConfirmListViewItemFactory>());
        m_pListView->setContainer(std::make_shared<ListViewContainer>(m_pWorkbench->getList()));
    }
    // The handler captures a bare this; the scoped connection is a member and disconnects when the
    // window is destroyed, so the handler is not called on it later.
    m_connection = m_pWorkbench->onChanged.connect(
        [this](Workbench& workbench, const Workbench::Flags& flags) { onUpdateWorkbench(workbench, flags); });
    return true;
}

// A ready list gets a fresh container around the workbench's current list. Any of the three flags
// redraws the grid and re-evaluates the empty image, and a changed setting also replays the
// entrance of the items.
void ConfirmItemWindowLayout::onUpdateWorkbench(Workbench& workbench, const Workbench::Flags& flags)
{
    const bool ready = flags.count(WorkbenchFlags::ListReady) != 0;
    const bool inventory = flags.count(WorkbenchFlags::InventoryChanged) != 0;
    const bool setting = flags.count(WorkbenchFlags::SettingChanged) != 0;
    if (m_pListView && m_pListView->getGridView()) {
        if (ready) {
            m_pListView->setContainer(std::make_shared<ListViewContainer>(workbench.getList()));
        }
        if (ready || inventory || setting) {
            m_pListView->getGridView()->invalidateContainer();
        }
    }
    if (m_pEmptyImage && (ready || inventory || setting)) {
        const std::shared_ptr<List>& pList = workbench.getList();
        // A missing list counts as empty.
        m_pEmptyImage->setVisible(!pList || pList->getSelectedCount() == 0);
    }
    if (setting) {
        startOpenAnimation(false, true);
    }
}

void ConfirmItemWindowLayout::refresh()
{
    // Passes a hand-made ListReady flag, so an explicit refresh takes the same path as the
    // workbench's own signal.
    if (m_pWorkbench && m_pWorkbench->getList()) {
        onUpdateWorkbench(*m_pWorkbench, {WorkbenchFlags::ListReady});
    }
}

void ConfirmItemWindowLayout::startOpenAnimation(bool animateWindow, bool animateItems)
{
    if (animateWindow) {
        m_frame.open();
    }
    if (animateItems) {
        stageInItems();
    }
    // Undoes the touch lock set by close; without it a reused window would open but ignore input.
    setTouchEnabledForChildlen(true);
}

void ConfirmItemWindowLayout::stageInItems()
{
    gui::GridView* pGrid = m_pListView ? m_pListView->getGridView() : nullptr;
    if (!pGrid) {
        return;
    }
    // The rows must be laid out before the loop below, which animates only the views that exist by
    // then. Rows whose view is of another type are left alone.
    stage_in::layOutFirstScreen(*pGrid);
    for (const gui::Scroller::Row& row : pGrid->getRows()) {
        if (auto* pView = dynamic_cast<ListViewItemLayout*>(row.second.get())) {
            stage_in::run(*pView);
        }
    }
}

void ConfirmItemWindowLayout::close(const Result& result)
{
    // Touch is locked at once, so that no tap can start another action during the closing
    // animation.
    setTouchEnabledForChildlen(false);
    // The animation's callback holds only a weak reference, so it does not keep the window alive
    // and does nothing if the window is gone.
    const engine::WeakRef<ConfirmItemWindowLayout> pWeak(this);
    m_frame.close([pWeak, result] {
        const engine::RefPtr<ConfirmItemWindowLayout> pSelf = pWeak.lock();
        if (!pSelf) {
            return;
        }
        // The callback is moved out before the parameter is reset, and called last. It may
        // therefore call createOrOpen itself: the new parameter is not wiped by the reset, nor the
        // reopened window sent to the back.
        const std::function<void(const Result&)> callback = std::move(pSelf->m_parameter.callback);
        pSelf->m_parameter = Parameter();
        gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(pSelf.get()));
        if (callback) {
            callback(result);
        }
    });
}

void ConfirmItemWindowLayout::onEnter()
{
    MenuContentWindow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(ConfirmItemWindowLayout::onTapBack, m_buttonBack, gui::kEvent_TouchUpInside);
}

void ConfirmItemWindowLayout::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(ConfirmItemWindowLayout::onTapBack, m_buttonBack,
                                  gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

void ConfirmItemWindowLayout::onClose()
{
    gui::WindowManager::executeCloseWindow<ConfirmItemWindowLayout>();
}

void ConfirmItemWindowLayout::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // The back key is used up here and closes with code 0, as the back button does; other keys go
    // on to the base class.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        close({0});
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void ConfirmItemWindowLayout::onTapBack(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    close({0});
}

void ConfirmItemWindowLayout::onSelectItemDetail(const engine::RefPtr<ListViewItemLayout>& pView)
{
    if (!pView) {
        return;
    }
    // Once a detail list has arrived it is kept for the window's life, and later taps are answered
    // at once.
    if (m_pDetailList) {
        openDetail(m_pDetailList, *pView);
        return;
    }
    if (!sixth_sense::isInitialized()) {
        return;
    }
    // Strong references to the window and the tapped view keep both alive until the list arrives.
    const engine::RefPtr<ConfirmItemWindowLayout> pSelf(this);
    // The namespace qualifier matters: a plain getItemContainer() would find this class's own
    // getter and return the private container with the shown levels, not the shared one.
    List::create("", sixth_sense::getItemContainer(), getSrcCache(), 0,
                 [pSelf, pView](std::shared_ptr<List> pList) {
                     // A failed request first hands an empty list; the list itself follows.
                     if (!pList) {
                         return;
                     }
                     // Two taps before the first answer make two requests; the list that arrives
                     // first is kept and serves both.
                     if (!pSelf->m_pDetailList) {
                         pSelf->m_pDetailList = std::move(pList);
                     }
                     pSelf->openDetail(pSelf->m_pDetailList, *pView);
                 });
}

void ConfirmItemWindowLayout::openDetail(const std::shared_ptr<List>& pList, const ListViewItemLayout& view)
{
    const std::shared_ptr<ItemSet>& pShown = view.getListItem().getItemSet();
    if (!pShown) {
        return;
    }
    // The match is by id, since the shown entry and the listed one come from different containers.
    // Without a match nothing opens.
    for (const ListItem& entry : pList->getEntries()) {
        if (entry.getItemSet() && entry.getItemSet()->getId() == pShown->getId()) {
            ItemDetailWindowLayout::createOrOpen({m_pWorkbench, entry, nullptr});
            return;
        }
    }
}

} // namespace jqv::sixth_sense
