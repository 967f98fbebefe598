/*
 * Runs the window where the player picks the materials that are fused into one base item to grow
 * it. The inventory and the base UID feed the list, and taps on it edit m_selection, from which
 * the cost, the marks, the experience gauge and the buttons are worked out again. The decision
 * button starts a chain of server requests steered by m_step: protection changes, estimate,
 * confirmation, fusion, write-back. An answer moves the chain on when it fits the current step and
 * the pending number, and a timer ends the waits for protection, estimate and fusion. Network
 * listeners and button handlers are attached in onEnter and detached in onExit, so the exchange
 * needs the window to be on stage.
 */
#include "item/fusion/grow/FusionGrowMaterialSelect.h"

#include "character/OwnManager.h"
#include "flash/color/JQVColor.h"
#include "flash/sprite/Sprite.h"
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
#include "hud/port/HomePagePort.h"
#include "item/FilterBase.h"
#include "item/FilterItemState.h"
#include "item/FilterLogical.h"
#include "item/FilterParam.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemSortInfoTable.h"
#include "item/NetworkClient.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemInventory.h"
#include "item/category/CategoryTable.h"
#include "item/category/Filter.h"
#include "item/equipment/board/EquipmentBoardList.h"
#include "item/equipment/board/EquipmentBoardOne.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "item/fusion/FusionConfirmWarning.h"
#include "item/fusion/FusionResultErrorWindow.h"
#include "item/fusion/FusionRules.h"
#include "item/fusion/FusionSelectParts.h"
#include "item/fusion/grow/FusionGrowBaseItem.h"
#include "item/fusion/grow/FusionGrowBaseSelect.h"
#include "item/fusion/grow/FusionGrowConfirm.h"
#include "item/fusion/grow/FusionGrowMaterialRules.h"
#include "item/fusion/grow/FusionGrowResult.h"
#include "item/gui/EquipmentListMenus.h"
#include "item/gui/ItemPopUp.h"
#include "item/port/ItemNoticePort.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/fusion/FusionEstimate_Response.h"
#include "network/fusion/FusionWriteback_Response.h"
#include "network/fusion/Fusion_Response.h"
#include "system/localize/LocalizeText.h"
#include "system/logging/Log.h"
#include "system/object/CCCapsule.h"
#include "system/object/CCMakeShared.h"
#include "tutorial/TutorialManager.h"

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
namespace rules = fusion::grow;
using fusion::boardOf;
using fusion::isOwnFlagStanding;
using fusion::ownJob;
using fusion::regionMask;
using fusion::toItemList;

// Names the one timer of this window in the scheduler; startAnswerBound and stopAnswerBound must
// use the same key, or a timer would outlive its answer.
constexpr const char* kBoundKey = "FusionGrowMaterialSelect.answerBound";
constexpr float kSettingLeftMargin = 5.0F;
// The action value with which the warning window says yes; onTouchConfirmRarity takes any other
// value as a refusal.
constexpr int kWarningYes = 1;

// Gives null both when no component has the name and when it has another type, so one null test in
// the caller covers a missing and a mistyped layout part.
template <class T> T* partOf(const gui::Component& root, const char* name)
{
    return dynamic_cast<T*>(root.findChildComponentByName(name));
}

// The full key repeats the table name in front: for a table "t" and a key "a.b" the text looked up
// is "t.a.b". Callers therefore pass the key without the table.
std::string fusionText(const char* key)
{
    const std::string table = FusionGrowMaterialSelect::kTextTable;
    return LocalizeText::get(table, table + "." + key).string_value();
}

// A notify pop-up with default parameters and no callback.
void popUp(const char* key)
{
    FeaturePorts::get<ItemNoticePort>().popUpMessage(fusionText(key));
}

// Null while no base selection window is registered; onTouchReturn, onTouchBaseSelect and onClose
// choose their path by that.
std::shared_ptr<FusionGrowBaseSelect> openBaseSelect()
{
    return gui::WindowManager::searchWindow<FusionGrowBaseSelect>();
}

// The events deliver a plain NetworkObject. A null object or one of another type becomes null
// here, which the recv methods treat as not theirs.
template <class Answer> const Answer* answerOf(NetworkObject* pObject)
{
    return dynamic_cast<const Answer*>(pObject);
}

} // namespace

// Keeps to one window: an open one, even if onTouchReturn has hidden it, gets the new base and
// inventory, is shown again and is brought forward. A new one is created otherwise, and rect is
// used in that case alone.
void FusionGrowMaterialSelect::createOrOpen(const engine::Rect& rect, uidItemUID base,
                                            const std::shared_ptr<WorkingItemInventory>& pInventory)
{
    if (const auto pOpen = gui::WindowManager::searchWindow<FusionGrowMaterialSelect>()) {
        pOpen->updateInfo(base, pInventory);
        pOpen->componentEnable(true);
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<FusionGrowMaterialSelect>(nullptr, rect, base, pInventory);
}

FusionGrowMaterialSelect*
FusionGrowMaterialSelect::create(const engine::Rect& rect, uidItemUID base,
                                 const std::shared_ptr<WorkingItemInventory>& pInventory)
{
    // The object exists before init can fail, so init's result goes to finishCreate together with
    // the pointer.
    auto* pWindow = new FusionGrowMaterialSelect(pInventory);
    return engine::finishCreate(pWindow, pWindow->init(rect, base));
}

// Prepares the number and the list settings only; the layout, the list and the base are set up in
// init, which can report failure.
FusionGrowMaterialSelect::FusionGrowMaterialSelect(std::shared_ptr<WorkingItemInventory> pInventory)
    : m_pInventory(std::move(pInventory))
{
    m_requestId.reset();
    using F = ItemFilterInfoTable;
    // The filters offered by the first of the four lists handed to the setting below; the other
    // three offer the item category filter alone.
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
    m_pSetting = std::make_shared<EquipmentBoardListSetting>(
        3, 0, 2, F::kAll, EquipmentBoardOneView::kStatusOne, static_cast<LocalStorageUserDataCategory>(0),
        kSettingKey,
        std::vector<EquipmentBoardListSetting::FilterList>{
            common, {F::kItemCategory}, {F::kItemCategory}, {F::kItemCategory}});
}

// Cuts the ties through which others could still reach the window: the timer, the network
// listeners and the callbacks of the board list. The list is reference counted and may live longer
// than this object, so it is told to forget the window and its scroller.
FusionGrowMaterialSelect::~FusionGrowMaterialSelect()
{
    // The window can be destroyed while the engine shuts down, so the scheduler is asked for only
    // when a Director still exists.
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    }
    unlisten();
    if (m_pBoardList) {
        m_pBoardList->setCallbackFunc(nullptr, nullptr, nullptr);
        m_pBoardList->unbindScroller();
    }
}

// The order matters: the calculator must exist before createBoardList hands it to the list, the
// base UID before findBase, and the layout parts before setupItemList uses the tabs and labels.
// Any false return means the window cannot be used.
bool FusionGrowMaterialSelect::init(const engine::Rect& rect, uidItemUID base)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    setAttributes(getAttributes() | gui::kWindowAttribute_ShowFrontHud | gui::kWindowAttribute_MenuContent |
                  gui::kWindowAttribute_FeaturePage);
    if (!m_pCalculator) {
        m_pCalculator = std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>();
    }
    m_baseUID = base;
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pLayout || !initComponent()) {
        log::push(log::Fusion, log::Error, "FusionGrowMaterialSelect: cannot build %s", kLayoutFile);
        return false;
    }
    // The base must be in the inventory and have its full item data; without either there is
    // nothing to grow and the window is refused.
    const std::shared_ptr<ShallowItemInfo> pBase = findBase();
    if (!pBase || !pBase->getItemOne()) {
        log::push(log::Fusion, log::Error, "FusionGrowMaterialSelect: no base item %llu",
                  static_cast<unsigned long long>(base));
        return false;
    }
    // setupItemList already calls setupItemBase and setupSelectCount but drops their results.
    // Calling them again here lets a missing panel or list fail the creation.
    if (!setupItemList(regionMask(*pBase)) || !setupItemBase() || !setupSelectCount() ||
        !setupSelectLimit()) {
        return false;
    }
    setupDecisionBtn();
    setupViewMode(m_pSetting->getVecMode());
    addChildComponent(m_pLayout.get());
    applyToTransformFromAnchorRecursive();
    // The parts are made transparent before the title starts to move, so that they do not show for
    // a moment ahead of their entrance.
    initAct();
    actStartTitle();
    return true;
}

