/*
 * Runs the window in which a player swaps one equipped item for another. Opening it stores a
 * shared event that names the current item, the source boxes and the filters; refreshes then
 * rebuild the target view and the candidate list from that event and the saved list settings. A
 * tap, the detail window or the back button writes a result into the event, and closing hands the
 * event to its callback and drops it. While the equipment tutorial is running, sorting and
 * filtering are locked and a scheduled job keeps the tutorial pointer on the top board.
 */
#include "item_change/ChangeEquipment.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "engine/base/WeakRef.h"
#include "gui/Button.h"
#include "gui/DropDownList.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/LabelTTF.h"
#include "gui/ScrollArea.h"
#include "gui/Scroller.h"
#include "gui/ToggleButton.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "item/FilterItemState.h"
#include "item/FilterLogical.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemBox.h"
#include "item/WorkingItemInventory.h"
#include "item/category/CategoryTable.h"
#include "item/equipment/board/EquipmentBoardList.h"
#include "item/equipment/board/EquipmentBoardOne.h"
#include "item/equipment/board/EquipmentBoardOneView.h"
#include "item/equipment/port/EquipmentGrowPort.h"
#include "item/pvp/PvPEquipmentSet.h"
#include "item_gui/EquipmentListMenus.h"
#include "item_gui/ItemCostGui.h"
#include "quest/tutorial/TutorialManager.h"
#include "sprite/Sprite.h"

#include "engine/loop/Director.h"

#include <algorithm>

namespace jqv {
namespace {

constexpr std::uint32_t kSetAttributes =
    gui::kWindowAttribute_ShowFrontHud | gui::kWindowAttribute_FeaturePage;
// These keys identify the scheduled jobs. The update job is cancelled by key in more than one
// place, so schedule and unschedule must use the same constant.
constexpr const char* kRefreshKey = "ChangeEquipment.refresh";
constexpr const char* kUpdateKey = "ChangeEquipment.update";

using BoardCapsule = CCCapsule<std::shared_ptr<EquipmentBoardOne>>;

// Gives null both when the name is not found and when the component has another type, so callers
// need a single check.
template <class T> T* partOf(const gui::Component& root, const char* name)
{
    return dynamic_cast<T*>(root.findChildComponentByName(name));
}

// The list passes its boards wrapped in a capsule; a null pointer or another kind of object yields
// a null board.
std::shared_ptr<EquipmentBoardOne> boardOf(engine::Ref* pObject)
{
    const auto* pCapsule = dynamic_cast<BoardCapsule*>(pObject);
    return pCapsule ? pCapsule->getValue() : nullptr;
}

// The first list holds the general and element filters, and one list per tab follows it, each with
// the item-category filter.
std::vector<EquipmentBoardListSetting::FilterList> filterLists()
{
    using F = ItemFilterInfoTable;
    std::vector<EquipmentBoardListSetting::FilterList> lists = {
        {F::kAll, F::kUnGrowth, F::kElementFire, F::kElementWater, F::kElementWind, F::kElementEarth,
         F::kElementDark, F::kElementLight}};
    for (std::uint32_t tab = 0; tab < ChangeEquipment::kTabCount; ++tab) {
        lists.push_back({F::kItemCategory});
    }
    return lists;
}

void setLabel(gui::Button* pButton, const std::string& text)
{
    if (gui::Label* pLabel = pButton ? pButton->getNormalLabel() : nullptr) {
        pLabel->setText(text);
    }
}

// Widened to 64 bits so that the difference of two costs can go negative; an empty slot costs 0.
std::int64_t costOf(const std::shared_ptr<ShallowItemInfo>& pInfo)
{
    return pInfo ? std::int64_t{pInfo->cost} : 0;
}

} // namespace

// Lookups by UID search these boxes and not the event's source boxes, which supply the candidates.
const std::vector<e_ItemBoxType> ChangeEquipment::s_findBoxTypes = {ITEM_BOX_TYPE_INVENTORY,
                                                                    ITEM_BOX_TYPE_WEAPON,
                                                                    ITEM_BOX_TYPE_PROTECTOR,
                                                                    ITEM_BOX_TYPE_AUXILIARY,
                                                                    ITEM_BOX_TYPE_PROTECTOR_AUXILIARY,
                                                                    ITEM_BOX_TYPE_ACCESSORY_AUXILIARY,
                                                                    ITEM_BOX_TYPE_SHAPE};

// Maps a box category to a tab index from 0 to 6. Weapons and unknown categories share tab 0.
std::uint32_t ChangeEquipment::tabOf(std::int32_t boxCategory)
{
    switch (boxCategory) {
    case kBoxCategoryProtector:
        return 1;
    case kBoxCategoryAccessory:
        return 2;
    case kBoxCategoryAuxiliary:
        return 3;
    case kBoxCategoryShape:
        return 4;
    case kBoxCategoryProtectorAuxiliary:
        return 5;
    case kBoxCategoryAccessoryAuxiliary:
        return 6;
    default:
        return 0;
    }
}

bool ChangeEquipment::isAuxiliary(std::int32_t boxCategory)
{
    return boxCategory == kBoxCategoryAuxiliary || boxCategory == kBoxCategoryProtectorAuxiliary ||
           boxCategory == kBoxCategoryAccessoryAuxiliary;
}

ChangeEquipment* ChangeEquipment::create(const engine::Rect& rect,
                                         const std::shared_ptr<ItemStatusCalculator>& calculator,
                                         const std::shared_ptr<ItemStatusCalculator>& differenceCalculator,
                                         const std::shared_ptr<item::PvPEquipmentSet>& pvpSet,
                                         const std::shared_ptr<Event>& event)
{
    auto* pWindow = new ChangeEquipment();
    return engine::finishCreate(pWindow,
                                pWindow->init(rect, calculator, differenceCalculator, pvpSet, event));
}

// The scheduled jobs capture a raw `this`, and the board list's callbacks target this window, so
// both ties are cut before the object goes away. The instance check avoids asking for the director
// once it has gone.
ChangeEquipment::~ChangeEquipment()
{
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    }
    if (m_pBoardList) {
        m_pBoardList->setCallbackFunc(nullptr, nullptr, nullptr);
        m_pBoardList->unbindScroller();
    }
}

