/*
 * Runs the window in which the player picks one material to extend a base item, from the filtered
 * list to the finished fusion. A tap on a material starts a chain of requests: protection where
 * needed, the estimate, the confirmation, the fusion and the write-back of its result. `m_step`
 * tells where in the chain the window stands, and `m_requestId` tells which answer it waits for,
 * so late or foreign answers are dropped. Sorting, filtering and failed requests lead back to an
 * empty selection and a rebuilt list. Button handlers and network listeners are attached in
 * `onEnter` and removed in `onExit`, and callbacks given to menus, timers and other windows reach
 * this one through a weak `m_pAlive`.
 */
#include "item/fusion/extend/FusionExtendMaterialSelect.h"

#include "flash/sprite/Sprite.h"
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
#include "item/FilterEquipment.h"
#include "item/FilterFusion.h"
#include "item/FilterItemState.h"
#include "item/FilterLogical.h"
#include "item/FilterParam.h"
#include "item/ItemOne.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemSortInfoTable.h"
#include "item/NetworkClient.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemInventory.h"
#include "item/category/CategoryTable.h"
#include "item/equipment/board/EquipmentBoardList.h"
#include "item/equipment/board/EquipmentBoardOne.h"
#include "item/fusion/FusionConfirmWarning.h"
#include "item/fusion/FusionResultErrorWindow.h"
#include "item/fusion/FusionRules.h"
#include "item/fusion/FusionSelectParts.h"
#include "item/fusion/extend/FusionExtendBaseItem.h"
#include "item/fusion/extend/FusionExtendBaseSelect.h"
#include "item/fusion/extend/FusionExtendConfirm.h"
#include "item/fusion/extend/FusionExtendResult.h"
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
#include "system/object/CCMakeShared.h"
#include "tutorial/TutorialManager.h"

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
using fusion::boardOf;
using fusion::toItemList;

// The timer is started and stopped under this key together with the window as target; both calls
// have to use the same pair.
constexpr const char* kBoundKey = "FusionExtendMaterialSelect.answerBound";
constexpr float kSettingLeftMargin = 5.0F;
// The action number with which the warning window's answer lets the fusion go on; any other number
// goes back to the confirmation.
constexpr int kWarningYes = 1;

// Null both when no component has the name and when it is of another type, so one check by the
// caller covers the two cases.
template <class T> T* partOf(const gui::Component& root, const char* name)
{
    return dynamic_cast<T*>(root.findChildComponentByName(name));
}

// Gives null for a null object or another answer class; the receivers then return without touching
// the state.
template <class Answer> const Answer* answerOf(NetworkObject* pObject)
{
    return dynamic_cast<const Answer*>(pObject);
}

// The table's name is also the prefix of its keys: a key "a" in a table "t" is looked up as "t.a".
std::string fusionText(const char* key)
{
    const std::string table = FusionExtendMaterialSelect::kTextTable;
    return LocalizeText::get(table, table + "." + key).string_value();
}

// The first filter list is the long one; three lists with the item category alone follow it. The
// storage category and key name the place where the player's choices are kept.
std::shared_ptr<EquipmentBoardListSetting> makeSetting()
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
        static_cast<LocalStorageUserDataCategory>(FusionExtendMaterialSelect::kStorageCategory),
        FusionExtendMaterialSelect::kSettingKey,
        std::vector<EquipmentBoardListSetting::FilterList>{
            common, {F::kItemCategory}, {F::kItemCategory}, {F::kItemCategory}});
}

} // namespace

// An open window is reused rather than doubled. It then takes over the new base only: the
// rectangle, inventory and calculator given here are used for a new window alone.
void FusionExtendMaterialSelect::createOrOpen(const engine::Rect& rect,
                                              const std::shared_ptr<WorkingItemInventory>& pInventory,
                                              uidItemUID base,
                                              const std::shared_ptr<ItemStatusCalculator>& pCalculator)
{
    if (const auto pOpen = gui::WindowManager::searchWindow<FusionExtendMaterialSelect>()) {
        pOpen->setBaseItemUID(base);
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<FusionExtendMaterialSelect>(nullptr, rect, pInventory, base,
                                                                 pCalculator);
}

FusionExtendMaterialSelect*
FusionExtendMaterialSelect::create(const engine::Rect& rect,
                                   const std::shared_ptr<WorkingItemInventory>& pInventory, uidItemUID base,
                                   const std::shared_ptr<ItemStatusCalculator>& pCalculator)
{
    auto* pWindow = new FusionExtendMaterialSelect(pInventory);
    return engine::finishCreate(pWindow, pWindow->init(rect, base, pCalculator));
}

// The setting is made here because `init` already reads the sort, filter and view mode from it.
FusionExtendMaterialSelect::FusionExtendMaterialSelect(std::shared_ptr<WorkingItemInventory> pInventory)
    : m_pInventory(std::move(pInventory)), m_pSetting(makeSetting())
{
}

FusionExtendMaterialSelect::~FusionExtendMaterialSelect()
{
    // At shutdown the director may already be gone, and asking for its instance then must be
    // avoided.
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    }
    unlisten();
    if (m_pBoardList) {
        // The list was given this window as its callback target, so the target is taken back
        // before the window disappears.
        m_pBoardList->setCallbackFunc(nullptr, nullptr, nullptr);
        m_pBoardList->unbindScroller();
    }
}

