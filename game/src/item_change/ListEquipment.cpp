/*
 * Runs the equipment page, which has a plain list state and a sell state over one board list.
 * changeState swaps the stored settings and calls updateDisplay, which empties the picks and has
 * setupItemList filter and sort the working inventory into rows. Taps and automatic selection fill
 * m_selection, and the labels, the row marks and the sale confirmation are derived from it.
 * Changed protection stays in the working inventory until a sale or the closing of the page sends
 * it, and m_isSellPending tells the shared answer handler which of the two is waiting. Buttons and
 * network answers are connected in onEnter and disconnected in onExit.
 */
#include "item_change/ListEquipment.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "engine/base/WeakRef.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/DropDownList.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/IActionSpawner.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/LabelTTF.h"
#include "gui/Rect.h"
#include "gui/ScrollArea.h"
#include "gui/Scroller.h"
#include "gui/Tab.h"
#include "gui/ToggleButton.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "item/FilterEquipment.h"
#include "item/FilterFusion.h"
#include "item/FilterItemState.h"
#include "item/FilterLogical.h"
#include "item/ItemOne.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemSrcOne.h"
#include "item/ItemText.h"
#include "item/NetworkClient.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemBox.h"
#include "item/WorkingItemInventory.h"
#include "item/category/CategoryTable.h"
#include "item/category/Filter.h"
#include "item/equipment/board/EquipmentBoardList.h"
#include "item/equipment/board/EquipmentBoardOne.h"
#include "item/equipment/icon/InventoryCountInfo.h"
#include "item/equipment/port/EquipmentGrowPort.h"
#include "item/equipment/port/EquipmentListGaragePort.h"
#include "item/port/EquipmentSixthSensePort.h"
#include "item/port/ItemNoticePort.h"
#include "item_change/ItemAutoSelectOptionWindow.h"
#include "item_change/SellEquipmentConfirm.h"
#include "item_gui/EquipmentListMenus.h"
#include "item_gui/ItemBoxCountGui.h"
#include "item_gui/ItemPopUp.h"
#include "network/NetworkManager.h"
#include "network/item/ItemMultipleProtect_Response.h"
#include "network/item/SellItem_Response.h"
#include "network/rpc/TypedAnswer.h"
#include "sprite/Sprite.h"

#include "engine/actions/Call.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/loop/Director.h"
#include "protocol/item_fusion_garage.h"

#include <algorithm>
#include <unordered_set>

namespace jqv {
namespace {

namespace category = item::category;

constexpr std::uint32_t kSetAttributes =
    gui::kWindowAttribute_ShowFrontHud | gui::kWindowAttribute_FeaturePage;
// Names the timer that limits the wait for a protection answer. Scheduling and unscheduling must
// use this same key with the same target, or a finished round would still be reported as failed
// later.
constexpr const char* kProtectBoundKey = "ListEquipment.protectAnswerBound";
// The plain rarity, lowest first; the menus do not offer it.
constexpr ItemSortInfoTable::SortType kRarityLess = 40;
constexpr float kTitleSlideSeconds = 0.2F;

using BoardCapsule = CCCapsule<std::shared_ptr<EquipmentBoardOne>>;

// Gives null both when no part has the name and when the part is of another type, so one null test
// covers a missing and a mistyped layout entry.
template <class T> T* partOf(const gui::Component& root, const char* name)
{
    return dynamic_cast<T*>(root.findChildComponentByName(name));
}

// The board list passes a row to its callbacks as a capsule behind a plain engine::Ref. Null or an
// object of another type gives null, which the callbacks treat as nothing tapped.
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

// Accepts null because initComponent passes the result of a dynamic_cast on a parent that need not
// be a group.
void realign(gui::Group* pGroup)
{
    if (pGroup) {
        pGroup->setupAlign();
    }
}

// Builds five lists: the first holds the thirteen general filters, and the loop adds four that
// hold the item category filter alone.
std::vector<EquipmentBoardListSetting::FilterList> filterLists()
{
    using F = ItemFilterInfoTable;
    std::vector<EquipmentBoardListSetting::FilterList> lists = {
        {F::kAll, F::kEquiped, F::kUnGrowth, F::kElementFire, F::kElementWater, F::kElementWind,
         F::kElementEarth, F::kElementDark, F::kElementLight, F::kFusionMaterialCategory, F::kSell,
         F::kUnProtected, F::kCurrentJobEquip}};
    for (int tab = 0; tab < 4; ++tab) {
        lists.push_back({F::kItemCategory});
    }
    return lists;
}

// Gives -1 while the own player's data does not exist yet, so that collectRows can still build its
// filter parameter.
std::int32_t ownJob()
{
    return OwnManager::isInitialized() ? OwnManager::getInstance()->getPlayerParam().getJobID() : -1;
}

// The order of the tests matters: the player instance is asked for its event flag after
// isInitialized has confirmed that it exists.
bool isGarageOffered()
{
    return FeaturePorts::get<EquipmentListGaragePort>().isAvailable() && OwnManager::isInitialized() &&
           OwnManager::getInstance()->isEventFlagStand(
               static_cast<e_EventFlagsType>(ListEquipment::kGarageEventFlag));
}

} // namespace

// The boxes this page works on. The rows, the coin search, the look-up by uid and the protection
// request share this table, so an item shown in the list can also be found by findInfo and have
// its protection sent.
const std::vector<e_ItemBoxType> ListEquipment::s_boxTypes = {
    ITEM_BOX_TYPE_INVENTORY,          ITEM_BOX_TYPE_SHAPE,     ITEM_BOX_TYPE_WEAPON,
    ITEM_BOX_TYPE_PROTECTOR,          ITEM_BOX_TYPE_AUXILIARY, ITEM_BOX_TYPE_PROTECTOR_AUXILIARY,
    ITEM_BOX_TYPE_ACCESSORY_AUXILIARY};

ListEquipment* ListEquipment::create(const engine::Rect& rect)
{
    auto* pWindow = new ListEquipment();
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

// The setting starts on the path key of the list state with the lowest rarity as automatic
// selection option. changeState replaces the key when the page moves to the sell state.
ListEquipment::ListEquipment()
    : m_setting(std::make_shared<EquipmentBoardListSetting>(
          4, 0, EquipmentBoardListSetting::kDefaultSortType, ItemFilterInfoTable::kAll,
          EquipmentBoardOneView::kStatusOne, static_cast<LocalStorageUserDataCategory>(2), kListPathKey,
          filterLists(), ItemAutoSelectOptionFlags(kAutoSelectRarity0)))
{
    m_requestId.reset();
}

// The timer, the network events and the board list refer to this window by plain pointer, so each
// must let go of it here. m_isListening is already false after onExit, so the listeners are
// removed here when the window is destroyed without having left the screen. The director is
// checked first because it may already be gone at shutdown.
ListEquipment::~ListEquipment()
{
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    }
    if (m_isListening) {
        NetworkManager::event[C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response].removeEventListener(this);
        NetworkManager::event[C_GMCL_SELL_ITEM_REQ_Response].removeEventListener(this);
    }
    if (m_pBoardList) {
        m_pBoardList->setCallbackFunc(nullptr, nullptr, nullptr);
        m_pBoardList->unbindScroller();
    }
}

// The order is fixed by what changeState needs at the end: it draws at once, so the parts, the
// inventory and the box count must exist before it. A failing base class, layout file or required
// part makes the whole creation fail.
bool ListEquipment::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // Clears the opaque bit and adds the page's own bits, leaving the other attributes from the
    // base class as they were.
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
    if (!initComponent()) {
        return false;
    }
    m_pBtnAutoSelect->setVisible(true);
    // An inventory that is already set is kept, together with the protection changes it may hold.
    if (!m_inventory) {
        m_inventory = std::make_shared<WorkingItemInventory>(m_calculator, true);
    }
    m_pRoot->setContentSize(getContentSize());
    m_pBoxCount = std::make_shared<ItemBoxCountGui>();
    m_pBoxCount->resetModel(std::make_shared<ItemBoxCountGui::Model>());
    auto* pCountLabel = partOf<gui::Label>(*m_pBoxCountComponent, "item_box_count.text");
    m_pBoxCount->resetComponent(m_pBoxCountComponent, cc_make_shared(pCountLabel));
    addChildComponent(m_pRoot.get());
    // changeState returns early when the state does not change, so this first drawing depends on
    // m_state starting with a value other than kStateList. The full flag makes it request the
    // sixth sense item sets as well.
    changeState(kStateList, true);
    initAct();
    setupViewMode(m_setting->getVecMode());
    return true;
}

