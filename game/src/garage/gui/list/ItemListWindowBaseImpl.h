/*
 * Implements the browsing list as a loop around m_pSetting: each handler for a tab, filter, sort
 * or direction writes its choice there and calls refresh(), which reads the choice back, selects
 * and sorts rows from m_pBox, and updates the boards and button labels. init builds the parts in
 * dependency order but shows no rows; a subclass fills the box and calls refresh(). Handlers and
 * board callbacks live from onEnter to onExit, and onExit also saves the choices. The selection is
 * kept twice, in m_selectedInfos and in the board list, so it must be changed through
 * setSelectedItem and clearSelectedItem.
 */
#pragma once

// The definitions of ItemListWindowBase; only the two list windows' own sources include them.
#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "garage/FilterLogicalAND.h"
#include "garage/GarageItemSortTable.h"
#include "garage/gui/list/ItemListWindowBase.h"
#include "garage/gui/list/TargetedRun.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/DropDownList.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/IActionSpawner.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/Scroller.h"
#include "gui/Tab.h"
#include "gui/TabBar.h"
#include "gui/ToggleButton.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "item/ItemText.h"
#include "item/category/CategoryTable.h"
#include "item/category/Filter.h"

#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/WeakRef.h"

#include <algorithm>
#include <numeric>

namespace jqv::garage {

namespace listwindow {

constexpr LocalStorageUserDataCategory kStorageCategory = static_cast<LocalStorageUserDataCategory>(5);
constexpr const char* kTitleSlideIn = "TitleSlideIn";
constexpr const char* kIconPopUp = "IconPopUp";

// Gives -1 while no OwnManager exists, so a filter parameter can be built before the player's data
// is there.
inline int ownJobId()
{
    return OwnManager::isInitialized() ? OwnManager::getInstance()->getPlayerParam().getJobID() : -1;
}

// Null when no spawner answers to the name. The pop-up and title code tests what it gets and
// leaves such a step out.
inline engine::FiniteTimeAction* namedAction(const char* name, float seconds,
                                             const std::vector<std::string>* pArguments)
{
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner(name);
    return pSpawner ? pSpawner->createAction(seconds, pArguments) : nullptr;
}

} // namespace listwindow

template <class Traits> ItemListWindowBase<Traits>::~ItemListWindowBase()
{
    // The board list is reference counted and can outlive this window, so it is cut loose from the
    // scroller here. It is null when init failed early.
    if (m_pBoardList) {
        m_pBoardList->unbindScroller();
    }
}

// Each step needs the ones before it: the parts come from the layout, the sort toggle needs its
// group, and the board list needs the scroller. Any failure returns false and leaves the later
// members unset, so a window whose init failed must not be entered or refreshed.
template <class Traits> bool ItemListWindowBase<Traits>::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    setAttributes(getAttributes() | gui::kWindowAttribute_MenuContent | gui::kWindowAttribute_FeaturePage |
                  gui::kWindowAttribute_ShowFrontHud);
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(Traits::kLayoutFile);
    if (!m_pRoot) {
        log::push(log::Garage, log::Error, Traits::kLoadFailure, Traits::kLayoutFile);
        return false;
    }
    addChildComponent(m_pRoot.get());
    if (!fetchComponents()) {
        log::push(log::Garage, log::Error, "%s", Traits::kComponentFailure);
        return false;
    }
    m_pToggleButtonSortChange = gui::DropDownList::createSortToggleButton(m_pGroupSortChange);
    auto* pSortParent = dynamic_cast<gui::Group*>(m_pGroupSortChange->getParentComponent());
    if (m_pToggleButtonSortChange == nullptr || pSortParent == nullptr) {
        return false;
    }
    pSortParent->setupAlign();
    m_pBoardList = BoardList::create();
    if (!m_pBoardList || !m_pScroller) {
        return false;
    }
    m_pBoardList->bindScroller(m_pScroller);
    m_pSetting = GarageItemListSetting::create(buildCategoryInfos(), Traits::kStorageKey,
                                               listwindow::kStorageCategory);
    if (!m_pSetting) {
        return false;
    }
    // Stored choices are loaded into the infos built above, then the first tab is selected, so the
    // window opens on "tab_all".
    m_pSetting->loadStorageData();
    m_pSetting->selectCategory(kTabNames[0]);
    for (const auto& [name, pTab] : m_tabs) {
        // The tab shown as active must match the category just selected, because
        // onSelectTabItemType later derives the category from the active tab.
        pTab->setTabActivate(name == kTabNames[0]);
    }
    // The box starts as a fresh object; subclasses reach it through getBox(), and refresh() reads
    // its rows.
    m_pBox = std::make_unique<Box>();
    return true;
}