// Looks up the parts by the names in the layout file. Names must match exactly, including
// "btnBastSelect", or the window is not built.
bool FusionGrowMaterialSelect::initComponent()
{
    const gui::Component& root = *m_pLayout;
    m_pReturn = partOf<gui::Button>(root, "btnReturn");
    m_pDecision = partOf<gui::Button>(root, "btnDecision");
    m_pBestSelect = partOf<gui::Button>(root, "btnBastSelect");
    m_pSelectCount = partOf<gui::Label>(root, "labelSelectCount");
    m_pSelectLimit = partOf<gui::Label>(root, "labelSelectLimit");
    m_pTabBar = partOf<gui::TabBar>(root, "tabBarItemList");
    auto* pWeapon = partOf<gui::Tab>(root, "tabWeapon");
    auto* pProtector = partOf<gui::Tab>(root, "tabProtector");
    auto* pAccessory = partOf<gui::Tab>(root, "tabAuxiliary");
    m_pSort = partOf<gui::Button>(root, "btnSort");
    m_pFilter = partOf<gui::Button>(root, "btnFilter");
    m_pViewMode = partOf<gui::Image>(root, "imageViewMode");
    m_pViewModeSwitch = partOf<gui::Button>(root, "btnViewModeSwitch");
    m_pTitle = partOf<gui::Image>(root, "imageTitle");
    m_pMeaningless = partOf<gui::Image>(root, "imageDecisionBtnMeaningless");
    auto* pSortGroup = partOf<gui::Group>(root, "groupSortChange");
    // Later methods use most of these pointers without a test, so one missing part refuses the
    // window. The limit label is left out because setupSelectLimit tests it and fails init itself.
    if (!m_pReturn || !m_pDecision || !m_pBestSelect || !m_pSelectCount || !m_pTabBar || !pWeapon ||
        !pProtector || !pAccessory || !m_pSort || !m_pFilter || !m_pViewMode || !m_pViewModeSwitch ||
        !m_pTitle || !m_pMeaningless || !pSortGroup) {
        return false;
    }
    m_pSortToggle = gui::DropDownList::createSortToggleButton(pSortGroup);
    if (m_pSortToggle == nullptr) {
        return false;
    }
    // The row that holds the sort group is aligned again now that the toggle has been made.
    if (auto* pParent = dynamic_cast<gui::Group*>(pSortGroup->getParent())) {
        pParent->setupAlign();
    }
    // This group is optional: a layout without it keeps its own placing and the window is still
    // built.
    if (gui::Component* pSetting = root.findChildComponentByName("groupItemListSetting")) {
        gui::Rect anchor = pSetting->getAnchorRect();
        anchor.left = kSettingLeftMargin;
        pSetting->setAnchorRect(anchor);
    }
    // The order is fixed: chooseTab, initAct and actStartBtn address the weapon, protector and
    // accessory tabs as 0, 1 and 2. The first predicate decides what is listed as material, the
    // second which categories the filter menu is given. chooseTab hands out pointers into this
    // table and m_pTab keeps one, so it must not be rebuilt while the window is in use.
    m_tabs = {
        {pWeapon, 0, fusion::targetGrowSelectWeapon(), category::filter::Weapon},
        {pProtector, 1, fusion::targetGrowSelectProtector(), category::filter::Protector},
        {pAccessory, 2, fusion::targetGrowSelectAccessory(), category::filter::Accessory},
    };
    return true;
}

// Searches the inventory anew at each call instead of keeping the item, so the result follows
// m_baseUID and m_pInventory and is null once the base is gone.
std::shared_ptr<ShallowItemInfo> FusionGrowMaterialSelect::findBase() const
{
    return rules::findItem(m_pInventory.get(), m_baseUID);
}

// Falls back to a fresh calculator, so callers can dereference the result without a test.
std::shared_ptr<ItemStatusCalculator> FusionGrowMaterialSelect::calculator() const
{
    return m_pCalculator ? m_pCalculator : std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>();
}

// Moves an open window to another base. The selection is cleared first, because collectItems would
// otherwise put the old materials at the top of the new list, and the UID and inventory are
// replaced before findBase reads them.
void FusionGrowMaterialSelect::updateInfo(uidItemUID base,
                                          const std::shared_ptr<WorkingItemInventory>& pInventory)
{
    m_selection.clear();
    m_pInventory = pInventory;
    m_baseUID = base;
    if (const std::shared_ptr<ShallowItemInfo> pBase = findBase()) {
        setupItemList(regionMask(*pBase));
    }
}

