/*
 * Lists the equipment that can be the base of a fusion under three tabs and passes the tapped item
 * on to the material selection. Tab, sort and filter input changes the shared m_setting and then
 * goes through setupItemList, which collects, sorts and shows the items anew. The items come from
 * m_inventory, a working copy in which the detail window's protection changes are kept until
 * onClose sends them. Closing then waits for the server's answer or a time bound. Callbacks that
 * may come late reach the window through the weak m_pAlive.
 */
#include "item_fusion/FusionBaseSelect.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/DropDownList.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/IActionSpawner.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/Rect.h"
#include "gui/Scroller.h"
#include "gui/Tab.h"
#include "gui/ToggleButton.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/NotifyWindow.h"
#include "item/FilterItemState.h"
#include "item/FilterLogical.h"
#include "item/FilterParam.h"
#include "item/ItemOne.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/NetworkClient.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemInventory.h"
#include "item/category/CategoryTable.h"
#include "item/category/Filter.h"
#include "item/equipment/board/EquipmentBoardList.h"
#include "item/equipment/board/EquipmentBoardOne.h"
#include "item_fusion/FusionRules.h"
#include "item_gui/EquipmentListMenus.h"
#include "item_gui/ItemPopUp.h"
#include "network/NetworkManager.h"
#include "network/item/ItemMultipleProtect_Response.h"
#include "network/rpc/TypedAnswer.h"
#include "sprite/Sprite.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/Call.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/loop/Director.h"
#include "protocol/item_fusion_garage.h"

#include <algorithm>
#include <initializer_list>

namespace jqv {
namespace {

namespace category = item::category;

constexpr std::uint32_t kAddedAttributes = gui::kWindowAttribute_ShowFrontHud |
                                           gui::kWindowAttribute_MenuContent |
                                           gui::kWindowAttribute_FeaturePage;
constexpr const char* kProtectBoundKey = "FusionBaseSelect.protectAnswerBound";
constexpr float kTitleSlideSeconds = 0.2F;
constexpr float kTabPopUpSeconds = 0.15F;
// Every job: a base needs only some job that can equip it.
constexpr std::uint32_t kAnyJob = 0xFFFFFFFFU;

using BoardCapsule = CCCapsule<std::shared_ptr<EquipmentBoardOne>>;

// One tab: its region mask, its settings tab and what its categories are.
struct TabInfo {
    std::uint32_t mask;
    std::uint32_t settingTab;
    category::Predicate kind;
};

// The table is built on the first call. The index is not checked, so callers stay within 0 to 2,
// and the order of the rows must match kTabs in selectTab, which uses one index for both.
const TabInfo& tabInfo(std::size_t at)
{
    static const TabInfo s_tabs[] = {{FusionBaseSelect::kWeaponMask, 0, category::filter::Weapon},
                                     {FusionBaseSelect::kProtectorMask, 1, category::filter::Protector},
                                     {FusionBaseSelect::kAccessoryMask, 2, category::filter::Accessory}};
    return s_tabs[at];
}

// Gives null both for a missing name and for a part of another type, so the check in initComponent
// catches a layout that uses the wrong kind of component too.
template <class T> T* partOf(const gui::Component& root, const char* name)
{
    return dynamic_cast<T*>(root.findChildComponentByName(name));
}

// A null object or one that is not a BoardCapsule gives an empty pointer, so the callers test only
// the result.
std::shared_ptr<EquipmentBoardOne> boardOf(engine::Ref* pObject)
{
    const auto* pCapsule = dynamic_cast<BoardCapsule*>(pObject);
    return pCapsule ? pCapsule->getValue() : nullptr;
}

void setLabel(gui::Button* pButton, const std::string& text)
{
    if (gui::Label* pLabel = pButton->getNormalLabel()) {
        pLabel->setText(text);
    }
}

// The general list comes first, followed by one list for each of the three tabs that holds the
// item category filter alone. A further tab needs a further entry here.
std::vector<EquipmentBoardListSetting::FilterList> filterLists()
{
    using F = ItemFilterInfoTable;
    std::vector<EquipmentBoardListSetting::FilterList> lists = {
        {F::kAll, F::kEquiped, F::kUnGrowth, F::kElementFire, F::kElementWater, F::kElementWind,
         F::kElementEarth, F::kElementDark, F::kElementLight, F::kCurrentJobEquip}};
    for (int tab = 0; tab < 3; ++tab) {
        lists.push_back({F::kItemCategory});
    }
    return lists;
}

// Gives -1 while there is no OwnManager, so that the filter parameter can be built before the
// player's data exists.
std::int32_t ownJob()
{
    return OwnManager::isInitialized() ? OwnManager::getInstance()->getPlayerParam().getJobID() : -1;
}

// With mask 6, region 1 gives the bit 2 and matches, while region 3 gives 8 and does not. The
// range test must stay on the left, because shifting a 32-bit value by 32 or more is undefined.
bool hasRegionBit(const ShallowItemInfo& info, std::uint32_t mask)
{
    // A region of 32 or more has no bit in any mask.
    return info.equipRegion < 32U && ((1U << info.equipRegion) & mask) != 0;
}

} // namespace

FusionBaseSelect::FusionBaseSelect(const Kind& kind)
    : m_kind(kind),
      m_setting(std::make_shared<EquipmentBoardListSetting>(
          3, 0, EquipmentBoardListSetting::kDefaultSortType, ItemFilterInfoTable::kAll,
          EquipmentBoardOneView::kStatusOne, static_cast<LocalStorageUserDataCategory>(kind.storageCategory),
          kind.settingKey, filterLists()))
{
}

// Drops registrations that hold a raw pointer to this window: its timers, the answer listener and
// the board callbacks. The listener is often gone after onExit, which m_isListening records. The
// Director is asked for only if it still exists, as the window may be destroyed during shutdown.
FusionBaseSelect::~FusionBaseSelect()
{
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    }
    if (m_isListening) {
        NetworkManager::event[C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response].removeEventListener(this);
    }
    if (m_pBoardList) {
        m_pBoardList->setCallbackFunc(nullptr, nullptr, nullptr);
        m_pBoardList->unbindScroller();
    }
}