// Looks up every part first and judges them together at the end, so one missing part fails the
// whole window. The pointers do not own the parts; m_pRoot holds the tree.
template <class Traits> bool ItemListWindowBase<Traits>::fetchComponents()
{
    const gui::Component& root = *m_pRoot;
    m_pButtonBack = root.findChildComponentByName<gui::Button>("buttonBack");
    m_pButtonFilter = root.findChildComponentByName<gui::Button>("buttonFilter");
    m_pButtonSort = root.findChildComponentByName<gui::Button>("buttonSort");
    m_pImageTitle = root.findChildComponentByName<gui::Image>("imageTitle");
    auto* pScroller = root.findChildComponentByName<gui::Scroller>("scrollerItemList");
    m_pTabBar = root.findChildComponentByName<gui::TabBar>("tabBarItemType");
    m_pGroupPopupLayer = root.findChildComponentByName<gui::Group>("groupPopupLayer");
    m_pGroupFrontLayer = root.findChildComponentByName<gui::Group>("groupFrontLayer");
    m_pGroupBackLayer = root.findChildComponentByName<gui::Group>("groupBackLayer");
    m_pGroupTitleLayer = root.findChildComponentByName<gui::Group>("groupTitleLayer");
    m_pGroupSortChange = root.findChildComponentByName<gui::Group>("groupSortChange");
    // Same order as kTabNames: the part "tabWeapon" at index 1 is stored under "tab_weapon", which
    // is also the category name in the setting.
    const char* const tabParts[4] = {"tabAll", "tabWeapon", "tabProtector", "tabAccessory"};
    for (std::size_t at = 0; at < 4; ++at) {
        if (auto* pTab = root.findChildComponentByName<gui::Tab>(tabParts[at])) {
            m_tabs.emplace(kTabNames[at], pTab);
        }
    }
    m_pScroller = cc_make_shared(pScroller);
    // Only tabs that were found enter the map, so a size of 4 proves that all are present. The
    // item count group and label are merely checked for existence; no member keeps them.
    return m_pButtonBack && m_pButtonFilter && m_pButtonSort && m_pImageTitle && m_pScroller && m_pTabBar &&
           m_pGroupPopupLayer && m_pGroupFrontLayer && m_pGroupBackLayer && m_pGroupTitleLayer &&
           m_pGroupSortChange && m_tabs.size() == 4 && root.findChildComponentByName("groupItemBoxCount") &&
           root.findChildComponentByName<gui::Label>("labelItemBoxCount");
}

template <class Traits>
std::vector<GarageItemListSetting::CategoryInfo> ItemListWindowBase<Traits>::buildCategoryInfos() const
{
    namespace filter = item::category::filter;
    // Parallel to kTabNames as well: index 2 pairs "tab_protector" with the Protector predicate. A
    // reordering has to touch both arrays and tabParts.
    const item::category::Predicate tabs[4] = {filter::All, filter::Weapon, filter::Protector,
                                               filter::Accessory};
    std::vector<GarageItemListSetting::CategoryInfo> infos;
    for (std::size_t at = 0; at < 4; ++at) {
        GarageItemListSetting::CategoryInfo info;
        info.name = kTabNames[at];
        info.filterTypes = Traits::filterTypes();
        info.sortTypes = GarageItemSortTable::kSortTypeAll;
        // tabCategories decides which rows the tab shows, and the traits may alter that set.
        // filterCategories only lists the categories offered in the filter drop-down, limited to
        // equipable ones of the same tab.
        info.tabCategories = item::category::CategoryTable::selectCategoryId(Traits::tabContent(tabs[at]));
        info.filterCategories =
            item::category::CategoryTable::selectCategoryId(filter::And({filter::Equipable, tabs[at]}));
        // Starting choices for a tab, in place before init loads the stored ones.
        info.filter = GarageItemFilterTable::kAll;
        info.sort = GarageItemSortTable::kRarityGreater;
        info.filterCategoryId = 0;
        infos.push_back(std::move(info));
    }
    return infos;
}

