/*
 * Runs the item list screen: it filters and sorts the items of a working inventory, shows them on
 * a board list and lets the user select them or open their details. Tabs, menus and the sort
 * toggle write their choice into m_setting, and refresh then rebuilds the list from it, which also
 * drops the selection. The selection lives in m_selectedItems and is mirrored by flags on the
 * boards, so both must change together. Handlers and the network listener are attached in onEnter
 * and detached in onExit. Closing may first wait for a protect request to be answered or to time
 * out.
 */
#include "item_gui/ItemListWindow.h"

#include "base/debug/AssertLog.h"
#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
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
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "item/EquipmentBuilder.h"
#include "item/FilterBase.h"
#include "item/FilterEquipment.h"
#include "item/FilterItemState.h"
#include "item/FilterLogical.h"
#include "item/FilterParam.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemText.h"
#include "item/NetworkClient.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemInventory.h"
#include "item/category/CategoryTable.h"
#include "item/category/Filter.h"
#include "item/equipment/board/EquipmentBoardList.h"
#include "item/equipment/board/EquipmentBoardOne.h"
#include "item/equipment/icon/InventoryCountInfo.h"
#include "item/equipment/port/EquipmentGrowPort.h"
#include "item/port/ItemNoticePort.h"
#include "item_gui/EquipmentListMenus.h"
#include "item_gui/ItemBoxCountGui.h"
#include "network/NetworkManager.h"
#include "network/item/ItemMultipleProtect_Response.h"
#include "network/rpc/TypedAnswer.h"
#include "sprite/Sprite.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/loop/Director.h"
#include "protocol/item_fusion_garage.h"

#include <unordered_set>

namespace jqv {
namespace {

namespace category = item::category;

// Names the timeout of a protect round; scheduling and unscheduling must use the same key and
// target.
constexpr const char* kProtectBoundKey = "ItemListWindow.protectAnswerBound";
constexpr const char* kMissingPart = "Failed to get component [item list window].";

using BoardCapsule = CCCapsule<std::shared_ptr<EquipmentBoardOne>>;

// Gives null both for a missing part and for one of another type, so a single null test in
// fetchParts covers both mistakes in a layout.
template <class T> T* partOf(const gui::Component& root, const char* name)
{
    return dynamic_cast<T*>(root.findChildComponentByName(name));
}

// Board callbacks arrive with an engine::Ref, so the shared pointer travels inside a capsule; null
// or any other object gives an empty pointer.
std::shared_ptr<EquipmentBoardOne> boardOf(engine::Ref* pObject)
{
    const auto* pCapsule = dynamic_cast<BoardCapsule*>(pObject);
    return pCapsule ? pCapsule->getValue() : nullptr;
}

void setLabel(gui::Button* pButton, const std::string& text)
{
    if (gui::Label* pLabel = pButton ? pButton->getNormalLabel() : nullptr) {
        pLabel->setText(text);
    }
}

std::int32_t ownJob()
{
    return OwnManager::isInitialized() ? OwnManager::getInstance()->getPlayerParam().getJobID() : -1;
}

// An action that starts `start` and then takes `seconds`, so that a sequence waits for what it began.
engine::FiniteTimeAction* startAndWait(std::function<void()> start, float seconds)
{
    // Call ends at once, so the Delay is what holds the sequence back: with 0.5 seconds, the next
    // step starts half a second after `start` ran.
    return engine::Sequence::create({engine::Call::create(std::move(start)), engine::Delay::create(seconds)});
}

} // namespace

const ItemListWindow::FilterTable ItemListWindow::s_equipmentListSettingFilterTable = [] {
    using F = ItemFilterInfoTable;
    FilterTable table = {{F::kAll, F::kUnGrowth, F::kElementFire, F::kElementWater, F::kElementWind,
                          F::kElementEarth, F::kElementDark, F::kElementLight, F::kFusionMaterialCategory,
                          F::kSell, F::kUnProtected, F::kCurrentJobEquip}};
    // Each of these four lists holds just the item category filter. With the long list before them
    // the table has 5 entries, the size createSetting passes on.
    for (int tab = 0; tab < 4; ++tab) {
        table.push_back({F::kItemCategory});
    }
    return table;
}();

ItemListWindow* ItemListWindow::create(const engine::Rect& rect, const OpenInfo& info)
{
    auto* pWindow = new ItemListWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect, info));
}

ItemListWindow::ItemListWindow() = default;

ItemListWindow::~ItemListWindow()
{
    // The singleton can already be gone at shutdown, and asking for it then must be avoided.
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    }
    if (m_isListening) {
        NetworkManager::event[C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response].removeEventListener(this);
    }
    // The board list is shared and may outlive the window, while its callbacks hold a raw pointer
    // to this window; it is null when init failed early.
    if (m_pBoardList) {
        m_pBoardList->setCallbackFunc(nullptr, nullptr, nullptr);
        m_pBoardList->unbindScroller();
        m_pBoardList = nullptr;
    }
    // The item boxes also hold this window as a raw handler, so it has to leave them before it is
    // gone.
    stopItemBoxEventHandling();
}