// The order matters: initParts needs the loaded layout, the cost widget needs the group found by
// initParts, and openUI passes on the calculators stored just before it. A false return leaves the
// window partly built. With a null event the window is built but not opened.
bool ChangeEquipment::init(const engine::Rect& rect, const std::shared_ptr<ItemStatusCalculator>& calculator,
                           const std::shared_ptr<ItemStatusCalculator>& differenceCalculator,
                           const std::shared_ptr<item::PvPEquipmentSet>& pvpSet,
                           const std::shared_ptr<Event>& event)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // Clears the opaque bit and keeps the other inherited attributes while adding the two from
    // kSetAttributes.
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  kSetAttributes);
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot) {
        log::push(log::Item, log::Error, "Failed to load [page window] file. %s", kLayoutFile);
        return false;
    }
    if (!initParts()) {
        return false;
    }
    m_size = rect.size;
    m_pvpSet = pvpSet;
    if (m_pCostGroup) {
        m_pCostWidget = ItemCostGui::create(m_pCostGroup.get(), pvpSet);
    }
    addChildComponent(m_pRoot.get(), 0);
    setCalculators(calculator, differenceCalculator);
    if (event) {
        openUI(event);
    }
    return true;
}

// Looks up the layout's parts by name and wires the handlers that last for the window's lifetime.
// The buttons, the mode image, the target frame, the scroller and the sort group are required, and
// a missing one fails the setup; the count label and the cost group are optional and are checked
// for null where they are used.
bool ChangeEquipment::initParts()
{
    const gui::Component& root = *m_pRoot;
    m_pBackButton = partOf<gui::Button>(root, "BackButton");
    m_pViewModeButton = partOf<gui::Button>(root, "viewmode_switch");
    m_pViewModeImage = partOf<gui::Image>(root, "viewmode_label_image");
    auto* pTargetFrame = root.findChildComponentByName("TargetBoardFrame");
    auto* pScroller = partOf<gui::Scroller>(root, "equipment_scroller");
    auto* pSortGroup = partOf<gui::Group>(root, "sortChange");
    if (!m_pBackButton || !m_pViewModeButton || !m_pViewModeImage || !pTargetFrame || !pScroller ||
        !pSortGroup) {
        return false;
    }
    m_pBackButton->addEventHandler(this, static_cast<EventAction>(&ChangeEquipment::onSelectBackButton),
                                   gui::kEvent_TouchUpInside, nullptr);
    m_pViewModeButton->addEventHandler(
        this, static_cast<EventAction>(&ChangeEquipment::onSelectViewModeSwitchButton),
        gui::kEvent_TouchUpInside, nullptr);
    m_pTargetView = EquipmentBoardOneView::create();
    if (!m_pTargetView) {
        return false;
    }
    pTargetFrame->addChildComponent(m_pTargetView.get());
    if (gui::Image* pBackground = m_pTargetView->getBackground()) {
        pBackground->setVisible(false);
    }
    pScroller->setScrollingStartLocation(gui::Scroller::kStartLocationTop);
    m_pBoardList = EquipmentBoardList::create();
    m_pBoardList->bindScroller(cc_make_shared(pScroller));
    auto* pSortParent = dynamic_cast<gui::Group*>(pSortGroup->getParent());
    m_pSortToggle = gui::DropDownList::createSortToggleButton(pSortGroup);
    if (!m_pSortToggle || !pSortParent) {
        return false;
    }
    pSortParent->setupAlign();
    if (gui::Component* pListScroll = root.findChildComponentByName("ListScroll")) {
        // The component is removed from the layout only when it really is a scroll area; the board
        // list works with its own scroller, bound above.
        if (dynamic_cast<gui::ScrollArea*>(pListScroll) != nullptr) {
            pListScroll->removeFromParent();
        }
    }
    m_pCountLabel = partOf<gui::LabelTTF>(root, "NumEquipment");
    if (gui::Component* pDuplicated = root.findChildComponentByName("duplicated_soubi02_01.png")) {
        pDuplicated->setVisible(false);
    }
    if (auto* pCostGroup = partOf<gui::Group>(root, "group_equip_cost")) {
        m_pCostGroup = pCostGroup;
    }
    return true;
}