// Resolves the layout parts by name and checks the required ones together. Later methods use these
// pointers without a null test, so a new required part must be added to the check as well as to
// the look-ups.
bool ListEquipment::initComponent()
{
    const gui::Component& root = *m_pRoot;
    m_pBtnReturn = partOf<gui::Button>(root, "btnReturn");
    m_pBtnStateChangeSell = partOf<gui::Button>(root, "btnStateChangeSell");
    m_pBtnStateChangeList = partOf<gui::Button>(root, "btnStateChangeList");
    m_pBtnGarage = partOf<gui::Button>(root, "btnGarage");
    m_pBtnSell = partOf<gui::Button>(root, "btnSell");
    m_pBtnSort = partOf<gui::Button>(root, "btnSort");
    m_pBtnFilter = partOf<gui::Button>(root, "btnFilter");
    m_pBtnViewModeSwitch = partOf<gui::Button>(root, "btnViewModeSwitch");
    m_pBtnAutoSelect = partOf<gui::Button>(root, "btnAutoSelect");
    m_pGroupSellInfo = partOf<gui::Group>(root, "groupSellInfo");
    m_pGroupSelectNum = partOf<gui::Group>(root, "groupSelectNum");
    m_pGroupPrice = partOf<gui::Group>(root, "groupPrice");
    m_pLabelSelectNum = partOf<gui::LabelTTF>(root, "labelSelectNum");
    m_pLabelPrice = partOf<gui::LabelTTF>(root, "labelPrice");
    m_pTabAll = partOf<gui::Tab>(root, "tabAll");
    m_pTabWeapon = partOf<gui::Tab>(root, "tabWeapon");
    m_pTabProtector = partOf<gui::Tab>(root, "tabProtector");
    m_pTabAccessory = partOf<gui::Tab>(root, "tabAccessory");
    m_pListScroll = partOf<gui::ScrollArea>(root, "ListScroll");
    m_pImageViewMode = partOf<gui::Image>(root, "imageViewMode");
    m_pImageTitle = partOf<gui::Image>(root, "imageTitle");
    const bool found = m_pBtnReturn && m_pBtnStateChangeSell && m_pBtnStateChangeList && m_pBtnGarage &&
                       m_pBtnSell && m_pBtnSort && m_pBtnFilter && m_pBtnViewModeSwitch && m_pBtnAutoSelect &&
                       m_pGroupSellInfo && m_pGroupSelectNum && m_pGroupPrice && m_pLabelSelectNum &&
                       m_pLabelPrice && m_pTabAll && m_pTabWeapon && m_pTabProtector && m_pTabAccessory &&
                       m_pListScroll && m_pImageViewMode && m_pImageTitle;
    if (!found) {
        return false;
    }
    // A layout without this group leaves no sort toggle, which the return statement at the end
    // turns into a failure.
    if (gui::Component* pSortGroup = root.findChildComponentByName("groupSortChange")) {
        m_pSortToggle = gui::DropDownList::createSortToggleButton(pSortGroup);
        realign(dynamic_cast<gui::Group*>(pSortGroup->getParent()));
    }
    // This group is optional. Just the left side of its anchor changes; the other sides keep the
    // values from the layout.
    if (auto* pSetting = partOf<gui::Group>(root, "groupItemListSetting")) {
        gui::Rect anchor = pSetting->getAnchorRect();
        anchor.left = 5.0F;
        pSetting->setAnchorRect(anchor);
    }
    // The enabled state records whether the garage is offered. actEnd reads it to decide if touch
    // comes back after the opening animation, and callbackBtnGarage checks it again.
    const bool garage = isGarageOffered();
    m_pBtnGarage->setEnabled(garage);
    m_pBtnGarage->setTouchEnabled(garage);
    gui::Component* pCount = root.findChildComponentByName("item_box_count");
    if (pCount != nullptr) {
        m_pBoxCountComponent = cc_make_shared(pCount);
    }
    // The text inside the count part is required too, since init looks it up and wraps it without
    // a further test.
    return m_pSortToggle && pCount && pCount->findChildComponentByName("item_box_count.text");
}