// The order matters: the parts come first because later steps use them unchecked, and the setting
// must exist before setupCategory writes to it. Any failed step makes init return false.
bool ItemListWindow::init(const engine::Rect& rect, const OpenInfo& info)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    setAttributes(getAttributes() | kSetAttributes);
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pView = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pView) {
        log::push(log::Item, log::Error, "Failed to load [item list window] file. %s", kLayoutFile);
        return false;
    }
    addChildComponent(m_pView.get());
    if (!fetchParts() || !createSortToggle()) {
        log::push(log::Item, log::Error, "%s", kMissingPart);
        return false;
    }
    m_canReleaseOption = info.canReleaseOption;
    m_showEquipCost = info.showEquipCost;
    createItemBoxCount(info.showItemBoxCount);
    createSetting(info);
    setupCategory(kTabAll);
    if (!createBoardList()) {
        log::push(log::Item, log::Error, "%s", kMissingPart);
        return false;
    }
    takeInventory(info);
    m_boxTypes = s_equipCheckBoxTypes;
    m_detailButtons = kDetailButtons;
    // Without this flag the list stays unfilled until refresh is called from elsewhere.
    if (info.refreshAndAnimate) {
        refresh();
        startAnimation();
    }
    return true;
}

// Looks up every part before testing them together. The rest of the class relies on this and uses
// the pointers without null tests, so a part added here also belongs in the test below.
bool ItemListWindow::fetchParts()
{
    const gui::Component& view = *m_pView;
    m_pButtonBack = partOf<gui::Button>(view, "buttonBack");
    m_pImageTitle = partOf<gui::Image>(view, "imageTitle");
    m_pGroupItemListSetting = partOf<gui::Group>(view, "groupItemListSetting");
    m_pButtonViewModeSwitch = partOf<gui::Button>(view, "buttonViewModeSwitch");
    m_pButtonFilter = partOf<gui::Button>(view, "buttonFilter");
    m_pButtonSort = partOf<gui::Button>(view, "buttonSort");
    m_pImageViewMode = partOf<gui::Image>(view, "imageViewMode");
    m_pScrollerItemList = partOf<gui::Scroller>(view, "scrollerItemList");
    m_pTabBarItemType = partOf<gui::TabBar>(view, "tabBarItemType");
    m_pTabAll = partOf<gui::Tab>(view, "tabAll");
    m_pTabWeapon = partOf<gui::Tab>(view, "tabWeapon");
    m_pTabProtector = partOf<gui::Tab>(view, "tabProtector");
    m_pTabAccessory = partOf<gui::Tab>(view, "tabAccessory");
    m_pGroupPopupLayer = partOf<gui::Group>(view, "groupPopupLayer");
    m_pGroupFrontLayer = partOf<gui::Group>(view, "groupFrontLayer");
    m_pGroupTitleLayer = partOf<gui::Group>(view, "groupTitleLayer");
    m_pGroupBackLayer = partOf<gui::Group>(view, "groupBackLayer");
    m_pGroupSortChange = partOf<gui::Group>(view, "groupSortChange");
    m_pGroupItemBoxCount = view.findChildComponentByName("groupItemBoxCount");
    m_pLabelItemBoxCount = partOf<gui::Label>(view, "labelItemBoxCount");
    return m_pButtonBack && m_pImageTitle && m_pGroupItemListSetting && m_pButtonViewModeSwitch &&
           m_pButtonFilter && m_pButtonSort && m_pImageViewMode && m_pScrollerItemList && m_pTabBarItemType &&
           m_pTabAll && m_pTabWeapon && m_pTabProtector && m_pTabAccessory && m_pGroupPopupLayer &&
           m_pGroupFrontLayer && m_pGroupTitleLayer && m_pGroupBackLayer && m_pGroupSortChange &&
           m_pGroupItemBoxCount && m_pLabelItemBoxCount;
}

// Needs the parts from fetchParts. The toggle is put in after the layout was loaded, so the
// group's parent has to be aligned again to make room for it.
bool ItemListWindow::createSortToggle()
{
    m_pSortToggle = gui::DropDownList::createSortToggleButton(m_pGroupSortChange);
    auto* pParent = dynamic_cast<gui::Group*>(m_pGroupSortChange->getParent());
    if (m_pSortToggle == nullptr || pParent == nullptr) {
        return false;
    }
    pParent->setupAlign();
    return true;
}

// When the count is not shown, m_pItemBoxCount stays null, and setupItemBoxCount and the opening
// animation take that as the sign to skip it.
void ItemListWindow::createItemBoxCount(bool shown)
{
    if (!shown) {
        m_pGroupItemBoxCount->setVisible(false);
        return;
    }
    m_pItemBoxCount = std::make_shared<ItemBoxCountGui>();
    m_pItemBoxCount->resetModel(std::make_shared<ItemBoxCountGui::Model>());
    m_pItemBoxCount->resetComponent(cc_make_shared(m_pGroupItemBoxCount),
                                    cc_make_shared(m_pLabelItemBoxCount));
}