// The order matters: the parts are checked before anything uses them, the inventory exists before
// setupItemList reads it, and the entrance starts last, when the title has its size. A missing
// layout or part ends in false before the root is attached.
bool FusionBaseSelect::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    addAttribute(kAddedAttributes);
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(m_kind.layoutFile);
    if (!m_pRoot) {
        log::push(log::Fusion, log::Error, "Failed to load [page window] file. %s", m_kind.layoutFile);
        return false;
    }
    if (!initComponent()) {
        log::push(log::Fusion, log::Error, "[%s] %s lacks a part", m_kind.name, m_kind.layoutFile);
        return false;
    }
    m_pRoot->setContentSize(getContentSize());
    addChildComponent(m_pRoot.get());
    // The calculator comes with the first list build; until then the copy works with one of its own.
    m_inventory = std::make_shared<WorkingItemInventory>(m_calculator, true);
    setupItemList(0);
    applyViewMode();
    applyToTransformFromAnchorRecursive();
    startEntrance();
    return true;
}

// The result decides whether init goes on, so later methods use these parts without null tests.
// The sort toggle is not looked up but made from groupSortChange, whose parent group is then
// aligned again. The group groupItemListSetting is optional and only has its left anchor moved.
bool FusionBaseSelect::initComponent()
{
    const gui::Component& root = *m_pRoot;
    m_pBtnReturn = partOf<gui::Button>(root, "btnReturn");
    m_pTabWeapon = partOf<gui::Tab>(root, "tabWeapon");
    m_pTabProtector = partOf<gui::Tab>(root, "tabProtector");
    m_pTabAccessory = partOf<gui::Tab>(root, "tabAuxiliary");
    m_pBtnSort = partOf<gui::Button>(root, "btnSort");
    m_pBtnFilter = partOf<gui::Button>(root, "btnFilter");
    m_pImageViewMode = partOf<gui::Image>(root, "imageViewMode");
    m_pBtnViewModeSwitch = partOf<gui::Button>(root, "btnViewModeSwitch");
    m_pImageTitle = partOf<gui::Image>(root, "imageTitle");
    if (auto* pSortGroup = partOf<gui::Group>(root, "groupSortChange")) {
        m_pSortToggle = gui::DropDownList::createSortToggleButton(pSortGroup);
        if (auto* pParent = dynamic_cast<gui::Group*>(pSortGroup->getParent())) {
            pParent->setupAlign();
        }
    }
    if (auto* pSetting = partOf<gui::Group>(root, "groupItemListSetting")) {
        gui::Rect anchor = pSetting->getAnchorRect();
        anchor.left = 5.0F;
        pSetting->setAnchorRect(anchor);
    }
    return m_pBtnReturn && m_pTabWeapon && m_pTabProtector && m_pTabAccessory && m_pBtnSort && m_pBtnFilter &&
           m_pImageViewMode && m_pBtnViewModeSwitch && m_pImageTitle && m_pSortToggle;
}