// Gives null for an unknown name and also before the layout has been loaded.
gui::Component* ListEquipment::getPart(const std::string& name) const
{
    return m_pRoot ? m_pRoot->findChildComponentByName(name) : nullptr;
}

// Plays the pop-up and then pAfter, if there is one. Without a spawner or an action the part is
// made visible at once and pAfter still runs; otherwise the parts that initAct made transparent
// would stay invisible and the buttons would stay locked.
void ListEquipment::popUp(gui::Component& component, engine::FiniteTimeAction* pAfter)
{
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("IconPopUp");
    const gui::IActionSpawner::Arguments arguments = {"0.3f", "1.2f", "1.0f"};
    engine::FiniteTimeAction* pAction =
        pSpawner ? pSpawner->createAction(kPopUpSeconds, &arguments) : nullptr;
    if (pAction == nullptr) {
        component.setOpacity(255);
        if (pAfter != nullptr) {
            component.runAction(pAfter);
        }
        return;
    }
    component.runAction(pAfter ? engine::Sequence::create({pAction, pAfter}) : pAction);
}

// Plays the opening in two stages: the title slides in, then the tabs, buttons and box count pop
// up. The two state buttons cannot be touched until their pop-up ends, so that the page does not
// change state in the middle of the animation.
void ListEquipment::initAct()
{
    m_pBtnStateChangeSell->setTouchEnabled(false);
    m_pBtnGarage->setTouchEnabled(false);
    std::vector<gui::Component*> faded = {m_pImageTitle,   m_pTabAll,
                                          m_pTabWeapon,    m_pTabProtector,
                                          m_pTabAccessory, m_pBtnStateChangeSell,
                                          m_pBtnGarage,    m_pBoxCountComponent.get()};
    for (gui::Component* pPart : faded) {
        pPart->setOpacity(0);
    }
    const engine::WeakRef<ListEquipment> pAlive(this);
    auto end = [pAlive] {
        if (const auto pWindow = pAlive.lock()) {
            pWindow->actEnd();
        }
    };
    auto start = [this, end] {
        for (gui::Component* pTab : std::initializer_list<gui::Component*>{
                 m_pTabAll, m_pTabWeapon, m_pTabProtector, m_pTabAccessory}) {
            popUp(*pTab, nullptr);
        }
        // Both buttons carry the end step, so actEnd may run twice. That does no harm, as it sets
        // the same values again.
        popUp(*m_pBtnStateChangeSell, engine::Call::create(end));
        popUp(*m_pBtnGarage, engine::Call::create(end));
        popUp(*m_pBoxCountComponent, nullptr);
    };
    // The title first jumps left by its own width while still transparent, becomes visible, and
    // then slides back. With a width of 300 it moves by -300 in no time and by +300 in 0.2
    // seconds, so it ends exactly where the layout placed it.
    const float width = m_pImageTitle->getContentSize().width;
    m_pImageTitle->runAction(engine::Sequence::create(
        {engine::MoveBy::create(0.0F, engine::Vec2(-width, 0.0F)), engine::FadeIn::create(0.0F),
         engine::MoveBy::create(kTitleSlideSeconds, engine::Vec2(width, 0.0F)),
         engine::Call::create(start)}));
}

// Touch on the garage button follows its enabled state, so a garage that is not offered stays
// locked after the animation.
void ListEquipment::actEnd()
{
    m_pBtnStateChangeSell->setTouchEnabled(true);
    m_pBtnGarage->setTouchEnabled(m_pBtnGarage->isEnabled());
}

void ListEquipment::onEnter()
{
    MenuContentWindow::onEnter();
    initEvent();
}

// Stores the settings and then cuts the connections. The windows opened from here are closed too,
// because the detail window and the sale confirmation report back to this page when they close.
void ListEquipment::onExit()
{
    m_setting->saveData();
    terminateEvent();
    gui::WindowManager::executeCloseWindow<EquipmentDetailWindow>();
    gui::WindowManager::executeCloseWindow<SellEquipmentConfirm>();
    gui::WindowManager::executeCloseWindow<ItemAutoSelectOptionWindow>();
    FeaturePorts::get<EquipmentSixthSensePort>().closeConfirmItemWindow();
    if (m_pBoardList) {
        m_pBoardList->setCallbackFunc(nullptr, nullptr, nullptr);
    }
    MenuContentWindow::onExit();
}

// Connects the taps from one table. The four tabs share a handler, since selectTab finds the
// active one itself. terminateEvent keeps its own list of the same parts, so a part added here
// must be added there too.
void ListEquipment::initEvent()
{
    using Handler = void (ListEquipment::*)(gui::Component*, gui::EventArgs*);
    const std::pair<gui::Component*, Handler> kTaps[] = {
        {m_pBtnReturn, &ListEquipment::callbackBtnReturn},
        {m_pBtnStateChangeSell, &ListEquipment::callbackBtnStateChangeSell},
        {m_pBtnStateChangeList, &ListEquipment::callbackBtnStateChangeList},
        {m_pBtnSell, &ListEquipment::callbackBtnSell},
        {m_pBtnSort, &ListEquipment::callbackBtnSort},
        {m_pBtnFilter, &ListEquipment::callbackBtnFilter},
        {m_pBtnViewModeSwitch, &ListEquipment::callbackBtnViewModeSwitch},
        {m_pBtnAutoSelect, &ListEquipment::callbackBtnAutoSelect},
        {m_pTabAll, &ListEquipment::callbackTabItemRegion},
        {m_pTabWeapon, &ListEquipment::callbackTabItemRegion},
        {m_pTabProtector, &ListEquipment::callbackTabItemRegion},
        {m_pTabAccessory, &ListEquipment::callbackTabItemRegion},
        {m_pSortToggle, &ListEquipment::callbackBtnSortChange},
        {m_pBtnGarage, &ListEquipment::callbackBtnGarage}};
    for (const auto& tap : kTaps) {
        tap.first->addEventHandler(this, static_cast<EventAction>(tap.second), gui::kEvent_TouchUpInside,
                                   nullptr);
    }
    // The automatic selection button has two uses: a tap picks items, and holding it opens the
    // options that govern the picking.
    m_pBtnAutoSelect->addEventHandler(this, static_cast<EventAction>(&ListEquipment::callbackBtnAutoHold),
                                      gui::kEvent_TouchHold, nullptr);
    const engine::WeakRef<ListEquipment> pAlive(this);
    m_sixthSenseConnection = FeaturePorts::get<EquipmentSixthSensePort>().connectItemSetsChanged([pAlive] {
        if (const auto pWindow = pAlive.lock()) {
            pWindow->callbackSixthSense();
        }
    });
    // The flag keeps a repeated call from registering the answers twice, which would run each
    // handler twice for one answer.
    if (!m_isListening) {
        rpc::listenForAnswer<ItemMultipleProtect_Response>(
            C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response, this,
            [this](ItemMultipleProtect_Response& answer) { recvItemMultipleProtectResponse(answer); });
        rpc::listenForAnswer<SellItem_Response>(C_GMCL_SELL_ITEM_REQ_Response, this,
                                                [this](SellItem_Response& answer) { recvSellItem(answer); });
        m_isListening = true;
    }
}