// Zero means "stay where we are" and gives the enabled tab that is active, which is how a sort or
// filter change rebuilds the list. Otherwise the mask of the base decides, tested in the order
// weapon, protector, accessory, so the first match wins. Null means no tab fits.
const FusionGrowMaterialSelect::TabChoice* FusionGrowMaterialSelect::chooseTab(std::uint32_t mask)
{
    if (mask == 0) {
        for (const TabChoice& tab : m_tabs) {
            // Either sign of being active is enough, the tab's own state or the tab bar's record
            // of it.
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

// Rebuilds everything that depends on the base, the tab, the sort order or the filter. It does not
// change m_selection: callers that want an empty one clear it first. The result is false only when
// the board list cannot be made.
bool FusionGrowMaterialSelect::setupItemList(std::uint32_t mask)
{
    m_pSetting->localwriteViewMode();
    // The tab must be chosen before the loop below disables them, because with a mask of 0
    // chooseTab accepts enabled tabs only.
    const TabChoice* pTab = chooseTab(mask);
    for (const TabChoice& tab : m_tabs) {
        tab.pTab->setEnabled(false);
    }
    m_pTab = pTab;
    if (pTab != nullptr) {
        // One tab at most is left enabled, so the player cannot switch to a kind that does not fit
        // the base.
        pTab->pTab->setEnabled(true);
        m_pTabBar->setActivateTab(pTab->pTab);
        m_pSetting->setSelectCategory(pTab->settingsTab);
        // Limits the category choices of the filter to what is both equipable and of the tab's
        // kind. It comes before collectItems, which reads the chosen category from the setting.
        m_pSetting->setItemCategoryIdTable(category::CategoryTable::selectCategoryId(
            category::filter::And({category::filter::Equipable, pTab->kind})));
    } else {
        // Only items of the three tabs are grown; any other base lists nothing.
        log::push(log::Fusion, log::Warning, "FusionGrowMaterialSelect: no tab for the base item %llu",
                  static_cast<unsigned long long>(m_baseUID));
    }
    m_pSetting->resetupViewModeQueue();
    setupViewMode(m_pSetting->getVecMode());
    // The list is made on the first call and filled again on later ones.
    if (!m_pBoardList && !createBoardList()) {
        return false;
    }
    m_pBoardList->setDisplayItems(pTab ? collectItems(*pTab)
                                       : std::vector<std::shared_ptr<ShallowItemInfo>>());
    // Drops the marks on the boards, not m_selection. onTouchBestSelect relies on this: it
    // rebuilds with a full selection and then marks the boards one by one.
    m_pBoardList->clearSelected();
    // The filter depends on the base, so it is replaced before the refresh that draws the boards
    // with it.
    m_pBoardList->setGrayScaleFilter(getGrayScaleFilter());
    m_pBoardList->refresh(true);
    if (pTab != nullptr) {
        updateListLabels();
    }
    // The buttons, the count and the base panel are computed from m_selection and the base, both
    // of which may have changed since they were last drawn.
    setupDecisionBtn();
    setupSelectCount();
    setupItemBase();
    return true;
}

// Puts a board list into the scroller of the layout. Without the scroller no list is made, and
// setupItemList reports that to init.
bool FusionGrowMaterialSelect::createBoardList()
{
    // The list placed in the layout file is taken out, as the list created below fills the
    // scroller instead.
    if (gui::Component* pListScroll = m_pLayout->findChildComponentByName("ListScroll")) {
        pListScroll->removeFromParent();
    }
    auto* pScroller = partOf<gui::Scroller>(*m_pLayout, "equipment_scroller");
    if (pScroller == nullptr) {
        log::push(log::Fusion, log::Error, "FusionGrowMaterialSelect: no equipment_scroller");
        return false;
    }
    pScroller->setScrollingStartLocation(gui::Scroller::kStartLocationTop);
    m_pBoardList = EquipmentBoardList::create();
    if (!m_pBoardList) {
        return false;
    }
    // The callbacks hold the window, so they are set while it is shown (onEnter) only.
    m_pBoardList->setCallbackTrigger(gui::kEvent_TouchUpInside, gui::kEvent_TouchHold);
    // Shares the calculator that the confirmation window is also given, so init must have made it
    // before the list.
    m_pBoardList->m_calculator = m_pCalculator;
    m_pBoardList->bindScroller(cc_make_shared(pScroller));
    return true;
}

// Gathers the items of the tab from the searched boxes, without the base itself, and puts the
// chosen ones first. Both groups are sorted on their own: with items 3, 5 and 7 in sort order and
// 7 chosen, the result is 7, 3, 5. Without an inventory the result is empty.
std::vector<std::shared_ptr<ShallowItemInfo>>
FusionGrowMaterialSelect::collectItems(const TabChoice& tab) const
{
    std::vector<std::shared_ptr<ShallowItemInfo>> selected;
    std::vector<std::shared_ptr<ShallowItemInfo>> free;
    if (!m_pInventory) {
        return selected;
    }
    const std::shared_ptr<ShallowItemInfo> pBase = findBase();
    // Some filters need to know the base or the player: the parameter carries the base's skills,
    // the player's job and the chosen category. A missing base gives an empty skill list.
    const FilterParam param(pBase ? pBase->skills : std::vector<SkillOne>(), ownJob(), nullptr, 0, 0,
                            static_cast<ItemElementType>(0), {m_pSetting->getItemCategoryId()}, 0,
                            kFilterEquipedAny);
    // An item must pass both the tab's listing rule and the filter picked in the menu, so a menu
    // filter can narrow the tab but not widen it.
    const FilterLogicalAnd filter(
        std::make_shared<FilterItemCategory>(category::CategoryTable::selectCategoryId(tab.listing)),
        ItemFilterInfoTable::getFunc(m_pSetting->getFilterType(), param));
    for (const e_ItemBoxType type : fusion::getSearchBoxTypes()) {
        // A box the inventory does not have is passed over, and the others still count.
        const std::shared_ptr<WorkingItemBox> pBox = m_pInventory->getWorkingItemBox(type);
        if (!pBox) {
            continue;
        }
        for (const auto& pInfo :
             pBox->selectItems([this, &filter](const std::shared_ptr<ShallowItemInfo>& pItem) {
                 return pItem && pItem->uid != m_baseUID && filter(pItem);
             })) {
            const bool chosen =
                std::find(m_selection.begin(), m_selection.end(), pInfo->uid) != m_selection.end();
            (chosen ? selected : free).push_back(pInfo);
        }
    }
    ItemSortInfoTable::sort(selected, m_pSetting->getSortType());
    ItemSortInfoTable::sort(free, m_pSetting->getSortType());
    // Appending after the two sorts keeps the chosen group in front whatever the sort type.
    selected.insert(selected.end(), free.begin(), free.end());
    return selected;
}

// Shows the state of the setting on the two buttons and the toggle. The toggle must match the sort
// type, because onSelectDropDownListSort and onTouchSortChange read the direction back from it.
void FusionGrowMaterialSelect::updateListLabels()
{
    const auto type = m_pSetting->getFilterType();
    m_pFilter->setNormalLabelText(
        ItemFilterInfoTable::getNameSelectedFromType(type, m_pSetting->getItemCategoryId()));
    m_pSort->setNormalLabelText(ItemSortInfoTable::getNameSelectedFromType(m_pSetting->getSortType()));
    m_pSortToggle->setSelected(!ItemSortInfoTable::isLess(m_pSetting->getSortType()));
}

// Creates the base panel on the first call and afterwards only fills it again. It runs after each
// change of the selection, since the cost, marks and gauge depend on the materials. False means
// that the layout lacks the place for it or that the panel could not be made.
bool FusionGrowMaterialSelect::setupItemBase()
{
    gui::Component* pParent = m_pLayout ? m_pLayout->findChildComponentByName("baseItem") : nullptr;
    if (pParent == nullptr) {
        return false;
    }
    // The handlers are attached together with the creation, so the repeated calls do not attach
    // them twice.
    if (!m_pBaseItem) {
        m_pBaseItem = FusionGrowBaseItem::create(pParent);
        if (!m_pBaseItem) {
            return false;
        }
        JQV_GUI_ADD_EVENT_HANDLERS(FusionGrowMaterialSelect::onTouchHoldBaseSelect,
                                   m_pBaseItem->getTouchButton(), gui::kEvent_TouchHold);
        JQV_GUI_ADD_EVENT_HANDLERS(FusionGrowMaterialSelect::onTouchBaseSelect, m_pBaseItem->getTouchButton(),
                                   gui::kEvent_TouchUpInside);
    }
    // When the base is no longer found, the panel keeps the item it showed before; the values
    // below are still updated.
    if (const std::shared_ptr<ShallowItemInfo> pBase = findBase()) {
        m_pBaseItem->setupItemInfo(*pBase, *calculator());
    }
    // The cost follows the number of materials. recvEstimateFusionResult and sendFusion read it
    // back with getCost, so the panel must be brought up to date before the decision is made.
    m_pBaseItem->setupCost(static_cast<std::uint32_t>(m_selection.size()));
    m_pBaseItem->setSkillGrowVisible(itemBaseSkillGrowMark());
    m_pBaseItem->setExpBonusVisible(isItemBaseExpBonusMark());
    updateExpGauge();
    return true;
}

// Shows how many materials are chosen and holds the automatic choice once there is no room left.
bool FusionGrowMaterialSelect::setupSelectCount()
{
    if (!m_pBoardList) {
        return false;
    }
    m_pSelectCount->setText(std::to_string(m_selection.size()));
    holdButton(m_pBestSelect, m_selection.size() >= rules::kMaxMaterials);
    return true;
}

// The limit does not change while the window lives, so init alone calls this.
bool FusionGrowMaterialSelect::setupSelectLimit()
{
    if (m_pSelectLimit == nullptr) {
        return false;
    }
    m_pSelectLimit->setText(std::to_string(rules::kMaxMaterials));
    return true;
}

// Works out again whether the decision can be pressed. It reads m_step through isWaiting, so
// callers set the step first; called before that, the button would keep the state of the old step.
bool FusionGrowMaterialSelect::setupDecisionBtn()
{
    const bool meaningless = isSkillMaterialMeaningless();
    m_pMeaningless->setVisible(meaningless);
    // While a request is out the decision stays held whatever the selection.
    holdButton(m_pDecision, isWaiting() || meaningless || m_selection.empty());
    return true;
}

// A held button takes no touches and is grey; releasing it restores both. Setting touch and colour
// together keeps the look true to the behaviour.
void FusionGrowMaterialSelect::holdButton(gui::Button* pButton, bool held)
{
    pButton->setTouchEnabled(!held);
    pButton->setColor(held ? JQVColor::getColor("gray") : JQVColor::kDefaultColor);
}

// Applies one mode to the list and to the base panel, so that both show the same values. Either
// may still be missing, as setupItemList calls this before it makes them the first time.
void FusionGrowMaterialSelect::setupViewMode(const EquipmentBoardListSetting::ItemRecordModeInfo& mode)
{
    if (m_pBoardList) {
        m_pBoardList->setupViewMode(mode.viewMode);
    }
    if (m_pBaseItem) {
        m_pBaseItem->setupViewMode(mode.viewMode);
    }
    // A new sprite is created only when the picture really changes.
    if (m_pViewMode && m_pViewMode->getResourcePath() != mode.imagePath) {
        m_pViewMode->setSprite(Sprite::create(mode.imagePath));
    }
}

// Shows or hides the window without destroying it, and turns the touches of the tabs and the list
// off along with it. onTouchReturn hides it this way and createOrOpen brings it back.
void FusionGrowMaterialSelect::componentEnable(bool enabled)
{
    setVisible(enabled);
    m_pLayout->setVisible(enabled);
    m_pLayout->setTouchEnabled(enabled);
    for (const TabChoice& tab : m_tabs) {
        tab.pTab->setTouchEnabled(enabled);
    }
    m_pTabBar->setTouchEnabled(enabled);
    if (m_pBoardList) {
        m_pBoardList->setTouchEnabled(enabled);
    }
}

// The filter answers true for an item that may be chosen, as onSelectBoardOne refuses those for
// which it answers false. It can be null, which refuses nothing.
std::shared_ptr<FilterBase> FusionGrowMaterialSelect::getGrayScaleFilter() const
{
    return rules::grayScaleFilter(findBase());
}

// Gives bits rather than a yes or no; the base panel and the confirmation window get the same
// value.
int FusionGrowMaterialSelect::itemBaseSkillGrowMark() const
{
    return rules::skillGrowMark(m_pInventory.get(), m_baseUID, m_selection);
}

bool FusionGrowMaterialSelect::isItemBaseExpBonusMark() const
{
    return rules::isExpBonusMark(m_pInventory.get(), m_baseUID, m_selection);
}

// The gauge shows the experience added by the current selection, so an empty one must also pass
// through here to take the old gain away.
void FusionGrowMaterialSelect::updateExpGauge()
{
    if (m_pBaseItem) {
        m_pBaseItem->setupExpGauge(rules::addedExp(m_pInventory.get(), m_selection));
    }
}

bool FusionGrowMaterialSelect::isSkillMaterialMeaningless() const
{
    return rules::isSkillMaterialMeaningless(m_pInventory.get(), m_baseUID, m_selection);
}

// Turns one tap into adding or removing a material. A tap on a chosen item is looked up first, so
// it can be removed even when the selection is full; with a full selection a tap on another item
// changes nothing.
void FusionGrowMaterialSelect::onSelectBoardOne(engine::Ref* pObject)
{
    const std::shared_ptr<EquipmentBoardOne> pBoard = boardOf(pObject);
    // A fusion in flight takes no change of its materials.
    if (!pBoard || !pBoard->m_info || m_step == Step::Fusing) {
        return;
    }
    const std::shared_ptr<FilterBase> pGrey = getGrayScaleFilter();
    // A greyed item is refused before the lookup, so it can be neither added nor removed by a tap.
    if (pGrey && !(*pGrey)(pBoard->m_info)) {
        return;
    }
    const uidItemUID uid = pBoard->getItemUID();
    const auto found = std::find(m_selection.begin(), m_selection.end(), uid);
    if (found != m_selection.end()) {
        // The board's mark and m_selection are changed together; the mark is for drawing, while
        // the requests are built from m_selection.
        m_selection.erase(found);
        pBoard->m_isSelected = false;
    } else if (m_selection.size() < rules::kMaxMaterials) {
        pBoard->m_isSelected = true;
        m_selection.push_back(uid);
    } else {
        // Nothing changed, so the redraw below is skipped.
        return;
    }
    afterSelectionChange();
}

// Brings everything shown up to date with m_selection, without building the list again. Whoever
// edits the selection directly must call this or setupItemList.
void FusionGrowMaterialSelect::afterSelectionChange()
{
    setupDecisionBtn();
    setupSelectCount();
    setupItemBase();
}

// Starts the choice afresh on the same tab: 0 keeps the active one. It is used after a new sort
// order or filter, after a failed request and after the result was seen.
void FusionGrowMaterialSelect::clearSelectionAndRebuild()
{
    m_selection.clear();
    setupItemList(0);
}

// Fills the free places of the selection with the candidates that the rules pick from the listed
// items; materials already chosen stay. It has no effect during a fusion, because the materials
// sent must not change.
void FusionGrowMaterialSelect::onTouchBestSelect(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (!m_pInventory || !m_pBoardList || m_step == Step::Fusing) {
        return;
    }
    // This test also protects the subtraction below: the sizes are unsigned, so a selection above
    // the limit would give a huge room instead of a negative one.
    if (m_selection.size() >= rules::kMaxMaterials) {
        popUp(kFullKey);
        return;
    }
    const std::shared_ptr<ShallowItemInfo> pBase = findBase();
    std::vector<std::shared_ptr<ShallowItemInfo>> candidates =
        rules::bestItemsSelect(m_pBoardList->getDisplayItems(), pBase, m_selection, *m_pSetting);
    if (candidates.empty()) {
        popUp(kNoCandidateKey);
        return;
    }
    rules::bestItemsSort(candidates, pBase);
    // Only as many candidates as there are free places are taken from the front of the sorted
    // list. With 2 places free and 5 candidates, the first 2 go in and the other 3 are left.
    const std::size_t room = rules::kMaxMaterials - m_selection.size();
    for (std::size_t i = 0; i < candidates.size() && i < room; ++i) {
        m_selection.push_back(candidates[i]->uid);
    }
    // Rebuilding with the filled selection moves the new materials to the top and clears the old
    // marks from the boards, which the replay below sets again.
    setupItemList(0);
    // Each material enters the selection again through the tap rules.
    const std::vector<uidItemUID> replayed = std::move(m_selection);
    // The selection must be empty before the replay: onSelectBoardOne takes a UID it already finds
    // there as a tap to remove it. The clear also gives the vector a known state after the move.
    m_selection.clear();
    for (const uidItemUID uid : replayed) {
        m_pBoardList->forceSelectBoard(uid);
    }
}

// Holding the same button opens the options that steer the automatic choice; they come back
// through onCloseItemAutoSelectOptionWindow.
void FusionGrowMaterialSelect::onTouchHoldBestSelect(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    ItemAutoSelectOptionWindow::CreateParam param;
    param.type = ItemAutoSelectOptionWindow::kOptionWindowType_Other;
    param.current = m_pSetting->getAutoSelectOptionFlags();
    param.rarities = {kAutoSelectRarity0, kAutoSelectRarity2, kAutoSelectRarity4};
    // The callback holds a weak pointer, so it neither keeps the window alive nor calls into it
    // once it is gone. The menus, the timer, the warning, the result window and the title
    // animation use the same pattern.
    const std::weak_ptr<FusionGrowMaterialSelect*> pAlive = m_pAlive;
    param.callback = [pAlive](const ItemAutoSelectOptionWindow::CloseParam& closed) {
        if (const auto pWindow = pAlive.lock()) {
            (*pWindow)->onCloseItemAutoSelectOptionWindow(closed);
        }
    };
    ItemAutoSelectOptionWindow::createOrOpen(param);
}

// The flags go into the setting, where bestItemsSelect finds them at the next automatic choice;
// the current selection is left as it is.
void FusionGrowMaterialSelect::onCloseItemAutoSelectOptionWindow(
    const ItemAutoSelectOptionWindow::CloseParam& param)
{
    m_pSetting->setAutoSelectOptionFlags(param.flags);
}

void FusionGrowMaterialSelect::onSelectSortButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    gui::DropDownList* pList = EquipmentListMenus::prepare(m_pDropDownList, *m_pLayout);
    if (pList == nullptr) {
        return;
    }
    const std::weak_ptr<FusionGrowMaterialSelect*> pAlive = m_pAlive;
    EquipmentListMenus::openSortMenu(*pList, *m_pSetting, m_pSortToggle->isSelected(),
                                     [pAlive](const std::string& name) {
                                         if (const auto pWindow = pAlive.lock()) {
                                             (*pWindow)->onSelectDropDownListSort(name);
                                         }
                                     });
}

// The name picked in the menu gives the type, and sortChange then adjusts it to the direction of
// the toggle. The type must be stored first, since sortChange works on the stored one.
void FusionGrowMaterialSelect::onSelectDropDownListSort(const std::string& name)
{
    m_pSetting->getSortType() = ItemSortInfoTable::getTypeFromName(name);
    m_pSetting->sortChange(m_pSortToggle->isSelected());
    clearSelectionAndRebuild();
}

void FusionGrowMaterialSelect::onSelectFilterButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    gui::DropDownList* pList = EquipmentListMenus::prepare(m_pDropDownList, *m_pLayout);
    if (pList == nullptr) {
        return;
    }
    const std::weak_ptr<FusionGrowMaterialSelect*> pAlive = m_pAlive;
    EquipmentListMenus::openFilterMenu(
        *pList, *m_pSetting,
        [pAlive](const std::string& name, ItemFilterInfoTable::FilterType type, item::category::ID id) {
            if (const auto pWindow = pAlive.lock()) {
                (*pWindow)->onSelectDropDownListFilter(name, type, id);
            }
        });
}

// Type and category are stored together, because collectItems reads both to build the filter. The
// selection is dropped, as chosen items may no longer be listed.
void FusionGrowMaterialSelect::onSelectDropDownListFilter(const std::string& /*name*/,
                                                          ItemFilterInfoTable::FilterType type,
                                                          item::category::ID category)
{
    m_pSetting->chooseFilter(type, category);
    clearSelectionAndRebuild();
}

// Keeps the sort type and takes the new direction from the toggle.
void FusionGrowMaterialSelect::onTouchSortChange(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    m_pSetting->sortChange(m_pSortToggle->isSelected());
    clearSelectionAndRebuild();
}

void FusionGrowMaterialSelect::onSelectViewModeSwitchButton(gui::Component* /*pSender*/,
                                                            gui::EventArgs* /*pArgs*/)
{
    // Changes only how the boards and the base panel are drawn, so the list is not rebuilt and the
    // selection stays.
    setupViewMode(m_pSetting->viewModeSwitch());
}

void FusionGrowMaterialSelect::onReqBoardDetailOne(engine::Ref* pObject)
{
    if (const std::shared_ptr<EquipmentBoardOne> pBoard = boardOf(pObject)) {
        openDetail(pBoard->getItemUID());
    }
}

void FusionGrowMaterialSelect::onTouchHoldBaseSelect(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    openDetail(m_baseUID);
}

// Opens the detail window for the base or for a material. Nothing opens when the item has left the
// inventory or has no full item data.
void FusionGrowMaterialSelect::openDetail(uidItemUID uid)
{
    const std::shared_ptr<ShallowItemInfo> pInfo = rules::findItem(m_pInventory.get(), uid);
    const std::shared_ptr<ItemOne> pItem = pInfo ? pInfo->getItemOne() : nullptr;
    if (!pItem) {
        return;
    }
    auto pEvent = cc_make_shared(EquipmentDetailWindow::Event::create());
    // The event starts with the present protection state. onCloseDetailWindow compares it with the
    // item again, and a difference means that the player switched it.
    pEvent->isProtected = pInfo->isProtected;
    pEvent->itemUID = uid;
    pEvent->setCallback(this, &FusionGrowMaterialSelect::onCloseDetailWindow);
    EquipmentDetailWindow::Parameter parameter(
        EquipmentDetailWindow::ItemData(pItem), EquipmentDetailWindow::ItemData(nullptr), calculator(),
        EquipmentDetailWindow::kViewMode_Single, EquipmentIconInfo::kSexMyself, false, false, m_pInventory,
        nullptr, false, true, false);
    // The buttons depend on whether the item is the base or a material. They are set in the
    // callback because the window is at hand only there, and it may be null.
    const int buttons = uid == m_baseUID ? kBaseDetailButtons : kMaterialDetailButtons;
    EquipmentDetailWindow::createOrOpen(true, pEvent, parameter,
                                        [buttons](const std::shared_ptr<EquipmentDetailWindow>& pWindow) {
                                            if (pWindow) {
                                                pWindow->setButtonViewFlg(buttons);
                                            }
                                        });
}

// Takes over what was done in the detail window: an item deposited, its protection switched, the
// item chosen as the new base, or its data changed. The item is looked up by UID again, since it
// may have left the inventory in the meantime.
void FusionGrowMaterialSelect::onCloseDetailWindow(EquipmentDetailWindow::Event* pEvent)
{
    if (pEvent == nullptr) {
        return;
    }
    const uidItemUID uid = pEvent->itemUID;
    const std::shared_ptr<ShallowItemInfo> pInfo = rules::findItem(m_pInventory.get(), uid);
    if (!pInfo) {
        // A deposited item is no longer in the inventory, so it must leave both the selection and
        // the list; otherwise its UID would still be sent as a material.
        if (pEvent->command == EquipmentDetailWindow::kCommand_Deposited) {
            m_selection.erase(std::remove(m_selection.begin(), m_selection.end(), uid), m_selection.end());
            m_pBoardList->removeItem(uid);
            afterSelectionChange();
        }
        return;
    }
    if (pEvent->isProtected != pInfo->isProtected) {
        // The new state is kept in the inventory first; sendItemMultipleProtect works from the
        // inventory and sends such changes before the next estimate.
        pInfo->isProtected = pEvent->isProtected;
        if (uid == m_baseUID) {
            setupItemBase();
        } else {
            const auto found = std::find(m_selection.begin(), m_selection.end(), uid);
            // A protected item may not stay a material, so it leaves the selection. Removing the
            // protection does not choose the item again.
            if (pInfo->isProtected && found != m_selection.end()) {
                m_selection.erase(found);
                // The marks are cleared and set again from the shortened selection, which takes
                // the mark off the protected board.
                m_pBoardList->clearSelected();
                m_pBoardList->setSelected(m_selection, true);
                afterSelectionChange();
            }
            m_pBoardList->setGrayScaled({uid});
            m_pBoardList->refresh(uid);
        }
    }
    // The item becomes the base. createOrOpen finds the window already open and passes the UID to
    // updateInfo, which clears the selection and lists again.
    if (pEvent->command == EquipmentDetailWindow::kCommand_GrowFusion) {
        createOrOpen(getLayoutRect(), uid, m_pInventory);
    }
    if (pEvent->isItemChanged) {
        setupItemBase();
        m_pBoardList->refresh(uid);
    }
}

// Goes back to the base selection. With that window open, this one is only hidden and sent to the
// back, so createOrOpen can use it again; without it, the window is closed.
void FusionGrowMaterialSelect::onTouchReturn(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    m_selection.clear();
    componentEnable(false);
    gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(this));
    if (const std::shared_ptr<FusionGrowBaseSelect> pBaseSelect = openBaseSelect()) {
        // The base selection is refreshed because items may have changed while this window was in
        // front.
        pBaseSelect->refresh();
    } else {
        gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
    }
}