// Attaches everything the user can touch. Each registration has its counterpart in onExit, so a
// new control needs a line in both.
template <class Traits> void ItemListWindowBase<Traits>::onEnter()
{
    MenuContentWindow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(ItemListWindowBase::onSelectButtonBack, m_pButtonBack,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ItemListWindowBase::onSelectButtonFilter, m_pButtonFilter,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ItemListWindowBase::onSelectButtonSort, m_pButtonSort,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ItemListWindowBase::onSelectToggleButtonSortChange, m_pToggleButtonSortChange,
                               gui::kEvent_TouchUpInside);
    for (const auto& entry : m_tabs) {
        JQV_GUI_ADD_EVENT_HANDLERS(ItemListWindowBase::onSelectTabItemType, entry.second,
                                   gui::kEvent_TouchUpInside);
    }
    // These point at virtual methods, so a tap or hold reaches the subclass's override; the
    // versions in this class are empty.
    m_pBoardList->setCallbackSelected(
        engine::weakCallback(this, &ItemListWindowBase::onSelectGarageItemBoardOne));
    m_pBoardList->setCallbackHold(engine::weakCallback(this, &ItemListWindowBase::onHoldGarageItemBoardOne));
}

template <class Traits> void ItemListWindowBase<Traits>::onExit()
{
    // A window off the stage answers no taps on its boards.
    m_pBoardList->setCallbackSelected(nullptr);
    m_pBoardList->setCallbackHold(nullptr);
    // The drop-down's entries hold references to this window, and the window holds the drop-down.
    // Resetting the entries breaks that cycle, which could otherwise keep the window alive after
    // it leaves the stage.
    if (m_pDropDownList) {
        m_pDropDownList->resetTextAll();
    }
    JQV_GUI_REMOVE_EVENT_HANDLERS(ItemListWindowBase::onSelectButtonBack, m_pButtonBack,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ItemListWindowBase::onSelectButtonFilter, m_pButtonFilter,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ItemListWindowBase::onSelectButtonSort, m_pButtonSort,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ItemListWindowBase::onSelectToggleButtonSortChange,
                                  m_pToggleButtonSortChange, gui::kEvent_TouchUpInside);
    for (const auto& entry : m_tabs) {
        JQV_GUI_REMOVE_EVENT_HANDLERS(ItemListWindowBase::onSelectTabItemType, entry.second,
                                      gui::kEvent_TouchUpInside);
    }
    // Choices reach storage here and not at each change, so whatever was picked last on each tab
    // is what gets saved.
    m_pSetting->saveStorageData();
    MenuContentWindow::onExit();
}

template <class Traits> void ItemListWindowBase<Traits>::closeByBack()
{
    // Set before the close is requested, so that the reason is already there for whoever handles
    // the close.
    setCloseReason(kCloseReasonBack);
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
}

template <class Traits>
void ItemListWindowBase<Traits>::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo != nullptr && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        // Listeners hear of the key while the window is still open. The on-screen back button
        // shares closeByBack but does not send this event.
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        closeByBack();
    }
}

template <class Traits> void ItemListWindowBase<Traits>::onSelectButtonBack(gui::Component*, gui::EventArgs*)
{
    closeByBack();
}

template <class Traits> void ItemListWindowBase<Traits>::refresh()
{
    // The current category's info holds the filter, the sort and the category sets for the active
    // tab; without one the list and labels stay as they are.
    const GarageItemListSetting::CategoryInfo* pInfo = m_pSetting->getCurrentCategoryInfo();
    if (pInfo == nullptr) {
        return;
    }
    if (m_pBoardList) {
        const GarageItemFilterTable::FilterParam param{listwindow::ownJobId(), {pInfo->filterCategoryId}};
        // A row must pass both the chosen filter and the tab's category set. A category filter
        // with id 3 on the weapon tab, for instance, keeps rows that match category 3 and also
        // belong to that tab.
        FilterLogicalAND both({GarageItemFilterTable::getFilter(pInfo->filter, param),
                               GarageItemFilterTable::getCategoryFilter(pInfo->tabCategories)});
        // No redraw is requested, since the full one follows below. The subclass's
        // onChangedSelectedItem runs inside this call, while the board list still has its former
        // rows.
        clearSelectedItem(false);
        m_pBoardList->setDisplayItems(m_pBox->selectItems(&both));
        // Sorts the board list's own rows in place, so it has to come between setting them and
        // refreshing the boards.
        GarageItemSortTable::sortItems(pInfo->sort, m_pBoardList->getDisplayItems());
        m_pBoardList->refresh();
    }
    m_pButtonFilter->setNormalLabelText(
        GarageItemFilterTable::getFilterLabelInfo(pInfo->filter, pInfo->filterCategoryId).selected);
    m_pButtonSort->setNormalLabelText(GarageItemSortTable::getSortLabelInfo(pInfo->sort).selected);
    // Selected means descending. The toggle is set from the stored sort, so it agrees with the
    // list after a tab change too, where each tab has its own sort.
    m_pToggleButtonSortChange->setSelected(!GarageItemSortTable::isLess(pInfo->sort));
}