// Fails without a calculator, a complete layout, a base item that is found with its `ItemOne`, or
// a board list.
bool FusionExtendMaterialSelect::init(const engine::Rect& rect, uidItemUID base,
                                      const std::shared_ptr<ItemStatusCalculator>& pCalculator)
{
    if (!MenuContentWindow::init(rect) || !pCalculator) {
        return false;
    }
    setAttributes(getAttributes() | gui::kWindowAttribute_ShowFrontHud | gui::kWindowAttribute_MenuContent |
                  gui::kWindowAttribute_FeaturePage);
    // Passes items that are neither protected nor equipped. The same filter goes to the board list
    // for its grey display and is asked again in `onSelectBoardOne`, so what is shown as unusable
    // also refuses the tap.
    m_pGrayScaleFilter = std::make_shared<FilterLogicalAnd>(
        std::make_shared<FilterUnProtected>(), std::make_shared<FilterUnEquiped>(kFilterEquipedAny));
    m_baseUID = base;
    m_pCalculator = pCalculator;
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pLayout || !initComponent()) {
        log::push(log::Fusion, log::Error, "FusionExtendMaterialSelect: cannot build %s", kLayoutFile);
        return false;
    }
    const std::shared_ptr<ShallowItemInfo> pBase = findItem(m_baseUID);
    if (!pBase || !pBase->getItemOne()) {
        log::push(log::Fusion, log::Error, "FusionExtendMaterialSelect: no base item %llu",
                  static_cast<unsigned long long>(base));
        return false;
    }
    if (!setupItemList(fusion::regionMask(*pBase))) {
        return false;
    }
    // `setupItemList` applies the mode too, but on this first run it does so before the board list
    // and the base item exist. This second call brings the mode to them.
    setupViewMode(m_pSetting->getVecMode());
    addChildComponent(m_pLayout.get());
    applyToTransformFromAnchorRecursive();
    startEntrance();
    return true;
}

// Looks up the parts of the layout. Since a single missing one fails the window, the other methods
// use these pointers without checking them.
bool FusionExtendMaterialSelect::initComponent()
{
    const gui::Component& root = *m_pLayout;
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
        !m_pViewMode || !m_pViewModeSwitch || !m_pTitle || !pSortGroup ||
        !root.findChildComponentByName("baseItem")) {
        return false;
    }
    // The toggle is not part of the layout file; it is created inside the sort group, and the
    // enclosing group is then aligned again.
    m_pSortToggle = gui::DropDownList::createSortToggleButton(pSortGroup);
    if (m_pSortToggle == nullptr) {
        return false;
    }
    if (auto* pParent = dynamic_cast<gui::Group*>(pSortGroup->getParent())) {
        pParent->setupAlign();
    }
    if (gui::Component* pSetting = root.findChildComponentByName("groupItemListSetting")) {
        // The anchor is read, changed and written back, so its other sides stay as the layout has
        // them.
        gui::Rect anchor = pSetting->getAnchorRect();
        anchor.left = kSettingLeftMargin;
        pSetting->setAnchorRect(anchor);
    }
    // The order is fixed: `chooseTab` and `startEntrance` address weapon, protector and accessory
    // as 0, 1 and 2. The third entry selects what the list shows, the fourth which categories the
    // filter menu offers.
    m_tabs = {
        {pWeapon, 0, fusion::targetExtendSelectWeapon(), category::filter::Weapon},
        {pProtector, 1, fusion::targetExtendSelectProtector(), category::filter::Protector},
        {pAccessory, 2, fusion::targetExtendSelectAccessory(), category::filter::Accessory},
    };
    return true;
}

// Null without an inventory or when none of the searched boxes holds the id. Items can leave the
// boxes while the window is open, so callers look them up anew and check the result.
std::shared_ptr<ShallowItemInfo> FusionExtendMaterialSelect::findItem(uidItemUID uid) const
{
    return m_pInventory ? m_pInventory->findItemInfo(fusion::getSearchBoxTypes(), uid) : nullptr;
}

// Does not return null: without a calculator of its own the window makes a new default one, so
// callers may dereference the result at once.
std::shared_ptr<ItemStatusCalculator> FusionExtendMaterialSelect::calculator() const
{
    return m_pCalculator ? m_pCalculator : std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>();
}

// Protection requests have their own container, because there can be several at once; the other
// steps share the single number, where 0 means that none is pending.
bool FusionExtendMaterialSelect::isRequestNow() const
{
    return m_requestId.getValue() != 0 || !m_protectRequests.empty();
}

// The chosen material belonged to the former base and is dropped. If the new id is not found, it
// is kept as the base but the list is not rebuilt.
void FusionExtendMaterialSelect::setBaseItemUID(uidItemUID uid)
{
    m_selection.clear();
    m_baseUID = uid;
    if (const std::shared_ptr<ShallowItemInfo> pBase = findItem(uid)) {
        setupItemList(fusion::regionMask(*pBase));
    }
}