// Just stores the pointers. The board list and the inventory receive the calculator in openUI,
// whereas the target view and the detail window read it at each use.
void ChangeEquipment::setCalculators(const std::shared_ptr<ItemStatusCalculator>& calculator,
                                     const std::shared_ptr<ItemStatusCalculator>& differenceCalculator)
{
    m_calculator = calculator;
    m_differenceCalculator = differenceCalculator;
}

// Creates a default calculator on first need and keeps it, so callers may dereference the result.
std::shared_ptr<ItemStatusCalculator> ChangeEquipment::calculator()
{
    if (!m_calculator) {
        m_calculator = std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>();
    }
    return m_calculator;
}

// The tutorial counts as running from the moment the first flag is set until the second one is.
// Without an OwnManager it counts as not running.
bool ChangeEquipment::isTutorialRunning()
{
    if (!OwnManager::isInitialized()) {
        return false;
    }
    const OwnManager& own = *OwnManager::getInstance();
    return own.isEventFlagStand(static_cast<e_EventFlagsType>(kTutorialStandingFlag)) &&
           !own.isEventFlagStand(static_cast<e_EventFlagsType>(kTutorialDoneFlag));
}

// Starts a selection for `event`, and can be called again on the same window. Handlers are
// renewed, settings are loaded for the mode, the tab and category are chosen, and refresh comes
// last because it reads the results of these steps. A null event opens the weapon tab, and refresh
// then returns before filling the list.
void ChangeEquipment::openUI(const std::shared_ptr<Event>& event)
{
    m_event = event;
    m_pRoot->setVisible(true);
    setVisible(true);
    // Removing the previous handlers first keeps a second opening from registering them twice,
    // which would run an action twice per touch.
    removePartHandlers();
    m_pTargetView->getTouchButton()->addEventHandler(
        this, static_cast<EventAction>(&ChangeEquipment::onRequestEquipmentDetailGui), gui::kEvent_TouchHold,
        nullptr);
    // The old settings object is about to be replaced, so its state is saved first.
    if (m_setting) {
        m_setting->saveData();
    }
    // PvP and normal selection use different path keys, so a choice made in one mode is stored
    // apart from the other.
    m_setting = std::make_shared<EquipmentBoardListSetting>(
        kTabCount, 0, EquipmentBoardListSetting::kDefaultSortType, ItemFilterInfoTable::kAll,
        EquipmentBoardOneView::kStatusOne, static_cast<LocalStorageUserDataCategory>(3),
        event && event->isPvP ? kPvPPathKey : kPathKey, filterLists());
    setupViewMode(m_setting->getVecMode());
    m_pBoardList->m_animationMode = EquipmentBoardList::kAnimationStageOut;
    m_pBoardList->setCallbackFunc(
        this, static_cast<EquipmentBoardList::Callback>(&ChangeEquipment::onSelectEquipmentBoardOne),
        static_cast<EquipmentBoardList::Callback>(&ChangeEquipment::onRequestEquipmentDetail));
    m_pBoardList->setCallbackTrigger(0, kRequestTrigger);
    m_pBoardList->m_calculator = m_calculator;
    // The inventory gets the same calculator as the board list, so both work out item values by
    // the same rules.
    if (event && event->inventory) {
        event->inventory->resetItemStatusCalculator(m_calculator);
    }
    const bool tutorial = isTutorialRunning();
    for (gui::Button* pButton : {getSortButton(), getFilterButton()}) {
        if (pButton == nullptr) {
            continue;
        }
        // Sorting or filtering could move the board that the tutorial points at.
        pButton->setTouchEnabled(!tutorial);
        const auto handler = pButton == getSortButton() ? &ChangeEquipment::onSelectSortButton
                                                        : &ChangeEquipment::onSelectFilterButton;
        pButton->addEventHandler(this, static_cast<EventAction>(handler), gui::kEvent_TouchDown, nullptr);
    }
    m_pSortToggle->addEventHandler(this, static_cast<EventAction>(&ChangeEquipment::onSelectSortChange),
                                   gui::kEvent_TouchUpInside, nullptr);
    const std::int32_t boxCategory = event ? event->boxCategory : kBoxCategoryWeapon;
    // The tutorial pointer concerns weapons, so the per-frame job is started for that category
    // alone; an interval of 0 runs it on each scheduler tick.
    if (boxCategory == kBoxCategoryWeapon && tutorial) {
        engine::Director::getInstance().getScheduler().schedule([this](float dt) { update(dt); }, this, 0.0F,
                                                                false, kUpdateKey);
    }
    m_setting->setSelectCategory(tabOf(boxCategory));
    m_pBoardList->m_isAuxiliaryEffectSync = isAuxiliary(boxCategory);
    if (event) {
        m_setting->setItemCategoryIdTable(event->categories);
        // If the selected category has no table entry, shown by an ID of 0, the event's first
        // category takes its place. The getter returns a reference, so the assignment changes the
        // settings directly.
        if (!event->categories.empty() &&
            item::category::CategoryTable::findCategory(m_setting->getItemCategoryId()).getID() == 0) {
            m_setting->getItemCategoryId() = event->categories.front();
        }
    }
    m_setting->resetupViewModeQueue();
    setupViewMode(m_setting->getVecMode());
    refresh(0.0F);
}