// One drop-down serves both the filter and the sort button. It is created at first use and emptied
// on every call, so entries of the other kind never remain. False means it could not be created
// and the caller must not open it.
template <class Traits> bool ItemListWindowBase<Traits>::initDropDownList()
{
    if (!m_pDropDownList) {
        m_pDropDownList = gui::DropDownList::create(kDropDownListLayout);
        if (!m_pDropDownList) {
            return false;
        }
        m_pGroupPopupLayer->addChildComponent(m_pDropDownList.get());
    }
    m_pDropDownList->resetTextAll();
    return true;
}

// A refused path becomes an empty one, so the entry still appears in the drop-down, only without
// its icon. `table` serves the log line alone.
template <class Traits>
std::string ItemListWindowBase<Traits>::dropDownIconPath(const std::string& path, const char* table) const
{
    // The labels come from downloaded tables: only a relative resource path may reach a load.
    if (path.empty() || item::isRelativeResourcePath(path)) {
        return path;
    }
    log::push(log::Garage, log::Error, "[ garage ][ error ] refused label icon path. table:%s", table);
    return std::string();
}

template <class Traits>
void ItemListWindowBase<Traits>::onSelectButtonFilter(gui::Component*, gui::EventArgs*)
{
    const GarageItemListSetting::CategoryInfo* pInfo = m_pSetting->getCurrentCategoryInfo();
    if (pInfo == nullptr || !initDropDownList()) {
        return;
    }
    // Copied into each entry's callback, so the window outlives a choice made later; the entries
    // are reset in onExit and before each refill.
    const engine::RefPtr<ItemListWindowBase> pKept(this);
    // Captures by reference, which is enough because it runs only within this method; the inner
    // callback copies what it needs for later.
    const auto addEntry = [this, &pKept](GarageItemFilterTable::FilterType type, item::category::ID id) {
        const GarageItemFilterTable::FilterLabelInfo label =
            GarageItemFilterTable::getFilterLabelInfo(type, id);
        m_pDropDownList->addTextBack(label.line, dropDownIconPath(label.path, "garage_filter_type_labels"),
                                     [pKept, type, id](const std::string& text) {
                                         pKept->onSelectDropDownListFilter(text, type, id);
                                     });
    };
    for (const GarageItemFilterTable::FilterType type : pInfo->filterTypes) {
        // The category filter expands into one entry per category of the tab, while other types
        // get a single entry with id 0. With two plain types, the category type and three
        // categories, the list has 2 + 3 = 5 entries.
        if (type == GarageItemFilterTable::kItemCategory) {
            for (const item::category::ID id : pInfo->filterCategories) {
                addEntry(type, id);
            }
        } else {
            addEntry(type, 0);
        }
    }
    // Passes the current filter's line text, the same form of label the entries were added with.
    m_pDropDownList->open(
        GarageItemFilterTable::getFilterLabelInfo(pInfo->filter, pInfo->filterCategoryId).line);
}