// The back key does the same as the return button, after the handlers of that event were told.
// Other keys go to the base class.
void FusionGrowMaterialSelect::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        onTouchReturn(nullptr, nullptr);
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

// A tap on the base panel leads to the choice of another base: back to the open selection window,
// or to a new one in the same place.
void FusionGrowMaterialSelect::onTouchBaseSelect(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (openBaseSelect()) {
        onTouchReturn(nullptr, nullptr);
        return;
    }
    gui::WindowManager::createWindow<FusionGrowBaseSelect>(nullptr, getLayoutRect());
}

// Attaches the handlers after the base class has entered; onExit undoes this in the reverse order.
void FusionGrowMaterialSelect::onEnter()
{
    MenuContentWindow::onEnter();
    componentEnable(true);
    addEvent();
}

void FusionGrowMaterialSelect::onExit()
{
    // Handlers and listeners go first, so nothing reaches this window while it leaves.
    removeEvent();
    // Writes the list settings at exit, so the sort, filter and automatic choice options need no
    // saving at each change.
    m_pSetting->saveData();
    if (m_pBoardList) {
        m_pBoardList->setCallbackFunc(nullptr, nullptr, nullptr);
    }
    // These four windows call back into this one or depend on its state, so they are closed with
    // it.
    gui::WindowManager::executeCloseWindow<ItemAutoSelectOptionWindow>();
    gui::WindowManager::executeCloseWindow<EquipmentDetailWindow>();
    gui::WindowManager::executeCloseWindow<FusionGrowConfirm>();
    gui::WindowManager::executeCloseWindow<FusionGrowResult>();
    MenuContentWindow::onExit();
}