void ItemListWindow::createSetting(const OpenInfo& info)
{
    // An empty filter table in the open info means the default one.
    const FilterTable& table =
        info.filterTable.empty() ? s_equipmentListSettingFilterTable : info.filterTable;
    m_setting = std::make_shared<EquipmentBoardListSetting>(
        static_cast<std::uint32_t>(table.size()), kTabAll, EquipmentBoardListSetting::kDefaultSortType,
        ItemFilterInfoTable::kAll, EquipmentBoardOneView::kStatusOne, info.storageCategory, info.settingKey,
        table, info.listSettingFlags);
}

bool ItemListWindow::createBoardList()
{
    m_pBoardList = EquipmentBoardList::create();
    if (!m_pBoardList) {
        return false;
    }
    // The destructor undoes this binding with unbindScroller.
    m_pBoardList->bindScroller(cc_make_shared(m_pScrollerItemList));
    return true;
}

// Leaves both m_calculator and m_inventory set. An inventory passed in is shared with its giver,
// and its status calculator is replaced by the one used here, so the other holders see the change
// as well.
void ItemListWindow::takeInventory(const OpenInfo& info)
{
    m_calculator =
        info.calculator ? info.calculator : std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>();
    if (info.inventory) {
        m_inventory = info.inventory;
        m_inventory->resetItemStatusCalculator(m_calculator);
    } else {
        m_inventory = std::make_shared<WorkingItemInventory>(m_calculator);
    }
}

gui::Component* ItemListWindow::getPart(const std::string& name) const
{
    return m_pView ? m_pView->findChildComponentByName(name) : nullptr;
}

// Undone step by step in onExit, so the window can leave the screen and enter it again.
void ItemListWindow::onEnter()
{
    MenuContentWindow::onEnter();
    addHandlers();
    if (!m_isListening) {
        // The listener keeps a strong reference, so the window cannot disappear while an answer
        // may still be delivered to it. Removing the listener in onExit is therefore needed to let
        // the window go.
        engine::RefPtr<ItemListWindow> pSelf(this);
        rpc::listenForAnswer<ItemMultipleProtect_Response>(
            C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response, this,
            [pSelf](ItemMultipleProtect_Response& answer) { pSelf->receiveItemProtectResponse(answer); });
        m_isListening = true;
    }
    m_pBoardList->setCallbackFunc(
        this, static_cast<EquipmentBoardList::Callback>(&ItemListWindow::onSelectEquipmentBoardOne),
        static_cast<EquipmentBoardList::Callback>(&ItemListWindow::onHoldSelectEquipmentBoardOne));
    m_pBoardList->setCallbackTrigger(gui::kEvent_TouchUpInside, gui::kEvent_TouchHold);
    // The rows should compute item values with the same calculator as the inventory.
    m_pBoardList->m_calculator = m_calculator;
}

void ItemListWindow::onExit()
{
    // The board list outlasts the visit, so its callbacks are taken off here and set again on the
    // next onEnter.
    m_pBoardList->setCallbackFunc(nullptr, nullptr, nullptr);
    // The drop-down list is made on the first use of a menu and may not exist yet.
    if (m_pDropDownList) {
        m_pDropDownList->resetTextAll();
    }
    if (m_isListening) {
        NetworkManager::event[C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response].removeEventListener(this);
        m_isListening = false;
    }
    removeHandlers();
    m_setting->saveData();
    MenuContentWindow::onExit();
}

// Each pair of part and handler here needs its twin in removeHandlers; one left out there would be
// added again on the next onEnter.
void ItemListWindow::addHandlers()
{
    JQV_GUI_ADD_EVENT_HANDLERS(ItemListWindow::onSelectButtonBack, m_pButtonBack, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ItemListWindow::onSelectButtonViewModeSwitch, m_pButtonViewModeSwitch,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ItemListWindow::onSelectButtonFilter, m_pButtonFilter,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ItemListWindow::onSelectButtonSort, m_pButtonSort, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ItemListWindow::onSelectToggleButtonSortChange, m_pSortToggle,
                               gui::kEvent_TouchUpInside);
    for (gui::Tab* pTab : {m_pTabAll, m_pTabWeapon, m_pTabProtector, m_pTabAccessory}) {
        JQV_GUI_ADD_EVENT_HANDLERS(ItemListWindow::onSelectTabItemType, pTab, gui::kEvent_TouchUpInside);
    }
}

void ItemListWindow::removeHandlers()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(ItemListWindow::onSelectButtonBack, m_pButtonBack,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ItemListWindow::onSelectButtonViewModeSwitch, m_pButtonViewModeSwitch,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ItemListWindow::onSelectButtonFilter, m_pButtonFilter,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ItemListWindow::onSelectButtonSort, m_pButtonSort,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ItemListWindow::onSelectToggleButtonSortChange, m_pSortToggle,
                                  gui::kEvent_TouchUpInside);
    for (gui::Tab* pTab : {m_pTabAll, m_pTabWeapon, m_pTabProtector, m_pTabAccessory}) {
        JQV_GUI_REMOVE_EVENT_HANDLERS(ItemListWindow::onSelectTabItemType, pTab, gui::kEvent_TouchUpInside);
    }
}