// Returns null once closeUI has dropped the event, so late calls find no item.
std::shared_ptr<ShallowItemInfo> ChangeEquipment::findInfo(const uidItemUID& uid) const
{
    return m_event && m_event->inventory ? m_event->inventory->findItemInfo(s_findBoxTypes, uid) : nullptr;
}

// Rebuilds the visible state from the event and the settings. The current item is looked up first
// because its cost feeds the candidates' cost budget.
void ChangeEquipment::refresh(float /*dt*/)
{
    if (m_setting) {
        m_setting->localwriteViewMode();
    }
    // Cleared before the early return; otherwise a refresh without an event would leave the flag
    // set and needsRefresh would ignore later requests.
    m_isRefreshPending = false;
    if (!m_event || !m_setting) {
        return;
    }
    const std::shared_ptr<ShallowItemInfo> pCurrent = findInfo(m_event->currentUID);
    refreshTargetEquipment(pCurrent);
    refreshCandidates(costOf(pCurrent));
    refreshControls();
}

// Fills the board list with the items that may replace the current one. An item must pass the
// box's region and job masks, then the event's categories and the chosen filter; in PvP it must
// also be available there. `replacedCost` is the cost that the swap would free.
void ChangeEquipment::refreshCandidates(std::int64_t replacedCost)
{
    const bool pvp = m_event->isPvP;
    const FilterEquipedKindType kind = pvp ? kFilterEquipedPvP : kFilterEquipedScreen;
    const FilterParam parameter({}, -1, nullptr, 0, 0, ItemElementType(0), {m_setting->getItemCategoryId()},
                                0, kind);
    std::shared_ptr<FilterBase> pFilter = std::make_shared<FilterLogicalAnd>(
        std::make_shared<FilterItemCategory>(m_event->categories),
        ItemFilterInfoTable::getFunc(m_setting->getFilterType(), parameter));
    if (pvp) {
        pFilter = std::make_shared<FilterLogicalAnd>(std::make_shared<FilterAvailableForPvP>(), pFilter);
        if (m_pvpSet) {
            if (m_pCostWidget) {
                m_pCostWidget->setGroupCostView(m_pvpSet, static_cast<int>(replacedCost));
            }
            // The current item's cost is taken out of the total: with a total of 50 and a replaced
            // cost of 12, the list starts from 38. Clamping at 0 matters because a negative value
            // would wrap to a huge number in the unsigned field.
            const std::int64_t current = std::int64_t{m_pvpSet->getTotalEquipCost()} - replacedCost;
            m_pBoardList->m_currentCost = static_cast<std::uint32_t>(std::max<std::int64_t>(current, 0));
            m_pBoardList->m_maxCost = m_pvpSet->getMaxTotalEquipCost();
        }
    } else if (m_pCostWidget) {
        m_pCostWidget->setGroupViewVisible(false);
    }
    m_pBoardList->m_isCostMode = pvp;
    m_pBoardList->m_equipKind = static_cast<std::uint32_t>(kind);
    std::vector<std::shared_ptr<ShallowItemInfo>> candidates;
    // Without an inventory the list is still set, to empty, so boards from an earlier selection do
    // not remain.
    if (m_event->inventory) {
        for (const e_ItemBoxType type : m_event->sourceBoxes) {
            const std::shared_ptr<WorkingItemBox> pBox = m_event->inventory->getWorkingItemBox(type);
            if (!pBox) {
                continue;
            }
            for (const auto& pInfo : pBox->selectItems(m_event->equipRegionMask, m_event->jobMask)) {
                if ((*pFilter)(pInfo)) {
                    candidates.push_back(pInfo);
                }
            }
        }
    }
    // std::sort is not stable, so items that the comparison treats as equal may come out in a
    // different order from the one in their box.
    std::sort(candidates.begin(), candidates.end(), ItemSortInfoTable::getFunc(m_setting->getSortType()));
    m_pBoardList->setDisplayItems(std::move(candidates));
    m_pBoardList->refresh(true);
}