// A mask of 0 asks for the tab already in use, which is how a rebuild keeps its tab. Otherwise the
// first matching region wins in the order weapon, protector, accessory. Null means that the base
// fits none of them.
const FusionExtendMaterialSelect::TabChoice* FusionExtendMaterialSelect::chooseTab(std::uint32_t mask) const
{
    if (mask == 0) {
        for (const TabChoice& tab : m_tabs) {
            // `activateTab` leaves at most one tab enabled, so this test finds the one it chose
            // last.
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

void FusionExtendMaterialSelect::activateTab(const TabChoice* pTab)
{
    // All three are disabled first, so that only the tab of the base's kind can be used afterwards
    // and the player cannot switch to materials of another kind.
    for (const TabChoice& tab : m_tabs) {
        tab.pTab->setEnabled(false);
    }
    if (pTab == nullptr) {
        // Only items of the three tabs are extended; any other base lists nothing.
        log::push(log::Fusion, log::Warning, "FusionExtendMaterialSelect: no tab for the base item %llu",
                  static_cast<unsigned long long>(m_baseUID));
        return;
    }
    pTab->pTab->setEnabled(true);
    m_pTabBar->setActivateTab(pTab->pTab);
    m_pSetting->setSelectCategory(pTab->settingsTab);
    // Narrows the categories offered by the filter menu to equipment of the tab's kind.
    m_pSetting->setItemCategoryIdTable(category::CategoryTable::selectCategoryId(
        category::filter::And({category::filter::Equipable, pTab->kind})));
}

// Rebuilds the whole content for the current base: tab, view mode, list, labels and base panel.
// False only when the board list cannot be created; a base without a tab gives an empty list and
// still succeeds.
bool FusionExtendMaterialSelect::setupItemList(std::uint32_t mask)
{
    // Has to come before `activateTab`, which moves the setting to another category; the mode
    // queue is rebuilt only after that move.
    m_pSetting->localwriteViewMode();
    const TabChoice* pTab = chooseTab(mask);
    activateTab(pTab);
    m_pSetting->resetupViewModeQueue();
    setupViewMode(m_pSetting->getVecMode());
    // The list is created on the first call and kept for later ones, which just exchange its
    // items.
    if (!m_pBoardList && !createBoardList()) {
        return false;
    }
    std::vector<std::shared_ptr<ShallowItemInfo>> items;
    if (pTab != nullptr) {
        items = collectItems(*pTab);
    }
    // A base that stopped being one (its partner or material went) has nothing to extend with.
    const std::shared_ptr<FilterBase> pExtendBase = ItemFilterInfoTable::getExtendBase(m_pInventory);
    if (!(*pExtendBase)(findItem(m_baseUID))) {
        items.clear();
    }
    m_pBoardList->setDisplayItems(std::move(items));
    // Every caller arrives with an empty `m_selection`, so the marks on the boards are removed to
    // agree with it.
    m_pBoardList->clearSelected();
    m_pBoardList->setGrayScaleFilter(m_pGrayScaleFilter);
    m_pBoardList->refresh(true);
    // Without a tab the setting was not moved to a category for this base, so the labels stay as
    // they are.
    if (pTab != nullptr) {
        updateListLabels();
    }
    setupItemBase();
    return true;
}

// Takes the layout's own "ListScroll" part out and binds a new board list to the scroller in its
// place.
bool FusionExtendMaterialSelect::createBoardList()
{
    if (gui::Component* pListScroll = m_pLayout->findChildComponentByName("ListScroll")) {
        pListScroll->removeFromParent();
    }
    auto* pScroller = partOf<gui::Scroller>(*m_pLayout, "equipment_scroller");
    if (pScroller == nullptr) {
        log::push(log::Fusion, log::Error, "FusionExtendMaterialSelect: no equipment_scroller");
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

// Gathers the materials that fit the base, with already chosen ones first. For a selection of {7}
// among the items 5, 7 and 9 the result starts with 7, and 5 and 9 follow in the sort order. Empty
// without an inventory or base.
std::vector<std::shared_ptr<ShallowItemInfo>>
FusionExtendMaterialSelect::collectItems(const TabChoice& tab) const
{
    std::vector<std::shared_ptr<ShallowItemInfo>> selected;
    std::vector<std::shared_ptr<ShallowItemInfo>> free;
    const std::shared_ptr<ShallowItemInfo> pBase = findItem(m_baseUID);
    if (!m_pInventory || !pBase) {
        return selected;
    }
    const auto element = static_cast<ItemElementType>(pBase->element);
    const auto group = static_cast<std::uint32_t>(pBase->fusionGroupID);
    const FilterParam param(pBase->skills, fusion::ownJob(), nullptr, group, pBase->rarity, element,
                            {m_pSetting->getItemCategoryId()}, pBase->levelCapStep, kFilterEquipedAny);
    // An item must pass three tests: the tab's categories, the filter the player chose, and the
    // match with the base's fusion group, rarity, element, category and level cap step.
    const FilterLogicalAnd filter(
        std::make_shared<FilterLogicalAnd>(
            std::make_shared<FilterItemCategory>(category::CategoryTable::selectCategoryId(tab.listing)),
            ItemFilterInfoTable::getFunc(m_pSetting->getFilterType(), param)),
        std::make_shared<FilterExtendMaterial>(group, pBase->rarity, element, pBase->category,
                                               pBase->levelCapStep));
    for (const e_ItemBoxType type : fusion::getSearchBoxTypes()) {
        const std::shared_ptr<WorkingItemBox> pBox = m_pInventory->getWorkingItemBox(type);
        if (!pBox) {
            continue;
        }
        for (const auto& pInfo :
             pBox->selectItems([this, &filter](const std::shared_ptr<ShallowItemInfo>& pItem) {
                 // The base would otherwise be offered as a material for itself, as it lies in the
                 // same boxes.
                 return pItem && pItem->uid != m_baseUID && filter(pItem);
             })) {
            const bool chosen =
                std::find(m_selection.begin(), m_selection.end(), pInfo->uid) != m_selection.end();
            (chosen ? selected : free).push_back(pInfo);
        }
    }
    // The two parts are sorted separately and joined afterwards; sorting the joined list would mix
    // the chosen items back in.
    ItemSortInfoTable::sort(selected, m_pSetting->getSortType());
    ItemSortInfoTable::sort(free, m_pSetting->getSortType());
    selected.insert(selected.end(), free.begin(), free.end());
    return selected;
}

void FusionExtendMaterialSelect::updateListLabels()
{
    m_pFilter->setNormalLabelText(ItemFilterInfoTable::getNameSelectedFromType(
        m_pSetting->getFilterType(), m_pSetting->getItemCategoryId()));
    m_pSort->setNormalLabelText(ItemSortInfoTable::getNameSelectedFromType(m_pSetting->getSortType()));
    // The toggle counts as selected for the sort types that `isLess` denies, and `sortChange`
    // receives this same state back when the toggle is tapped.
    m_pSortToggle->setSelected(!ItemSortInfoTable::isLess(m_pSetting->getSortType()));
}

// Creates the base panel on first use and later only refreshes its contents. If the base is no
// longer found, the panel keeps what it showed last.
void FusionExtendMaterialSelect::setupItemBase()
{
    gui::Component* pParent = m_pLayout ? m_pLayout->findChildComponentByName("baseItem") : nullptr;
    if (pParent == nullptr) {
        return;
    }
    if (!m_pBaseItem) {
        m_pBaseItem = FusionExtendBaseItem::create(pParent, false);
        if (!m_pBaseItem) {
            return;
        }
        // The handlers are attached at this point because the touch button comes into being with
        // the panel.
        JQV_GUI_ADD_EVENT_HANDLERS(FusionExtendMaterialSelect::onTapHoldBaseSelect,
                                   m_pBaseItem->getTouchButton(), gui::kEvent_TouchHold);
        JQV_GUI_ADD_EVENT_HANDLERS(FusionExtendMaterialSelect::onTapBaseSelect, m_pBaseItem->getTouchButton(),
                                   gui::kEvent_TouchUpInside);
    }
    if (const std::shared_ptr<ShallowItemInfo> pBase = findItem(m_baseUID)) {
        m_pBaseItem->setupItemInfo(*pBase, *calculator());
    }
}

// Each part is checked, since the first call comes before the list and the base panel exist.
void FusionExtendMaterialSelect::setupViewMode(const EquipmentBoardListSetting::ItemRecordModeInfo& mode)
{
    if (m_pBoardList) {
        m_pBoardList->setupViewMode(mode.viewMode);
    }
    if (m_pBaseItem) {
        m_pBaseItem->setupViewMode(mode.viewMode);
    }
    // The sprite is replaced only when the picture differs, so repeated calls with the same mode
    // do not create it again.
    if (m_pViewMode && m_pViewMode->getResourcePath() != mode.imagePath) {
        m_pViewMode->setSprite(Sprite::create(mode.imagePath));
    }
}

// The common way back to a fresh choice, used after sorting, filtering, declining and failures.
// The 0 keeps the current tab.
void FusionExtendMaterialSelect::clearSelectionAndRebuild()
{
    m_selection.clear();
    setupItemList(0);
}

void FusionExtendMaterialSelect::onSelectBoardOne(engine::Ref* pObject)
{
    const std::shared_ptr<EquipmentBoardOne> pBoard = boardOf(pObject);
    // One material at a time, and none while a request is out.
    if (!pBoard || !pBoard->m_info || isRequestNow() || !m_selection.empty() || m_step == Step::Fusing) {
        return;
    }
    // Protected and equipped items are still listed, so the tap on them has to be refused here.
    if (!(*m_pGrayScaleFilter)(pBoard->m_info)) {
        return;
    }
    pBoard->m_isSelected = true;
    m_selection.push_back(pBoard->getItemUID());
    setupItemBase();
    // Protection goes first. When such requests were sent, the estimate follows from
    // `recvItemMultipleProtectResponse` once they are complete; otherwise it is sent at once.
    if (!sendItemMultipleProtect()) {
        sendFusionEstimate();
    }
}

void FusionExtendMaterialSelect::onSelectSortButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    gui::DropDownList* pList = EquipmentListMenus::prepare(m_pDropDownList, *m_pLayout);
    if (pList == nullptr) {
        return;
    }
    // The menu keeps the callback and may call it later than this window lives. The weak pointer
    // then fails to lock and the choice is ignored; the filter menu below is guarded in the same
    // way.
    const std::weak_ptr<FusionExtendMaterialSelect*> pAlive = m_pAlive;
    EquipmentListMenus::openSortMenu(*pList, *m_pSetting, m_pSortToggle->isSelected(),
                                     [pAlive](const std::string& name) {
                                         if (const auto pWindow = pAlive.lock()) {
                                             (*pWindow)->onSelectDropDownListSort(name);
                                         }
                                     });
}

void FusionExtendMaterialSelect::onSelectDropDownListSort(const std::string& name)
{
    // The getter returns a reference, so this writes the new type into the setting. `sortChange`
    // comes second, as it applies the toggle's direction to the type just chosen.
    m_pSetting->getSortType() = ItemSortInfoTable::getTypeFromName(name);
    m_pSetting->sortChange(m_pSortToggle->isSelected());
    clearSelectionAndRebuild();
}

void FusionExtendMaterialSelect::onSelectFilterButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    gui::DropDownList* pList = EquipmentListMenus::prepare(m_pDropDownList, *m_pLayout);
    if (pList == nullptr) {
        return;
    }
    const std::weak_ptr<FusionExtendMaterialSelect*> pAlive = m_pAlive;
    EquipmentListMenus::openFilterMenu(
        *pList, *m_pSetting,
        [pAlive](const std::string& name, ItemFilterInfoTable::FilterType type, item::category::ID id) {
            if (const auto pWindow = pAlive.lock()) {
                (*pWindow)->onSelectDropDownListFilter(name, type, id);
            }
        });
}

void FusionExtendMaterialSelect::onSelectDropDownListFilter(const std::string& /*name*/,
                                                            ItemFilterInfoTable::FilterType type,
                                                            item::category::ID category)
{
    // The filter is stored in the setting, from which `collectItems` and the labels read it during
    // the rebuild.
    m_pSetting->chooseFilter(type, category);
    clearSelectionAndRebuild();
}

void FusionExtendMaterialSelect::onTapSortChange(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    m_pSetting->sortChange(m_pSortToggle->isSelected());
    clearSelectionAndRebuild();
}

// Changes the display alone; unlike sorting and filtering it keeps the list and the selection.
void FusionExtendMaterialSelect::onSelectViewModeSwitchButton(gui::Component* /*pSender*/,
                                                              gui::EventArgs* /*pArgs*/)
{
    setupViewMode(m_pSetting->viewModeSwitch());
}

void FusionExtendMaterialSelect::onReqBoardDetailOne(engine::Ref* pObject)
{
    if (const std::shared_ptr<EquipmentBoardOne> pBoard = boardOf(pObject)) {
        openDetail(pBoard->getItemUID());
    }
}

void FusionExtendMaterialSelect::onTapHoldBaseSelect(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    openDetail(m_baseUID);
}

// Serves the base and the materials alike. The id decides between them: the base gets its own set
// of buttons, and one parameter of the window depends on the same comparison.
void FusionExtendMaterialSelect::openDetail(uidItemUID uid)
{
    const std::shared_ptr<ShallowItemInfo> pInfo = findItem(uid);
    const std::shared_ptr<ItemOne> pItem = pInfo ? pInfo->getItemOne() : nullptr;
    if (!pItem) {
        return;
    }
    auto pEvent = cc_make_shared(EquipmentDetailWindow::Event::create());
    // Records the protection at the time of opening. The event comes back to
    // `onCloseDetailWindow`, where a difference from the item's own flag means that the player
    // changed it.
    pEvent->isProtected = pInfo->isProtected;
    pEvent->itemUID = uid;
    pEvent->setCallback(this, &FusionExtendMaterialSelect::onCloseDetailWindow);
    EquipmentDetailWindow::Parameter parameter(
        EquipmentDetailWindow::ItemData(pItem), EquipmentDetailWindow::ItemData(nullptr), calculator(),
        EquipmentDetailWindow::kViewMode_Single, EquipmentIconInfo::kSexMyself, false, false, m_pInventory,
        nullptr, false, uid != m_baseUID, false);
    const int buttons = uid == m_baseUID ? kBaseDetailButtons : kMaterialDetailButtons;
    // The buttons are set through a callback because the window is only handed over there; it can
    // be null.
    EquipmentDetailWindow::createOrOpen(true, pEvent, parameter,
                                        [buttons](const std::shared_ptr<EquipmentDetailWindow>& pWindow) {
                                            if (pWindow) {
                                                pWindow->setButtonViewFlg(buttons);
                                            }
                                        });
}

// Brings the list into line with what happened in the detail window: the item may have been
// deposited, protected, released or changed.
void FusionExtendMaterialSelect::onCloseDetailWindow(EquipmentDetailWindow::Event* pEvent)
{
    if (pEvent == nullptr || !m_pBoardList) {
        return;
    }
    const uidItemUID uid = pEvent->itemUID;
    const std::shared_ptr<ShallowItemInfo> pInfo = findItem(uid);
    if (!pInfo) {
        // A deposited item is no longer in the searched boxes, so it is taken out of the selection
        // and the list by its id alone.
        if (pEvent->command == EquipmentDetailWindow::kCommand_Deposited) {
            m_selection.erase(std::remove(m_selection.begin(), m_selection.end(), uid), m_selection.end());
            m_pBoardList->removeItem(uid);
        }
        return;
    }
    if (pEvent->isProtected != pInfo->isProtected) {
        pInfo->isProtected = pEvent->isProtected;
        const auto found = std::find(m_selection.begin(), m_selection.end(), uid);
        // A protected item cannot serve as a material, so protecting the chosen one also deselects
        // it. The marks are cleared and set anew from what is left of the selection.
        if (pInfo->isProtected && found != m_selection.end()) {
            m_selection.erase(found);
            m_pBoardList->clearSelected();
            m_pBoardList->setSelected(m_selection, true);
            setupItemBase();
        }
        // The protection decides about the grey display, so this one board is evaluated and drawn
        // again.
        m_pBoardList->setGrayScaled({uid});
        m_pBoardList->refresh(uid);
    }
    if (pEvent->isItemChanged) {
        setupItemBase();
        m_pBoardList->refresh(uid);
    }
}

// With the base selection open, this window only moves behind it and stays available for
// `createOrOpen`. Without it there is nothing to return to and the window closes.
void FusionExtendMaterialSelect::onTapReturn(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    m_selection.clear();
    gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(this));
    if (const auto pBaseSelect = gui::WindowManager::searchWindow<FusionExtendBaseSelect>()) {
        pBaseSelect->refresh();
    } else {
        gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
    }
}

void FusionExtendMaterialSelect::onTapBaseSelect(gui::Component* pSender, gui::EventArgs* pArgs)
{
    onTapReturn(pSender, pArgs);
}

// The back key does the same as the return button. It ends here, so the base class does not handle
// the key a second time.
void FusionExtendMaterialSelect::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        // Null arguments are fine, as `onTapReturn` uses neither of them.
        onTapReturn(nullptr, nullptr);
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void FusionExtendMaterialSelect::onEnter()
{
    MenuContentWindow::onEnter();
    addEvent();
}

// Undoes `onEnter` in reverse order: the own handlers go first, the base class comes last.
void FusionExtendMaterialSelect::onExit()
{
    removeEvent();
    // The sort, filter and view choices are saved on each exit, so they survive the window.
    m_pSetting->saveData();
    if (m_pBoardList) {
        m_pBoardList->setCallbackFunc(nullptr, nullptr, nullptr);
    }
    MenuContentWindow::onExit();
}

// Counterpart of `removeEvent`. A handler added here needs its removal there, or it would be
// attached twice after the window is left and entered again.
void FusionExtendMaterialSelect::addEvent()
{
    JQV_GUI_ADD_EVENT_HANDLERS(FusionExtendMaterialSelect::onTapReturn, m_pReturn, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(FusionExtendMaterialSelect::onSelectSortButton, m_pSort,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(FusionExtendMaterialSelect::onSelectFilterButton, m_pFilter,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(FusionExtendMaterialSelect::onSelectViewModeSwitchButton, m_pViewModeSwitch,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(FusionExtendMaterialSelect::onTapSortChange, m_pSortToggle,
                               gui::kEvent_TouchUpInside);
    if (m_pBoardList) {
        m_pBoardList->setCallbackFunc(
            cc_make_shared<engine::Ref>(this),
            static_cast<EquipmentBoardList::Callback>(&FusionExtendMaterialSelect::onSelectBoardOne),
            static_cast<EquipmentBoardList::Callback>(&FusionExtendMaterialSelect::onReqBoardDetailOne));
    }
    listen();
}

void FusionExtendMaterialSelect::removeEvent()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(FusionExtendMaterialSelect::onTapReturn, m_pReturn,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(FusionExtendMaterialSelect::onSelectSortButton, m_pSort,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(FusionExtendMaterialSelect::onSelectFilterButton, m_pFilter,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(FusionExtendMaterialSelect::onSelectViewModeSwitchButton, m_pViewModeSwitch,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(FusionExtendMaterialSelect::onTapSortChange, m_pSortToggle,
                                  gui::kEvent_TouchUpInside);
    if (m_pBaseItem) {
        JQV_GUI_REMOVE_EVENT_HANDLERS(FusionExtendMaterialSelect::onTapHoldBaseSelect,
                                      m_pBaseItem->getTouchButton(), gui::kEvent_TouchHold);
        JQV_GUI_REMOVE_EVENT_HANDLERS(FusionExtendMaterialSelect::onTapBaseSelect,
                                      m_pBaseItem->getTouchButton(), gui::kEvent_TouchUpInside);
    }
    unlisten();
}

// The flag makes repeated calls harmless: a second one adds no second set of listeners.
void FusionExtendMaterialSelect::listen()
{
    if (m_isListening) {
        return;
    }
    // The handlers carry this reference along for as long as they are registered, so `unlisten`
    // must run on exit for them to let go of the window.
    const engine::RefPtr<FusionExtendMaterialSelect> pSelf(this);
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

void FusionExtendMaterialSelect::unlisten()
{
    if (!m_isListening) {
        return;
    }
    // Has to name the same four events as `listen`; one left out would keep its handler after the
    // flag says there is none.
    for (const ReceiveEventType type :
         {C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response, C_GMCL_ESTIMATE_FUSION_RESULT_Response,
          C_GMCL_FUSION_Response, C_GMCL_WRITEBACK_FUSION_RESULT_Response}) {
        NetworkManager::event[type].removeEventListener(this);
    }
    m_isListening = false;
}

// Limits the wait for an answer. One timer serves the protection, the estimate and the fusion, as
// these steps follow each other; `m_step` tells `onAnswerBound` which of them ran out.
void FusionExtendMaterialSelect::startAnswerBound()
{
    const std::weak_ptr<FusionExtendMaterialSelect*> pAlive = m_pAlive;
    engine::Director::getInstance().getScheduler().scheduleOnce(
        [pAlive](float) {
            if (const auto pWindow = pAlive.lock()) {
                (*pWindow)->onAnswerBound();
            }
        },
        this, kAnswerBoundSeconds, kBoundKey);
}

void FusionExtendMaterialSelect::stopAnswerBound()
{
    engine::Director::getInstance().getScheduler().unschedule(kBoundKey, this);
}

// Treats the silence of the server like a failed answer of the current step, with the subject
// SYSTEM and the detail UNKNOWN.
void FusionExtendMaterialSelect::onAnswerBound()
{
    log::push(log::Fusion, log::Warning, "FusionExtendMaterialSelect: no answer in %.0f s, taken as failed",
              static_cast<double>(kAnswerBoundSeconds));
    const GmClProto::fusion_result_subject subject(GmClProto::fusion_result_subject::SYSTEM);
    const GmClProto::fusion_result_detail detail(GmClProto::fusion_result_detail::UNKNOWN);
    // Copied before anything is reset, because the failure methods below set `m_step` back to
    // idle.
    const Step step = m_step;
    // A late answer finds no pending number and is ignored.
    m_requestId = ItemRequestID();
    // The protection requests are not covered by the number cleared above; `failProtection`
    // empties their own container.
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
    // These steps start no timer, so there is nothing to fail for them.
    case Step::Idle:
    case Step::Confirming:
    case Step::WritingBack:
        break;
    }
}

// Claims an answer for the pending request. With 12 pending, an answer to 11 is refused and the
// timer keeps running; the answer to 12 clears the number and stops the timer, so a repeated 12 is
// refused as well. An answer numbered 0 does not match either.
bool FusionExtendMaterialSelect::takeAnswer(std::uint32_t requestId)
{
    if (m_requestId.getValue() == 0 || m_requestId.getValue() != requestId) {
        return false;
    }
    m_requestId = ItemRequestID();
    stopAnswerBound();
    return true;
}

// True when requests went out, whose numbers are then in `m_protectRequests`. False leaves the
// step as it was and tells the caller to go on with the estimate.
bool FusionExtendMaterialSelect::sendItemMultipleProtect()
{
    if (!m_pInventory || !item::NetworkClient::requestItemMultipleProtect(
                             fusion::getSearchBoxTypes(), {m_pInventory}, m_protectRequests)) {
        return false;
    }
    m_step = Step::Protecting;
    startAnswerBound();
    return true;
}

void FusionExtendMaterialSelect::recvItemMultipleProtectResponse(NetworkObject* pObject)
{
    switch (item::NetworkClient::takeProtectAnswer(pObject, m_protectRequests)) {
    case item::NetworkClient::ProtectAnswer::Failed:
        failProtection();
        break;
    // Reached once the last of the requests is answered. The step returns to idle first, because
    // `sendFusionEstimate` moves it on only if there is a connection to send with.
    case item::NetworkClient::ProtectAnswer::Complete:
        stopAnswerBound();
        m_step = Step::Idle;
        sendFusionEstimate();
        break;
    // Foreign answers change nothing, and while some of our own are outstanding the timer goes on
    // running.
    case item::NetworkClient::ProtectAnswer::NotOurs:
    case item::NetworkClient::ProtectAnswer::Pending:
        break;
    }
}

void FusionExtendMaterialSelect::failProtection()
{
    stopAnswerBound();
    FeaturePorts::get<ItemNoticePort>().popUpMessage(fusionText(kProtectErrorKey));
    // Emptied so that `isRequestNow` no longer reports these requests, and so that late answers to
    // them find no entry.
    m_protectRequests.clear();
    m_step = Step::Idle;
}

void FusionExtendMaterialSelect::sendFusionEstimate()
{
    if (GmClContract* pContract = NetworkManager::getGmCl()) {
        // Gives the request its own number, in contrast to assigning an empty `ItemRequestID`,
        // which means that nothing is pending. It has to happen before the number is read for the
        // call.
        m_requestId.reset();
        pContract->C_GMCL_ESTIMATE_FUSION_RESULT(m_requestId.getValue(), GmClProto::fusion_type::EXTEND,
                                                 toItemList({m_baseUID}), toItemList(m_selection));
        m_step = Step::Estimating;
        startAnswerBound();
    }
    // The hint appears only between two points of the tutorial: its flag stands and the one for
    // completion does not.
    if (fusion::isOwnFlagStanding(kTutorialFlag) && !fusion::isOwnFlagStanding(kTutorialDoneFlag)) {
        TutorialManager::startFusionNeedPoroHint();
    }
}

void FusionExtendMaterialSelect::recvEstimateFusionResult(NetworkObject* pObject)
{
    const auto* pAnswer = answerOf<FusionEstimate_Response>(pObject);
    if (!pAnswer || !takeAnswer(pAnswer->requestId)) {
        return;
    }
    // Idle is the result of every path below except the last, where the price is accepted and the
    // confirmation opens.
    m_step = Step::Idle;
    if (pAnswer->status.value != GmClProto::fusion_result::OK) {
        failEstimate(pAnswer->statusSubject, pAnswer->statusDetail);
        return;
    }
    // Compares the price on the base panel with the one the server estimated. Without acceptance
    // no confirmation opens.
    if (fusion::acceptEstimatedPrice(m_pBaseItem ? m_pBaseItem->getCost() : 0, pAnswer->polo)) {
        // The records of an earlier estimate are dropped. These are shown in the confirmation and
        // sent back with the fusion itself.
        m_estimations.clear();
        for (const GmClProto::fusion_estimation& record : pAnswer->estimations.get()) {
            m_estimations.emplace_back(record);
        }
        // Set before the window opens, because `onTapConfirmYes` and `sendFusion` act in this step
        // only.
        m_step = Step::Confirming;
        openExtendConfirm();
    }
}

// Called for a refused estimate as well as for a timeout. The answer path has already stopped the
// timer, and stopping it again does no harm.
void FusionExtendMaterialSelect::failEstimate(const GmClProto::fusion_result_subject& subject,
                                              const GmClProto::fusion_result_detail& detail)
{
    stopAnswerBound();
    m_step = Step::Idle;
    FusionResultErrorWindow::open(subject, detail);
    clearSelectionAndRebuild();
}

void FusionExtendMaterialSelect::openExtendConfirm()
{
    // `front()` below needs at least one material. `onSelectBoardOne` admits one at a time, so the
    // first is also the whole selection.
    if (m_selection.empty()) {
        return;
    }
    FusionExtendConfirm::CreateParam param;
    param.rect = item::popup::getTargetRect();
    param.estimations = m_estimations;
    param.inventory = m_pInventory;
    param.baseUID = m_baseUID;
    param.materialUID = m_selection.front();
    param.calculator = m_pCalculator;
    param.viewMode = m_pSetting->getVecMode().viewMode;
    const std::weak_ptr<FusionExtendMaterialSelect*> pAlive = m_pAlive;
    // The confirmation may outlive this window, so both answers go through the weak pointer.
    param.yesCallback = [pAlive] {
        if (const auto pWindow = pAlive.lock()) {
            (*pWindow)->onTapConfirmYes();
        }
    };
    param.noCallback = [pAlive] {
        if (const auto pWindow = pAlive.lock()) {
            (*pWindow)->onTapConfirmNo();
        }
    };
    FusionExtendConfirm::createOrOpen(param);
}

void FusionExtendMaterialSelect::onTapConfirmYes()
{
    // The step check discards a Yes that arrives after the fusion was sent or after the choice was
    // given up.
    if (m_selection.empty() || m_step != Step::Confirming) {
        return;
    }
    const std::weak_ptr<FusionExtendMaterialSelect*> pAlive = m_pAlive;
    // When a warning opens, the decision moves to its callback and nothing is sent yet. Without a
    // warning the fusion starts directly.
    const bool warned = fusion::fusionConfirmWarringWindow(m_pInventory, m_selection, [pAlive](int action) {
        if (const auto pWindow = pAlive.lock()) {
            (*pWindow)->onTapConfirmRarity(action);
        }
    });
    if (!warned) {
        sendFusion();
    }
}

// Declining the warning does not decline the fusion: the confirmation's buttons are enabled again
// and the step stays at confirming, so the player can answer once more.
void FusionExtendMaterialSelect::onTapConfirmRarity(int action)
{
    if (action == kWarningYes) {
        sendFusion();
        return;
    }
    if (const auto pConfirm = gui::WindowManager::searchWindow<FusionExtendConfirm>()) {
        pConfirm->btnEnabled(true);
    }
}

void FusionExtendMaterialSelect::onTapConfirmNo()
{
    // While the fusion is out nothing is declined.
    if (m_step == Step::Fusing) {
        return;
    }
    // Leaving the confirming step first makes a late Yes ineffective; the material is then
    // released with the rebuild.
    m_step = Step::Idle;
    clearSelectionAndRebuild();
}

bool FusionExtendMaterialSelect::sendFusion()
{
    // One fusion in flight: a second Yes, a warning answer or a retry sends nothing.
    if (m_step != Step::Confirming) {
        return false;
    }
    // Keeps the base as it is before the fusion, since the result window compares it with the item
    // in the answer. The copy is taken before sending, and an existing one is overwritten rather
    // than made again.
    if (const std::shared_ptr<ItemOne> pBase =
            m_pInventory ? m_pInventory->findItemOne(fusion::getSearchBoxTypes(), m_baseUID) : nullptr) {
        if (m_pBeforeItem) {
            m_pBeforeItem->applyInfo(*pBase);
        } else {
            m_pBeforeItem = std::make_unique<FusionItemOne>(*pBase);
        }
    }
    // The estimate the player agreed to goes back to the server record by record, along with the
    // price shown on the base panel.
    GmClProto::fusion_estimation_list detail;
    for (const FusionEstimation& estimation : m_estimations) {
        detail.add(estimation.toProtocol());
    }
    GmClContract* pContract = NetworkManager::getGmCl();
    if (pContract == nullptr) {
        // Nothing went out: the confirmation takes Yes or No again.
        if (const auto pConfirm = gui::WindowManager::searchWindow<FusionExtendConfirm>()) {
            pConfirm->btnEnabled(true);
        }
        return false;
    }
    m_requestId.reset();
    pContract->C_GMCL_FUSION(m_requestId.getValue(), GmClProto::fusion_type::EXTEND, toItemList({m_baseUID}),
                             toItemList(m_selection), m_pBaseItem ? m_pBaseItem->getCost() : 0, 0, detail);
    // From here on No is ignored and further materials are refused until the answer or the timeout
    // ends the step.
    m_step = Step::Fusing;
    startAnswerBound();
    return true;
}

// The confirmation and the selection go in either case, as the fusion is decided. Success shows
// the result and asks for the write-back, while failure shows the error.
void FusionExtendMaterialSelect::recvFusion(NetworkObject* pObject)
{
    const auto* pAnswer = answerOf<Fusion_Response>(pObject);
    if (!pAnswer || !takeAnswer(pAnswer->requestId)) {
        return;
    }
    m_step = Step::Idle;
    closeExtendConfirm();
    m_selection.clear();
    if (pAnswer->status.value != GmClProto::fusion_result::OK) {
        failFusion(pAnswer->statusSubject, pAnswer->statusDetail);
        return;
    }
    // The result is shown from the answer itself and does not wait for the write-back.
    openExtendResult(*pAnswer);
    if (GmClContract* pContract = NetworkManager::getGmCl()) {
        // The write-back uses the same single number, so material taps stay refused until it is
        // answered. Unlike the other requests it gets no timer; without a connection the step
        // simply stays idle.
        m_requestId.reset();
        pContract->C_GMCL_WRITEBACK_FUSION_RESULT(m_requestId.getValue(), GmClProto::fusion_type::EXTEND);
        m_step = Step::WritingBack;
    }
}

// Called for a refused fusion and for a timeout. In the first case the confirmation is already
// closed, which `closeExtendConfirm` tolerates.
void FusionExtendMaterialSelect::failFusion(const GmClProto::fusion_result_subject& subject,
                                            const GmClProto::fusion_result_detail& detail)
{
    m_step = Step::Idle;
    closeExtendConfirm();
    FusionResultErrorWindow::open(subject, detail);
    clearSelectionAndRebuild();
}

void FusionExtendMaterialSelect::closeExtendConfirm()
{
    const auto pConfirm = gui::WindowManager::searchWindow<FusionExtendConfirm>();
    // Both a missing and a hidden confirmation are left alone, so calling this twice is harmless.
    if (pConfirm && pConfirm->isVisible()) {
        pConfirm->closeUI();
    }
}

// Shows the base before and after the fusion. An answer without items is logged, and one whose
// first item is not the current base opens nothing.
void FusionExtendMaterialSelect::openExtendResult(const Fusion_Response& answer)
{
    const auto& items = answer.items.get();
    if (items.empty()) {
        log::push(log::Fusion, log::Warning, "FusionExtendMaterialSelect: a fusion answer without an item");
        return;
    }
    const ItemOne after = item::NetworkClient::toItemOne(items.front());
    if (after.getItemUID() != m_baseUID) {
        return;
    }
    const std::weak_ptr<FusionExtendMaterialSelect*> pAlive = m_pAlive;
    // If no copy of the former state was taken, an empty `FusionItemOne` stands for it.
    auto pParam = std::make_shared<FusionExtendResult::CreateParam>(
        item::popup::getTargetRect(), m_pBeforeItem ? *m_pBeforeItem : FusionItemOne(), FusionItemOne(after),
        [pAlive] {
            if (const auto pWindow = pAlive.lock()) {
                (*pWindow)->onTapResultOK();
            }
        });
    gui::WindowManager::createWindow<FusionExtendResult>(nullptr, std::move(pParam));
}

// Only the write-back's outcome is handled here. On success the base panel is refreshed; the
// material list waits until the player confirms the result in `onTapResultOK`.
void FusionExtendMaterialSelect::recvWritebackFusionResult(NetworkObject* pObject)
{
    const auto* pAnswer = answerOf<FusionWriteback_Response>(pObject);
    if (!pAnswer || !takeAnswer(pAnswer->requestId)) {
        return;
    }
    m_step = Step::Idle;
    if (pAnswer->status.value != GmClProto::fusion_result::OK) {
        FusionResultErrorWindow::open(pAnswer->statusSubject, pAnswer->statusDetail);
        return;
    }
    setupItemBase();
}

// The material went into the fusion and the base has changed, so the list is built again for its
// new values.
void FusionExtendMaterialSelect::onTapResultOK()
{
    clearSelectionAndRebuild();
}

// Title, tabs and return button start transparent. A title 200 wide is first moved 200 to the left
// without any duration, made visible, and then slides back to its place; the tabs and the button
// follow from the callback at the end.
void FusionExtendMaterialSelect::startEntrance()
{
    for (gui::Component* pPart : std::initializer_list<gui::Component*>{
             m_pTitle, m_tabs[0].pTab, m_tabs[1].pTab, m_tabs[2].pTab, m_pReturn}) {
        pPart->setOpacity(0);
    }
    const float width = m_pTitle->getContentSize().width;
    const std::weak_ptr<FusionExtendMaterialSelect*> pAlive = m_pAlive;
    m_pTitle->runAction(engine::Sequence::create(
        {engine::MoveBy::create(0.0F, engine::Vec2(-width, 0.0F)), engine::FadeIn::create(0.0F),
         engine::MoveBy::create(kTitleSlideSeconds, engine::Vec2(width, 0.0F)),
         engine::Call::create([pAlive] {
             if (const auto pWindow = pAlive.lock()) {
                 (*pWindow)->actStartBtn();
             }
         })}));
}

// Second half of the entrance, played when the title has arrived. The parts are still transparent
// from `startEntrance` and depend on this call to become visible.
void FusionExtendMaterialSelect::actStartBtn()
{
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("IconPopUp");
    const gui::IActionSpawner::Arguments arguments = {"0.3f", "1.2f", "1.0f"};
    for (gui::Component* pPart :
         std::initializer_list<gui::Component*>{m_tabs[0].pTab, m_tabs[1].pTab, m_tabs[2].pTab, m_pReturn}) {
        // The action is created anew for each part, since one action object is run by one
        // component. A missing spawner leads to the same fallback as a failed creation.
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