void ItemListWindow::onClose()
{
    MenuContentWindow::onClose();
    // A request under way keeps the window in the busy state; finishProtectRound sets it to ready
    // once the round ends, by success, failure or timeout. With no request the close goes on
    // without waiting.
    if (requestItemProtect()) {
        m_isCloseWaiting = true;
        setShutdownStatus(kShutdownBusy);
    }
}

void ItemListWindow::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        // Listeners hear of the back key before the window starts to close; the key then takes the
        // same path as the back button.
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        onSelectButtonBack(nullptr, nullptr);
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void ItemListWindow::onSelectButtonBack(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // The reason is set first so that it is in place when closing starts.
    setCloseReason(kCloseReasonBack);
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
}

void ItemListWindow::setOperationEnable(bool enabled)
{
    // The back button is left out on purpose of the rule: the window can still be left while an
    // answer is pending. The list type is spelled out because the parts have different pointer
    // types.
    for (gui::Component* pPart :
         std::initializer_list<gui::Component*>{m_pTabBarItemType, m_pButtonViewModeSwitch, m_pButtonFilter,
                                                m_pButtonSort, m_pSortToggle, m_pScrollerItemList}) {
        pPart->setEnabled(enabled);
        pPart->setTouchEnabled(enabled);
    }
}

// The result does not matter here: controls come back after a failure too, or the list would stay
// locked.
void ItemListWindow::onCompleteItemProtect(bool /*success*/)
{
    setOperationEnable(true);
}

// Turns a tab into two lists of category ids: m_categoryIds, which collectItems uses to pick
// items, and a list for the setting that is narrowed to equipable categories. It does not rebuild
// the rows, so a refresh has to follow.
void ItemListWindow::setupCategory(std::uint32_t tab)
{
    category::Predicate predicate;
    switch (tab) {
    case kTabAll:
        predicate = category::filter::Or(
            {category::filter::Weapon, category::filter::Protector, category::filter::Accessory});
        break;
    case kTabWeapon:
        predicate = category::filter::Weapon;
        break;
    case kTabProtector:
        predicate = category::filter::Protector;
        break;
    case kTabAccessory:
        predicate = category::filter::Accessory;
        break;
    // An unknown tab is logged and leaves the predicate empty; both id lists then become empty
    // instead of keeping those of the previous tab.
    default:
        debug::logAssertFailure("unknown filter category.");
        break;
    }
    m_categoryIds =
        predicate ? category::CategoryTable::selectCategoryId(predicate) : std::vector<item::category::ID>();
    m_setting->setSelectCategory(tab);
    m_setting->setItemCategoryIdTable(predicate
                                          ? category::CategoryTable::selectCategoryId(category::filter::And(
                                                {category::filter::Equipable, predicate}))
                                          : std::vector<item::category::ID>());
}

std::shared_ptr<ItemStatusCalculator> ItemListWindow::calculator()
{
    if (!m_calculator) {
        m_calculator = std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>();
    }
    return m_calculator;
}

// Applies the current setting to the view mode, the count, the items and the labels, in that
// order. The selection is dropped on every call, so a caller that wants to keep it must not come
// through here.
void ItemListWindow::refresh()
{
    m_setting->resetupViewModeQueue();
    setupViewMode(m_setting->getVecMode());
    setupItemBoxCount();
    // The marks on the boards and the map are cleared together, or the two would disagree about
    // what is selected.
    m_pBoardList->clearSelected();
    m_selectedItems.clear();
    std::vector<std::shared_ptr<ShallowItemInfo>> items = collectItems();
    // Sorting has to come before the hand-over, since the rows are built in the order of this
    // vector.
    ItemSortInfoTable::sort(items, m_setting->getSortType());
    // Handing the items over already rebuilds the rows.
    m_pBoardList->setDisplayItems(std::move(items));
    m_pBoardList->refresh(false);
    // The selection is now empty, so whoever follows it is told.
    notifyChanged();
    updateLabels();
}

// An item must pass both the tab's category filter and the chosen filter. The setting's item
// category and the player's job go into the parameter for those filters that need them. Without an
// inventory the result is empty.
std::vector<std::shared_ptr<ShallowItemInfo>> ItemListWindow::collectItems()
{
    const FilterParam parameter({}, ownJob(), nullptr, 0, 0, ItemElementType(0),
                                {m_setting->getItemCategoryId()}, 0, kFilterEquipedAny);
    const FilterLogicalAnd filter(std::make_shared<FilterItemCategory>(m_categoryIds),
                                  ItemFilterInfoTable::getFunc(m_setting->getFilterType(), parameter));
    std::vector<std::shared_ptr<ShallowItemInfo>> items;
    if (m_inventory) {
        m_inventory->selectItems(items, m_boxTypes, filter);
    }
    return items;
}

void ItemListWindow::updateLabels()
{
    setLabel(m_pButtonSort, ItemSortInfoTable::getNameSelectedFromType(m_setting->getSortType()));
    setLabel(m_pButtonFilter, ItemFilterInfoTable::getNameSelectedFromType(m_setting->getFilterType(),
                                                                           m_setting->getItemCategoryId()));
    // The toggle is selected for the sort types that isLess rejects, so it follows the sort type
    // and not the other way round.
    m_pSortToggle->setSelected(!ItemSortInfoTable::isLess(m_setting->getSortType()));
}