// Brings the button texts, the view mode and the sort toggle in line with the settings, which
// remain the source of truth.
void ChangeEquipment::refreshControls()
{
    setLabel(getSortButton(), ItemSortInfoTable::getNameSelectedFromType(m_setting->getSortType()));
    setLabel(getFilterButton(), ItemFilterInfoTable::getNameSelectedFromType(m_setting->getFilterType(),
                                                                             m_setting->getItemCategoryId()));
    if (m_pCountLabel) {
        m_pCountLabel->setVisible(false);
    }
    m_setting->resetupViewModeQueue();
    setupViewMode(m_setting->getVecMode());
    // The toggle shows the reverse of isLess: it is off for a type sorted by less and on for the
    // others.
    m_pSortToggle->setSelected(!ItemSortInfoTable::isLess(m_setting->getSortType()));
}

// Shows the currently equipped item, or hides the view when the slot is empty or the info holds no
// item.
void ChangeEquipment::refreshTargetEquipment(const std::shared_ptr<ShallowItemInfo>& info)
{
    if (!m_pTargetView) {
        return;
    }
    const std::shared_ptr<ItemOne> pItem = info ? info->getItemOne() : nullptr;
    if (!pItem) {
        m_pTargetView->setVisible(false);
        return;
    }
    m_pTargetView->refresh(*pItem, *calculator(), false, true, false, info->isProtected, false,
                           m_event && m_event->isPvP, 0, false, nullptr);
    m_pTargetView->setVisible(true);
}

// Several requests before the next scheduler run collapse into one refresh; the flag stays set
// until refresh clears it.
void ChangeEquipment::needsRefresh()
{
    if (m_isRefreshPending) {
        return;
    }
    m_isRefreshPending = true;
    engine::Director::getInstance().getScheduler().scheduleOnce([this](float dt) { refresh(dt); }, this, 0.0F,
                                                                kRefreshKey);
}

void ChangeEquipment::setupViewMode(const EquipmentBoardListSetting::ItemRecordModeInfo& mode)
{
    if (m_pTargetView) {
        m_pTargetView->setViewMode(mode.viewMode);
    }
    if (m_pBoardList) {
        m_pBoardList->setupViewMode(mode.viewMode);
    }
    // The sprite is rebuilt only when the path changes, since this method runs more than once per
    // opening.
    if (m_pViewModeImage && m_pViewModeImage->getResourcePath() != mode.imagePath) {
        m_pViewModeImage->setSprite(Sprite::create(mode.imagePath));
    }
}