gui::Component* FusionBaseSelect::getPart(const std::string& name) const
{
    return m_pRoot ? m_pRoot->findChildComponentByName(name) : nullptr;
}

// Hides the title and the tabs, then slides the title in. With a width of 300 it jumps 300 to the
// left in no time, becomes visible and moves 300 back to the right in 0.2 s, ending where the
// layout put it. The tabs stay invisible until the last step calls actStartBtn.
void FusionBaseSelect::startEntrance()
{
    for (gui::Component* pPart : std::initializer_list<gui::Component*>{m_pImageTitle, m_pTabWeapon,
                                                                        m_pTabProtector, m_pTabAccessory}) {
        pPart->setOpacity(0);
    }
    const std::weak_ptr<FusionBaseSelect*> pAlive = m_pAlive;
    const float width = m_pImageTitle->getContentSize().width;
    m_pImageTitle->runAction(engine::Sequence::create(
        {engine::MoveBy::create(0.0F, engine::Vec2(-width, 0.0F)), engine::FadeIn::create(0.0F),
         engine::MoveBy::create(kTitleSlideSeconds, engine::Vec2(width, 0.0F)),
         engine::Call::create([pAlive] {
             if (const auto pWindow = pAlive.lock()) {
                 (*pWindow)->actStartBtn();
             }
         })}));
}

void FusionBaseSelect::actStartBtn()
{
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("IconPopUp");
    const gui::IActionSpawner::Arguments arguments = {"0.3f", "1.2f", "1.0f"};
    for (gui::Tab* pTab : {m_pTabAccessory, m_pTabProtector, m_pTabWeapon}) {
        // A missing spawner and a failed creation both end as a null action, so one test below
        // covers the two cases.
        engine::FiniteTimeAction* pAction =
            pSpawner ? pSpawner->createAction(kTabPopUpSeconds, &arguments) : nullptr;
        if (pAction == nullptr) {
            // Without the action the tab shows at once rather than staying invisible.
            pTab->setOpacity(255);
            continue;
        }
        pTab->runAction(pAction);
    }
}

void FusionBaseSelect::onEnter()
{
    MenuContentWindow::onEnter();
    initEvent();
}