void ItemListWindow::setupViewMode(const EquipmentBoardListSetting::ItemRecordModeInfo& mode)
{
    m_pBoardList->setupViewMode(mode.viewMode);
    // The sprite is created again only when the image really changes.
    if (m_pImageViewMode->getResourcePath() != mode.imagePath) {
        m_pImageViewMode->setSprite(Sprite::create(mode.imagePath));
    }
}

void ItemListWindow::setupItemBoxCount()
{
    if (!m_pItemBoxCount) {
        return;
    }
    // A fresh model starts at 0 and 0, which is what is shown when there is no inventory.
    auto pModel = std::make_shared<ItemBoxCountGui::Model>();
    if (m_inventory) {
        const item::InventoryCountInfo counts(*m_inventory);
        pModel->count = counts.getCount();
        pModel->capacity = counts.getCapacity();
    }
    m_pItemBoxCount->resetModel(pModel);
    m_pItemBoxCount->refresh();
}

void ItemListWindow::onSelectButtonFilter(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    gui::DropDownList* pList = EquipmentListMenus::prepare(m_pDropDownList, *m_pGroupPopupLayer);
    if (pList == nullptr) {
        return;
    }
    // The menu's callback may run after the window is gone. The weak pointer expires with
    // m_pAlive, so a late choice is then ignored, and the window is not kept alive by its own
    // menu.
    const std::weak_ptr<ItemListWindow*> pAlive = m_pAlive;
    EquipmentListMenus::openFilterMenu(
        *pList, *m_setting,
        [pAlive](const std::string& text, ItemFilterInfoTable::FilterType type, item::category::ID id) {
            if (const auto pWindow = pAlive.lock()) {
                (*pWindow)->onSelectDropDownListFilter(text, type, id);
            }
        });
}

void ItemListWindow::onSelectDropDownListFilter(const std::string& /*text*/,
                                                ItemFilterInfoTable::FilterType type,
                                                item::category::ID category)
{
    m_setting->chooseFilter(type, category);
    refresh();
}

void ItemListWindow::onSelectButtonSort(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    gui::DropDownList* pList = EquipmentListMenus::prepare(m_pDropDownList, *m_pGroupPopupLayer);
    if (pList == nullptr) {
        return;
    }
    const std::weak_ptr<ItemListWindow*> pAlive = m_pAlive;
    // The menu is told the current direction, so its entries can match the toggle.
    EquipmentListMenus::openSortMenu(*pList, *m_setting, m_pSortToggle->isSelected(),
                                     [pAlive](const std::string& text) {
                                         if (const auto pWindow = pAlive.lock()) {
                                             (*pWindow)->onSelectDropDownListSort(text);
                                         }
                                     });
}

void ItemListWindow::onSelectDropDownListSort(const std::string& text)
{
    // getSortType returns a reference, so this assignment changes the setting itself. sortChange
    // follows so that the toggle's direction is applied to the newly chosen type.
    m_setting->getSortType() = ItemSortInfoTable::getTypeFromName(text);
    m_setting->sortChange(m_pSortToggle->isSelected());
    refresh();
}

void ItemListWindow::onSelectToggleButtonSortChange(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    m_setting->sortChange(m_pSortToggle->isSelected());
    refresh();
}

// Only the look of the rows changes, so there is no refresh and the selection survives. The mode
// is written at once and does not wait for onExit.
void ItemListWindow::onSelectButtonViewModeSwitch(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    setupViewMode(m_setting->viewModeSwitch());
    m_setting->localwriteViewMode();
}

void ItemListWindow::onSelectTabItemType(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // The position in this array is passed to setupCategory as the tab number, so the order must
    // match the kTab constants.
    const gui::Tab* const kTabs[] = {m_pTabAll, m_pTabWeapon, m_pTabProtector, m_pTabAccessory};
    for (std::uint32_t tab = 0; tab < 4; ++tab) {
        // A tab of the bar shows its choice as the bar's active tab.
        if (kTabs[tab]->isTabActivate() || kTabs[tab]->isSelected()) {
            setupCategory(tab);
            break;
        }
    }
    refresh();
}

// Replaces the rules for selecting but leaves the present selection alone, even if it breaks the
// new limit or filter.
void ItemListWindow::setSettingForSelect(const SettingForSelect& setting)
{
    m_settingForSelect = setting;
    m_pBoardList->setGrayScaleFilter(setting.selectableFilter);
}

// Without a filter nothing can be selected.
bool ItemListWindow::isSelectable(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    return m_settingForSelect.selectableFilter && (*m_settingForSelect.selectableFilter)(pInfo);
}

void ItemListWindow::notifyChanged() const
{
    if (m_settingForSelect.onChanged) {
        m_settingForSelect.onChanged();
    }
}

// Removes the item from the map and the board list but tells nobody; the caller calls
// notifyChanged when its own changes are finished.
void ItemListWindow::deselect(const uidItemUID& uid)
{
    m_selectedItems.erase(uid);
    m_pBoardList->setSelected({uid}, false);
}

