/*
 * Runs the window in which the player picks fusion materials for one base item and carries the
 * fusion through to the server. The base item decides the tab, the tab and the list settings
 * decide what is listed, and m_selection holds the chosen uids. The requests follow a fixed path
 * kept in m_step: protection changes, estimate, confirmation, fusion, write-back. An answer counts
 * only while its step is waiting for it, and a timer turns a missing protection, estimate or
 * fusion answer into a failure. initWindow must succeed before showLayout, and the board list has
 * to exist before onEnter for its callbacks to be connected there.
 */
#include "item_fusion/FusionMaterialSelect.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/DropDownList.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/IActionSpawner.h"
#include "gui/Image.h"
#include "gui/Scroller.h"
#include "gui/Tab.h"
#include "gui/TabBar.h"
#include "gui/ToggleButton.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/port/HomePagePort.h"
#include "item/FilterBase.h"
#include "item/ItemOne.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemSortInfoTable.h"
#include "item/NetworkClient.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemInventory.h"
#include "item/category/CategoryTable.h"
#include "item/equipment/board/EquipmentBoardList.h"
#include "item/equipment/board/EquipmentBoardOne.h"
#include "item/port/ItemNoticePort.h"
#include "item_fusion/FusionConfirmWarning.h"
#include "item_fusion/FusionResultErrorWindow.h"
#include "item_fusion/FusionRules.h"
#include "item_fusion/FusionSelectParts.h"
#include "item_gui/EquipmentListMenus.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/fusion/FusionEstimate_Response.h"
#include "network/fusion/FusionWriteback_Response.h"
#include "network/fusion/Fusion_Response.h"
#include "network/item/ItemMultipleProtect_Response.h"
#include "network/rpc/TypedAnswer.h"
#include "quest/tutorial/TutorialManager.h"
#include "sprite/Sprite.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/Call.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/loop/Director.h"
#include "protocol/item_fusion_garage.h"

#include <algorithm>

namespace jqv {
namespace {

namespace category = item::category;
using fusion::boardOf;
using fusion::toItemList;

// Names the answer timer in the scheduler. Starting and stopping must use this same key with the
// same target, or the timer would run on after its answer came.
constexpr const char* kBoundKey = "FusionMaterialSelect.answerBound";
constexpr float kSettingLeftMargin = 5.0F;
// The action value taken as consent in the rarity warning; every other value counts as a refusal.
constexpr int kWarningYes = 1;

// Gives null both when no child has the name and when the child is of another class, so one null
// check by the caller covers a missing and a mistyped layout part.
template <class T> T* partOf(const gui::Component& root, const char* name)
{
    return dynamic_cast<T*>(root.findChildComponentByName(name));
}

} // namespace

FusionMaterialSelect::FusionMaterialSelect(const Kind& kind, std::shared_ptr<WorkingItemInventory> pInventory,
                                           std::shared_ptr<EquipmentBoardListSetting> pSetting)
    : m_pInventory(std::move(pInventory)), m_pSetting(std::move(pSetting)), m_kind(kind)
{
}

// Makes a new setting on each call. Callers differ in the storage category and key alone, so the
// filters and the starting view are the same for each of them.
std::shared_ptr<EquipmentBoardListSetting> FusionMaterialSelect::listSetting(int storageCategory,
                                                                             const char* key)
{
    using F = ItemFilterInfoTable;
    const EquipmentBoardListSetting::FilterList common = {F::kAll,
                                                          F::kEquiped,
                                                          F::kSkill,
                                                          F::kUnGrowth,
                                                          F::kElementFire,
                                                          F::kElementWater,
                                                          F::kElementWind,
                                                          F::kElementEarth,
                                                          F::kElementDark,
                                                          F::kElementLight,
                                                          F::kUnProtected,
                                                          F::kCurrentJobEquip,
                                                          F::kFusionMaterialCategory};
    return std::make_shared<EquipmentBoardListSetting>(
        3, 0, 2, F::kAll, EquipmentBoardOneView::kStatusOne,
        static_cast<LocalStorageUserDataCategory>(storageCategory), key,
        std::vector<EquipmentBoardListSetting::FilterList>{
            common, {F::kItemCategory}, {F::kItemCategory}, {F::kItemCategory}});
}

// Undoes what could still call into the window after it is gone: scheduled timers, network
// listeners and the list's callbacks. The Director is asked for only if it still exists, because
// the window may be destroyed during shutdown.
FusionMaterialSelect::~FusionMaterialSelect()
{
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    }
    unlisten();
    if (m_pBoardList) {
        m_pBoardList->setCallbackFunc(nullptr, nullptr, nullptr);
        m_pBoardList->unbindScroller();
    }
}