// Runs on each enter and is undone by terminateEvent on exit. Both name the same eight parts; a
// part added only here would keep its handler after the exit and gain another on the next enter.
void FusionBaseSelect::initEvent()
{
    using Handler = void (FusionBaseSelect::*)(gui::Component*, gui::EventArgs*);
    const std::pair<gui::Component*, Handler> kTaps[] = {
        {m_pBtnReturn, &FusionBaseSelect::onTouchReturn},
        {m_pTabWeapon, &FusionBaseSelect::onTouchWeapon},
        {m_pTabProtector, &FusionBaseSelect::onTouchProtector},
        {m_pTabAccessory, &FusionBaseSelect::onTouchAccessory},
        {m_pBtnSort, &FusionBaseSelect::onSelectSortButton},
        {m_pBtnFilter, &FusionBaseSelect::onSelectFilterButton},
        {m_pBtnViewModeSwitch, &FusionBaseSelect::onSelectViewModeSwitchButton},
        {m_pSortToggle, &FusionBaseSelect::onTouchSortChange}};
    for (const auto& tap : kTaps) {
        tap.first->addEventHandler(this, static_cast<EventAction>(tap.second), gui::kEvent_TouchUpInside,
                                   nullptr);
    }
    // The flag keeps a repeated enter without an exit from adding a second listener, which would
    // handle each answer twice.
    if (!m_isListening) {
        const std::weak_ptr<FusionBaseSelect*> pAlive = m_pAlive;
        // Here this is the key by which the listener is removed again; the handler itself goes
        // through pAlive and does nothing once the window is gone.
        rpc::listenForAnswer<ItemMultipleProtect_Response>(
            C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response, this, [pAlive](ItemMultipleProtect_Response& answer) {
                if (const auto pWindow = pAlive.lock()) {
                    (*pWindow)->recvItemMultipleProtectResponse(answer);
                }
            });
        m_isListening = true;
    }
}

void FusionBaseSelect::terminateEvent()
{
    for (gui::Component* pPart : std::initializer_list<gui::Component*>{
             m_pBtnReturn, m_pTabWeapon, m_pTabProtector, m_pTabAccessory, m_pBtnSort, m_pBtnFilter,
             m_pBtnViewModeSwitch, m_pSortToggle}) {
        pPart->removeEventHandlers(this, nullptr, gui::kEvent_TouchUpInside);
    }
    if (m_isListening) {
        NetworkManager::event[C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response].removeEventListener(this);
        m_isListening = false;
    }
}

// Saves the list settings, then cuts the ways back into this window before the windows opened from
// it are closed. After terminateEvent a protect answer is no longer heard here.
void FusionBaseSelect::onExit()
{
    m_setting->saveData();
    terminateEvent();
    if (m_pBoardList) {
        m_pBoardList->setCallbackFunc(nullptr, nullptr, nullptr);
    }
    gui::WindowManager::executeCloseWindow<EquipmentDetailWindow>();
    closeFlowWindows();
    MenuContentWindow::onExit();
}

void FusionBaseSelect::onClose()
{
    MenuContentWindow::onClose();
    // A repeated close while answers are awaited sends nothing again and only keeps the shutdown
    // waiting.
    if (!m_protectRequests.empty()) {
        setShutdownStatus(kShutdownBusy);
        return;
    }
    // On success m_protectRequests holds what recvItemMultipleProtectResponse has to match. When
    // the call returns false, no timer starts and the shutdown status stays as the base class left
    // it.
    if (!m_inventory || !item::NetworkClient::requestItemMultipleProtect(fusion::getSearchBoxTypes(),
                                                                         {m_inventory}, m_protectRequests)) {
        return;
    }
    setShutdownStatus(kShutdownBusy);
    const std::weak_ptr<FusionBaseSelect*> pAlive = m_pAlive;
    // Without this timer a lost answer would keep the window busy for good. The target and key are
    // the ones finishProtect uses to cancel it.
    engine::Director::getInstance().getScheduler().scheduleOnce(
        [pAlive](float) {
            if (const auto pWindow = pAlive.lock()) {
                (*pWindow)->onProtectAnswerBound();
            }
        },
        this, kProtectAnswerBoundSeconds, kProtectBoundKey);
}