void ChangeEquipment::setTouchEnabled(bool enabled)
{
    MenuContentWindow::setTouchEnabled(enabled);
    m_pBackButton->setEnabled(enabled);
    if (m_pTargetView) {
        m_pTargetView->setTouchEnabled(enabled);
    }
    if (m_pBoardList) {
        m_pBoardList->setTouchEnabled(enabled);
    }
}

// Looked up by name on each call instead of being stored; null means that the layout has no such
// button or that it has not been loaded.
gui::Button* ChangeEquipment::getSortButton() const
{
    return m_pRoot ? partOf<gui::Button>(*m_pRoot, "Sort") : nullptr;
}

gui::Button* ChangeEquipment::getFilterButton() const
{
    return m_pRoot ? partOf<gui::Button>(*m_pRoot, "Filter") : nullptr;
}

// Leaves without a choice. The result is set before closeUI because closeUI delivers the event to
// the callback.
void ChangeEquipment::onSelectBackButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_event) {
        m_event->result = kResultNone;
    }
    closeUI();
}

// May run after a choice has already closed the UI. The event is gone by then, so the earlier
// result is not overwritten and the callback does not fire again.
void ChangeEquipment::onClose()
{
    MenuContentWindow::onClose();
    onSelectBackButton(nullptr, nullptr);
}

// The back key acts like the back button and is not passed on; other keys go to the base class.
void ChangeEquipment::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        onSelectBackButton(nullptr, nullptr);
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void ChangeEquipment::onSelectViewModeSwitchButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_setting) {
        setupViewMode(m_setting->viewModeSwitch());
    }
}

void ChangeEquipment::onSelectSortButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    gui::DropDownList* pList = m_setting ? EquipmentListMenus::prepare(m_pDropDownList, *m_pRoot) : nullptr;
    if (pList == nullptr) {
        return;
    }
    // The menu's callback may fire after this window has been destroyed. It holds a weak reference
    // and does nothing when the lock fails.
    const engine::WeakRef<ChangeEquipment> pAlive(this);
    EquipmentListMenus::openSortMenu(*pList, *m_setting, m_pSortToggle->isSelected(),
                                     [pAlive](const std::string& text) {
                                         if (const auto pWindow = pAlive.lock()) {
                                             pWindow->onSelectDropDownListSort(text);
                                         }
                                     });
}

void ChangeEquipment::onSelectFilterButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    gui::DropDownList* pList = m_setting ? EquipmentListMenus::prepare(m_pDropDownList, *m_pRoot) : nullptr;
    if (pList == nullptr) {
        return;
    }
    // Held weakly for the same reason as in the sort menu.
    const engine::WeakRef<ChangeEquipment> pAlive(this);
    EquipmentListMenus::openFilterMenu(
        *pList, *m_setting,
        [pAlive](const std::string& text, ItemFilterInfoTable::FilterType type, item::category::ID id) {
            if (const auto pWindow = pAlive.lock()) {
                pWindow->onSelectDropDownListFilter(text, type, id);
            }
        });
}

// The type is taken from the selected text first, then sortChange applies the toggle's direction
// to it; in the reverse order the new type would replace that adjustment.
void ChangeEquipment::onSelectDropDownListSort(const std::string& text)
{
    m_setting->getSortType() = ItemSortInfoTable::getTypeFromName(text);
    m_setting->sortChange(m_pSortToggle->isSelected());
    refresh(0.0F);
}

void ChangeEquipment::onSelectDropDownListFilter(const std::string& /*text*/,
                                                 ItemFilterInfoTable::FilterType type, item::category::ID id)
{
    m_setting->chooseFilter(type, id);
    refresh(0.0F);
}

void ChangeEquipment::onSelectSortChange(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_setting) {
        m_setting->sortChange(m_pSortToggle->isSelected());
        refresh(0.0F);
    }
}

// Holding the target view opens the current item alone, as a candidate of 0 means that there is
// nothing to compare.
void ChangeEquipment::onRequestEquipmentDetailGui(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_event && m_pTargetView) {
        openDetailWindow(m_event->currentUID, 0);
    }
}

// Tapping a board completes the selection: UID and result go into the event before closeUI sends
// it off.
void ChangeEquipment::onSelectEquipmentBoardOne(engine::Ref* pObject)
{
    const std::shared_ptr<EquipmentBoardOne> pBoard = boardOf(pObject);
    if (!pBoard || !m_event) {
        return;
    }
    m_event->chosenUID = pBoard->getItemUID();
    m_event->result = kResultChosen;
    closeUI();
}