// Builds and checks the window without attaching the layout; showLayout does that later. It fails
// when the layout file, a required part or the base item is missing, so code running after a
// successful call may use the parts without null checks.
bool FusionMaterialSelect::initWindow(const engine::Rect& rect, uidItemUID base, const TabListings& listings)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    setAttributes(getAttributes() | gui::kWindowAttribute_ShowFrontHud | gui::kWindowAttribute_MenuContent |
                  gui::kWindowAttribute_FeaturePage);
    m_baseUID = base;
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(m_kind.layoutFile);
    if (!m_pLayout || !initListParts(*m_pLayout, listings) || !initOwnParts(*m_pLayout)) {
        log::push(log::Fusion, log::Error, "%s: cannot build %s", m_kind.name, m_kind.layoutFile);
        return false;
    }
    // The entry alone is not enough: the base must also have its full ItemOne, which the detail
    // window and the fusion request work from.
    const std::shared_ptr<ShallowItemInfo> pBase = findItem(m_baseUID);
    if (!pBase || !pBase->getItemOne()) {
        log::push(log::Fusion, log::Error, "%s: no base item %llu", m_kind.name,
                  static_cast<unsigned long long>(base));
        return false;
    }
    return true;
}

// Looks up the parts of the list area and fails if a required one is missing. There must be
// exactly three listings, in the order weapon, protector, accessory, since they are paired with
// the tabs by position.
bool FusionMaterialSelect::initListParts(const gui::Component& root, const TabListings& listings)
{
    m_pReturn = partOf<gui::Button>(root, "btnReturn");
    m_pTabBar = partOf<gui::TabBar>(root, "tabBarItemList");
    auto* pWeapon = partOf<gui::Tab>(root, "tabWeapon");
    auto* pProtector = partOf<gui::Tab>(root, "tabProtector");
    auto* pAccessory = partOf<gui::Tab>(root, "tabAuxiliary");
    m_pSort = partOf<gui::Button>(root, "btnSort");
    m_pFilter = partOf<gui::Button>(root, "btnFilter");
    m_pViewMode = partOf<gui::Image>(root, "imageViewMode");
    m_pViewModeSwitch = partOf<gui::Button>(root, "btnViewModeSwitch");
    m_pTitle = partOf<gui::Image>(root, "imageTitle");
    auto* pSortGroup = partOf<gui::Group>(root, "groupSortChange");
    if (!m_pReturn || !m_pTabBar || !pWeapon || !pProtector || !pAccessory || !m_pSort || !m_pFilter ||
        !m_pViewMode || !m_pViewModeSwitch || !m_pTitle || !pSortGroup || listings.size() != 3) {
        return false;
    }
    m_pSortToggle = gui::DropDownList::createSortToggleButton(pSortGroup);
    if (m_pSortToggle == nullptr) {
        return false;
    }
    if (auto* pParent = dynamic_cast<gui::Group*>(pSortGroup->getParent())) {
        pParent->setupAlign();
    }
    // This group is optional: a layout without it is still accepted, and merely the margin change
    // is skipped.
    if (gui::Component* pSetting = root.findChildComponentByName("groupItemListSetting")) {
        gui::Rect anchor = pSetting->getAnchorRect();
        anchor.left = kSettingLeftMargin;
        pSetting->setAnchorRect(anchor);
    }
    // The order matters: chooseTab takes the entries 0, 1 and 2 for the weapon, protector and
    // accessory masks. The number in each entry is the select category handed to the setting.
    m_tabs = {
        {pWeapon, 0, listings[0], category::filter::Weapon},
        {pProtector, 1, listings[1], category::filter::Protector},
        {pAccessory, 2, listings[2], category::filter::Accessory},
    };
    return true;
}

// The layout is attached before the transforms are worked out from the anchors, and the entrance
// starts last because it moves the title relative to the place it then has.
void FusionMaterialSelect::showLayout()
{
    setupViewMode(m_pSetting->getVecMode());
    addChildComponent(m_pLayout.get());
    applyToTransformFromAnchorRecursive();
    startEntrance();
}

// Searches the fusion's box types, not the whole inventory. Null means there is no inventory or
// the item is in none of those boxes, for example after it was deposited.
std::shared_ptr<ShallowItemInfo> FusionMaterialSelect::findItem(uidItemUID uid) const
{
    return m_pInventory ? m_pInventory->findItemInfo(fusion::getSearchBoxTypes(), uid) : nullptr;
}

// Falls back to a new passive skill calculator when none was set, so callers get a usable pointer.
std::shared_ptr<ItemStatusCalculator> FusionMaterialSelect::calculator() const
{
    return m_pCalculator ? m_pCalculator : std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>();
}

// A request can be pending in two ways: estimate, fusion and write-back share the single
// m_requestId, where 0 means none, while protection may have several numbers open at once in
// m_protectRequests.
bool FusionMaterialSelect::isRequestNow() const
{
    return m_requestId.getValue() != 0 || !m_protectRequests.empty();
}

// The text id is the table name, a dot and the key: with a table "T" and the key "K" it looks up
// "T.K" in "T".
void FusionMaterialSelect::popUp(const char* key) const
{
    const std::string table = kTextTable;
    FeaturePorts::get<ItemNoticePort>().popUpMessage(
        LocalizeText::get(table, table + "." + key).string_value());
}