void FusionBaseSelect::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // The back key acts like the return button and does not reach the base class, so it is handled
    // once. Handlers are told before the window starts to close.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        onTouchReturn(nullptr, nullptr);
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void FusionBaseSelect::recvItemMultipleProtectResponse(const ItemMultipleProtect_Response& answer)
{
    // The listener hears every answer of this type, so one that belongs to another request is
    // ignored. A pending result leaves both the busy status and the running timer alone, which
    // means the time bound covers all requests together and not each one.
    switch (item::NetworkClient::takeProtectAnswer(answer, m_protectRequests)) {
    case item::NetworkClient::ProtectAnswer::Failed:
        failProtect();
        return;
    case item::NetworkClient::ProtectAnswer::Complete:
        finishProtect();
        return;
    case item::NetworkClient::ProtectAnswer::NotOurs:
    case item::NetworkClient::ProtectAnswer::Pending:
        return;
    }
}

void FusionBaseSelect::onProtectAnswerBound()
{
    log::push(log::Fusion, log::Warning, "[%s] no protect answer in %.0f s, taken as failed", m_kind.name,
              static_cast<double>(kProtectAnswerBoundSeconds));
    failProtect();
}

// A failure does not hold the window open: the waiting requests are dropped without a retry and
// the shutdown goes on as after a success.
void FusionBaseSelect::failProtect()
{
    // A protection the player set did not reach the server: say so before the window goes.
    const std::string text =
        LocalizeText::get(kTextTable, std::string(kTextTable) + "." + kProtectErrorKey).string_value();
    NotifyWindow::PopUpMessage(text, NotifyWindow::Parameter(), nullptr);
    finishProtect();
}

// The common end for success, failure and timeout. The timer has to be cancelled here, or it would
// report a failure after a complete answer; the emptied list lets a later onClose send again.
void FusionBaseSelect::finishProtect()
{
    m_protectRequests.clear();
    engine::Director::getInstance().getScheduler().unschedule(kProtectBoundKey, this);
    setShutdownStatus(kShutdownReady);
}

// Undoes the hiding done in onSelectBoardOne and rebuilds the list, since the items may have
// changed meanwhile. The mask 0 keeps the tab that is selected now.
void FusionBaseSelect::refresh()
{
    m_pRoot->setVisible(true);
    applyViewMode();
    setupItemList(0);
}

// A mask of 0 asks for the tab selected on screen, any other value names the tab. For
// kProtectorMask the second row matches, so settings tab 1 and the equipable protector categories
// are set and the same mask is returned. With 0 and no selected tab the result is 0, which
// collectItems answers with an empty list.
std::uint32_t FusionBaseSelect::selectTab(std::uint32_t mask)
{
    const gui::Tab* const kTabs[] = {m_pTabWeapon, m_pTabProtector, m_pTabAccessory};
    for (std::size_t at = 0; at < 3; ++at) {
        const TabInfo& tab = tabInfo(at);
        const bool chosen = mask == 0 ? kTabs[at]->isSelected() : mask == tab.mask;
        if (!chosen) {
            continue;
        }
        m_setting->setSelectCategory(tab.settingTab);
        m_setting->setItemCategoryIdTable(category::CategoryTable::selectCategoryId(
            category::filter::And({category::filter::Equipable, tab.kind})));
        return tab.mask;
    }
    if (mask == 0) {
        log::push(log::Fusion, log::Warning, "[%s] no tab selected, nothing listed", m_kind.name);
    }
    return mask;
}

// Also called before the list exists, when only the icon is set. Comparing the path first avoids
// making a new sprite for a picture already shown.
void FusionBaseSelect::applyViewMode()
{
    const EquipmentBoardListSetting::ItemRecordModeInfo& mode = m_setting->getVecMode();
    if (m_pBoardList) {
        m_pBoardList->setupViewMode(mode.viewMode);
    }
    if (m_pImageViewMode->getResourcePath() != mode.imagePath) {
        m_pImageViewMode->setSprite(Sprite::create(mode.imagePath));
    }
}

// Made on first use and then shared by the board list and the detail window, so both work out item
// status with the same object.
std::shared_ptr<ItemStatusCalculator> FusionBaseSelect::calculator()
{
    if (!m_calculator) {
        m_calculator = std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>();
    }
    return m_calculator;
}