void ItemListWindow::onSelectEquipmentBoardOne(engine::Ref* pObject)
{
    const std::shared_ptr<EquipmentBoardOne> pBoard = boardOf(pObject);
    if (!m_settingForSelect.isEnabled || !pBoard || !pBoard->m_info || !m_settingForSelect.selectableFilter) {
        return;
    }
    const uidItemUID uid = pBoard->getItemUID();
    // Deselecting is tested before the limit, so a full selection can still be reduced by touching
    // a chosen row.
    if (m_selectedItems.count(uid) != 0) {
        deselect(uid);
        pBoard->m_isSelected = false;
        notifyChanged();
        return;
    }
    // The size is cast to a signed type before it is compared with the limit. With a limit of 5
    // and 5 items chosen, a sixth touch is ignored.
    if (static_cast<std::int64_t>(m_selectedItems.size()) >= m_settingForSelect.maxCount ||
        !isSelectable(pBoard->m_info)) {
        return;
    }
    pBoard->m_isSelected = true;
    m_selectedItems[uid] = SelectedItemInfo{pBoard->m_info};
    notifyChanged();
}

// Selects displayed items in their present order until the limit is reached, and returns true only
// if at least one was added. The map is filled first and the boards are brought into line
// afterwards in one pass.
bool ItemListWindow::selectItem(const Predicate& predicate, const OnSelected& onSelected)
{
    const auto count = static_cast<std::int64_t>(m_selectedItems.size());
    if (count == m_settingForSelect.maxCount) {
        return false;
    }
    // With a limit of 10 and 7 items selected there is room for 3. If the limit was lowered below
    // the selection, room is negative and the loop ends at once.
    std::int64_t room = m_settingForSelect.maxCount - count;
    bool grew = false;
    for (const std::shared_ptr<ShallowItemInfo>& pInfo : m_pBoardList->getDisplayItems()) {
        if (room <= 0) {
            break;
        }
        // The filter goes before the look-up: most rows of a long list fail it.
        if (pInfo && isSelectable(pInfo) && m_selectedItems.count(pInfo->uid) == 0 && predicate &&
            predicate(pInfo)) {
            // The caller hears of the item before it enters the map, and items that are already
            // selected are not reported again.
            if (onSelected) {
                onSelected(pInfo);
            }
            m_selectedItems[pInfo->uid] = SelectedItemInfo{pInfo};
            grew = true;
            --room;
        }
    }
    // With nothing added, the rows keep their order and no change is announced.
    if (!grew) {
        return false;
    }
    const std::shared_ptr<FilterBase>& pGrey = m_settingForSelect.selectableFilter;
    m_pBoardList->setGrayScaleFilter(pGrey);
    // One pass marks the selection and greys every row again; the selected rows then go first.
    std::size_t shownSelected = 0;
    for (const std::shared_ptr<EquipmentBoardOne>& pBoard : m_pBoardList->getBoards()) {
        pBoard->m_isSelected = m_selectedItems.count(pBoard->getItemUID()) != 0;
        pBoard->m_isGrayScaled = pGrey && !(*pGrey)(pBoard->m_info);
        shownSelected += pBoard->m_isSelected ? 1 : 0;
    }
    // Fewer marked boards than map entries means that some selected items have no row. With 4
    // entries and 3 marked boards, the fourth is dropped, so the user never holds a selection that
    // cannot be seen.
    if (shownSelected != m_selectedItems.size()) {
        keepShownSelection();
    }
    m_pBoardList->showSelectedFirst();
    m_pBoardList->refresh(false);
    notifyChanged();
    return true;
}

// Builds the map anew from the marked boards, so the m_isSelected flags must be up to date before
// the call.
void ItemListWindow::keepShownSelection()
{
    std::unordered_map<uidItemUID, SelectedItemInfo> shown;
    for (const std::shared_ptr<EquipmentBoardOne>& pBoard : m_pBoardList->getBoards()) {
        if (pBoard->m_isSelected) {
            shown[pBoard->getItemUID()] = SelectedItemInfo{pBoard->m_info};
        }
    }
    m_selectedItems.swap(shown);
}

void ItemListWindow::startItemBoxEventHandling(const std::vector<e_ItemBoxType>& types)
{
    // Leaving the old boxes first keeps a repeated call from registering this window twice.
    stopItemBoxEventHandling();
    if (!ItemBoxManager::isInitialized()) {
        return;
    }
    for (const e_ItemBoxType type : types) {
        if (ItemBox* pBox = ItemBoxManager::getItemBox(type)) {
            pBox->addEventHandler(this);
            // Only boxes that were really joined are recorded, and stopItemBoxEventHandling goes
            // by this record.
            m_listenedBoxTypes.push_back(type);
        }
    }
}

void ItemListWindow::stopItemBoxEventHandling()
{
    if (ItemBoxManager::isInitialized()) {
        for (const e_ItemBoxType type : m_listenedBoxTypes) {
            // Boxes are looked up again by type instead of being kept as pointers, so one that no
            // longer exists is simply skipped.
            if (ItemBox* pBox = ItemBoxManager::getItemBox(type)) {
                pBox->removeEventHandler(this);
            }
        }
    }
    // With the record empty, a second call, such as the one from the destructor, has nothing to
    // do.
    m_listenedBoxTypes.clear();
}