// A mask of 0 means the tab in use now, which is how a rebuild stays on its tab. Otherwise the
// mask decides, tested in the order weapon, protector, accessory, so a mask with both weapon and
// accessory bits gives the weapon tab. Null means no tab fits.
const FusionMaterialSelect::TabChoice* FusionMaterialSelect::chooseTab(std::uint32_t mask) const
{
    if (mask == 0) {
        for (const TabChoice& tab : m_tabs) {
            // The tab has to be enabled as well, because activateTab disables the tabs the base
            // does not belong to.
            if (tab.pTab->isEnabled() &&
                (tab.pTab->isTabActivate() || m_pTabBar->getActivateTab() == tab.pTab)) {
                return &tab;
            }
        }
        return nullptr;
    }
    if ((mask & kWeaponMask) != 0) {
        return &m_tabs[0];
    }
    if ((mask & kProtectorMask) != 0) {
        return &m_tabs[1];
    }
    if ((mask & kAccessoryMask) != 0) {
        return &m_tabs[2];
    }
    return nullptr;
}

// Leaves at most one tab enabled, the one of the base item. With null all three stay disabled, so
// a later chooseTab(0) finds none either and the list stays empty.
void FusionMaterialSelect::activateTab(const TabChoice* pTab)
{
    for (const TabChoice& tab : m_tabs) {
        tab.pTab->setEnabled(false);
    }
    if (pTab == nullptr) {
        // Only items of the three tabs are fused; any other base lists nothing.
        log::push(log::Fusion, log::Warning, "%s: no tab for the base item %llu", m_kind.name,
                  static_cast<unsigned long long>(m_baseUID));
        return;
    }
    pTab->pTab->setEnabled(true);
    m_pTabBar->setActivateTab(pTab->pTab);
    m_pSetting->setSelectCategory(pTab->settingsTab);
    // Narrows the category choice to equipable items of the tab's kind, so that the filter menu
    // and its label match what the tab can show.
    m_pSetting->setItemCategoryIdTable(category::CategoryTable::selectCategoryId(
        category::filter::And({category::filter::Equipable, pTab->kind})));
}

// Rebuilds the list for a tab, creating the board list on first use. The view mode is written
// while the setting still points at the previous category; activateTab then switches the category,
// and only after that is the mode queue set up again. false means the list could not be created.
bool FusionMaterialSelect::setupItemList(std::uint32_t mask)
{
    m_pSetting->localwriteViewMode();
    const TabChoice* pTab = chooseTab(mask);
    activateTab(pTab);
    m_pSetting->resetupViewModeQueue();
    setupViewMode(m_pSetting->getVecMode());
    if (!m_pBoardList && !createBoardList()) {
        return false;
    }
    m_pBoardList->setDisplayItems(pTab ? listItems(*pTab) : std::vector<std::shared_ptr<ShallowItemInfo>>());
    // Clears the marks on the boards but not m_selection. A caller that wants an empty selection
    // has to clear it first, as clearSelectionAndRebuild does.
    m_pBoardList->clearSelected();
    m_pBoardList->setGrayScaleFilter(grayScaleFilter());
    m_pBoardList->refresh(true);
    if (pTab != nullptr) {
        updateListLabels();
    }
    afterSelectionChange();
    return true;
}

// Runs once per window, since setupItemList keeps the list it made. If the scroller is missing it
// fails before a list exists, so the next setupItemList tries again.
bool FusionMaterialSelect::createBoardList()
{
    if (gui::Component* pListScroll = m_pLayout->findChildComponentByName("ListScroll")) {
        pListScroll->removeFromParent();
    }
    auto* pScroller = partOf<gui::Scroller>(*m_pLayout, "equipment_scroller");
    if (pScroller == nullptr) {
        log::push(log::Fusion, log::Error, "%s: no equipment_scroller", m_kind.name);
        return false;
    }
    pScroller->setScrollingStartLocation(gui::Scroller::kStartLocationTop);
    m_pBoardList = EquipmentBoardList::create();
    if (!m_pBoardList) {
        return false;
    }
    // The callbacks hold the window, so they are set while it is shown (onEnter) only.
    m_pBoardList->setCallbackTrigger(gui::kEvent_TouchUpInside, gui::kEvent_TouchHold);
    m_pBoardList->m_calculator = m_pCalculator;
    m_pBoardList->bindScroller(cc_make_shared(pScroller));
    return true;
}

// Returns the items that pass the filter, with the chosen ones in front. The two groups are sorted
// separately and then joined: with A, B and C in sort order and C chosen, the result is C, A, B.
// Without an inventory it is empty.
std::vector<std::shared_ptr<ShallowItemInfo>>
FusionMaterialSelect::collectItems(const FilterBase& filter) const
{
    std::vector<std::shared_ptr<ShallowItemInfo>> selected;
    std::vector<std::shared_ptr<ShallowItemInfo>> free;
    if (!m_pInventory) {
        return selected;
    }
    for (const e_ItemBoxType type : fusion::getSearchBoxTypes()) {
        const std::shared_ptr<WorkingItemBox> pBox = m_pInventory->getWorkingItemBox(type);
        if (!pBox) {
            continue;
        }
        for (const auto& pInfo :
             pBox->selectItems([this, &filter](const std::shared_ptr<ShallowItemInfo>& pItem) {
                 // The base is left out whatever the filter says, so it cannot be picked as its
                 // own material.
                 return pItem && pItem->uid != m_baseUID && filter(pItem);
             })) {
            const bool chosen =
                std::find(m_selection.begin(), m_selection.end(), pInfo->uid) != m_selection.end();
            (chosen ? selected : free).push_back(pInfo);
        }
    }
    ItemSortInfoTable::sort(selected, m_pSetting->getSortType());
    ItemSortInfoTable::sort(free, m_pSetting->getSortType());
    selected.insert(selected.end(), free.begin(), free.end());
    return selected;
}