// Needs calculator() to have run, because m_calculator is handed over as it is. On failure
// m_pBoardList stays null, and the next setupItemList tries again.
bool FusionBaseSelect::createBoardList()
{
    if (gui::Component* pScroll = m_pRoot->findChildComponentByName("ListScroll")) {
        pScroll->removeFromParent();
    }
    auto* pScroller = partOf<gui::Scroller>(*m_pRoot, "equipment_scroller");
    if (pScroller == nullptr) {
        log::push(log::Fusion, log::Warning, "[%s] no equipment_scroller, no list", m_kind.name);
        return false;
    }
    pScroller->setScrollingStartLocation(gui::Scroller::kStartLocationTop);
    m_pBoardList = EquipmentBoardList::create();
    // The two callbacks pair with the two triggers set below: a tap chooses the base, a hold opens
    // its details.
    m_pBoardList->setCallbackFunc(
        this, static_cast<EquipmentBoardList::Callback>(&FusionBaseSelect::onSelectBoardOne),
        static_cast<EquipmentBoardList::Callback>(&FusionBaseSelect::onReqBoardDetailOne));
    m_pBoardList->setCallbackTrigger(gui::kEvent_TouchUpInside, gui::kEvent_TouchHold);
    m_pBoardList->m_calculator = m_calculator;
    m_pBoardList->bindScroller(cc_make_shared(pScroller));
    return true;
}

// The single way to rebuild the list. The view mode is written while the setting still stands on
// the old tab, then selectTab switches it, and only after that is the mode queue set up and shown
// for the new one.
void FusionBaseSelect::setupItemList(std::uint32_t mask)
{
    m_setting->localwriteViewMode();
    const std::uint32_t tabMask = selectTab(mask);
    m_setting->resetupViewModeQueue();
    applyViewMode();
    calculator();
    if (!m_pBoardList && !createBoardList()) {
        return;
    }
    std::vector<std::shared_ptr<ShallowItemInfo>> items = collectItems(tabMask);
    // The stable sort leaves items that rank equal in the order the inventory gave them, so they
    // do not change places among themselves because of the sort.
    std::stable_sort(items.begin(), items.end(), ItemSortInfoTable::getFunc(m_setting->getSortType()));
    m_pBoardList->setDisplayItems(std::move(items));
    // Set before the refresh so that the rebuilt list can begin at the item chosen last.
    m_pBoardList->setBeginItemUID(m_chosenUID);
    m_pBoardList->refresh(true);
    setupLabels();
}

// Reads the filter and category from m_setting, so selectTab must have run for the same mask. An
// item has to pass the target filter, the filter picked in the menu and, if there is one, the
// filter from listingFilter.
std::vector<std::shared_ptr<ShallowItemInfo>> FusionBaseSelect::collectItems(std::uint32_t mask) const
{
    std::vector<std::shared_ptr<ShallowItemInfo>> items;
    if (mask == 0) {
        return items;
    }
    const FilterParam parameter({}, ownJob(), m_inventory, 0, 0, ItemElementType(0),
                                {m_setting->getItemCategoryId()}, 0, kFilterEquipedAny);
    std::shared_ptr<FilterBase> pFilter = std::make_shared<FilterLogicalAnd>(
        std::make_shared<FilterAvailableForFusionTarget>(),
        ItemFilterInfoTable::getFunc(m_setting->getFilterType(), parameter));
    // The chain so far becomes the left side of a new one, giving And(And(target, menu), listing).
    if (std::shared_ptr<FilterBase> pListing = listingFilter(parameter)) {
        pFilter = std::make_shared<FilterLogicalAnd>(std::move(pFilter), std::move(pListing));
    }
    // The lambda holds the filter by reference while pFilter owns it, so the lambda must not be
    // kept beyond this method.
    const FilterBase& filter = *pFilter;
    m_inventory->selectItems(
        items, fusion::getSearchBoxTypes(), [&filter, mask](const std::shared_ptr<ShallowItemInfo>& pInfo) {
            // The null test comes first because the others read the item. An item with a jobMask
            // of 0 is left out, as no job can equip it.
            return pInfo && hasRegionBit(*pInfo, mask) && (pInfo->jobMask & kAnyJob) != 0 && filter(pInfo);
        });
    return items;
}