// Undoes initEvent. The event mask covers touch and hold in one call, which matters for the
// automatic selection button, the one part with both.
void ListEquipment::terminateEvent()
{
    m_sixthSenseConnection.reset();
    for (gui::Component* pPart : std::initializer_list<gui::Component*>{
             m_pBtnReturn, m_pBtnStateChangeSell, m_pBtnStateChangeList, m_pBtnSell, m_pBtnSort, m_pBtnFilter,
             m_pBtnViewModeSwitch, m_pBtnAutoSelect, m_pTabAll, m_pTabWeapon, m_pTabProtector,
             m_pTabAccessory, m_pSortToggle, m_pBtnGarage}) {
        pPart->removeEventHandlers(this, nullptr, gui::kEvent_TouchUpInside | gui::kEvent_TouchHold);
    }
    if (m_isListening) {
        NetworkManager::event[C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response].removeEventListener(this);
        NetworkManager::event[C_GMCL_SELL_ITEM_REQ_Response].removeEventListener(this);
        m_isListening = false;
    }
}

// Protection changed on this page may still be unsent, so closing sends it and marks the window
// busy. With no sale pending, the end of the round sets the window ready again, whether by a
// complete answer, a failure or the time limit. The open requests are tested first so that a
// running round is not started a second time.
void ListEquipment::onClose()
{
    MenuContentWindow::onClose();
    if (!m_protectRequests.empty() || requestItemMultipleProtect()) {
        setShutdownStatus(kShutdownBusy);
    }
}

// The back key acts like the return button: in the sell state it leads to the list, and in the
// list state it closes the page. Other keys, and a null event, go to the base class.
void ListEquipment::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        callbackBtnReturn(nullptr, nullptr);
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

// Saving must come before the path key changes and loading after it. Going from list to sell, the
// current settings are saved under kListPathKey and then those of kSellPathKey are loaded; with
// the key changed first, the list's sorting and filter would overwrite those of the sell state.
void ListEquipment::changeState(State state, bool full)
{
    if (state == m_state) {
        return;
    }
    m_setting->saveData();
    m_state = state;
    m_setting->setPathKey(state == kStateSell ? kSellPathKey : kListPathKey);
    m_setting->loadData();
    m_setting->resetupViewModeQueue();
    updateDisplay(full);
}

// Redraws the page for the current state and drops the picks. They are cleared on the board and in
// m_selection before setupItemList runs, because that method puts picked items first and marks
// them again. The sell labels come after it and show zero picks.
void ListEquipment::updateDisplay(bool full)
{
    const bool sell = isStateSell();
    m_pBtnStateChangeSell->setVisible(!sell);
    m_pBtnGarage->setVisible(m_state == kStateList);
    // This button stays hidden in both states; the way back from selling is the return button.
    m_pBtnStateChangeList->setVisible(false);
    m_pGroupSellInfo->setVisible(sell);
    if (m_pBoardList) {
        m_pBoardList->clearSelected();
    }
    m_selection.clear();
    setupItemList(full);
    setupSellInfo();
    setupViewMode(m_setting->getVecMode());
    setupItemTotal();
}

// Made on first use and then shared, so the board list and the detail window calculate with the
// same object.
std::shared_ptr<ItemStatusCalculator> ListEquipment::calculator()
{
    if (!m_calculator) {
        m_calculator = std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>();
    }
    return m_calculator;
}

// Returns the categories of the first active tab and also stores that tab in the setting. With the
// weapon tab active, index 1 is stored and the weapon categories are returned. With no active tab
// the setting is left alone and the result is empty.
std::vector<item::category::ID> ListEquipment::selectTab()
{
    const std::pair<gui::Tab*, category::Predicate> kTabs[] = {
        {m_pTabAll, category::filter::All},
        {m_pTabWeapon, category::filter::Weapon},
        {m_pTabProtector, category::filter::Protector},
        {m_pTabAccessory, category::filter::Accessory}};
    for (std::uint32_t tab = 0; tab < 4; ++tab) {
        if (!kTabs[tab].first->isTabActivate()) {
            continue;
        }
        m_setting->setSelectCategory(tab);
        // The setting receives a narrower table than the caller: its categories must belong to the
        // tab and also be equipable, while the rows are chosen from the tab's full set.
        m_setting->setItemCategoryIdTable(category::CategoryTable::selectCategoryId(
            category::filter::And({category::filter::Equipable, kTabs[tab].second})));
        return category::CategoryTable::selectCategoryId(kTabs[tab].second);
    }
    return {};
}