// Moves the matching layers of another content component into this window's layers. A layer the
// content lacks is skipped, and those found no longer belong to the content afterwards.
void ItemListWindow::replaceRideContentComponent(gui::Component* pContent)
{
    if (pContent == nullptr) {
        return;
    }
    const std::pair<const char*, gui::Group*> kLayers[] = {{"groupBackLayer", m_pGroupBackLayer},
                                                           {"groupFrontLayer", m_pGroupFrontLayer},
                                                           {"groupTitleLayer", m_pGroupTitleLayer}};
    for (const auto& layer : kLayers) {
        // The reference keeps the layer alive between leaving its old parent and joining the new
        // one.
        engine::RefPtr<gui::Component> pRide(pContent->findChildComponentByName(layer.first));
        if (!pRide) {
            continue;
        }
        pRide->removeFromParent();
        layer.second->addChildComponent(pRide.get());
    }
}

std::shared_ptr<ShallowItemInfo>
ItemListWindow::getShallowItemFromWorkingInventory(const uidItemUID& uid) const
{
    // A uid of 0 stands for no item, as when the detail window opens without a second one to
    // compare.
    if (uid == 0 || !m_inventory) {
        return nullptr;
    }
    return m_inventory->findItemInfo(m_boxTypes, uid);
}

void ItemListWindow::onHoldSelectEquipmentBoardOne(engine::Ref* pObject)
{
    if (const std::shared_ptr<EquipmentBoardOne> pBoard = boardOf(pObject)) {
        openEquipmentDetailWindow(pBoard->getItemUID(), 0);
    }
}

void ItemListWindow::openEquipmentDetailWindow(const uidItemUID& item, const uidItemUID& other)
{
    const std::shared_ptr<ShallowItemInfo> pInfo = getShallowItemFromWorkingInventory(item);
    const std::shared_ptr<ShallowItemInfo> pOther = getShallowItemFromWorkingInventory(other);
    const std::shared_ptr<ItemOne> pItem = pInfo ? pInfo->getItemOne() : nullptr;
    // The first item is required, while the second may be absent.
    if (!pItem) {
        return;
    }
    auto pEvent = cc_make_shared(EquipmentDetailWindow::Event::create());
    // The event starts with the current protect state; onCloseEquipmentDetailWindow compares the
    // two to learn whether the user changed it.
    pEvent->isProtected = pInfo->isProtected;
    pEvent->itemUID = pInfo->uid;
    pEvent->setCallback(this, &ItemListWindow::onCloseEquipmentDetailWindow);
    EquipmentDetailWindow::Parameter parameter(
        EquipmentDetailWindow::ItemData(pItem),
        EquipmentDetailWindow::ItemData(pOther ? pOther->getItemOne() : nullptr), calculator(),
        other == 0 ? EquipmentDetailWindow::kViewMode_Single : EquipmentDetailWindow::kViewMode_Compare,
        EquipmentIconInfo::kSexMyself, m_canReleaseOption, m_showEquipCost, nullptr, nullptr, false, true,
        false);
    // The flags are copied so that the callback does not need this window.
    const int buttons = m_detailButtons;
    EquipmentDetailWindow::createOrOpen(true, pEvent, parameter,
                                        [buttons](const std::shared_ptr<EquipmentDetailWindow>& pWindow) {
                                            if (pWindow) {
                                                pWindow->setButtonViewFlg(buttons);
                                            }
                                        });
}

void ItemListWindow::onCloseEquipmentDetailWindow(EquipmentDetailWindow::Event* pEvent)
{
    if (pEvent == nullptr) {
        return;
    }
    gui::WindowManager::bringToFront(cc_make_shared<gui::Window>(this));
    const uidItemUID uid = pEvent->itemUID;
    const std::shared_ptr<ShallowItemInfo> pInfo = getShallowItemFromWorkingInventory(uid);
    // The new state is stored in the item first, because the selectable filter below may depend on
    // it. An item that no longer passes leaves the selection, and then its row is greyed and
    // redrawn.
    if (pInfo && pEvent->isProtected != pInfo->isProtected) {
        pInfo->isProtected = pEvent->isProtected;
        if (m_selectedItems.count(uid) != 0 && !isSelectable(pInfo)) {
            deselect(uid);
            notifyChanged();
        }
        m_pBoardList->setGrayScaled({uid});
        m_pBoardList->refresh(uid);
    }
    // Going on to the growth screen closes this window and hands over the same inventory, so a
    // changed protect state goes with it. The row needs no redraw then.
    if (pEvent->command == EquipmentDetailWindow::kCommand_GrowFusion) {
        gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
        FeaturePorts::get<EquipmentGrowPort>().openGrowMaterialSelect(getLayoutRect(), uid, m_inventory);
        return;
    }
    if (pEvent->isItemChanged) {
        m_pBoardList->refresh(uid);
    }
}