void FusionMaterialSelect::updateListLabels()
{
    m_pFilter->setNormalLabelText(ItemFilterInfoTable::getNameSelectedFromType(
        m_pSetting->getFilterType(), m_pSetting->getItemCategoryId()));
    m_pSort->setNormalLabelText(ItemSortInfoTable::getNameSelectedFromType(m_pSetting->getSortType()));
    // The toggle is pressed for descending order, hence the negation of isLess.
    m_pSortToggle->setSelected(!ItemSortInfoTable::isLess(m_pSetting->getSortType()));
}

// The first setupItemList gets here before the list is created, hence the null check. The icon's
// sprite is replaced only when its path differs, which spares a reload on each rebuild.
void FusionMaterialSelect::setupViewMode(const EquipmentBoardListSetting::ItemRecordModeInfo& mode)
{
    if (m_pBoardList) {
        m_pBoardList->setupViewMode(mode.viewMode);
    }
    setupBaseViewMode(mode.viewMode);
    if (m_pViewMode && m_pViewMode->getResourcePath() != mode.imagePath) {
        m_pViewMode->setSprite(Sprite::create(mode.imagePath));
    }
}

// The selection is emptied before the rebuild, because collectItems puts chosen items first and
// afterSelectionChange works from what is selected. The 0 keeps the current tab.
void FusionMaterialSelect::clearSelectionAndRebuild()
{
    m_selection.clear();
    setupItemList(0);
}

void FusionMaterialSelect::onSelectSortButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (gui::DropDownList* pList = EquipmentListMenus::prepare(m_pDropDownList, *m_pLayout)) {
        EquipmentListMenus::openSortMenu(*pList, *m_pSetting, m_pSortToggle->isSelected(),
                                         whileAlive(&FusionMaterialSelect::onSelectDropDownListSort));
    }
}

void FusionMaterialSelect::onSelectDropDownListSort(const std::string& name)
{
    // getSortType returns a reference, so this assignment writes into the setting. sortChange then
    // applies the direction shown by the toggle, which the name from the menu does not decide
    // here.
    m_pSetting->getSortType() = ItemSortInfoTable::getTypeFromName(name);
    m_pSetting->sortChange(m_pSortToggle->isSelected());
    clearSelectionAndRebuild();
}

void FusionMaterialSelect::onSelectFilterButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (gui::DropDownList* pList = EquipmentListMenus::prepare(m_pDropDownList, *m_pLayout)) {
        EquipmentListMenus::openFilterMenu(*pList, *m_pSetting,
                                           whileAlive(&FusionMaterialSelect::onSelectDropDownListFilter));
    }
}

// A new filter can hide materials already chosen. Dropping the selection together with the old
// list keeps an item the player no longer sees from going into the fusion.
void FusionMaterialSelect::onSelectDropDownListFilter(const std::string& /*name*/,
                                                      ItemFilterInfoTable::FilterType type,
                                                      item::category::ID category)
{
    m_pSetting->chooseFilter(type, category);
    clearSelectionAndRebuild();
}

void FusionMaterialSelect::onTouchSortChange(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    m_pSetting->sortChange(m_pSortToggle->isSelected());
    clearSelectionAndRebuild();
}

// Changes how the boards look and not which items are listed, so unlike sorting and filtering it
// keeps the selection.
void FusionMaterialSelect::onSelectViewModeSwitchButton(gui::Component* /*pSender*/,
                                                        gui::EventArgs* /*pArgs*/)
{
    setupViewMode(m_pSetting->viewModeSwitch());
}

void FusionMaterialSelect::onReqBoardDetailOne(engine::Ref* pObject)
{
    if (const std::shared_ptr<EquipmentBoardOne> pBoard = boardOf(pObject)) {
        openDetail(pBoard->getItemUID());
    }
}