template <class Traits> void ItemListWindowBase<Traits>::onSelectButtonSort(gui::Component*, gui::EventArgs*)
{
    const GarageItemListSetting::CategoryInfo* pInfo = m_pSetting->getCurrentCategoryInfo();
    if (pInfo == nullptr || !initDropDownList()) {
        return;
    }
    const engine::RefPtr<ItemListWindowBase> pKept(this);
    const bool descending = m_pToggleButtonSortChange->isSelected();
    for (const GarageItemSortTable::SortType type : pInfo->sortTypes) {
        // Offers only sorts of the direction the toggle shows. With descending true, a type whose
        // isLess is true is skipped; with descending false, it is kept and the others are skipped.
        if (descending == GarageItemSortTable::isLess(type)) {
            continue;
        }
        const GarageItemSortTable::SortLabelInfo label = GarageItemSortTable::getSortLabelInfo(type);
        m_pDropDownList->addTextBack(
            label.line, dropDownIconPath(label.path, "garage_sort_type_labels"),
            [pKept](const std::string& text) { pKept->onSelectDropDownListSort(text); });
    }
    m_pDropDownList->open(GarageItemSortTable::getSortLabelInfo(pInfo->sort).line);
}

template <class Traits> void ItemListWindowBase<Traits>::onSelectDropDownListSort(const std::string& text)
{
    // The entry hands back only its text, so the type is looked up from the label. switchSort then
    // applies the toggle's direction, whichever direction that lookup returned.
    m_pSetting->selectSort(GarageItemSortTable::getSortLabelInfo(text).type);
    m_pSetting->switchSort(!m_pToggleButtonSortChange->isSelected());
    refresh();
}

// The text is not needed, because each entry carries its own type and category id.
template <class Traits>
void ItemListWindowBase<Traits>::onSelectDropDownListFilter(const std::string& /*text*/,
                                                            GarageItemFilterTable::FilterType type,
                                                            item::category::ID id)
{
    m_pSetting->selectFilter(GarageItemFilterTable::getFilterLabelInfo(type, id).type);
    // Written for every filter: a plain one passes 0, which replaces the id left by an earlier
    // category filter.
    m_pSetting->selectFilterItemCategoryId(id);
    refresh();
}

template <class Traits>
void ItemListWindowBase<Traits>::onSelectToggleButtonSortChange(gui::Component*, gui::EventArgs*)
{
    // The inverted toggle says whether the smaller-first order is wanted, the counterpart of the
    // !isLess in refresh(), which then sets the toggle again from the stored sort.
    m_pSetting->switchSort(!m_pToggleButtonSortChange->isSelected());
    refresh();
}

template <class Traits> void ItemListWindowBase<Traits>::onSelectTabItemType(gui::Component*, gui::EventArgs*)
{
    // Asks the tabs which one is active and ignores the sender, so it relies on the activation
    // having changed before this event arrives. If none is active, the current category stays and
    // the list is just rebuilt.
    for (const auto& [name, pTab] : m_tabs) {
        if (pTab->isTabActivate()) {
            m_pSetting->selectCategory(name);
            break;
        }
    }
    refresh();
}

template <class Traits> std::uint64_t ItemListWindowBase<Traits>::getSelectedItemCount() const
{
    // The 64-bit start value keeps the sum from wrapping at 32 bits: two entries of 3,000,000,000
    // add up to 6,000,000,000. An empty selection gives 0.
    return std::accumulate(m_selectedInfos.begin(), m_selectedInfos.end(), std::uint64_t{0},
                           [](std::uint64_t sum, const SelectedInfo& info) { return sum + info.count; });
}

// Keeps one entry per key: selecting a key with count 3 and again with 5 leaves a single entry of
// 5. A selected entry with count 0 stays in the list, since only `selected` decides removal.
template <class Traits>
void ItemListWindowBase<Traits>::setSelectedItem(const Key& id, bool selected, unsigned count,
                                                 bool refreshNow)
{
    const auto found = std::find_if(m_selectedInfos.begin(), m_selectedInfos.end(),
                                    [&id](const SelectedInfo& info) { return info.id == id; });
    if (!selected) {
        if (found != m_selectedInfos.end()) {
            m_selectedInfos.erase(found);
        }
    } else if (found != m_selectedInfos.end()) {
        found->selected = true;
        found->count = count;
    } else {
        m_selectedInfos.push_back(SelectedInfo{id, true, count});
    }
    // The board list is told even when a deselected key had no entry, which keeps both copies of
    // the selection alike.
    m_pBoardList->setSelectedItem(SelectedInfo{id, selected, count});
    // Redraws for this key only, so a tap need not rebuild the list. Callers that change several
    // keys can pass false and refresh once at the end.
    if (refreshNow) {
        m_pBoardList->refresh(id);
    }
    // Comes last, so an override that reads the selection or its sums sees the new state.
    onChangedSelectedItem();
}