// Rebuilds the rows from the inventory without changing m_selection. The view mode is written back
// before selectTab switches the category and is read again afterwards. A full call also requests
// the item sets from the sixth sense port.
void ListEquipment::setupItemList(bool full)
{
    m_setting->localwriteViewMode();
    const std::vector<item::category::ID> categories = selectTab();
    m_setting->resetupViewModeQueue();
    setupViewMode(m_setting->getVecMode());
    // Called for its side effect: m_calculator must exist before the board list receives it below.
    calculator();
    // The board list is made on the first call and reused later. If the layout has no scroller,
    // the method ends here and m_pBoardList stays null, which is why other methods test it before
    // use.
    if (!m_pBoardList) {
        m_pListScroll->removeFromParent();
        auto* pScroller = partOf<gui::Scroller>(*m_pRoot, "equipment_scroller");
        if (pScroller == nullptr) {
            return;
        }
        pScroller->setScrollingStartLocation(gui::Scroller::kStartLocationTop);
        m_pBoardList = EquipmentBoardList::create();
        // A tap leads to the select callback and a hold to the detail callback, as the triggers
        // set just below say in the same order.
        m_pBoardList->setCallbackFunc(
            this,
            static_cast<EquipmentBoardList::Callback>(&ListEquipment::callbackEquipmentBoardListRecordSelect),
            static_cast<EquipmentBoardList::Callback>(
                &ListEquipment::callbackEquipmentBoardListRecordDetail));
        m_pBoardList->setCallbackTrigger(gui::kEvent_TouchUpInside, gui::kEvent_TouchHold);
        m_pBoardList->m_calculator = m_calculator;
        m_pBoardList->bindScroller(cc_make_shared(pScroller));
    }
    m_pBoardList->m_isSixthSenseMode = isStateSell();
    if (full) {
        requestSixthSenseItemSets();
    }
    // The select callback tests a tapped row with the same filter, so what is marked and what can
    // be picked follow one rule.
    m_pBoardList->setGrayScaleFilter(isStateSell() ? std::make_shared<FilterSell>() : nullptr);
    m_pBoardList->setDisplayItems(collectRows(categories));
    // The board's marks are a copy of m_selection and are set again once the new rows are in
    // place. A picked item hidden by the tab or filter has no row but stays picked, and still
    // counts towards the number and the price.
    m_pBoardList->setSelected(m_selection, true);
    m_pBoardList->refresh(true);
    setLabel(m_pBtnFilter, ItemFilterInfoTable::getNameSelectedFromType(m_setting->getFilterType(),
                                                                        m_setting->getItemCategoryId()));
    setLabel(m_pBtnSort, ItemSortInfoTable::getNameSelectedFromType(m_setting->getSortType()));
    // The toggle is selected for a descending order, so it shows the opposite of isLess.
    m_pSortToggle->setSelected(!ItemSortInfoTable::isLess(m_setting->getSortType()));
}