// Serves the base item and the materials alike; they differ in the buttons offered. Nothing opens
// when the item has left the searched boxes or has no ItemOne.
void FusionMaterialSelect::openDetail(uidItemUID uid)
{
    const std::shared_ptr<ShallowItemInfo> pInfo = findItem(uid);
    const std::shared_ptr<ItemOne> pItem = pInfo ? pInfo->getItemOne() : nullptr;
    if (!pItem) {
        return;
    }
    auto pEvent = cc_make_shared(EquipmentDetailWindow::Event::create());
    // Sends the current protection along in the event. On closing, the event's flag is compared
    // with the item's to find out whether the player changed it.
    pEvent->isProtected = pInfo->isProtected;
    pEvent->itemUID = uid;
    pEvent->setCallback(this, &FusionMaterialSelect::onCloseDetailWindow);
    EquipmentDetailWindow::Parameter parameter(
        EquipmentDetailWindow::ItemData(pItem), EquipmentDetailWindow::ItemData(nullptr), calculator(),
        EquipmentDetailWindow::kViewMode_Single, EquipmentIconInfo::kSexMyself, false, false, m_pInventory,
        nullptr, false, isDepositOffered(uid), false);
    const int buttons = uid == m_baseUID ? m_kind.baseDetailButtons : m_kind.materialDetailButtons;
    EquipmentDetailWindow::createOrOpen(true, pEvent, parameter,
                                        [buttons](const std::shared_ptr<EquipmentDetailWindow>& pWindow) {
                                            if (pWindow) {
                                                pWindow->setButtonViewFlg(buttons);
                                            }
                                        });
}

// Brings the list, the selection and the decision into line with what happened in the detail
// window. The item is looked up again by uid, because it may have been deposited meanwhile.
void FusionMaterialSelect::onCloseDetailWindow(EquipmentDetailWindow::Event* pEvent)
{
    if (pEvent == nullptr || !m_pBoardList) {
        return;
    }
    const uidItemUID uid = pEvent->itemUID;
    const std::shared_ptr<ShallowItemInfo> pInfo = findItem(uid);
    if (!pInfo) {
        // An item that is gone is taken out of the selection and the list only if the window
        // reports a deposit; otherwise nothing is touched here.
        if (pEvent->command == EquipmentDetailWindow::kCommand_Deposited) {
            m_selection.erase(std::remove(m_selection.begin(), m_selection.end(), uid), m_selection.end());
            m_pBoardList->removeItem(uid);
            afterSelectionChange();
        }
        return;
    }
    if (pEvent->isProtected != pInfo->isProtected) {
        pInfo->isProtected = pEvent->isProtected;
        // The base has no board in the list, so a change of its protection needs no redrawing
        // there.
        if (uid == m_baseUID) {
            afterSelectionChange();
        } else {
            const auto found = std::find(m_selection.begin(), m_selection.end(), uid);
            // A chosen material that was just protected drops out of the selection. The marks are
            // then set anew from m_selection, so boards and selection agree again. Removing the
            // protection does not select the item.
            if (pInfo->isProtected && found != m_selection.end()) {
                m_selection.erase(found);
                m_pBoardList->clearSelected();
                m_pBoardList->setSelected(m_selection, true);
                afterSelectionChange();
            }
            m_pBoardList->setGrayScaled({uid});
            m_pBoardList->refresh(uid);
        }
    }
    // Comes after the protection has been taken over, so the command works on the item's new
    // state.
    onDetailCommand(*pEvent);
    if (pEvent->isItemChanged) {
        afterSelectionChange();
        m_pBoardList->refresh(uid);
    }
}

// The window steps behind the others first. With a base select window it stays open there; without
// one it is closed.
void FusionMaterialSelect::leaveForBaseSelect(bool hasBaseSelect)
{
    m_selection.clear();
    gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(this));
    if (!hasBaseSelect) {
        gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
    }
}

void FusionMaterialSelect::onTouchReturn(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    goBack();
}

// The back key is used up here: the handlers hear of it before goBack can take the window away,
// and the base class does not see it. Other keys go on to the base class.
void FusionMaterialSelect::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        goBack();
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void FusionMaterialSelect::onEnter()
{
    MenuContentWindow::onEnter();
    addEvent();
}

// Reverses onEnter: the window's own handlers go before the base class exits. The list's callbacks
// point at this window, so they are cleared here, and addEvent sets them again at the next
// onEnter.
void FusionMaterialSelect::onExit()
{
    removeEvent();
    m_pSetting->saveData();
    if (m_pBoardList) {
        m_pBoardList->setCallbackFunc(nullptr, nullptr, nullptr);
    }
    closeFlowWindows();
    MenuContentWindow::onExit();
}