// Null adds no condition, and collectItems then keeps its two-part filter.
std::shared_ptr<FilterBase> FusionBaseSelect::listingFilter(const FilterParam& /*parameter*/) const
{
    return nullptr;
}

void FusionBaseSelect::setupLabels()
{
    setLabel(m_pBtnFilter, ItemFilterInfoTable::getNameSelectedFromType(m_setting->getFilterType(),
                                                                        m_setting->getItemCategoryId()));
    setLabel(m_pBtnSort, ItemSortInfoTable::getNameSelectedFromType(m_setting->getSortType()));
    // The toggle follows the sort type and is selected when isLess is false, so it also shows the
    // right direction after a menu choice.
    m_pSortToggle->setSelected(!ItemSortInfoTable::isLess(m_setting->getSortType()));
}

// Must not use its arguments: the back key calls it with two nulls.
void FusionBaseSelect::onTouchReturn(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
}

// The tab handlers pass their own mask instead of 0, so the result does not depend on whether the
// tab already counts as selected when the event arrives.
void FusionBaseSelect::onTouchWeapon(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    setupItemList(kWeaponMask);
}

void FusionBaseSelect::onTouchProtector(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    setupItemList(kProtectorMask);
}

void FusionBaseSelect::onTouchAccessory(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    setupItemList(kAccessoryMask);
}

// The sort and filter menus share m_pDropDownList, which prepare readies for each opening; with no
// list the tap does nothing. The choice arrives later, possibly after the window is gone, hence
// the weak pointer.
void FusionBaseSelect::onSelectSortButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    gui::DropDownList* pList = EquipmentListMenus::prepare(m_pDropDownList, *m_pRoot);
    if (pList == nullptr) {
        return;
    }
    const std::weak_ptr<FusionBaseSelect*> pAlive = m_pAlive;
    EquipmentListMenus::openSortMenu(*pList, *m_setting, m_pSortToggle->isSelected(),
                                     [pAlive](const std::string& name) {
                                         if (const auto pWindow = pAlive.lock()) {
                                             (*pWindow)->onSelectDropDownListSort(name);
                                         }
                                     });
}

void FusionBaseSelect::onSelectDropDownListSort(const std::string& name)
{
    // The type is written through the returned reference. The toggle's direction is applied after
    // it, because writing the type last would overwrite that direction.
    m_setting->getSortType() = ItemSortInfoTable::getTypeFromName(name);
    m_setting->sortChange(m_pSortToggle->isSelected());
    setupItemList(0);
}

void FusionBaseSelect::onSelectFilterButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    gui::DropDownList* pList = EquipmentListMenus::prepare(m_pDropDownList, *m_pRoot);
    if (pList == nullptr) {
        return;
    }
    const std::weak_ptr<FusionBaseSelect*> pAlive = m_pAlive;
    EquipmentListMenus::openFilterMenu(
        *pList, *m_setting,
        [pAlive](const std::string& name, ItemFilterInfoTable::FilterType type, item::category::ID id) {
            if (const auto pWindow = pAlive.lock()) {
                (*pWindow)->onSelectDropDownListFilter(name, type, id);
            }
        });
}

// The name is not needed, since setupLabels takes the button text from the setting once the list
// is rebuilt.
void FusionBaseSelect::onSelectDropDownListFilter(const std::string& /*name*/,
                                                  ItemFilterInfoTable::FilterType type, item::category::ID id)
{
    m_setting->chooseFilter(type, id);
    setupItemList(0);
}