// An item becomes a row when it passes both the tab's categories and the chosen filter. Missing
// boxes and null entries are skipped. The picked uids are copied into a set so that each item
// needs one quick look-up instead of a search through the selection.
std::vector<std::shared_ptr<ShallowItemInfo>>
ListEquipment::collectRows(const std::vector<item::category::ID>& categories)
{
    const FilterParam parameter({}, ownJob(), nullptr, 0, 0, ItemElementType(0),
                                {m_setting->getItemCategoryId()}, 0, kFilterEquipedAny);
    const FilterLogicalAnd filter(std::make_shared<FilterItemCategory>(categories),
                                  ItemFilterInfoTable::getFunc(m_setting->getFilterType(), parameter));
    const std::unordered_set<uidItemUID> picked(m_selection.begin(), m_selection.end());
    std::vector<std::shared_ptr<ShallowItemInfo>> first;
    std::vector<std::shared_ptr<ShallowItemInfo>> rest;
    for (const e_ItemBoxType type : s_boxTypes) {
        const std::shared_ptr<WorkingItemBox> pBox = m_inventory->getWorkingItemBox(type);
        if (!pBox) {
            continue;
        }
        for (const std::shared_ptr<ShallowItemInfo>& pInfo : pBox->getInfos()) {
            if (!pInfo || !filter(pInfo)) {
                continue;
            }
            (picked.count(pInfo->uid) != 0 ? first : rest).push_back(pInfo);
        }
    }
    // Picked and other items are sorted apart and then joined, so the picks stay on top in any
    // order chosen. With A, B, C and D in sort order and C picked, the rows are C, A, B, D.
    const ItemSortInfoTable::Compare compare = ItemSortInfoTable::getFunc(m_setting->getSortType());
    std::sort(first.begin(), first.end(), compare);
    std::sort(rest.begin(), rest.end(), compare);
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

// Looks through the boxes themselves and not the rows, so the tab and filter do not limit which
// items count. Nothing is requested when no item brings coins on sale.
void ListEquipment::requestSixthSenseItemSets()
{
    std::vector<std::shared_ptr<ShallowItemInfo>> coined;
    for (const e_ItemBoxType type : s_boxTypes) {
        if (const std::shared_ptr<WorkingItemBox> pBox = m_inventory->getWorkingItemBox(type)) {
            for (const std::shared_ptr<ShallowItemInfo>& pInfo : pBox->getInfos()) {
                if (pInfo && !pInfo->sixthSenseCoinsSold.empty()) {
                    coined.push_back(pInfo);
                }
            }
        }
    }
    if (coined.empty()) {
        return;
    }
    const engine::WeakRef<ListEquipment> pAlive(this);
    // The answer may come after the page is gone, so the page is held weakly, while the captured
    // list keeps the item infos alive until then. The status is not looked at; an answer without
    // sets gives the board an empty list.
    FeaturePorts::get<EquipmentSixthSensePort>().requestItemSets(
        [pAlive, coined](int /*status*/, const EquipmentSixthSensePort::ItemSets& sets) {
            const auto pWindow = pAlive.lock();
            if (!pWindow || !pWindow->m_pBoardList) {
                return;
            }
            EquipmentSixthSensePort::ItemSets found;
            for (const std::shared_ptr<ShallowItemInfo>& pInfo : coined) {
                const std::shared_ptr<ItemOne> pItem = pInfo->getItemOne();
                if (!pItem || !pItem->src) {
                    continue;
                }
                // A coin is matched to a set by id. With coins 3 and 5 and sets 3 and 4, just set
                // 3 is passed on. Two items with the same coin add its set twice, since duplicates
                // are not removed here.
                for (const auto& coin : pItem->src->sixthSenseCoinsWhenSold) {
                    const auto pSet = std::find_if(sets.begin(), sets.end(), [&coin](const auto& pCandidate) {
                        return pCandidate && pCandidate->id == coin.first;
                    });
                    if (pSet != sets.end()) {
                        found.push_back(*pSet);
                    }
                }
            }
            pWindow->m_pBoardList->setSixthSenseItemSet(found);
            pWindow->m_pBoardList->refresh(true);
        });
}

// Null means that the page's inventory no longer holds the item, or that there is no inventory.
// Callers must expect this, because an item can leave while its uid is still picked.
std::shared_ptr<ShallowItemInfo> ListEquipment::findInfo(const uidItemUID& uid) const
{
    return m_inventory ? m_inventory->findItemInfo(s_boxTypes, uid) : nullptr;
}

bool ListEquipment::isPicked(const uidItemUID& uid) const
{
    return std::find(m_selection.begin(), m_selection.end(), uid) != m_selection.end();
}

// Keeps the order of the remaining picks and does nothing for an unknown uid. The board's marks
// and the sell labels are not touched, so the caller has to update them.
void ListEquipment::removeFromSelection(const uidItemUID& uid)
{
    m_selection.erase(std::remove(m_selection.begin(), m_selection.end(), uid), m_selection.end());
}

// The number counts each pick, while the price adds just the items that can still be found. Picks
// worth 100 and 250 plus one that is gone show 3 and 350. The sum is held in 64 bits so that many
// expensive items do not overflow it.
void ListEquipment::setupSellInfo()
{
    std::int64_t total = 0;
    for (const uidItemUID& uid : m_selection) {
        const std::shared_ptr<ShallowItemInfo> pInfo = findInfo(uid);
        const std::shared_ptr<ItemOne> pItem = pInfo ? pInfo->getItemOne() : nullptr;
        if (pItem && pItem->src) {
            total += pItem->src->npcShopBuy;
        }
    }
    m_pLabelSelectNum->setText(std::to_string(m_selection.size()));
    realign(m_pGroupSelectNum);
    m_pLabelPrice->setText(std::to_string(total));
    realign(m_pGroupPrice);
    // Selling is locked while nothing is picked or a protection round is open. The methods that
    // end a round therefore call this one after the requests are cleared, or the button would stay
    // locked.
    m_pBtnSell->setEnabled(!m_selection.empty() && m_protectRequests.empty());
}

// Counts the whole working inventory, whatever tab or filter is active. Without an inventory the
// new model keeps its default values. The count is shown in the list state and hidden while
// selling.
void ListEquipment::setupItemTotal()
{
    if (!m_pBoxCountComponent) {
        return;
    }
    auto pModel = std::make_shared<ItemBoxCountGui::Model>();
    if (m_inventory) {
        const item::InventoryCountInfo counts(*m_inventory);
        pModel->count = counts.getCount();
        pModel->capacity = counts.getCapacity();
    }
    m_pBoxCount->resetModel(pModel);
    m_pBoxCount->refresh();
    m_pBoxCountComponent->setVisible(m_state == kStateList);
}

// Runs several times during one redraw, so the picture is replaced only when its path differs from
// the one shown. The board list may not exist yet on early calls.
void ListEquipment::setupViewMode(const EquipmentBoardListSetting::ItemRecordModeInfo& mode)
{
    if (m_pBoardList) {
        m_pBoardList->setupViewMode(mode.viewMode);
    }
    if (m_pImageViewMode && m_pImageViewMode->getResourcePath() != mode.imagePath) {
        m_pImageViewMode->setSprite(Sprite::create(mode.imagePath));
    }
}

// Returns true just when a new round was started. False covers an open round, a missing inventory
// and a client call that sent nothing, so a caller that must tell these apart has to check
// m_protectRequests first, as onClose and callbackBtnSell do.
bool ListEquipment::requestItemMultipleProtect()
{
    if (!m_protectRequests.empty() || !m_inventory) {
        return false;
    }
    if (!item::NetworkClient::requestItemMultipleProtect(s_boxTypes, {m_inventory}, m_protectRequests)) {
        return false;
    }
    const engine::WeakRef<ListEquipment> pAlive(this);
    // Without this time limit a lost answer would leave the sell button locked, or the closing
    // window busy, with nothing to release it.
    engine::Director::getInstance().getScheduler().scheduleOnce(
        [pAlive](float) {
            if (const auto pWindow = pAlive.lock()) {
                pWindow->onProtectAnswerBound();
            }
        },
        this, kProtectAnswerBoundSeconds, kProtectBoundKey);
    return true;
}

void ListEquipment::onProtectAnswerBound()
{
    log::push(log::Item, log::Warning, "[ListEquipment] no protect answer in %.0f s, taken as failed",
              static_cast<double>(kProtectAnswerBoundSeconds));
    failProtectRound();
}

// Ends a round without success. A pending sale is given up with a notice, and the confirmation
// does not open. Without one, the round belongs to the closing of the page, which is allowed to
// finish although the change was not accepted. The sell labels come last because the button
// depends on the cleared requests.
void ListEquipment::failProtectRound()
{
    m_protectRequests.clear();
    engine::Director::getInstance().getScheduler().unschedule(kProtectBoundKey, this);
    if (m_isSellPending) {
        m_isSellPending = false;
        showNotice(kProtectErrorText);
    } else {
        setShutdownStatus(kShutdownReady);
    }
    setupSellInfo();
}

// One round may need several answers. Pending leaves the requests and the timer as they are, and
// an answer that belongs to someone else is ignored. Once the round is complete, the timer stops
// and the waiting step goes on: the sale confirmation or the closing.
void ListEquipment::recvItemMultipleProtectResponse(const ItemMultipleProtect_Response& answer)
{
    switch (item::NetworkClient::takeProtectAnswer(answer, m_protectRequests)) {
    case item::NetworkClient::ProtectAnswer::Failed:
        failProtectRound();
        return;
    case item::NetworkClient::ProtectAnswer::NotOurs:
    case item::NetworkClient::ProtectAnswer::Pending:
        return;
    case item::NetworkClient::ProtectAnswer::Complete:
        break;
    }
    engine::Director::getInstance().getScheduler().unschedule(kProtectBoundKey, this);
    setupSellInfo();
    if (m_isSellPending) {
        openSellEquipmentConfirm();
    } else {
        setShutdownStatus(kShutdownReady);
    }
}

void ListEquipment::showNotice(const std::string& key) const
{
    FeaturePorts::get<ItemNoticePort>().popUpMessage(item::getLocalizedText("equipment_texts", key));
}

// Uses neither argument, which lets onKeypadClicked call it with nulls for the back key.
void ListEquipment::callbackBtnReturn(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (isStateSell()) {
        changeState(kStateList, false);
        return;
    }
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
}

void ListEquipment::callbackBtnStateChangeSell(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    changeState(kStateSell, false);
}

void ListEquipment::callbackBtnStateChangeList(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    changeState(kStateList, false);
}

// The server must know the current protection before a sale, so changes are sent first and the
// confirmation waits for the answer. With nothing to send it opens at once. The flag is set before
// the request so that the answer is taken as part of a sale, and it also blocks a second tap while
// the first is still being handled.
void ListEquipment::callbackBtnSell(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_isSellPending || !m_protectRequests.empty()) {
        return;
    }
    m_isSellPending = true;
    if (!requestItemMultipleProtect()) {
        openSellEquipmentConfirm();
    }
}