// A handler added here needs its counterpart in removeEvent, or it would be registered twice when
// the window is entered again. The list callbacks are connected only if the list already exists.
void FusionMaterialSelect::addEvent()
{
    JQV_GUI_ADD_EVENT_HANDLERS(FusionMaterialSelect::onTouchReturn, m_pReturn, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(FusionMaterialSelect::onSelectSortButton, m_pSort, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(FusionMaterialSelect::onSelectFilterButton, m_pFilter,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(FusionMaterialSelect::onSelectViewModeSwitchButton, m_pViewModeSwitch,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(FusionMaterialSelect::onTouchSortChange, m_pSortToggle,
                               gui::kEvent_TouchUpInside);
    addOwnEvents();
    if (m_pBoardList) {
        m_pBoardList->setCallbackFunc(
            this, static_cast<EquipmentBoardList::Callback>(&FusionMaterialSelect::onSelectBoardOne),
            static_cast<EquipmentBoardList::Callback>(&FusionMaterialSelect::onReqBoardDetailOne));
    }
    listen();
}

void FusionMaterialSelect::removeEvent()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(FusionMaterialSelect::onTouchReturn, m_pReturn, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(FusionMaterialSelect::onSelectSortButton, m_pSort,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(FusionMaterialSelect::onSelectFilterButton, m_pFilter,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(FusionMaterialSelect::onSelectViewModeSwitchButton, m_pViewModeSwitch,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(FusionMaterialSelect::onTouchSortChange, m_pSortToggle,
                                  gui::kEvent_TouchUpInside);
    removeOwnEvents();
    unlisten();
}

// Registers for the four answers once; the flag makes a repeated call harmless. Each handler holds
// a counted reference to the window, so the window stays alive until unlisten removes them.
void FusionMaterialSelect::listen()
{
    if (m_isListening) {
        return;
    }
    const engine::RefPtr<FusionMaterialSelect> pSelf(this);
    rpc::listenForAnswer<ItemMultipleProtect_Response>(
        C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response, this,
        [pSelf](ItemMultipleProtect_Response& answer) { pSelf->recvItemMultipleProtectResponse(answer); });
    rpc::listenForAnswer<FusionEstimate_Response>(
        C_GMCL_ESTIMATE_FUSION_RESULT_Response, this,
        [pSelf](FusionEstimate_Response& answer) { pSelf->recvEstimateFusionResult(answer); });
    rpc::listenForAnswer<Fusion_Response>(C_GMCL_FUSION_Response, this,
                                          [pSelf](Fusion_Response& answer) { pSelf->recvFusion(answer); });
    rpc::listenForAnswer<FusionWriteback_Response>(
        C_GMCL_WRITEBACK_FUSION_RESULT_Response, this,
        [pSelf](FusionWriteback_Response& answer) { pSelf->recvWritebackFusionResult(answer); });
    m_isListening = true;
}

void FusionMaterialSelect::unlisten()
{
    if (!m_isListening) {
        return;
    }
    // This list must name the same events as listen. One left out would keep its handler, and
    // through it the window.
    for (const ReceiveEventType type :
         {C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response, C_GMCL_ESTIMATE_FUSION_RESULT_Response,
          C_GMCL_FUSION_Response, C_GMCL_WRITEBACK_FUSION_RESULT_Response}) {
        NetworkManager::event[type].removeEventListener(this);
    }
    m_isListening = false;
}

// Starts the single timer shared by protection, estimate and fusion. The callback goes through a
// weak pointer, so a timer that fires after the window's end does nothing.
void FusionMaterialSelect::startAnswerBound()
{
    const std::weak_ptr<FusionMaterialSelect*> pAlive = m_pAlive;
    engine::Director::getInstance().getScheduler().scheduleOnce(
        [pAlive](float) {
            if (const auto pWindow = pAlive.lock()) {
                (*pWindow)->onAnswerBound();
            }
        },
        this, kAnswerBoundSeconds, kBoundKey);
}

void FusionMaterialSelect::stopAnswerBound()
{
    engine::Director::getInstance().getScheduler().unschedule(kBoundKey, this);
}

// Treats silence as the failure of the step that was waiting. Estimate and fusion get the same
// error window as a refusal from the server, with SYSTEM and UNKNOWN as the reason; protection has
// its own pop-up.
void FusionMaterialSelect::onAnswerBound()
{
    log::push(log::Fusion, log::Warning, "%s: no answer in %.0f s, taken as failed", m_kind.name,
              static_cast<double>(kAnswerBoundSeconds));
    const GmClProto::fusion_result_subject subject(GmClProto::fusion_result_subject::SYSTEM);
    const GmClProto::fusion_result_detail detail(GmClProto::fusion_result_detail::UNKNOWN);
    const Step step = m_step;
    // A late answer finds no pending number and is ignored.
    m_requestId = ItemRequestID();
    switch (step) {
    case Step::Protecting:
        failProtection();
        break;
    case Step::Estimating:
        failEstimate(subject, detail);
        break;
    case Step::Fusing:
        failFusion(subject, detail);
        // The server may have fused all the same: its result is shown and written back.
        FeaturePorts::get<HomePagePort>().writeBackPendingFusionResult();
        break;
    // No timer is started for these steps, so there is nothing to fail.
    case Step::Idle:
    case Step::Confirming:
    case Step::WritingBack:
        break;
    }
}

// Accepts an answer once, in the right step and with the pending number. With 7 pending while
// estimating, an answer 6 is refused, the first 7 is taken and sets the number to 0, and a second
// 7 is refused. The test for 0 keeps an answer numbered 0 from matching when nothing is pending.
bool FusionMaterialSelect::takeAnswer(std::uint32_t requestId, Step waitingStep)
{
    if (m_step != waitingStep || m_requestId.getValue() == 0 || m_requestId.getValue() != requestId) {
        return false;
    }
    m_requestId = ItemRequestID();
    stopAnswerBound();
    return true;
}

// On false neither the step nor the timer has been touched, so the caller can go on without
// waiting for an answer.
bool FusionMaterialSelect::sendItemMultipleProtect()
{
    if (!m_pInventory || !item::NetworkClient::requestItemMultipleProtect(
                             fusion::getSearchBoxTypes(), {m_pInventory}, m_protectRequests)) {
        return false;
    }
    m_step = Step::Protecting;
    startAnswerBound();
    return true;
}

// Several protection requests may be open together, so takeProtectAnswer matches the numbers
// instead of takeAnswer. The flow moves on at Complete; while others are pending the timer keeps
// running.
void FusionMaterialSelect::recvItemMultipleProtectResponse(const ItemMultipleProtect_Response& answer)
{
    switch (item::NetworkClient::takeProtectAnswer(answer, m_protectRequests)) {
    case item::NetworkClient::ProtectAnswer::Failed:
        failProtection();
        break;
    case item::NetworkClient::ProtectAnswer::Complete:
        stopAnswerBound();
        // Must come before onProtectionDone, which sends the estimate and sets Estimating; the
        // other way round Idle would overwrite it and the estimate's answer would be refused.
        m_step = Step::Idle;
        onProtectionDone();
        break;
    case item::NetworkClient::ProtectAnswer::NotOurs:
    case item::NetworkClient::ProtectAnswer::Pending:
        break;
    }
}

void FusionMaterialSelect::onProtectionDone()
{
    sendFusionEstimate();
}

// Forgets the open requests, so that isRequestNow no longer reports them. The selection is kept,
// unlike after a failed estimate, and the player can try again with the same materials.
void FusionMaterialSelect::failProtection()
{
    stopAnswerBound();
    popUp(kProtectErrorKey);
    m_protectRequests.clear();
    m_step = Step::Idle;
    updateDecision();
}

void FusionMaterialSelect::sendFusionEstimate()
{
    if (GmClContract* pContract = NetworkManager::getGmCl()) {
        // reset draws the number that goes out with the request and that takeAnswer later
        // compares; assigning an empty ItemRequestID is what marks nothing as pending.
        m_requestId.reset();
        pContract->C_GMCL_ESTIMATE_FUSION_RESULT(m_requestId.getValue(), m_kind.fusionType,
                                                 toItemList({m_baseUID}), toItemList(m_selection));
        m_step = Step::Estimating;
        startAnswerBound();
    } else {
        // Nothing went out and no answer comes: the decision is free again.
        updateDecision();
    }
    // The hint depends on the two tutorial flags alone and starts whether or not a request went
    // out.
    if (fusion::isOwnFlagStanding(kTutorialFlag) && !fusion::isOwnFlagStanding(kTutorialDoneFlag)) {
        TutorialManager::startFusionNeedPoroHint();
    }
}

void FusionMaterialSelect::recvEstimateFusionResult(const FusionEstimate_Response& answer)
{
    if (!takeAnswer(answer.requestId, Step::Estimating)) {
        return;
    }
    m_step = Step::Idle;
    if (answer.status.value != GmClProto::fusion_result::OK) {
        failEstimate(answer.statusSubject, answer.statusDetail);
        return;
    }
    // The client's own price is held against the server's before anything is confirmed. If it is
    // not accepted, the step stays Idle, no confirmation opens and the selection remains.
    if (fusion::acceptEstimatedPrice(baseCost(), answer.polo)) {
        m_estimations.clear();
        for (const GmClProto::fusion_estimation& record : answer.estimations.get()) {
            m_estimations.emplace_back(record);
        }
        m_step = Step::Confirming;
        openConfirm();
    }
    updateDecision();
}

// Stops the timer and sets Idle before the rebuild, so that the refreshed window no longer counts
// as waiting for an estimate.
void FusionMaterialSelect::failEstimate(const GmClProto::fusion_result_subject& subject,
                                        const GmClProto::fusion_result_detail& detail)
{
    stopAnswerBound();
    m_step = Step::Idle;
    FusionResultErrorWindow::open(subject, detail);
    clearSelectionAndRebuild();
}

// Either sends at once or leaves the sending to onRarityWarningAnswer. The step stays Confirming
// while the warning is open, which is what lets sendFusion pass afterwards.
void FusionMaterialSelect::confirmFusion()
{
    const bool warned = fusion::fusionConfirmWarringWindow(
        m_pInventory, m_selection, whileAlive(&FusionMaterialSelect::onRarityWarningAnswer));
    if (!warned) {
        sendFusion();
    }
}

// After a refusal the confirmation is usable again with the same estimate, since neither the step
// nor m_estimations has changed.
void FusionMaterialSelect::onRarityWarningAnswer(int action)
{
    if (action == kWarningYes) {
        sendFusion();
        return;
    }
    reenableConfirm();
}

bool FusionMaterialSelect::sendFusion()
{
    // One fusion in flight: a second Yes, a warning answer or a retry sends nothing.
    if (m_step != Step::Confirming) {
        return false;
    }
    // Takes in the base item's state before the request goes out, because the fusion changes the
    // item. An existing m_pBeforeItem is refilled rather than replaced, so its address stays the
    // same from one fusion to the next.
    if (const std::shared_ptr<ItemOne> pBase =
            m_pInventory ? m_pInventory->findItemOne(fusion::getSearchBoxTypes(), m_baseUID) : nullptr) {
        if (m_pBeforeItem) {
            m_pBeforeItem->applyInfo(*pBase);
        } else {
            m_pBeforeItem = std::make_unique<FusionItemOne>(*pBase);
        }
    }
    // The request returns the estimates the player agreed to, in the order they were received.
    GmClProto::fusion_estimation_list detail;
    for (const FusionEstimation& estimation : m_estimations) {
        detail.add(estimation.toProtocol());
    }
    GmClContract* pContract = NetworkManager::getGmCl();
    if (pContract == nullptr) {
        // Nothing went out: the confirmation takes Yes or No again.
        reenableConfirm();
        return false;
    }
    m_requestId.reset();
    // The price sent is baseCost(), the same figure that was held against the server's price when
    // the estimate arrived.
    pContract->C_GMCL_FUSION(m_requestId.getValue(), m_kind.fusionType, toItemList({m_baseUID}),
                             toItemList(m_selection), baseCost(), 0, detail);
    m_step = Step::Fusing;
    startAnswerBound();
    return true;
}

// Success and refusal both close the confirmation and empty the selection. After a success the
// result opens at once, without waiting for the write-back.
void FusionMaterialSelect::recvFusion(const Fusion_Response& answer)
{
    if (!takeAnswer(answer.requestId, Step::Fusing)) {
        return;
    }
    m_step = Step::Idle;
    closeConfirm();
    m_selection.clear();
    if (answer.status.value != GmClProto::fusion_result::OK) {
        failFusion(answer.statusSubject, answer.statusDetail);
        return;
    }
    openResult(answer);
    // Without a connection the step stays Idle and no write-back is sent from here. When it is
    // sent, no timer is started for it, unlike for the requests before it.
    if (GmClContract* pContract = NetworkManager::getGmCl()) {
        m_requestId.reset();
        pContract->C_GMCL_WRITEBACK_FUSION_RESULT(m_requestId.getValue(), m_kind.fusionType);
        m_step = Step::WritingBack;
    }
    updateDecision();
}

// Closes the confirmation itself because the timeout comes straight here, without passing through
// recvFusion.
void FusionMaterialSelect::failFusion(const GmClProto::fusion_result_subject& subject,
                                      const GmClProto::fusion_result_detail& detail)
{
    m_step = Step::Idle;
    closeConfirm();
    FusionResultErrorWindow::open(subject, detail);
    clearSelectionAndRebuild();
}

// Ends the flow in Idle whatever the status. A failure opens the error window; a success refreshes
// what depends on the base and the selection.
void FusionMaterialSelect::recvWritebackFusionResult(const FusionWriteback_Response& answer)
{
    if (!takeAnswer(answer.requestId, Step::WritingBack)) {
        return;
    }
    m_step = Step::Idle;
    if (answer.status.value != GmClProto::fusion_result::OK) {
        FusionResultErrorWindow::open(answer.statusSubject, answer.statusDetail);
    } else {
        afterSelectionChange();
    }
    updateDecision();
}

// startEntrance hides exactly these parts and actStartBtn brings them back, so both must get the
// same list; a part missing the second time would stay invisible.
std::vector<gui::Component*> FusionMaterialSelect::entranceParts() const
{
    std::vector<gui::Component*> parts;
    for (const TabChoice& tab : m_tabs) {
        parts.push_back(tab.pTab);
    }
    parts.push_back(m_pReturn);
    for (gui::Component* pPart : ownEntranceParts()) {
        parts.push_back(pPart);
    }
    return parts;
}

void FusionMaterialSelect::startEntrance()
{
    m_pTitle->setOpacity(0);
    for (gui::Component* pPart : entranceParts()) {
        pPart->setOpacity(0);
    }
    const float width = m_pTitle->getContentSize().width;
    const std::weak_ptr<FusionMaterialSelect*> pAlive = m_pAlive;
    // The first two actions last no time: they put the title one width to the left and make it
    // opaque. It then slides back by the same width, so a title 300 wide goes to -300 and returns
    // to its layout position. The buttons follow when the slide is over.
    m_pTitle->runAction(engine::Sequence::create(
        {engine::MoveBy::create(0.0F, engine::Vec2(-width, 0.0F)), engine::FadeIn::create(0.0F),
         engine::MoveBy::create(kTitleSlideSeconds, engine::Vec2(width, 0.0F)),
         engine::Call::create([pAlive] {
             if (const auto pWindow = pAlive.lock()) {
                 (*pWindow)->actStartBtn();
             }
         })}));
}

// Ends the entrance by popping up the hidden parts. Both a missing "IconPopUp" spawner and a
// spawner that returns no action lead to the plain fallback.
void FusionMaterialSelect::actStartBtn()
{
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("IconPopUp");
    const gui::IActionSpawner::Arguments arguments = {"0.3f", "1.2f", "1.0f"};
    for (gui::Component* pPart : entranceParts()) {
        if (engine::FiniteTimeAction* pAction =
                pSpawner ? pSpawner->createAction(kPopUpSeconds, &arguments) : nullptr) {
            pPart->runAction(pAction);
        } else {
            // Without the action the part shows at once rather than staying invisible.
            pPart->setOpacity(255);
        }
    }
}

} // namespace jqv