// Empties both copies of the selection, then notifies the subclass even if nothing was selected.
// An override must therefore cope with repeated calls, one per refresh() included.
template <class Traits> void ItemListWindowBase<Traits>::clearSelectedItem(bool refreshNow)
{
    m_selectedInfos.clear();
    m_pBoardList->clearSelected();
    if (refreshNow) {
        m_pBoardList->refresh();
    }
    onChangedSelectedItem();
}

// Expects the names of kTabNames, not the layout's part names; an unknown name gives null.
template <class Traits> gui::Tab* ItemListWindowBase<Traits>::getTab(const std::string& name) const
{
    const auto found = m_tabs.find(name);
    return found != m_tabs.end() ? found->second : nullptr;
}

// Layers missing from the given component are skipped, and whatever the target groups already
// contain stays there.
template <class Traits>
void ItemListWindowBase<Traits>::replaceRideContentComponent(gui::Component* pComponent)
{
    if (pComponent == nullptr) {
        return;
    }
    const std::pair<const char*, gui::Group*> layers[3] = {
        {"groupBackLayer", m_pGroupBackLayer},
        {"groupFrontLayer", m_pGroupFrontLayer},
        {"groupTitleLayer", m_pGroupTitleLayer},
    };
    for (const auto& [name, pTarget] : layers) {
        gui::Component* pFound = pComponent->findChildComponentByName(name);
        if (pFound == nullptr) {
            continue;
        }
        // Removal from the old parent may drop the last reference, so this one keeps the layer
        // alive until the new group has taken it.
        const engine::RefPtr<gui::Component> pKept(pFound);
        if (gui::Component* pParent = pFound->getParentComponent()) {
            pParent->removeChildComponent(pFound);
        }
        pTarget->addChildComponent(pFound);
    }
}

template <class Traits> void ItemListWindowBase<Traits>::startAnimation()
{
    if (engine::FiniteTimeAction* pAction = createAnimationAction()) {
        // Runs on the root as a single action; the steps within are bound to the title and the
        // tabs by runOnTarget.
        m_pRoot->runAction(pAction);
    }
}

// Prepares the title and the tabs as well as building the action: they turn transparent here, at
// creation, so the returned action should be run promptly. With steps of the requested lengths,
// the title slides from 0.3 to 0.5 seconds and the tabs pop up together until 0.65.
template <class Traits> engine::FiniteTimeAction* ItemListWindowBase<Traits>::createAnimationAction()
{
    m_pImageTitle->setOpacity(0);
    // The delay makes sure the sequence has at least one step, even if neither named action is
    // available.
    std::vector<engine::FiniteTimeAction*> steps{engine::Delay::create(kTitleDelaySeconds)};
    if (engine::FiniteTimeAction* pSlide = runOnTarget(
            m_pImageTitle, listwindow::namedAction(listwindow::kTitleSlideIn, kTitleSlideSeconds, nullptr))) {
        steps.push_back(pSlide);
    }
    std::vector<gui::Component*> tabs;
    for (const char* name : kTabNames) {
        tabs.push_back(getTab(name));
    }
    if (engine::FiniteTimeAction* pPopUp = createPopUpAction(tabs)) {
        steps.push_back(pPopUp);
    }
    return engine::Sequence::create(steps);
}

template <class Traits>
engine::FiniteTimeAction*
ItemListWindowBase<Traits>::createPopUpAction(const std::vector<gui::Component*>& components)
{
    const std::vector<std::string> arguments{"0.3f", "1.2f", "1.0f"};
    std::vector<engine::FiniteTimeAction*> actions;
    for (gui::Component* pComponent : components) {
        // Skips null entries, so a caller can pass lookup results such as getTab's without testing
        // them.
        if (pComponent == nullptr) {
            continue;
        }
        pComponent->setOpacity(0);
        if (engine::FiniteTimeAction* pAction = runOnTarget(
                pComponent, listwindow::namedAction(listwindow::kIconPopUp, kPopUpSeconds, &arguments))) {
            actions.push_back(pAction);
        }
    }
    // Spawn runs the actions side by side, so four components take 0.15 seconds in total and not
    // 0.6. An empty list yields null, which callers must test before adding it to a sequence.
    return actions.empty() ? nullptr : engine::Spawn::create(actions);
}

} // namespace jqv::garage