void ListEquipment::openSellEquipmentConfirm()
{
    SellEquipmentConfirm::CreateParam param;
    param.rect = item::popup::getTargetRect();
    param.itemUIDs = m_selection;
    param.inventory = m_inventory;
    param.callbackTarget = cc_make_shared<engine::Ref>(this);
    param.closeCallback =
        static_cast<SellEquipmentConfirm::CloseCallback>(&ListEquipment::callbackSellEquipmentConfirmClose);
    SellEquipmentConfirm::createOrOpen(param);
}

// The confirmation hands back a bool in a capsule, and true has the rows built again. Clearing the
// flag afterwards makes the sell button work for the next sale.
void ListEquipment::callbackSellEquipmentConfirmClose(engine::Ref* pObject)
{
    const auto* pCapsule = dynamic_cast<CCCapsule<bool>*>(pObject);
    if (pCapsule == nullptr) {
        return;
    }
    if (pCapsule->getValue()) {
        setupItemList(false);
    }
    m_isSellPending = false;
}

// The page is redrawn whatever the result, which also empties the selection. Results 1 to 4 pick
// their text by index, so 2 shows the money limit notice; 0 and values outside the table show
// none.
void ListEquipment::recvSellItem(const SellItem_Response& answer)
{
    updateDisplay(false);
    const char* const kTexts[] = {nullptr, "equipment_texts.shop_texts.sell_result_texts.nothing_item",
                                  "equipment_texts.shop_texts.sell_result_texts.not_money_limit",
                                  "equipment_texts.shop_texts.sell_result_texts.not_buy_protected_item",
                                  "equipment_texts.shop_texts.sell_result_texts.unknown"};
    const int result = answer.result.value;
    if (result > 0 && result < 5) {
        showNotice(kTexts[result]);
    }
}

// Changed item sets need the full redraw, because that is the one that requests them again. As a
// side effect the current picks are dropped.
void ListEquipment::callbackSixthSense()
{
    updateDisplay(true);
}

void ListEquipment::callbackBtnSort(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    gui::DropDownList* pList = EquipmentListMenus::prepare(m_pDropDownList, *m_pRoot);
    if (pList == nullptr) {
        return;
    }
    const engine::WeakRef<ListEquipment> pAlive(this);
    EquipmentListMenus::openSortMenu(
        *pList, *m_setting, m_pSortToggle->isSelected(), [pAlive](const std::string& text) {
            if (const auto pWindow = pAlive.lock()) {
                ListEquipment& window = *pWindow;
                // The chosen name first sets the sort type through the reference that getSortType
                // returns, and sortChange then applies the direction of the toggle. The rows are
                // rebuilt last, from the final type.
                window.m_setting->getSortType() = ItemSortInfoTable::getTypeFromName(text);
                window.m_setting->sortChange(window.m_pSortToggle->isSelected());
                window.setupItemList(false);
            }
        });
}

void ListEquipment::callbackBtnFilter(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // The sort and filter menus share this one drop-down list. When none can be prepared, the tap
    // has no effect.
    gui::DropDownList* pList = EquipmentListMenus::prepare(m_pDropDownList, *m_pRoot);
    if (pList == nullptr) {
        return;
    }
    const engine::WeakRef<ListEquipment> pAlive(this);
    EquipmentListMenus::openFilterMenu(
        *pList, *m_setting,
        [pAlive](const std::string& /*text*/, ItemFilterInfoTable::FilterType type, item::category::ID id) {
            if (const auto pWindow = pAlive.lock()) {
                ListEquipment& window = *pWindow;
                window.m_setting->chooseFilter(type, id);
                window.setupItemList(false);
            }
        });
}

// Changes how the rows are drawn, not which rows there are, so the list is not rebuilt.
void ListEquipment::callbackBtnViewModeSwitch(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    setupViewMode(m_setting->viewModeSwitch());
}

// Adds items to the existing picks until the limit is reached. Candidates come from the displayed
// rows, so the active tab and filter narrow the choice. An item must be ungrown, sellable, not yet
// picked and of a rarity the options allow. A full selection and an empty result each show their
// own notice.
void ListEquipment::callbackBtnAutoSelect(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_selection.size() >= s_itemSelectLimit) {
        showNotice(kLimitOverText);
        return;
    }
    if (!m_pBoardList) {
        return;
    }
    const FilterUnGrowth ungrown;
    const FilterSell sellable;
    const FilterFusionMaterialCategory material;
    const FilterFusionGrowMaterialCategory growMaterial;
    const bool materials = m_setting->isAutoSelectOptionMaterial();
    const std::unordered_set<uidItemUID> picked(m_selection.begin(), m_selection.end());
    std::vector<std::shared_ptr<ShallowItemInfo>> candidates;
    for (const std::shared_ptr<ShallowItemInfo>& pInfo : m_pBoardList->getDisplayItems()) {
        const std::shared_ptr<ItemOne> pItem = pInfo ? pInfo->getItemOne() : nullptr;
        if (!pItem || !pItem->src || !ungrown(pInfo) || picked.count(pInfo->uid) != 0 || !sellable(pInfo) ||
            !m_setting->isAutoSelectOptionRarity(pItem->src->rarity)) {
            continue;
        }
        // Items outside the material category pass here. A material passes when the material
        // option is on and it also belongs to the grow materials; with the option off, no material
        // is picked.
        const bool isMaterial = material(pInfo);
        if (isMaterial && !(materials && growMaterial(pInfo))) {
            continue;
        }
        candidates.push_back(pInfo);
    }
    // Lowest rarity first, so when there are more candidates than free places, the rarer items are
    // the ones left out.
    std::sort(candidates.begin(), candidates.end(), ItemSortInfoTable::getFunc(kRarityLess));
    if (candidates.empty()) {
        showNotice(kEmptyText);
        return;
    }
    // The early return above guarantees that the selection is below the limit, so this unsigned
    // subtraction cannot wrap. If the limit were 50 with 47 picks, the first three candidates
    // would be taken.
    const std::size_t room = s_itemSelectLimit - m_selection.size();
    for (std::size_t at = 0; at < candidates.size() && at < room; ++at) {
        m_selection.push_back(candidates[at]->uid);
    }
    // Rebuilding the list moves the new picks to the top and marks them on the board; the labels
    // then show the new number and price.
    setupItemList(false);
    setupSellInfo();
}