// Returns true while a round is running, whether it was started now or before, and false when no
// request went out. The controls stay disabled until the round ends.
bool ItemListWindow::requestItemProtect()
{
    // Requests still open mean an earlier round is unanswered, so no second one is sent and its
    // timeout keeps running.
    if (!m_protectRequests.empty()) {
        setOperationEnable(false);
        return true;
    }
    if (!m_inventory ||
        !item::NetworkClient::requestItemMultipleProtect(m_boxTypes, {m_inventory}, m_protectRequests)) {
        return false;
    }
    setOperationEnable(false);
    const std::weak_ptr<ItemListWindow*> pAlive = m_pAlive;
    // Ends the round if no answer comes; without it a lost answer would leave the controls
    // disabled or the close waiting for good.
    engine::Director::getInstance().getScheduler().scheduleOnce(
        [pAlive](float) {
            if (const auto pWindow = pAlive.lock()) {
                (*pWindow)->onProtectAnswerBound();
            }
        },
        this, kProtectAnswerBoundSeconds, kProtectBoundKey);
    return true;
}

void ItemListWindow::receiveItemProtectResponse(const ItemMultipleProtect_Response& answer)
{
    switch (item::NetworkClient::takeProtectAnswer(answer, m_protectRequests)) {
    case item::NetworkClient::ProtectAnswer::Failed:
        failProtectRound();
        break;
    case item::NetworkClient::ProtectAnswer::Complete:
        finishProtectRound(true);
        break;
    // These answers leave the round open, and the timeout still guards it.
    case item::NetworkClient::ProtectAnswer::NotOurs:
    case item::NetworkClient::ProtectAnswer::Pending:
        break;
    }
}

void ItemListWindow::onProtectAnswerBound()
{
    // No open requests means the round has already ended.
    if (m_protectRequests.empty()) {
        return;
    }
    log::push(log::Item, log::Warning, "[ItemListWindow] no protect answer in %.0f s, taken as failed",
              static_cast<double>(kProtectAnswerBoundSeconds));
    failProtectRound();
}

void ItemListWindow::failProtectRound()
{
    // Cleared first, because requestItemProtect reads any entry left here as a round still running
    // and would never send again.
    m_protectRequests.clear();
    FeaturePorts::get<ItemNoticePort>().popUpMessage(
        item::getLocalizedText(kProtectErrorTable, kProtectErrorText));
    finishProtectRound(false);
}

void ItemListWindow::finishProtectRound(bool success)
{
    // A timer left over from this round could otherwise cut a later one short.
    engine::Director::getInstance().getScheduler().unschedule(kProtectBoundKey, this);
    // When the window is closing, it only needs to be released for shutdown; enabling the controls
    // again would serve no purpose.
    if (m_isCloseWaiting) {
        m_isCloseWaiting = false;
        setShutdownStatus(kShutdownReady);
        return;
    }
    onCompleteItemProtect(success);
}

void ItemListWindow::startAnimation()
{
    if (engine::FiniteTimeAction* pAction = createAnimationAction()) {
        m_pView->runAction(pAction);
    }
}

// Plays one step after another: a short delay, the title, the four tabs together and, if it is
// shown, the item box count. Each step takes its fixed time even when its effect could not be
// created.
engine::FiniteTimeAction* ItemListWindow::createAnimationAction()
{
    gui::Image* pTitle = m_pImageTitle;
    std::vector<engine::FiniteTimeAction*> steps = {
        engine::Delay::create(kAnimationDelaySeconds),
        startAndWait(
            [pTitle] {
                // The title is hidden until its slide starts. If no slide can be made, the opacity
                // goes back to 255, or the title would stay invisible.
                pTitle->setOpacity(0);
                const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("TitleSlideIn");
                if (engine::FiniteTimeAction* pSlide =
                        pSpawner ? pSpawner->createAction(kTitleSlideSeconds, nullptr) : nullptr) {
                    pTitle->runAction(pSlide);
                } else {
                    pTitle->setOpacity(255);
                }
            },
            kTitleSlideSeconds),
        createPopUpAction({m_pTabAll, m_pTabWeapon, m_pTabProtector, m_pTabAccessory})};
    if (m_pItemBoxCount) {
        steps.push_back(createPopUpAction({m_pGroupItemBoxCount}));
    }
    return engine::Sequence::create(steps);
}

// All components given start together and share one wait, so four tabs take no longer than one.
engine::FiniteTimeAction* ItemListWindow::createPopUpAction(const std::vector<gui::Component*>& components)
{
    return startAndWait(
        [components] {
            const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("IconPopUp");
            const gui::IActionSpawner::Arguments arguments = {"0.3f", "1.2f", "1.0f"};
            for (gui::Component* pComponent : components) {
                if (pComponent == nullptr) {
                    continue;
                }
                // As with the title, hiding is undone when there is no action to bring the
                // component back.
                pComponent->setOpacity(0);
                if (engine::FiniteTimeAction* pAction =
                        pSpawner ? pSpawner->createAction(kPopUpSeconds, &arguments) : nullptr) {
                    pComponent->runAction(pAction);
                } else {
                    pComponent->setOpacity(255);
                }
            }
        },
        kPopUpSeconds);
}

} // namespace jqv