// Changes only how the rows look, so the items are not collected again. The new mode is written by
// the next setupItemList.
void FusionBaseSelect::onSelectViewModeSwitchButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    m_setting->viewModeSwitch();
    applyViewMode();
}

void FusionBaseSelect::onTouchSortChange(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    m_setting->sortChange(m_pSortToggle->isSelected());
    setupItemList(0);
}

// The window is hidden, not closed, so that refresh can bring it back. The UID is kept because the
// next list build starts from it.
void FusionBaseSelect::onSelectBoardOne(engine::Ref* pObject)
{
    const std::shared_ptr<EquipmentBoardOne> pBoard = boardOf(pObject);
    if (!pBoard) {
        return;
    }
    m_chosenUID = pBoard->getItemUID();
    openMaterialSelect(item::popup::getTargetRect(), m_chosenUID);
    onBaseChosen();
    m_pRoot->setVisible(false);
}

void FusionBaseSelect::onReqBoardDetailOne(engine::Ref* pObject)
{
    // The board gives only a UID, so the item is looked up in the working copy. A missing board,
    // entry or item ends the request without a window.
    const std::shared_ptr<EquipmentBoardOne> pBoard = boardOf(pObject);
    const std::shared_ptr<ShallowItemInfo> pInfo =
        pBoard ? m_inventory->findItemInfo(fusion::getSearchBoxTypes(), pBoard->getItemUID()) : nullptr;
    const std::shared_ptr<ItemOne> pItem = pInfo ? pInfo->getItemOne() : nullptr;
    if (!pItem) {
        return;
    }
    auto pEvent = cc_make_shared(EquipmentDetailWindow::Event::create());
    // The event starts with the current protection, which lets onCloseDetailWindow detect a change
    // by comparing the two values.
    pEvent->isProtected = pInfo->isProtected;
    pEvent->itemUID = pInfo->uid;
    pEvent->setCallback(this, &FusionBaseSelect::onCloseDetailWindow);
    EquipmentDetailWindow::Parameter parameter;
    parameter.before = EquipmentDetailWindow::ItemData(pItem);
    parameter.calculator = calculator();
    parameter.viewMode = EquipmentDetailWindow::kViewMode_Single;
    parameter.iconSex = EquipmentIconInfo::kSexMyself;
    parameter.workingItemInventory = m_inventory;
    parameter.showGarageDeposit = true;
    EquipmentDetailWindow::createOrOpen(
        true, pEvent, parameter,
        [buttons = m_kind.detailButtons](const std::shared_ptr<EquipmentDetailWindow>& pWindow) {
            if (pWindow) {
                pWindow->setButtonViewFlg(buttons);
            }
        });
}

void FusionBaseSelect::onCloseDetailWindow(EquipmentDetailWindow::Event* pEvent)
{
    if (pEvent == nullptr) {
        return;
    }
    const uidItemUID uid = pEvent->itemUID;
    const std::shared_ptr<ShallowItemInfo> pInfo =
        m_inventory->findItemInfo(fusion::getSearchBoxTypes(), uid);
    // An item that was deposited is no longer found in the working copy, so its row is removed by
    // UID. For any other command the list is left as it is.
    if (!pInfo) {
        if (pEvent->command == EquipmentDetailWindow::kCommand_Deposited && m_pBoardList) {
            m_pBoardList->removeItem(uid);
        }
        return;
    }
    // The change goes into the working copy only and reaches the server in onClose. If the item
    // was unprotected and the event says true, the entry becomes true and its row is redrawn.
    if (pEvent->isProtected != pInfo->isProtected) {
        pInfo->isProtected = pEvent->isProtected;
        if (m_pBoardList) {
            m_pBoardList->refresh(uid);
        }
    }
    // Runs after the protection is stored, so the command sees the new state, and before the last
    // refresh, so the row shows what the command did.
    onDetailCommand(*pEvent);
    if (pEvent->isItemChanged && m_pBoardList) {
        m_pBoardList->refresh(uid);
    }
}

} // namespace jqv