void ChangeEquipment::onRequestEquipmentDetail(engine::Ref* pObject)
{
    const std::shared_ptr<EquipmentBoardOne> pBoard = boardOf(pObject);
    if (!pBoard || !m_event) {
        return;
    }
    const uidItemUID uid = pBoard->getItemUID();
    // If the held board is the current item itself, the candidate becomes 0, so the window shows
    // one item instead of comparing it with itself.
    openDetailWindow(m_event->currentUID, uid == m_event->currentUID ? 0 : uid);
}

// Opens the detail window for one item or for a comparison; a UID of 0 stands for no item. The
// answer comes back through onCloseDetailWindow.
void ChangeEquipment::openDetailWindow(const uidItemUID& current, const uidItemUID& candidate)
{
    if (isTutorialRunning()) {
        // Pausing this window's jobs keeps update from putting the tutorial pointer back while the
        // detail window is open. onCloseDetailWindow resumes them.
        engine::Director::getInstance().getScheduler().pauseTarget(this);
        TutorialManager::closeEquipTutorial();
    }
    auto pDetailEvent = cc_make_shared(EquipmentDetailWindow::Event::create());
    pDetailEvent->setCallback(this, &ChangeEquipment::onCloseDetailWindow);
    EquipmentDetailWindow::Parameter parameter;
    const std::shared_ptr<ShallowItemInfo> pBefore = current != 0 ? findInfo(current) : nullptr;
    const std::shared_ptr<ShallowItemInfo> pAfter = candidate != 0 ? findInfo(candidate) : nullptr;
    // The later entry wins, so in a comparison the event carries the candidate's UID and
    // protection state; the current item's are used when no candidate is found.
    for (const auto& pInfo : {pBefore, pAfter}) {
        if (pInfo) {
            pDetailEvent->isProtected = pInfo->isProtected;
            pDetailEvent->itemUID = pInfo->uid;
        }
    }
    parameter.before = EquipmentDetailWindow::ItemData(pBefore ? pBefore->getItemOne() : nullptr);
    parameter.after = EquipmentDetailWindow::ItemData(pAfter ? pAfter->getItemOne() : nullptr);
    // The swap adds the difference of the two costs. With a total of 48, a maximum of 50, and
    // costs of 12 before and 15 after, 51 exceeds the limit; reaching exactly 50 is allowed.
    const std::int64_t delta = costOf(pAfter) - costOf(pBefore);
    const bool overCost = m_pvpSet && std::int64_t{m_pvpSet->getTotalEquipCost()} + delta >
                                          std::int64_t{m_pvpSet->getMaxTotalEquipCost()};
    parameter.calculator = calculator();
    parameter.prefixDifferenceCalculator = m_differenceCalculator;
    // The mode depends on the requested UID, not on whether the lookup found the item.
    parameter.viewMode =
        candidate == 0 ? EquipmentDetailWindow::kViewMode_Single : EquipmentDetailWindow::kViewMode_Compare;
    parameter.iconSex = EquipmentIconInfo::kSexMyself;
    parameter.showEquipCost = m_event && m_event->isPvP;
    parameter.showGarageDeposit = true;
    parameter.isEquipCostOver = overCost;
    EquipmentDetailWindow::createOrOpen(true, pDetailEvent, parameter,
                                        [](const std::shared_ptr<EquipmentDetailWindow>& pWindow) {
                                            if (pWindow) {
                                                pWindow->setButtonViewFlg(kDetailButtons);
                                            }
                                        });
}