void ListEquipment::callbackBtnAutoHold(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    ItemAutoSelectOptionWindow::CreateParam param;
    param.type = ItemAutoSelectOptionWindow::kOptionWindowType_Setting;
    param.current = m_setting->getAutoSelectOptionFlags();
    param.rarities = {kAutoSelectRarity0, kAutoSelectRarity2, kAutoSelectRarity4};
    param.others = {kAutoSelectMaterial};
    const engine::WeakRef<ListEquipment> pAlive(this);
    // The chosen flags reach the setting when the option window closes, and the next tap on the
    // button uses them. The page is held weakly because it can be gone by then.
    param.callback = [pAlive](const ItemAutoSelectOptionWindow::CloseParam& closed) {
        if (const auto pWindow = pAlive.lock()) {
            pWindow->m_setting->setAutoSelectOptionFlags(closed.flags);
        }
    };
    ItemAutoSelectOptionWindow::createOrOpen(param);
}

// Does not look at which tab sent the event: selectTab searches for the active one, so the tapped
// tab must already be active when this runs. The picks survive the change of tab.
void ListEquipment::callbackTabItemRegion(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    setupItemList(false);
}

void ListEquipment::callbackBtnSortChange(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    m_setting->sortChange(m_pSortToggle->isSelected());
    setupItemList(false);
}

void ListEquipment::callbackBtnGarage(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (!m_pBtnGarage->isEnabled()) {
        return;
    }
    FeaturePorts::get<EquipmentListGaragePort>().openGarageMenu(
        item::popup::getTargetRect(), EquipmentListGaragePort::kOpenedByEquipmentList);
}

// Toggles a row in the sell state; in the list state a tap does nothing. At the limit a picked row
// can still be removed, while a new one is ignored. The board's mark and m_selection change
// together, since a later rebuild marks the rows from m_selection.
void ListEquipment::callbackEquipmentBoardListRecordSelect(engine::Ref* pObject)
{
    const std::shared_ptr<EquipmentBoardOne> pBoard = boardOf(pObject);
    if (!pBoard || !isStateSell() || !pBoard->m_info || !FilterSell()(pBoard->m_info)) {
        return;
    }
    const uidItemUID uid = pBoard->getItemUID();
    if (isPicked(uid)) {
        removeFromSelection(uid);
        m_pBoardList->setSelected({uid}, false);
    } else if (m_selection.size() < s_itemSelectLimit) {
        m_pBoardList->setSelected({uid}, true);
        m_selection.push_back(uid);
    }
    setupSellInfo();
}

// Looks the item up again by uid in the page's inventory instead of using the row's own info, so a
// row whose item has left opens nothing.
void ListEquipment::callbackEquipmentBoardListRecordDetail(engine::Ref* pObject)
{
    const std::shared_ptr<EquipmentBoardOne> pBoard = boardOf(pObject);
    const std::shared_ptr<ShallowItemInfo> pInfo = pBoard ? findInfo(pBoard->getItemUID()) : nullptr;
    const std::shared_ptr<ItemOne> pItem = pInfo ? pInfo->getItemOne() : nullptr;
    if (!pItem) {
        return;
    }
    auto pEvent = cc_make_shared(EquipmentDetailWindow::Event::create());
    // The event starts with the present protection. callbackCloseDetailWindow compares it with the
    // item when the window closes, and a difference means that the player changed it.
    pEvent->isProtected = pInfo->isProtected;
    pEvent->itemUID = pInfo->uid;
    pEvent->setCallback(this, &ListEquipment::callbackCloseDetailWindow);
    EquipmentDetailWindow::Parameter parameter;
    parameter.before = EquipmentDetailWindow::ItemData(pItem);
    parameter.calculator = calculator();
    parameter.viewMode = EquipmentDetailWindow::kViewMode_Single;
    parameter.iconSex = EquipmentIconInfo::kSexMyself;
    parameter.workingItemInventory = m_inventory;
    parameter.canReleaseOption = true;
    parameter.showGarageDeposit = true;
    EquipmentDetailWindow::createOrOpen(true, pEvent, parameter,
                                        [](const std::shared_ptr<EquipmentDetailWindow>& pWindow) {
                                            if (pWindow) {
                                                pWindow->setButtonViewFlg(kDetailButtons);
                                            }
                                        });
}

void ListEquipment::callbackCloseDetailWindow(EquipmentDetailWindow::Event* pEvent)
{
    if (pEvent == nullptr) {
        return;
    }
    const uidItemUID uid = pEvent->itemUID;
    const std::shared_ptr<ShallowItemInfo> pInfo = findInfo(uid);
    // The item has left the inventory while the window was open. After a deposit its pick and its
    // row are removed and the totals are updated; for another command there is nothing left to
    // change.
    if (!pInfo) {
        if (pEvent->command == EquipmentDetailWindow::kCommand_Deposited) {
            removeFromSelection(uid);
            if (m_pBoardList) {
                m_pBoardList->removeItem(uid);
            }
            setupSellInfo();
            setupItemTotal();
        }
        return;
    }
    if (pEvent->isProtected != pInfo->isProtected) {
        // The change is made in the working inventory alone. It reaches the server with the next
        // protection request, before a sale or on closing.
        pInfo->isProtected = pEvent->isProtected;
        // A protected item may not stay among the items to sell, so its pick is dropped. The marks
        // are cleared and set again from m_selection: with A, B and C picked and B now protected,
        // A and C are marked.
        if (pInfo->isProtected && isPicked(uid)) {
            removeFromSelection(uid);
            if (m_pBoardList) {
                m_pBoardList->clearSelected();
                m_pBoardList->setSelected(m_selection, true);
            }
        }
    }
    if (m_pBoardList) {
        m_pBoardList->setGrayScaled({uid});
        m_pBoardList->refresh(uid);
    }
    setupSellInfo();
    // Growing the item replaces this page. The next screen receives the same working inventory, so
    // the protection just changed is visible there too.
    if (pEvent->command == EquipmentDetailWindow::kCommand_GrowFusion) {
        gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
        FeaturePorts::get<EquipmentGrowPort>().openGrowMaterialSelect(getLayoutRect(), uid, m_inventory);
    }
    if (pEvent->isItemChanged && m_pBoardList) {
        m_pBoardList->refresh(uid);
    }
}

} // namespace jqv