// Each handler attached here needs its counterpart in removeEvent with the same component and
// event.
void FusionGrowMaterialSelect::addEvent()
{
    JQV_GUI_ADD_EVENT_HANDLERS(FusionGrowMaterialSelect::onTouchReturn, m_pReturn, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(FusionGrowMaterialSelect::onTouchDecision, m_pDecision,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(FusionGrowMaterialSelect::onTouchBestSelect, m_pBestSelect,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(FusionGrowMaterialSelect::onTouchHoldBestSelect, m_pBestSelect,
                               gui::kEvent_TouchHold);
    JQV_GUI_ADD_EVENT_HANDLERS(FusionGrowMaterialSelect::onSelectSortButton, m_pSort,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(FusionGrowMaterialSelect::onSelectFilterButton, m_pFilter,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(FusionGrowMaterialSelect::onSelectViewModeSwitchButton, m_pViewModeSwitch,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(FusionGrowMaterialSelect::onTouchSortChange, m_pSortToggle,
                               gui::kEvent_TouchUpInside);
    // A touch release on a board leads to onSelectBoardOne and a hold to onReqBoardDetailOne, in
    // the order of the triggers set in createBoardList.
    if (m_pBoardList) {
        m_pBoardList->setCallbackFunc(
            cc_make_shared<engine::Ref>(this),
            static_cast<EquipmentBoardList::Callback>(&FusionGrowMaterialSelect::onSelectBoardOne),
            static_cast<EquipmentBoardList::Callback>(&FusionGrowMaterialSelect::onReqBoardDetailOne));
    }
    listen();
}

void FusionGrowMaterialSelect::removeEvent()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(FusionGrowMaterialSelect::onTouchReturn, m_pReturn,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(FusionGrowMaterialSelect::onTouchDecision, m_pDecision,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(FusionGrowMaterialSelect::onTouchBestSelect, m_pBestSelect,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(FusionGrowMaterialSelect::onTouchHoldBestSelect, m_pBestSelect,
                                  gui::kEvent_TouchHold);
    JQV_GUI_REMOVE_EVENT_HANDLERS(FusionGrowMaterialSelect::onSelectSortButton, m_pSort,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(FusionGrowMaterialSelect::onSelectFilterButton, m_pFilter,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(FusionGrowMaterialSelect::onSelectViewModeSwitchButton, m_pViewModeSwitch,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(FusionGrowMaterialSelect::onTouchSortChange, m_pSortToggle,
                                  gui::kEvent_TouchUpInside);
    // The handlers of the base panel are attached in setupItemBase, where the panel is made, and
    // are removed here with the others.
    if (m_pBaseItem) {
        JQV_GUI_REMOVE_EVENT_HANDLERS(FusionGrowMaterialSelect::onTouchHoldBaseSelect,
                                      m_pBaseItem->getTouchButton(), gui::kEvent_TouchHold);
        JQV_GUI_REMOVE_EVENT_HANDLERS(FusionGrowMaterialSelect::onTouchBaseSelect,
                                      m_pBaseItem->getTouchButton(), gui::kEvent_TouchUpInside);
    }
    unlisten();
}

// Registers for the four answers of the exchange. The flag makes a second call harmless, as the
// listeners would otherwise be added twice and handle one answer two times.
void FusionGrowMaterialSelect::listen()
{
    if (m_isListening) {
        return;
    }
    // The listeners hold a counted reference, so the window stays alive until unlisten removes
    // them. Skipping unlisten on exit would therefore keep it in memory.
    const engine::RefPtr<FusionGrowMaterialSelect> pSelf(this);
    NetworkManager::event[C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response].addEventListener(
        this, [pSelf](NetworkObject* pObject) { pSelf->recvItemMultipleProtectResponse(pObject); });
    NetworkManager::event[C_GMCL_ESTIMATE_FUSION_RESULT_Response].addEventListener(
        this, [pSelf](NetworkObject* pObject) { pSelf->recvEstimateFusionResult(pObject); });
    NetworkManager::event[C_GMCL_FUSION_Response].addEventListener(
        this, [pSelf](NetworkObject* pObject) { pSelf->recvFusion(pObject); });
    NetworkManager::event[C_GMCL_WRITEBACK_FUSION_RESULT_Response].addEventListener(
        this, [pSelf](NetworkObject* pObject) { pSelf->recvWritebackFusionResult(pObject); });
    m_isListening = true;
}

void FusionGrowMaterialSelect::unlisten()
{
    if (!m_isListening) {
        return;
    }
    // This list must name the same events as listen, or a listener with its reference to the
    // window would be left behind.
    for (const ReceiveEventType type :
         {C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response, C_GMCL_ESTIMATE_FUSION_RESULT_Response,
          C_GMCL_FUSION_Response, C_GMCL_WRITEBACK_FUSION_RESULT_Response}) {
        NetworkManager::event[type].removeEventListener(this);
    }
    m_isListening = false;
}

// When no base selection window is open, protection changes still to be sent go out before the
// window shuts down. The shutdown stays busy until finishProtection or failProtection calls
// releaseClose; if there is nothing to send, closing does not wait.
void FusionGrowMaterialSelect::onClose()
{
    MenuContentWindow::onClose();
    if (openBaseSelect()) {
        return;
    }
    // A request may already be out because the decision was pressed. It is not sent twice: the
    // close just waits for its answer.
    if (m_step == Step::Protecting || sendItemMultipleProtect()) {
        m_isCloseWaiting = true;
        setShutdownStatus(kShutdownBusy);
    }
}

// Limits the wait for the answer just requested. Each sender calls this after its request has gone
// out, and the handler that ends the step stops it.
void FusionGrowMaterialSelect::startAnswerBound()
{
    const std::weak_ptr<FusionGrowMaterialSelect*> pAlive = m_pAlive;
    engine::Director::getInstance().getScheduler().scheduleOnce(
        [pAlive](float) {
            if (const auto pWindow = pAlive.lock()) {
                (*pWindow)->onAnswerBound();
            }
        },
        this, kAnswerBoundSeconds, kBoundKey);
}

void FusionGrowMaterialSelect::stopAnswerBound()
{
    engine::Director::getInstance().getScheduler().unschedule(kBoundKey, this);
}

// Runs when the time is up and ends the waiting step as if the server had refused it, with a
// general system error for the estimate and the fusion.
void FusionGrowMaterialSelect::onAnswerBound()
{
    log::push(log::Fusion, log::Warning, "FusionGrowMaterialSelect: no answer in %.0f s, taken as failed",
              static_cast<double>(kAnswerBoundSeconds));
    const GmClProto::fusion_result_subject subject(GmClProto::fusion_result_subject::SYSTEM);
    const GmClProto::fusion_result_detail detail(GmClProto::fusion_result_detail::UNKNOWN);
    // The step is copied before the number changes and the fail methods set m_step back to Idle.
    const Step step = m_step;
    // A late answer carries the old number and is ignored.
    m_requestId.reset();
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
    // No timer is started for these steps, so there is nothing to end.
    case Step::Idle:
    case Step::Confirming:
    case Step::WritingBack:
        break;
    }
}

// An answer is ours when it carries the pending number. With 7 pending, 7 is taken and 6 is not; 0
// counts as no number, so an answer with 0 does not match a pending 0.
bool FusionGrowMaterialSelect::isOurAnswer(std::uint32_t requestId) const
{
    return m_requestId.getValue() != 0 && m_requestId.getValue() == requestId;
}

// These are the steps that hold the decision button. Confirming is not among them, yet
// onTouchDecision refuses a press in that step on its own.
bool FusionGrowMaterialSelect::isWaiting() const
{
    return m_step == Step::Protecting || m_step == Step::Estimating || m_step == Step::Fusing;
}

// Starts the exchange. If there are protection changes to send, the estimate waits for
// finishProtection; otherwise it goes out at once.
void FusionGrowMaterialSelect::onTouchDecision(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // The write-back holds nothing: its answer only redraws the panel.
    if (m_step != Step::Idle && m_step != Step::WritingBack) {
        return;
    }
    // Leaving the write-back step here makes recvWritebackFusionResult ignore an answer still
    // under way, so it cannot disturb the new exchange.
    m_step = Step::Idle;
    holdButton(m_pDecision, true);
    if (!sendItemMultipleProtect()) {
        sendFusionEstimate();
    }
}

// False means that no request went out and no answer will come, so the caller must go on by
// itself. True means that m_protectRequests holds what is awaited and the timer runs.
bool FusionGrowMaterialSelect::sendItemMultipleProtect()
{
    if (!m_pInventory || !item::NetworkClient::requestItemMultipleProtect(
                             fusion::getSearchBoxTypes(), {m_pInventory}, m_protectRequests)) {
        return false;
    }
    m_step = Step::Protecting;
    startAnswerBound();
    return true;
}

// Several requests can be out at once. takeProtectAnswer settles one per answer, and the step goes
// on when the last is in; until then the timer keeps running.
void FusionGrowMaterialSelect::recvItemMultipleProtectResponse(NetworkObject* pObject)
{
    switch (item::NetworkClient::takeProtectAnswer(pObject, m_protectRequests)) {
    case item::NetworkClient::ProtectAnswer::Failed:
        failProtection();
        break;
    case item::NetworkClient::ProtectAnswer::Complete:
        finishProtection();
        break;
    case item::NetworkClient::ProtectAnswer::NotOurs:
    case item::NetworkClient::ProtectAnswer::Pending:
        break;
    }
}

// Complete protection leads on in one of two ways: a window waiting to close is released, and
// otherwise the estimate follows. The close comes first, so no fusion starts from a closing
// window.
void FusionGrowMaterialSelect::finishProtection()
{
    stopAnswerBound();
    m_step = Step::Idle;
    if (m_isCloseWaiting) {
        releaseClose();
        return;
    }
    sendFusionEstimate();
}

// The counterpart of the busy status set in onClose; both ends of the protection step must reach
// it, or the window would not finish closing.
void FusionGrowMaterialSelect::releaseClose()
{
    m_isCloseWaiting = false;
    setShutdownStatus(kShutdownReady);
}

// Ends the protection step after a refusal or when the time is up. The selection is kept, so the
// player can press the decision again.
void FusionGrowMaterialSelect::failProtection()
{
    stopAnswerBound();
    popUp(kProtectErrorKey);
    // The awaited requests are forgotten, so a late answer finds none of them to settle.
    m_protectRequests.clear();
    m_step = Step::Idle;
    // The step is already Idle here, so the button is released if the selection allows it.
    setupDecisionBtn();
    if (m_isCloseWaiting) {
        releaseClose();
    }
}

// Asks the server what the fusion would cost and do. The number is renewed before sending, so that
// isOurAnswer compares with this request and not an older one.
void FusionGrowMaterialSelect::sendFusionEstimate()
{
    m_requestId.reset();
    if (GmClContract* pContract = NetworkManager::getGmCl()) {
        pContract->C_GMCL_ESTIMATE_FUSION_RESULT(m_requestId.getValue(), GmClProto::fusion_type::GROW,
                                                 toItemList({m_baseUID}), toItemList(m_selection));
        m_step = Step::Estimating;
        startAnswerBound();
    } else {
        // Nothing went out and no answer comes: the decision is free again.
        setupDecisionBtn();
    }
    // The hint appears while the tutorial flag is set and its done flag is not.
    if (isOwnFlagStanding(kTutorialFlag) && !isOwnFlagStanding(kTutorialDoneFlag)) {
        TutorialManager::startFusionNeedPoroHint();
    }
}

// An answer counts only in the Estimating step and with the pending number. A refusal goes to
// failEstimate; an accepted price opens the confirmation.
void FusionGrowMaterialSelect::recvEstimateFusionResult(NetworkObject* pObject)
{
    const auto* pAnswer = answerOf<FusionEstimate_Response>(pObject);
    if (!pAnswer || m_step != Step::Estimating || !isOurAnswer(pAnswer->requestId)) {
        return;
    }
    stopAnswerBound();
    m_step = Step::Idle;
    if (pAnswer->status.value != GmClProto::fusion_result::OK) {
        failEstimate(pAnswer->statusSubject, pAnswer->statusDetail);
        return;
    }
    const std::uint32_t price = m_pBaseItem ? m_pBaseItem->getCost() : 0;
    // The price shown on the panel is compared with the one the server named. If it is not
    // accepted, no confirmation opens, the step stays Idle and the decision is released below.
    if (fusion::acceptEstimatedPrice(price, pAnswer->polo)) {
        // The records are kept because sendFusion returns them to the server with the fusion
        // request. Those of an earlier estimate must go first, or they would be sent along.
        m_estimations.clear();
        for (const GmClProto::fusion_estimation& record : pAnswer->estimations.get()) {
            m_estimations.emplace_back(record);
        }
        // The step is set before the window opens, because its Yes handler does nothing in any
        // other step.
        m_step = Step::Confirming;
        openGrowConfirm();
    }
    setupDecisionBtn();
}

// Shows the reason and starts the choice afresh. It serves both a refusal by the server and the
// end of the waiting time, hence it stops the timer itself.
void FusionGrowMaterialSelect::failEstimate(const GmClProto::fusion_result_subject& subject,
                                            const GmClProto::fusion_result_detail& detail)
{
    stopAnswerBound();
    m_step = Step::Idle;
    FusionResultErrorWindow::open(subject, detail);
    clearSelectionAndRebuild();
}

// Hands the confirmation the same base, materials, marks and view mode as this window shows. Its
// two buttons come back through onTouchConfirmYes and onTouchConfirmNo.
void FusionGrowMaterialSelect::openGrowConfirm()
{
    auto pParam = std::make_shared<FusionGrowConfirm::CreateParam>();
    pParam->rect = item::popup::getTargetRect();
    pParam->inventory = m_pInventory;
    pParam->baseUID = m_baseUID;
    pParam->materials = m_selection;
    pParam->calculator = m_pCalculator;
    pParam->skillGrowBits = itemBaseSkillGrowMark();
    pParam->expBonus = isItemBaseExpBonusMark();
    pParam->viewMode = m_pSetting->getVecMode().viewMode;
    pParam->owner = this;
    pParam->onConfirm = static_cast<FusionGrowConfirm::Handler>(&FusionGrowMaterialSelect::onTouchConfirmYes);
    pParam->onClose = static_cast<FusionGrowConfirm::Handler>(&FusionGrowMaterialSelect::onTouchConfirmNo);
    FusionGrowConfirm::createOrOpen(pParam);
}

// A close during the fusion is ignored, because the request is already out and its answer decides
// what follows. Otherwise the step returns to Idle and the selection is kept.
void FusionGrowMaterialSelect::onTouchConfirmNo()
{
    if (m_step == Step::Fusing) {
        return;
    }
    if (m_step == Step::Confirming) {
        m_step = Step::Idle;
    }
    setupDecisionBtn();
}

// A second warning may come between Yes and the fusion. If fusionConfirmWarringWindow reports that
// it asked, onTouchConfirmRarity sends the fusion later; if not, it is sent here.
void FusionGrowMaterialSelect::onTouchConfirmYes()
{
    if (m_selection.empty() || m_step != Step::Confirming) {
        return;
    }
    holdButton(m_pDecision, true);
    const std::weak_ptr<FusionGrowMaterialSelect*> pAlive = m_pAlive;
    const bool warned = fusion::fusionConfirmWarringWindow(m_pInventory, m_selection, [pAlive](int action) {
        if (const auto pWindow = pAlive.lock()) {
            (*pWindow)->onTouchConfirmRarity(action);
        }
    });
    if (!warned) {
        sendFusion();
    }
}

// After a refusal the confirmation is still open and the step is still Confirming, so its buttons
// are enabled again for another choice.
void FusionGrowMaterialSelect::onTouchConfirmRarity(int action)
{
    if (action == kWarningYes) {
        sendFusion();
        return;
    }
    if (const auto pConfirm = gui::WindowManager::searchWindow<FusionGrowConfirm>()) {
        pConfirm->btnEnabled(true);
    }
}

// Sends the fusion with the price and the estimation the player confirmed. It works in the
// Confirming step only: after sending, the step is Fusing, so a second call sends nothing.
bool FusionGrowMaterialSelect::sendFusion()
{
    if (m_step != Step::Confirming) {
        return false;
    }
    if (const std::shared_ptr<ItemOne> pBase =
            m_pInventory ? m_pInventory->findItemOne(fusion::getSearchBoxTypes(), m_baseUID) : nullptr) {
        // The base is copied before the request, because the result window compares it with the
        // item in the answer. The existing copy is filled again instead of making a new one.
        if (m_pBeforeItem) {
            m_pBeforeItem->applyInfo(*pBase);
        } else {
            m_pBeforeItem = std::make_unique<FusionItemOne>(*pBase);
        }
    }
    m_requestId.reset();
    GmClProto::fusion_estimation_list detail;
    for (const FusionEstimation& estimation : m_estimations) {
        detail.add(estimation.toProtocol());
    }
    GmClContract* pContract = NetworkManager::getGmCl();
    if (pContract == nullptr) {
        // Nothing went out: No closes the confirmation again.
        if (const auto pConfirm = gui::WindowManager::searchWindow<FusionGrowConfirm>()) {
            pConfirm->btnEnabled(true);
        }
        return false;
    }
    pContract->C_GMCL_FUSION(m_requestId.getValue(), GmClProto::fusion_type::GROW, toItemList({m_baseUID}),
                             toItemList(m_selection), m_pBaseItem ? m_pBaseItem->getCost() : 0, 0, detail);
    // From here on taps on the list and the automatic choice are refused, so m_selection stays
    // what was sent until the answer or the end of the time.
    m_step = Step::Fusing;
    startAnswerBound();
    return true;
}

// Closes the confirmation, drops the used materials and shows the result, then tells the server
// that the result was received by asking for the write-back. An answer for another step or number
// is ignored.
void FusionGrowMaterialSelect::recvFusion(NetworkObject* pObject)
{
    const auto* pAnswer = answerOf<Fusion_Response>(pObject);
    if (!pAnswer || m_step != Step::Fusing || !isOurAnswer(pAnswer->requestId)) {
        return;
    }
    stopAnswerBound();
    // The step leaves Fusing before the confirmation is closed, since onTouchConfirmNo returns
    // early during a fusion.
    m_step = Step::Idle;
    closeGrowConfirm();
    m_selection.clear();
    if (pAnswer->status.value != GmClProto::fusion_result::OK) {
        failFusion(pAnswer->statusSubject, pAnswer->statusDetail);
        return;
    }
    openGrowResult(*pAnswer);
    // The write-back gets its own number, so the fusion number just used up no longer matches. No
    // timer is started for it, and the decision is not held for it.
    m_requestId.reset();
    if (GmClContract* pContract = NetworkManager::getGmCl()) {
        pContract->C_GMCL_WRITEBACK_FUSION_RESULT(m_requestId.getValue(), GmClProto::fusion_type::GROW);
        m_step = Step::WritingBack;
    }
    setupDecisionBtn();
}

// Serves a refusal by the server and the end of the waiting time. In the latter case the
// confirmation is still open, so it is closed here as well.
void FusionGrowMaterialSelect::failFusion(const GmClProto::fusion_result_subject& subject,
                                          const GmClProto::fusion_result_detail& detail)
{
    m_step = Step::Idle;
    closeGrowConfirm();
    FusionResultErrorWindow::open(subject, detail);
    clearSelectionAndRebuild();
}

void FusionGrowMaterialSelect::closeGrowConfirm()
{
    const auto pConfirm = gui::WindowManager::searchWindow<FusionGrowConfirm>();
    // A confirmation that is already hidden is not closed a second time.
    if (pConfirm && pConfirm->isVisible()) {
        pConfirm->closeUI();
    }
}

// Shows the item before and after the fusion. Only the first item of the answer is used; an answer
// without items, or one for an item other than the present base, opens no window.
void FusionGrowMaterialSelect::openGrowResult(const Fusion_Response& answer)
{
    const auto& items = answer.items.get();
    if (items.empty()) {
        log::push(log::Fusion, log::Warning, "FusionGrowMaterialSelect: a fusion answer without an item");
        return;
    }
    const ItemOne after = item::NetworkClient::toItemOne(items.front());
    if (after.getItemUID() != m_baseUID) {
        return;
    }
    auto pParam = std::make_shared<FusionGrowResult::CreateParamNormal>();
    pParam->rectangle = item::popup::getTargetRect();
    // Without a copy from sendFusion the before side keeps its default values.
    if (m_pBeforeItem) {
        pParam->before = *m_pBeforeItem;
    }
    pParam->after = FusionItemOne(after);
    pParam->iconInfo = EquipmentIconInfo(EquipmentIconInfo::kSexMyself, after);
    const std::weak_ptr<FusionGrowMaterialSelect*> pAlive = m_pAlive;
    pParam->closeCallback = [pAlive] {
        if (const auto pWindow = pAlive.lock()) {
            (*pWindow)->onTouchResultOK();
        }
    };
    gui::WindowManager::createWindow<FusionGrowResult>(
        nullptr, std::shared_ptr<const FusionGrowResult::CreateParam>(std::move(pParam)));
}

// Lists again once the player has seen the result, so the consumed materials no longer count as
// chosen.
void FusionGrowMaterialSelect::onTouchResultOK()
{
    clearSelectionAndRebuild();
}

// Ends the exchange. On success the panel and the count are redrawn, and on failure the reason is
// shown; in both cases the step is Idle again.
void FusionGrowMaterialSelect::recvWritebackFusionResult(NetworkObject* pObject)
{
    const auto* pAnswer = answerOf<FusionWriteback_Response>(pObject);
    if (!pAnswer || m_step != Step::WritingBack || !isOurAnswer(pAnswer->requestId)) {
        return;
    }
    m_step = Step::Idle;
    if (pAnswer->status.value != GmClProto::fusion_result::OK) {
        FusionResultErrorWindow::open(pAnswer->statusSubject, pAnswer->statusDetail);
    } else {
        setupItemBase();
        setupSelectCount();
    }
    setupDecisionBtn();
}

// Hides the parts by opacity, not by visibility, because the fade and the pop-up of the entrance
// bring them back. What is hidden here must be shown by actStartTitle or actStartBtn.
void FusionGrowMaterialSelect::initAct()
{
    for (gui::Component* pPart :
         std::initializer_list<gui::Component*>{m_pTitle, m_tabs[0].pTab, m_tabs[1].pTab, m_tabs[2].pTab,
                                                m_pReturn, m_pDecision, m_pBestSelect}) {
        pPart->setOpacity(0);
    }
}

// The title jumps left by its own width while still transparent, becomes opaque there and slides
// back to its place: a title 300 wide goes from -300 to 0. Then the buttons follow.
void FusionGrowMaterialSelect::actStartTitle()
{
    const float width = m_pTitle->getContentSize().width;
    const std::weak_ptr<FusionGrowMaterialSelect*> pAlive = m_pAlive;
    m_pTitle->runAction(engine::Sequence::create(
        {engine::MoveBy::create(0.0F, engine::Vec2(-width, 0.0F)), engine::FadeIn::create(0.0F),
         engine::MoveBy::create(kTitleSlideSeconds, engine::Vec2(width, 0.0F)),
         engine::Call::create([pAlive] {
             if (const auto pWindow = pAlive.lock()) {
                 (*pWindow)->actStartBtn();
             }
         })}));
}

// The tabs and buttons pop up once the title has arrived.
void FusionGrowMaterialSelect::actStartBtn()
{
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("IconPopUp");
    const gui::IActionSpawner::Arguments arguments = {"0.3f", "1.2f", "1.0f"};
    for (gui::Component* pPart : std::initializer_list<gui::Component*>{
             m_tabs[0].pTab, m_tabs[1].pTab, m_tabs[2].pTab, m_pReturn, m_pDecision, m_pBestSelect}) {
        if (engine::FiniteTimeAction* pAction =
                pSpawner ? pSpawner->createAction(kPopUpSeconds, &arguments) : nullptr) {
            pPart->runAction(pAction);
        } else {
            // Without a spawner or an action the part is shown at once; it would otherwise stay at
            // the opacity 0 that initAct gave it.
            pPart->setOpacity(255);
        }
    }
}

} // namespace jqv