// Takes over what was changed in the detail window and then acts on the command it returned.
void ChangeEquipment::onCloseDetailWindow(EquipmentDetailWindow::Event* pDetailEvent)
{
    gui::WindowManager::bringToFront(cc_make_shared<gui::Window>(this));
    // Read once at the start, because finishing the tutorial below could change the answer.
    const bool tutorial = isTutorialRunning();
    if (tutorial) {
        engine::Director::getInstance().getScheduler().resumeTarget(this);
    }
    if (pDetailEvent == nullptr) {
        return;
    }
    const uidItemUID uid = pDetailEvent->itemUID;
    if (const std::shared_ptr<ShallowItemInfo> pInfo = findInfo(uid)) {
        // The protection state is copied back before the command is examined, so a change made in
        // the detail window is kept even after a cancel. Then just the affected view is redrawn:
        // the target view or that item's board.
        pInfo->isProtected = pDetailEvent->isProtected;
        if (m_event && uid == m_event->currentUID) {
            refreshTargetEquipment(pInfo);
        } else if (m_pBoardList) {
            m_pBoardList->refresh(uid);
        }
    }
    if (!m_event) {
        closeUI();
        return;
    }
    switch (pDetailEvent->command) {
    case EquipmentDetailWindow::kCommand_Cancel:
        return;
    case EquipmentDetailWindow::kCommand_OKTwo:
        // The choice is routed through the board list, using the UID that the detail window
        // reported.
        m_pBoardList->forceSelectBoard(uid);
        if (tutorial) {
            TutorialManager::finishEquipTutorial();
            engine::Director::getInstance().getScheduler().unschedule(kUpdateKey, this);
        }
        return;
    case EquipmentDetailWindow::kCommand_OKOne:
        // Taking the item off is reported as its own result with a UID of 0, so the receiver can
        // tell it from leaving without a choice.
        m_event->chosenUID = 0;
        m_event->result = kResultTakeOff;
        closeUI();
        return;
    case EquipmentDetailWindow::kCommand_GrowFusion:
        gui::WindowManager::executeCloseWindow<ChangeEquipment>();
        FeaturePorts::get<EquipmentGrowPort>().openGrowMaterialSelect(getLayoutRect(), uid,
                                                                      m_event->inventory);
        return;
    default:
        closeUI();
        return;
    }
}

// Ends the selection: stops the tutorial job, saves the settings, delivers the event, then hides
// the layout and removes the handlers. A second call finds no event and delivers nothing.
void ChangeEquipment::closeUI()
{
    if (isTutorialRunning()) {
        engine::Director::getInstance().getScheduler().unschedule(kUpdateKey, this);
    }
    if (m_setting) {
        m_setting->saveData();
    }
    if (m_event) {
        // The event is moved out before the callback runs. If the callback leads back into
        // closeUI, m_event is already empty, so the same event is not delivered twice, and the
        // local pointer keeps it alive during the call.
        const std::shared_ptr<Event> pEvent = std::move(m_event);
        m_event.reset();
        if (pEvent->target && pEvent->selector) {
            (pEvent->target.get()->*pEvent->selector)(pEvent.get());
        }
    }
    m_pRoot->setVisible(false);
    removeHandlers();
}

// Also detaches the board list's callbacks, which openUI sets again at the next opening.
void ChangeEquipment::removeHandlers()
{
    removePartHandlers();
    m_pBoardList->setCallbackFunc(nullptr, nullptr, nullptr);
    if (m_pDropDownList) {
        m_pDropDownList->resetTextAll();
    }
}

// Mirrors the registrations in openUI, so method and event kind must match them there. The back
// and view-mode handlers come from initParts and stay attached.
void ChangeEquipment::removePartHandlers()
{
    if (gui::Button* pSort = getSortButton()) {
        pSort->removeEventHandler(this, static_cast<EventAction>(&ChangeEquipment::onSelectSortButton),
                                  gui::kEvent_TouchDown);
    }
    m_pSortToggle->removeEventHandler(this, static_cast<EventAction>(&ChangeEquipment::onSelectSortChange),
                                      gui::kEvent_TouchUpInside);
    if (gui::Button* pFilter = getFilterButton()) {
        pFilter->removeEventHandler(this, static_cast<EventAction>(&ChangeEquipment::onSelectFilterButton),
                                    gui::kEvent_TouchDown);
    }
    m_pTargetView->getTouchButton()->removeEventHandler(
        this, static_cast<EventAction>(&ChangeEquipment::onRequestEquipmentDetailGui), gui::kEvent_TouchHold);
}

// Keeps the tutorial pointer on the button of the top board. Views are searched on each run
// because the board's view may change as the list scrolls.
void ChangeEquipment::update(float /*dt*/)
{
    if (!isTutorialRunning() || !m_pBoardList) {
        return;
    }
    const std::shared_ptr<EquipmentBoardOne> pTop = m_pBoardList->getTopBoard();
    EquipmentBoardOneView* pView = nullptr;
    for (EquipmentBoardOneView* pVisible : m_pBoardList->getVisibleViews()) {
        if (pTop && pVisible->getBoard() == pTop) {
            pView = pVisible;
        }
    }
    if (pView != nullptr) {
        TutorialManager::startEquipToToWeaponTutorial(pView->getTouchButton());
    } else {
        // When the top board has no visible view, the pointer has nothing to point at and is
        // closed until a later run finds one.
        TutorialManager::closeEquipTutorial();
    }
}

} // namespace jqv
