/*
 * Runs the equipment select screen over two data sets, normal and PvP, and sends the player's
 * choices to the server when the screen closes. The data sets are built before the pages that show
 * them, and m_pCurrentDataSet decides which one is on view. Taps open child windows through
 * onSlotIcon or a feature port; their close callbacks edit the working inventory and call
 * needsRefresh, which only marks work that visit does before drawing. onClose starts a chain of
 * requests: protection flags, favourite set 0, equipping it, weapon order, both sixth senses, then
 * the PvP set. Answer handlers check m_state first, then send the next request or finish in
 * endSyncEquipment.
 */
#include "item_select/SelectEquipment.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "engine/base/WeakRef.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/Pager.h"
#include "gui/Tab.h"
#include "gui/TabBar.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/OnOpenMainMenu.h"
#include "item/ItemAuxiliaryStatusCalculator.h"
#include "item/ItemAuxiliaryStatusPrefixDifferenceCalculator.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemOne.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemPaths.h"
#include "item/ItemPvPEquipmentStatusCalculator.h"
#include "item/ItemShapeStatusCalculator.h"
#include "item/ItemShapeStatusPrefixDifferenceCalculator.h"
#include "item/ItemSortInfoTable.h"
#include "item/ItemSrcOne.h"
#include "item/ItemStatusPrefixDifferenceCalculator.h"
#include "item/ItemText.h"
#include "item/NetworkClient.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemBox.h"
#include "item/WorkingItemInventory.h"
#include "item/category/CategoryTable.h"
#include "item/category/Filter.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "item/equipment/port/EquipmentGrowPort.h"
#include "item/favorite/FavoriteEquipments.h"
#include "item/port/EquipmentSixthSensePort.h"
#include "item/port/FavoritesPort.h"
#include "item/port/ItemNoticePort.h"
#include "item/port/PvPSetsPort.h"
#include "item/pvp/PvPEquipmentSet.h"
#include "item/pvp/PvPEquipmentSetDataTable.h"
#include "item_change/ListEquipment.h"
#include "item_gui/EquipmentSkillDetailWindow.h"
#include "item_gui/ItemPopUp.h"
#include "item_select/OpenChangeEquipmentUI.h"
#include "item_select/SelectArmorPage.h"
#include "item_select/SelectAuxiliaryPage.h"
#include "item_select/SelectEquipmentUIAnimator.h"
#include "item_select/SelectJobPage.h"
#include "item_select/SelectShapePage.h"
#include "item_select/StatusWindow.h"
#include "network/NetworkManager.h"
#include "network/item/EquipSetInFavorites_Response.h"
#include "network/item/ItemMultipleProtect_Response.h"
#include "network/item/StoreSetInFavorites_Response.h"
#include "network/item/StoreWeaponOrder_Response.h"
#include "network/rpc/TypedAnswer.h"
#include "system/sound/SoundManager.h"

#include "engine/loop/Director.h"
#include "protocol/item_fusion_garage.h"

#include <algorithm>

namespace jqv {
namespace {

namespace category = item::category::filter;
using BoxCategory = EquipmentBuilder::BoxCategory;

// The keys name timers whose scheduler target is this screen. A key lets one timer be cancelled or
// replaced without touching the others, while the destructor drops them together by target.
constexpr const char* kAnswerBoundKey = "SelectEquipment.answerBound";
constexpr const char* kOriginSetKey = "SelectEquipment.originSet";
constexpr const char* kTutorialKey = "SelectEquipment.equipToSlotTutorial";
// Both events go to one handler per icon; onSlotIcon tells a tap from a hold by the event type in
// the arguments.
constexpr int kIconEvents = gui::kEvent_TouchUpInside | gui::kEvent_TouchHold;
// Leaving the screen fades back to the music it found.
constexpr float kMusicFadeSeconds = 0.5F;

// Without an own manager a flag reads as not standing, so callers can ask at any time, including
// while the data sets are being built.
bool isFlagStanding(unsigned flag)
{
    return OwnManager::isInitialized() && OwnManager::getInstance()->isEventFlagStand(flag);
}

// The tutorial runs between two flags: the first one stands and the done flag does not yet. With
// no own manager the first test fails, so the tutorial counts as not running.
bool isTutorialRunning()
{
    return isFlagStanding(SelectEquipment::kTutorialFlag) &&
           !isFlagStanding(SelectEquipment::kTutorialDoneFlag);
}

// The flags of the sixth sense read as not standing while it is absent.
bool isSixthSenseFlagStanding(unsigned flag)
{
    return FeaturePorts::get<EquipmentSixthSensePort>().isAvailable() && isFlagStanding(flag);
}

bool isPvPSetFlagStanding()
{
    return isFlagStanding(SelectEquipment::kPvPSetFlag);
}

// Gives -1 when there is no own manager. bitOf turns that -1 into an empty mask, so it cannot be
// mistaken for job 0.
int ownJob()
{
    return OwnManager::isInitialized() ? OwnManager::getInstance()->getPlayerParam().getJobID() : -1;
}

std::uint32_t bitOf(int value)
{
    // The narrowing cast makes a small negative number large, so one comparison rejects both ends:
    // 3 gives 8, 32 gives 0, and -1 becomes 255 and gives 0. The check is needed because shifting
    // a 32-bit value by 32 or more is undefined.
    const auto bit = static_cast<std::uint8_t>(value);
    return bit < 32 ? (std::uint32_t{1} << bit) : 0;
}

// Reads back the index that addHandlers attached to a tab or icon as a capsule. It gives -1 for
// null arguments and for a payload that is not an int capsule. getIconFromSlot answers -1 with no
// icon, and the tab handler raises it to 0.
int indexOf(const gui::EventArgs* pArgs)
{
    if (pArgs == nullptr) {
        return -1;
    }
    const auto* pIndex = dynamic_cast<const CCCapsule<int>*>(pArgs->pData);
    return pIndex ? pIndex->getValue() : -1;
}

// Used for log lines. The default branch also covers a number the server might send that is not
// among the named results.
const char* fav_resultName(const GmClProto::fav_result& result)
{
    switch (result.value) {
    case GmClProto::fav_result::OK:
        return "OK";
    case GmClProto::fav_result::BAD_REQUEST:
        return "BAD_REQUEST";
    case GmClProto::fav_result::FORBIDDEN:
        return "FORBIDDEN";
    case GmClProto::fav_result::NOT_FOUND:
        return "NOT_FOUND";
    case GmClProto::fav_result::INTERNAL_SERVER_ERROR:
        return "INTERNAL_SERVER_ERROR";
    case GmClProto::fav_result::NOT_READY:
        return "NOT_READY";
    case GmClProto::fav_result::NO_SPACE_LEFT:
        return "NO_SPACE_LEFT";
    default:
        return "UNKNOWN";
    }
}

// Wraps an outcome decided on this side, such as a request that could not be sent, in the type the
// server answers with, so that endSyncEquipment can take both kinds.
GmClProto::fav_result favResult(int value)
{
    GmClProto::fav_result result;
    result.value = static_cast<decltype(result.value)>(value);
    return result;
}

// What may go into one slot: a bit mask of equip regions and a category filter. buildChangeEvent
// copies the mask into the event and joins the filter with Equipable before it selects category
// ids.
struct SlotRule {
    std::uint32_t regionMask;
    item::category::Predicate part;
};

// The equip regions and the category filter of a slot, after `Equipable`.
SlotRule slotRule(BoxCategory boxCategory, int slot, e_ItemBoxType auxiliaryBox)
{
    // The position in each table is the slot number, so the order of the entries matters.
    // Protector slot 1, for example, picks mask 32 and the filter Protector and Lower. The tables
    // are static and are built on the first call.
    static const std::vector<SlotRule> kProtectors = {SlotRule{4, category::Upper},
                                                      SlotRule{32, category::Lower}};
    static const std::vector<SlotRule> kAccessories = {
        SlotRule{1, category::Head}, SlotRule{16, category::Arm}, SlotRule{256, category::Leg}};
    // One row of five shape slots covers both groups: slots 0 and 1 are protectors, slots 2 to 4
    // accessories. Each entry already names its group, so these rules are returned as they are
    // instead of going through pick.
    static const std::vector<SlotRule> kShapes = {
        SlotRule{4, category::And({category::Protector, category::Upper})},
        SlotRule{32, category::And({category::Protector, category::Lower})},
        SlotRule{1, category::And({category::Accessory, category::Head})},
        SlotRule{16, category::And({category::Accessory, category::Arm})},
        SlotRule{256, category::And({category::Accessory, category::Leg})}};
    // A slot outside the table keeps the group filter but gets mask 0, which holds no region. The
    // negative test comes first because the cast to size_t would turn -1 into a huge number.
    const auto pick = [slot](const std::vector<SlotRule>& rules, const item::category::Predicate& group) {
        if (slot < 0 || static_cast<std::size_t>(slot) >= rules.size()) {
            return SlotRule{0, group};
        }
        return SlotRule{rules[static_cast<std::size_t>(slot)].regionMask,
                        category::And({group, rules[static_cast<std::size_t>(slot)].part})};
    };
    switch (boxCategory) {
    case BoxCategory::kWeapon:
        return SlotRule{512, category::Weapon};
    case BoxCategory::kProtector:
        return pick(kProtectors, category::Protector);
    case BoxCategory::kAccessory:
        return pick(kAccessories, category::Accessory);
    case BoxCategory::kShape:
        if (slot >= 0 && static_cast<std::size_t>(slot) < kShapes.size()) {
            return kShapes[static_cast<std::size_t>(slot)];
        }
        return SlotRule{0, category::All};
    default:
        break;
    }
    // Reached for categories without a case above. Here the shown box decides and the slot number
    // is ignored. The mask 821 is 512 + 256 + 32 + 16 + 4 + 1, the union of the weapon, protector
    // and accessory regions used above, so the category filter alone narrows the choice.
    switch (auxiliaryBox) {
    case ITEM_BOX_TYPE_AUXILIARY:
        return SlotRule{821, category::Or({category::Weapon, category::Protector, category::Accessory})};
    case ITEM_BOX_TYPE_PROTECTOR_AUXILIARY:
        return SlotRule{821, category::Or({category::Protector})};
    case ITEM_BOX_TYPE_ACCESSORY_AUXILIARY:
        return SlotRule{821, category::Or({category::Accessory})};
    default:
        return SlotRule{821, category::All};
    }
}

// Weapon, protector and accessory slots also draw on boxes where an item may already be in use:
// the common auxiliary box, the shape box and, for the last two, the auxiliary box of their own
// kind. Shape and auxiliary slots fall to the default and draw on the inventory alone.
std::vector<e_ItemBoxType> sourceBoxesOf(BoxCategory boxCategory)
{
    switch (boxCategory) {
    case BoxCategory::kWeapon:
        return {ITEM_BOX_TYPE_INVENTORY, ITEM_BOX_TYPE_AUXILIARY, ITEM_BOX_TYPE_SHAPE};
    case BoxCategory::kProtector:
        return {ITEM_BOX_TYPE_INVENTORY, ITEM_BOX_TYPE_AUXILIARY, ITEM_BOX_TYPE_PROTECTOR_AUXILIARY,
                ITEM_BOX_TYPE_SHAPE};
    case BoxCategory::kAccessory:
        return {ITEM_BOX_TYPE_INVENTORY, ITEM_BOX_TYPE_AUXILIARY, ITEM_BOX_TYPE_ACCESSORY_AUXILIARY,
                ITEM_BOX_TYPE_SHAPE};
    default:
        return {ITEM_BOX_TYPE_INVENTORY};
    }
}

// A box type other than the two special ones counts as the common auxiliary category, so the
// result is usable for whatever box the page reports.
BoxCategory auxiliaryCategoryOf(e_ItemBoxType type)
{
    switch (type) {
    case ITEM_BOX_TYPE_PROTECTOR_AUXILIARY:
        return BoxCategory::kProtectorAuxiliary;
    case ITEM_BOX_TYPE_ACCESSORY_AUXILIARY:
        return BoxCategory::kAccessoryAuxiliary;
    default:
        return BoxCategory::kAuxiliary;
    }
}

// Takes an int because the working box type stored in an item info is passed in without a cast.
bool isAuxiliaryBox(int type)
{
    return std::find(s_auxiliaryBoxTypes.begin(), s_auxiliaryBoxTypes.end(), type) !=
           s_auxiliaryBoxTypes.end();
}

} // namespace

// The position is the tab number used throughout: rebuildPages passes it to its add helper,
// showDataSetParts disables tab 2 for PvP, and tab 1 is the one the screen opens on. Reordering
// the names means changing those numbers too.
const std::array<const char*, 4> SelectEquipment::s_tabNames = {"JobTab", "ArmorTab", "AuxTab", "ShapeTab"};

// A constructor cannot report failure, so the steps that may fail sit in init, and its result goes
// to finishCreate together with the new object.
SelectEquipment* SelectEquipment::create(const engine::Rect& rect)
{
    auto* pScreen = new SelectEquipment();
    return engine::finishCreate(pScreen, pScreen->init(rect));
}

// The names must follow the order of the State enumerators, as the state's value is the index. A
// state past the twelfth name gives an empty string, which changeState takes as a sign to log
// nothing.
std::string SelectEquipment::stateLine(State state)
{
    static const std::array<const char*, 12> kNames = {
        "Uninitialize",           "Select",
        "ChangeEquipment",        "ChangeJob",
        "FavoriteSelect",         "PvPFavoriteSelect",
        "SelectSixthSense",       "RequestStoreFavorites",
        "RequestEquipFavatites",  "RequestStoreWeaponOrder",
        "RequestMultipleProtect", "RequestChangeEquippedSixthSense"};
    const auto index = static_cast<std::size_t>(state);
    return index < kNames.size() ? std::string("SelectEquipment::State : ") + kNames[index] : std::string();
}

// Listens to the boxes that exist now and to the manager itself; the manager's event lets
// onItemBoxCreated add boxes that appear later. The sort table set up here is paired with the
// terminate call in the destructor.
SelectEquipment::SelectEquipment()
{
    if (ItemBoxManager::isInitialized()) {
        for (const e_ItemBoxType type : ItemBoxManager::getAllItemBoxType()) {
            if (ItemBox* pBox = ItemBoxManager::getItemBox(type)) {
                pBox->addEventHandler(this);
            }
        }
        ItemBoxManager::addEventHandler(this);
    }
    ItemSortInfoTable::initialize();
}

// Timers and box handlers hold this screen as a bare pointer, so they have to be withdrawn before
// the object is gone. The singletons are tested first because they may already have been taken
// down. The boxes are listed afresh, which also covers those created after the constructor ran.
SelectEquipment::~SelectEquipment()
{
    m_workbenchConnection.reset();
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    }
    endReceiveNetworkEvent();
    if (ItemBoxManager::isInitialized()) {
        for (const e_ItemBoxType type : ItemBoxManager::getAllItemBoxType()) {
            if (ItemBox* pBox = ItemBoxManager::getItemBox(type)) {
                pBox->removeEventHandler(this);
            }
        }
        ItemBoxManager::removeEventHandler(this);
    }
    ItemSortInfoTable::terminate();
}

// The window manager calls in this file take a shared pointer, while the screen itself is held by
// engine references; this makes the one from the other.
std::shared_ptr<SelectEquipment> SelectEquipment::self()
{
    return cc_make_shared(this);
}

bool SelectEquipment::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    addAttribute(kWindowAttributes);
    requestJobAbilitySources();
    // The data sets come before the parts because the status window and the pages are created over
    // them.
    if (!initDataSets()) {
        return false;
    }
    if (!initParts()) {
        return false;
    }
    addChildComponent(m_pRoot.get(), 0);
    // Needs the finished pages, since it hands them the data set without testing them. The state
    // change that follows reads m_hasWeaponOrder, which initDataSets has set, to decide whether
    // the weapon box is locked.
    changeDataset(m_pNormalDataSet);
    changeState(State::Select);
    needsRefresh(true);
    checkItemBoxes();
    return true;
}

void SelectEquipment::requestJobAbilitySources()
{
    // The callback keeps a strong reference, so the screen stays alive for as long as the request
    // holds the callback. It only sets flags, so an answer may arrive even before the data sets
    // exist.
    const engine::RefPtr<SelectEquipment> pKept(this);
    const bool asked = FeaturePorts::get<EquipmentJobsPort>().fetchAbilitySourcesWhenMissing(
        [pKept] { pKept->needsRefresh(false); });
    if (!asked) {
        log::push(log::Item, log::Warning, "[JobAbilitySrcRequest] already requested.");
    }
}

// Builds an inventory, a calculator and a workbench for each of the two sets, takes the baseline
// used when closing, and connects the change signals last. Workbench 0 belongs to the normal set
// and 1 to the PvP set; requestStoreSetInFavorites uses the same numbers to compare the equipped
// sixth senses.
bool SelectEquipment::initDataSets()
{
    auto& sixthSense = FeaturePorts::get<EquipmentSixthSensePort>();
    const int job = ownJob();
    // One calculator object is shared by the inventory and the data set, so both work out item
    // values for the same job.
    auto pCalculator = std::make_shared<ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator>(job);
    auto pInventory = std::make_shared<WorkingItemInventory>(pCalculator, true);
    auto pWorkbench =
        sixthSense.createWorkbench(pInventory, 0, isSixthSenseFlagStanding(kNormalSixthSenseFlag));
    m_pNormalDataSet = EquipmentBuilder::createDataSet(EquipmentBuilder::DataSetCategory::kNormal, pInventory,
                                                       pCalculator, pWorkbench, job);

    m_pPvPSet = std::make_shared<item::PvPEquipmentSet>(item::PvPEquipmentSetDataTable::getInstance(),
                                                        item::PvPEquipmentSetDataID{0});
    // The PvP side takes its job from the stored PvP set and not from the player's current job, so
    // the two sets can differ.
    const int pvpJob = m_pPvPSet->getData().m_jobID;
    auto pPvPCalculator = std::make_shared<ItemPvPEquipmentStatusCalculator>(pvpJob);
    auto pPvPInventory = std::make_shared<WorkingItemInventory>(pPvPCalculator, false);
    // Shapes are common to both sets, with the normal box as master. That is why the copy loop
    // below leaves the shape box out and why shape changes elsewhere in this file are made on the
    // normal data set.
    WorkingItemBox::linkMasterToSlave(pInventory->getWorkingItemBox(ITEM_BOX_TYPE_SHAPE),
                                      pPvPInventory->getWorkingItemBox(ITEM_BOX_TYPE_SHAPE));
    if (auto pPvPBox = pPvPInventory->getWorkingItemBox(ITEM_BOX_TYPE_INVENTORY)) {
        // All owned items are first put into the PvP inventory box, whatever box they are worn in.
        // The weapons named by the PvP set are then moved out by uid. A uid that is no longer
        // owned finds no info and is passed over, so an outdated set still loads.
        for (const e_ItemBoxType type : s_equipCheckBoxTypes) {
            ItemBox* pOwned = type == ITEM_BOX_TYPE_SHAPE ? nullptr : ItemBoxManager::getItemBox(type);
            if (pOwned == nullptr) {
                continue;
            }
            for (const auto& pItem : pOwned->enumItems()) {
                if (pItem) {
                    pPvPBox->addItemInfoWithCreating(*pItem);
                }
            }
        }
        if (const item::PvPItemBox* pWeapons = m_pPvPSet->getData().getItemBox(ITEM_BOX_TYPE_WEAPON)) {
            for (const uidItemUID& uid : pWeapons->m_uids) {
                if (auto pInfo = pPvPInventory->findItemInfo({ITEM_BOX_TYPE_INVENTORY}, uid)) {
                    pPvPInventory->moveItemTo(*pInfo, ITEM_BOX_TYPE_WEAPON);
                }
            }
        }
    }
    auto pPvPWorkbench =
        sixthSense.createWorkbench(pPvPInventory, 1, isSixthSenseFlagStanding(kPvPSixthSenseFlag));
    m_pPvPDataSet = EquipmentBuilder::createDataSet(EquipmentBuilder::DataSetCategory::kPvP, pPvPInventory,
                                                    pPvPCalculator, pPvPWorkbench, pvpJob);
    // Has to follow the creation of the normal data set, as the baseline is read from its
    // inventory.
    setupOriginFavoriteSet();
    m_jobConnection = m_pNormalDataSet->jobChanged.connect([this](int) { needsRefresh(false); });
    m_countConnection =
        m_pNormalDataSet->inventoryCountChanged.connect([this](const item::InventoryCountInfo& info) {
            // The signal is connected before initParts has made the page, so a count that changes
            // early finds no page to update.
            if (m_pArmorPage) {
                m_pArmorPage->refreshItemBoxCount(info);
            }
        });
    const auto pWeapons = pInventory->getWorkingItemBox(ITEM_BOX_TYPE_WEAPON);
    // From here on this flag also decides whether needsRefresh does anything. It starts true if
    // the weapon box already has an order; otherwise an order event for that box, or a change made
    // by the player, raises it.
    m_hasWeaponOrder = pWeapons && !pWeapons->getOrder().empty();
    if (pWorkbench) {
        m_workbenchConnection =
            sixthSense.connectWorkbenchChanged(pWorkbench, [this] { needsRefresh(false); });
    }
    return true;
}

// Parts that later code uses without a null test must be found here, or init fails. The sixth
// sense button is the exception: it may be missing, and the code that uses it tests for that.
bool SelectEquipment::initParts()
{
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot) {
        log::push(log::Item, log::Error, "Failed to load [page window] file. %s", kLayoutFile);
        return false;
    }
    m_pPager = m_pRoot->findChildComponentByName<gui::Pager>("ContentPage");
    if (m_pPager == nullptr) {
        return false;
    }
    m_pStatusWindow = StatusWindow::create(m_pRoot->findChildComponentByName<gui::Component>("StatusWindow"),
                                           m_pNormalDataSet);
    if (!m_pStatusWindow) {
        return false;
    }
    const engine::Size size = getContentSize();
    m_pJobPage = SelectJobPage::create(m_pPager, size, m_pNormalDataSet);
    // The two buttons are tested here because addHandlers dereferences them directly.
    if (!m_pJobPage || !m_pJobPage->getChangeJobButton() || !m_pJobPage->getShowJobAbilityButton()) {
        return false;
    }
    m_pArmorPage = SelectArmorPage::create(m_pPager, size, m_pNormalDataSet, m_pPvPSet);
    // Auxiliary icons report through this callback instead of through handlers added in
    // addHandlers. The same reason keeps them out of removeHandlers.
    m_pAuxiliaryPage = SelectAuxiliaryPage::create(
        m_pPager, size, m_pNormalDataSet, [this](gui::EventArgs* pArgs) { onSelectAuxiliaryIcon(pArgs); });
    m_pShapePage = SelectShapePage::create(m_pPager, size, m_pNormalDataSet);
    if (!m_pArmorPage || !m_pAuxiliaryPage || !m_pShapePage || !initPageSwitch(m_pRoot.get())) {
        return false;
    }
    m_pTitleBar = m_pRoot->findChildComponentByName<gui::Image>("title_bar");
    m_pTitleBarPvP = m_pRoot->findChildComponentByName<gui::Image>("title_bar_pvp");
    if (m_pTitleBar == nullptr || m_pTitleBarPvP == nullptr) {
        return false;
    }
    // The two title bars hold children with the same names, so each button is looked up inside its
    // own bar; a search from the root could not tell them apart.
    m_pBackButton = m_pTitleBar->findChildComponentByName<gui::Button>("BackButton");
    m_pBackButtonPvP = m_pTitleBarPvP->findChildComponentByName<gui::Button>("BackButton");
    m_pSwitchButton = m_pTitleBar->findChildComponentByName<gui::Button>("SwitchButton");
    m_pSwitchButtonPvP = m_pTitleBarPvP->findChildComponentByName<gui::Button>("SwitchButton");
    if (!m_pBackButton || !m_pBackButtonPvP || !m_pSwitchButton || !m_pSwitchButtonPvP) {
        return false;
    }
    m_contentSize = size;
    return true;
}

// Ready means that all five boxes exist and that the weapon, protector and inventory boxes have
// room; a capacity of 0 is accepted for the auxiliary and shape boxes. If that fails the player
// gets a message, and dismissing it leaves the screen without sending anything.
void SelectEquipment::checkItemBoxes()
{
    const auto missing = [](e_ItemBoxType type) { return ItemBoxManager::getItemBox(type) == nullptr; };
    const auto empty = [](e_ItemBoxType type) {
        const ItemBox* pBox = ItemBoxManager::getItemBox(type);
        return pBox == nullptr || pBox->getCapacity() == 0;
    };
    static const std::vector<e_ItemBoxType> kRequired = {ITEM_BOX_TYPE_WEAPON, ITEM_BOX_TYPE_PROTECTOR,
                                                         ITEM_BOX_TYPE_AUXILIARY, ITEM_BOX_TYPE_SHAPE,
                                                         ITEM_BOX_TYPE_INVENTORY};
    const bool ready =
        ItemBoxManager::isInitialized() && std::none_of(kRequired.begin(), kRequired.end(), missing) &&
        !empty(ITEM_BOX_TYPE_WEAPON) && !empty(ITEM_BOX_TYPE_PROTECTOR) && !empty(ITEM_BOX_TYPE_INVENTORY);
    if (ready) {
        return;
    }
    // A weak reference keeps the message from holding the screen alive. If the screen has gone by
    // the time the player dismisses it, the callback does nothing.
    const engine::WeakRef<SelectEquipment> pWeak(this);
    FeaturePorts::get<ItemNoticePort>().popUpDismissable(
        item::getLocalizedText(kTexts, "error_texts.mes1"), [pWeak] {
            const engine::RefPtr<SelectEquipment> pKept = pWeak.lock();
            if (!pKept) {
                return;
            }
            pKept->forceExitEquipment();
        });
}

bool SelectEquipment::initPageSwitch(gui::Component* pRoot)
{
    m_pTabBar = pRoot ? pRoot->findChildComponentByName<gui::TabBar>("SwitchTabBar") : nullptr;
    if (m_pTabBar == nullptr) {
        return false;
    }
    for (std::size_t index = 0; index < s_tabNames.size(); ++index) {
        m_tabs[index] = m_pTabBar->findChildComponentByName<gui::Tab>(s_tabNames[index]);
        if (m_tabs[index] == nullptr) {
            return false;
        }
    }
    // Tab 1 and page 1 are the armour page in both data sets, so the start position does not
    // depend on which set is shown.
    m_pTabBar->setActivateTab(m_tabs[1]);
    if (m_pPager) {
        m_pPager->setPageImmediately(1);
    }
    return true;
}

// States.

void SelectEquipment::changeState(State state)
{
    const std::string line = stateLine(state);
    if (!line.empty()) {
        log::push(log::Item, log::Information, "%s", line.c_str());
    }
    // A child window may lie above this screen when the state returns to Select, so the screen is
    // raised. It is only raised while it is still on the stack, because the state also returns to
    // Select while the screen is being left.
    if (state == State::Select && gui::WindowManager::isInitialized() &&
        gui::WindowManager::isOnStack(self())) {
        gui::WindowManager::bringToFront(self());
    }
    // The layout is hidden while the change windows or the sixth sense page are open, and stays
    // visible behind the two favourite lists. The range test depends on the order of the State
    // enumerators.
    const bool rootShown =
        state == State::Select || state == State::FavoriteSelect || state == State::PvPFavoriteSelect ||
        (state >= State::RequestStoreFavorites && state <= State::RequestChangeEquippedSixthSense);
    const bool touchable = state == State::Select;
    bool locked = false;
    // In Select and the two change states the lock follows m_hasWeaponOrder; the sixth sense page
    // and the request states listed below always lock the weapon box. States left to the default,
    // such as both favourite lists, unlock it.
    switch (state) {
    case State::Select:
    case State::ChangeEquipment:
    case State::ChangeJob:
        locked = m_hasWeaponOrder;
        break;
    case State::SelectSixthSense:
    case State::RequestStoreFavorites:
    case State::RequestEquipFavatites:
    case State::RequestStoreWeaponOrder:
    case State::RequestMultipleProtect:
    case State::RequestChangeEquippedSixthSense:
        locked = true;
        break;
    default:
        break;
    }
    if (m_pRoot) {
        m_pRoot->setVisible(rootShown);
    }
    setTouchEnabledForChildlen(touchable);
    if (m_pNormalDataSet && m_pNormalDataSet->inventory) {
        if (auto pWeapons = m_pNormalDataSet->inventory->getWorkingItemBox(ITEM_BOX_TYPE_WEAPON)) {
            pWeapons->setLocked(locked);
        }
    }
    m_state = state;
}

// Relies on the enumerators from RequestStoreFavorites onwards all being request states. A new
// state that is not part of the chain must stand before it, or onAnswerBound would treat it as a
// request without an answer.
bool SelectEquipment::isCommitting() const
{
    return m_state >= State::RequestStoreFavorites;
}

bool SelectEquipment::isStoreOrEquipWaiting() const
{
    return m_state == State::RequestStoreFavorites || m_state == State::RequestEquipFavatites;
}

// Refresh.

void SelectEquipment::needsRefresh(bool full)
{
    // Many calls in one frame lead to a single refresh. While m_hasWeaponOrder is false the
    // request is dropped, so code that raises that flag must do so before it calls here. The full
    // flag is kept even then, and the open animation plays with the first refresh that does run.
    if (!m_isRefreshPending && m_hasWeaponOrder) {
        m_isRefreshPending = true;
    }
    if (full) {
        m_isOpenAnimationPending = true;
    }
}

void SelectEquipment::visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
                            std::uint32_t flags)
{
    // Done before the base class draws, so changes marked since the last frame are already visible
    // in this one.
    if (m_isRefreshPending) {
        refresh(0.0F);
    }
    MenuContentWindow::visit(renderer, parentTransform, flags);
}

// Works from the data outwards: item orders, counts, character status and shapes first, then
// whatever the current state has on view. The pending flag is cleared last, so a needsRefresh
// raised by one of these steps is absorbed and does not cause a refresh every frame.
void SelectEquipment::refresh(float /*dt*/)
{
    ++m_refreshCount;
    EquipmentBuilder::DataSet& current = *m_pCurrentDataSet;
    for (const e_ItemBoxType type : {ITEM_BOX_TYPE_WEAPON, ITEM_BOX_TYPE_AUXILIARY,
                                     ITEM_BOX_TYPE_PROTECTOR_AUXILIARY, ITEM_BOX_TYPE_ACCESSORY_AUXILIARY}) {
        EquipmentBuilder::clearInvalidItemOrder(current, type);
        EquipmentBuilder::setupItemOrder(current, type);
    }
    // The counts come from the normal set even while PvP is shown. The signal connected in
    // initDataSets carries them to the armour page.
    EquipmentBuilder::updateInventoryCountInfo(*m_pNormalDataSet);
    EquipmentBuilder::updateCharacterStatus(current);
    EquipmentBuilder::updateShapeInfo(current);
    // Runs whichever set is on view, because closing the screen can commit the PvP set from either
    // one.
    if (m_pPvPDataSet && m_pPvPSet) {
        EquipmentBuilder::setupPvPEquipments(*m_pPvPDataSet, m_pPvPSet->getData());
    }
    if (m_state == State::Select) {
        rebuildPages();
    } else if (m_state == State::ChangeEquipment) {
        if (const auto pChange = gui::WindowManager::searchWindow<ChangeEquipment>()) {
            pChange->refresh(0.0F);
        }
    } else if (m_state == State::ChangeJob) {
        FeaturePorts::get<EquipmentJobsPort>().refreshChangeJob();
    }
    if (m_isOpenAnimationPending) {
        // Comes after the pages are rebuilt, so the animation starts on the new contents.
        startOpenAnimation();
        m_isOpenAnimationPending = false;
    }
    m_isRefreshPending = false;
}

void SelectEquipment::startOpenAnimation()
{
    // The animator holds itself through its timed steps; nothing here keeps it.
    if (auto* pAnimator =
            SelectEquipmentUIAnimator::create({m_pRoot, m_pArmorPage, m_pCurrentDataSet->category})) {
        pAnimator->startOpenAnimation();
    }
}

// Takes the four page views off the pager and adds them again in order, without the auxiliary page
// for PvP. Page numbers therefore differ from tab numbers: the shape tab is 3 in both sets, but
// its page is 3 in the normal set and 2 in PvP. m_pageTable records both so that either can be
// looked up.
void SelectEquipment::rebuildPages()
{
    m_pStatusWindow->updateParams();
    m_pStatusWindow->refresh();
    const std::size_t before = m_pageTable.size();
    m_pageTable.clear();
    for (gui::Component* pView : {m_pJobPage->getRoot(), m_pArmorPage->getRoot(), m_pAuxiliaryPage->getRoot(),
                                  m_pShapePage->getRoot()}) {
        // A view may have no parent, such as the auxiliary view after a build for PvP, and is then
        // not removed again.
        if (pView && pView->getParentComponent()) {
            m_pPager->removeChildComponent(pView);
        }
    }
    const bool pvp = m_pCurrentDataSet->category == EquipmentBuilder::DataSetCategory::kPvP;
    const auto add = [this](int tab, int page, gui::Component* pView, engine::Ref* pModel) {
        m_pPager->addPage(pView);
        m_pageTable.insert(PageInfo{tab, m_tabs[static_cast<std::size_t>(tab)], page, pView, pModel});
    };
    add(0, 0, m_pJobPage->getRoot(), m_pJobPage.get());
    m_pJobPage->refresh();
    add(1, 1, m_pArmorPage->getRoot(), m_pArmorPage.get());
    m_pArmorPage->refresh();
    if (!pvp) {
        add(2, 2, m_pAuxiliaryPage->getRoot(), m_pAuxiliaryPage.get());
        m_pAuxiliaryPage->refresh(false);
    }
    add(3, pvp ? 2 : 3, m_pShapePage->getRoot(), m_pShapePage.get());
    m_pShapePage->refresh();
    showDataSetParts(pvp);
    // The number of pages changes on the first build, from 0 to 4 or 3, and on a switch between
    // the sets, 4 to 3 or back. Only then is the player taken to the armour page; an ordinary
    // refresh keeps the page being looked at.
    if (m_pageTable.size() != before) {
        const auto& byTab = m_pageTable.get<tab_index>();
        const auto armour = byTab.find(1);
        if (armour != byTab.end()) {
            m_pPager->setPageImmediately(static_cast<unsigned>(armour->pageIndex));
        }
        m_pTabBar->setActivateTab(m_tabs[1]);
    }
    // The way into PvP is shown only once its flag stands. The button on the PvP bar is left alone
    // here, so there is always a way back.
    m_pSwitchButton->setVisible(isPvPSetFlagStanding());
}

// Keeps the controls in step with the pages just added: the auxiliary tab is disabled for PvP
// because its page is not in the pager, and each set shows its own title bar and favourite button.
void SelectEquipment::showDataSetParts(bool pvp)
{
    m_tabs[2]->setEnabled(!pvp);
    m_pArmorPage->getFavoriteListButton()->setVisible(!pvp);
    m_pArmorPage->getPvPFavoriteListButton()->setVisible(pvp);
    m_pAuxiliaryPage->getRoot()->setVisible(!pvp);
    m_pPager->needsLayout();
    m_pTitleBar->setVisible(!pvp);
    m_pTitleBarPvP->setVisible(pvp);
}

void SelectEquipment::changeDataset(const DataSetPtr& pDataSet)
{
    // A null set, or the one already shown, changes nothing, so a repeated tap on the switch
    // button does not replay the animation.
    if (!pDataSet || pDataSet == m_pCurrentDataSet) {
        return;
    }
    m_pCurrentDataSet = pDataSet;
    m_pArmorPage->setDataSet(pDataSet);
    if (auto* pLayout = m_pArmorPage->getEquippedSixthSense()) {
        FeaturePorts::get<EquipmentSixthSensePort>().showEquipped(*pLayout, pDataSet->workbench);
    }
    // The shape page is not handed the new set, because shapes are edited in the normal set in
    // both views.
    m_pAuxiliaryPage->setDataSet(pDataSet);
    m_pJobPage->setDataSet(pDataSet);
    m_pStatusWindow->setDataSet(pDataSet);
    // Item values depend on the set's calculator, so they are worked out again before the
    // workbench is given the inventory.
    pDataSet->inventory->calculateAllItemStatus();
    if (pDataSet->workbench) {
        FeaturePorts::get<EquipmentSixthSensePort>().setItemInventory(*pDataSet->workbench,
                                                                      pDataSet->inventory);
    }
    needsRefresh(true);
}

// Records the equipped items of the normal set as set 0. requestStoreSetInFavorites compares the
// player's final choice with it and skips the store and equip requests when they are equal.
void SelectEquipment::setupOriginFavoriteSet()
{
    if (OwnManager::isInitialized() && m_pNormalDataSet) {
        m_originSet.setup(0, m_pNormalDataSet->inventory, ownJob(), FavoriteEquipments::createSetName(0));
    }
    // Cleared even if no baseline could be taken; otherwise needsSetupOriginFavoriteSet would not
    // schedule another attempt.
    m_isOriginSetScheduled = false;
}

// A server update can raise several box events in a row. The first one schedules a call with no
// delay and the rest return at once, so the baseline is taken once after them. The weak reference
// covers a screen released in the meantime.
void SelectEquipment::needsSetupOriginFavoriteSet()
{
    if (m_isOriginSetScheduled) {
        return;
    }
    m_isOriginSetScheduled = true;
    const engine::WeakRef<SelectEquipment> pWeak(this);
    engine::Director::getInstance().getScheduler().scheduleOnce(
        [pWeak](float) {
            if (const engine::RefPtr<SelectEquipment> pSelf = pWeak.lock()) {
                pSelf->setupOriginFavoriteSet();
            }
        },
        this, 0.0F, kOriginSetKey);
}

// Item-box events.

void SelectEquipment::onItemAdded(ItemBox& /*box*/, const std::vector<uidItemUID>& /*uids*/)
{
    // Added, removed and reordered items alter what the player has equipped or owns on the
    // server's side, so the baseline is retaken as well. Changes to an item's info or detail only
    // need a refresh.
    needsSetupOriginFavoriteSet();
    needsRefresh(false);
}

void SelectEquipment::onItemRemoved(ItemBox& /*box*/, const std::vector<uidItemUID>& /*uids*/)
{
    needsSetupOriginFavoriteSet();
    needsRefresh(false);
}

void SelectEquipment::onItemInfoChanged(ItemBox& /*box*/, const std::vector<uidItemUID>& /*uids*/)
{
    needsRefresh(false);
}

void SelectEquipment::onItemDetailChanged(ItemBox& /*box*/, const std::vector<uidItemUID>& /*uids*/)
{
    needsRefresh(false);
}

void SelectEquipment::onItemOrderChanged(ItemBox& box, const std::vector<uidItemUID>& /*order*/)
{
    // Raised before needsRefresh, which would drop the request while the flag is still false. The
    // first weapon order to arrive is thus what lets the screen fill itself if it opened without
    // one.
    if (box.getItemBoxType() == ITEM_BOX_TYPE_WEAPON) {
        m_hasWeaponOrder = true;
    }
    needsSetupOriginFavoriteSet();
    needsRefresh(false);
}

void SelectEquipment::onItemBoxCreated(ItemBox& box)
{
    // The constructor could only reach the boxes that existed then; without this a later box would
    // change unnoticed.
    box.addEventHandler(this);
    needsRefresh(false);
}

// Enter and exit.

void SelectEquipment::onEnter()
{
    MenuContentWindow::onEnter();
    // What is registered from here on is undone in onExit, so the screen can be entered again
    // without handlers piling up.
    m_pNormalDataSet->registerEvent();
    m_pPvPDataSet->registerEvent();
    addHandlers();
    m_pJobPage->setDetailCallback([this] { onSelectShowJobAbilityDetailButton(); });
    m_pStatusWindow->setSkillDetailCallback(
        [this](const std::vector<SkillOne>& skills) { onSelectSkillDetail(skills); });
    m_pAuxiliaryPage->onEnter();
    scheduleUpdate();
    if (isTutorialRunning()) {
        startEquipToSlotTutorial();
    }
    // Works on the normal set directly, since the auxiliary page is only in the pager while that
    // set is shown.
    m_auxiliaryConnection = m_pAuxiliaryPage->detachAllItems.connect([this](e_ItemBoxType type) {
        EquipmentBuilder::detachAllItemsInBox(*m_pNormalDataSet, type);
        needsRefresh(false);
    });
}

void SelectEquipment::onExit()
{
    // Undoes onEnter and leaves the base class until last, while the pages and buttons still exist
    // for their handlers to be removed. Timers and network handlers are stopped before the child
    // windows are closed.
    m_auxiliaryConnection.disconnect();
    closeEquipToSlotTutorial();
    unscheduleUpdate();
    m_pAuxiliaryPage->onExit();
    endReceiveNetworkEvent();
    removeHandlers();
    m_pJobPage->setDetailCallback(nullptr);
    m_pStatusWindow->setSkillDetailCallback(nullptr);
    // The skill lists hold the status window, which holds them.
    m_pStatusWindow->dettachHandlers();
    closeOpenedWindows();
    restoreWorkbenchMusic();
    m_pNormalDataSet->unregisterEvent();
    m_pPvPDataSet->unregisterEvent();
    MenuContentWindow::onExit();
}

// Child windows hold callbacks into this screen and may still be open when it is left, so every
// kind it can open for a choice or for details is closed here, directly or through its port.
void SelectEquipment::closeOpenedWindows()
{
    gui::WindowManager::executeCloseWindow<ChangeEquipment>();
    FeaturePorts::get<EquipmentJobsPort>().closeJobWindows();
    gui::WindowManager::executeCloseWindow<EquipmentDetailWindow>();
    gui::WindowManager::executeCloseWindow<EquipmentSkillDetailWindow>();
    FeaturePorts::get<FavoritesPort>().closeWindows();
    FeaturePorts::get<PvPSetsPort>().closeWindows();
    FeaturePorts::get<EquipmentSixthSensePort>().closeWindows();
}

void SelectEquipment::restoreWorkbenchMusic() const
{
    const auto& pWorkbench = m_pNormalDataSet->workbench;
    if (!pWorkbench) {
        return;
    }
    const MultiID music = FeaturePorts::get<EquipmentSixthSensePort>().getWorkbenchMusic(*pWorkbench);
    // The track is only changed if a different one is playing; otherwise leaving the screen would
    // restart the same music.
    if (SoundManager::getCurrentPlayingBGM() != music) {
        SoundManager::playMusicAfterFade(music, kMusicFadeSeconds, true);
    }
}

void SelectEquipment::addHandlers()
{
    using Action = gui::Component::EventAction;
    for (gui::Button* pBack : {m_pBackButton, m_pBackButtonPvP}) {
        pBack->addEventHandler(this, static_cast<Action>(&SelectEquipment::onSelectBackButton),
                               gui::kEvent_TouchUpInside, nullptr);
    }
    m_pSwitchButton->addEventHandler(this, static_cast<Action>(&SelectEquipment::onSelectSwitchButtonNormal),
                                     gui::kEvent_TouchUpInside, nullptr);
    m_pSwitchButtonPvP->addEventHandler(this, static_cast<Action>(&SelectEquipment::onSelectSwitchButtonPvP),
                                        gui::kEvent_TouchUpInside, nullptr);
    for (std::size_t index = 0; index < m_tabs.size(); ++index) {
        // The capsule carries the tab number to onSelectPageSwitchTab, so one handler can serve
        // the four tabs.
        m_tabs[index]->addEventHandler(this, static_cast<Action>(&SelectEquipment::onSelectPageSwitchTab),
                                       gui::kEvent_TabSwitched,
                                       CCCapsule<int>::create(static_cast<int>(index)));
    }
    m_pPager->addEventHandler(this, static_cast<Action>(&SelectEquipment::onPageSwitched),
                              gui::kEvent_PageSwitched, nullptr);
    // The index is the position in the icon list, and missing icons are skipped without
    // renumbering. A tap on the third weapon icon reports slot 2 even if the second has no button.
    const auto addIcons = [this](const SelectArmorPage::Icons& icons, Action action) {
        for (std::size_t index = 0; index < icons.size(); ++index) {
            if (icons[index] && icons[index]->getTouchButton()) {
                icons[index]->getTouchButton()->addEventHandlers(
                    this, action, kIconEvents, CCCapsule<int>::create(static_cast<int>(index)));
            }
        }
    };
    addIcons(m_pArmorPage->getWeaponIcons(), static_cast<Action>(&SelectEquipment::onSelectWeaponIcon));
    addIcons(m_pArmorPage->getProtectorIcons(), static_cast<Action>(&SelectEquipment::onSelectProtectorIcon));
    addIcons(m_pArmorPage->getAccessoryIcons(), static_cast<Action>(&SelectEquipment::onSelectAccessoryIcon));
    addIcons(m_pShapePage->getShapeIcons(), static_cast<Action>(&SelectEquipment::onSelectShapeIcon));
    m_pArmorPage->getEquipmentListButton()->addEventHandler(
        this, static_cast<Action>(&SelectEquipment::onTouchListEquipment), gui::kEvent_TouchUpInside,
        nullptr);
    m_pArmorPage->getFavoriteListButton()->addEventHandler(
        this, static_cast<Action>(&SelectEquipment::onTouchFavoriteList), gui::kEvent_TouchUpInside, nullptr);
    m_pArmorPage->getPvPFavoriteListButton()->addEventHandler(
        this, static_cast<Action>(&SelectEquipment::onTouchPvPFavoriteList), gui::kEvent_TouchUpInside,
        nullptr);
    // The layout may lack this button. Unlike the item icons, it has separate handlers for a tap
    // and for a hold.
    if (gui::Button* pSixthSense = m_pArmorPage->getSixthSenseButton()) {
        pSixthSense->addEventHandler(this, static_cast<Action>(&SelectEquipment::onSelectSixthSenseButton),
                                     gui::kEvent_TouchUpInside, nullptr);
        pSixthSense->addEventHandler(this,
                                     static_cast<Action>(&SelectEquipment::onSelectSixthSenseDetailButton),
                                     gui::kEvent_TouchHold, nullptr);
    }
    m_pJobPage->getChangeJobButton()->addEventHandler(
        this, static_cast<Action>(&SelectEquipment::onSelectChangeJobButton), gui::kEvent_TouchUpInside,
        nullptr);
    m_pJobPage->getShowJobAbilityButton()->addEventHandler(
        this, static_cast<Action>(&SelectEquipment::onSelectShowJobAbilityButton), gui::kEvent_TouchUpInside,
        nullptr);
}

// Mirrors addHandlers: a part that gets a handler there must be listed here too. One mask with the
// four kinds of event lets a single loop treat buttons, tabs and the pager alike.
void SelectEquipment::removeHandlers()
{
    const int all = gui::kEvent_TouchUpInside | gui::kEvent_TouchHold | gui::kEvent_TabSwitched |
                    gui::kEvent_PageSwitched;
    std::vector<gui::Component*> parts = {m_pBackButton,
                                          m_pBackButtonPvP,
                                          m_pSwitchButton,
                                          m_pSwitchButtonPvP,
                                          m_pPager,
                                          m_pArmorPage->getEquipmentListButton(),
                                          m_pArmorPage->getFavoriteListButton(),
                                          m_pArmorPage->getPvPFavoriteListButton(),
                                          m_pArmorPage->getSixthSenseButton(),
                                          m_pJobPage->getChangeJobButton(),
                                          m_pJobPage->getShowJobAbilityButton()};
    parts.insert(parts.end(), m_tabs.begin(), m_tabs.end());
    for (const auto* pIcons : {&m_pArmorPage->getWeaponIcons(), &m_pArmorPage->getProtectorIcons(),
                               &m_pArmorPage->getAccessoryIcons(), &m_pShapePage->getShapeIcons()}) {
        for (const auto& pIcon : *pIcons) {
            if (pIcon) {
                parts.push_back(pIcon->getTouchButton());
            }
        }
    }
    // The list can contain null entries, such as a missing sixth sense button or an icon without a
    // touch button, so they are filtered here and not where each is added.
    for (gui::Component* pPart : parts) {
        if (pPart) {
            pPart->removeEventHandlers(this, nullptr, all);
        }
    }
}

void SelectEquipment::update(float dt)
{
    MenuContentWindow::update(dt);
    updateForTutorial(dt);
}

void SelectEquipment::updateForTutorial(float /*dt*/)
{
    // Set on every update, so the tabs lock and unlock as the tutorial flags change without anyone
    // having to report the change.
    const bool free = !isTutorialRunning();
    m_pTabBar->setTouchEnabled(free);
}

// During the tutorial the back key is ignored, so the player cannot leave halfway. Otherwise only
// the back key is passed on to the base class.
void SelectEquipment::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (isTutorialRunning() || pInfo == nullptr) {
        return;
    }
    if (pInfo->key == KeypadEventDispatcher::kKeyBack) {
        MenuContentWindow::onKeypadClicked(pInfo);
    }
}

// Tutorial.

void SelectEquipment::startEquipToSlotTutorial()
{
    // The flag keeps a second call from scheduling the page update twice.
    if (m_isTutorialScheduled) {
        return;
    }
    m_isTutorialScheduled = true;
    // The timer's callback holds its own reference to the page, so the page cannot vanish while
    // the timer still updates it. The interval of 0 means an update on every frame until the key
    // is unscheduled.
    engine::RefPtr<SelectArmorPage> pPage = m_pArmorPage;
    engine::Director::getInstance().getScheduler().schedule([pPage](float dt) { pPage->update(dt); }, this,
                                                            0.0F, false, kTutorialKey);
}

void SelectEquipment::closeEquipToSlotTutorial()
{
    // May be called at any time, also when the tutorial is not scheduled: a weapon tap, leaving
    // the screen and updateTutorialHint all end up here.
    if (!m_isTutorialScheduled) {
        return;
    }
    m_isTutorialScheduled = false;
    engine::Director::getInstance().getScheduler().unschedule(kTutorialKey, this);
}

void SelectEquipment::closeEquipTutorialBackToMenu()
{
    closeEquipToSlotTutorial();
}

// Called when a child window closes. The flags may have changed meanwhile, and a weapon tap has
// already stopped the hint, so it is started or stopped by what the flags say now.
void SelectEquipment::updateTutorialHint()
{
    if (isTutorialRunning()) {
        startEquipToSlotTutorial();
    } else {
        closeEquipToSlotTutorial();
    }
}

// Touches.

void SelectEquipment::onSelectBackButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // Ignored outside Select, so the screen cannot be closed from here while a child window is
    // open or a request is waiting for its answer.
    if (m_state == State::Select) {
        gui::WindowManager::closeWindow(self());
    }
}

void SelectEquipment::onSelectSwitchButtonNormal(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // Switching sends nothing. Both data sets keep their edits, and closing the screen deals with
    // the two together.
    changeDataset(m_pPvPDataSet);
}

void SelectEquipment::onSelectSwitchButtonPvP(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    changeDataset(m_pNormalDataSet);
}

void SelectEquipment::onSelectPageSwitchTab(gui::Component* /*pSender*/, gui::EventArgs* pArgs)
{
    // Clamps the tab number to the pages that exist. In PvP there are three pages, so the shape
    // tab, number 3, becomes min(3, 2) = 2, which is where rebuildPages put the shape page. A
    // missing index becomes 0, and an empty pager also gives page 0.
    const int page = std::max(0, indexOf(pArgs));
    const unsigned last = m_pPager->getNumPages() > 0 ? m_pPager->getNumPages() - 1 : 0;
    m_pPager->moveToPage(std::min(static_cast<unsigned>(page), last));
}

void SelectEquipment::onPageSwitched(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // The way back from page to tab goes through the table, because the numbers can differ: page 2
    // is the auxiliary tab in the normal set and the shape tab in PvP. A page without an entry
    // leaves the active tab as it is.
    const auto& byPage = m_pageTable.get<page_index>();
    const auto found = byPage.find(static_cast<int>(m_pPager->getCurrentPageIndex()));
    if (found != byPage.end()) {
        m_pTabBar->setActivateTab(found->tabView);
    }
}

// Gives null for a slot outside the list or a category without icons, and callers take that as
// nothing to do. The three auxiliary categories share one list because the page shows one box at a
// time.
std::shared_ptr<EquipmentIcon> SelectEquipment::getIconFromSlot(BoxCategory boxCategory, int slot) const
{
    const auto at = [slot](const std::vector<std::shared_ptr<EquipmentIcon>>& icons) {
        return slot >= 0 && static_cast<std::size_t>(slot) < icons.size()
                   ? icons[static_cast<std::size_t>(slot)]
                   : nullptr;
    };
    switch (boxCategory) {
    case BoxCategory::kWeapon:
        return at(m_pArmorPage->getWeaponIcons());
    case BoxCategory::kProtector:
        return at(m_pArmorPage->getProtectorIcons());
    case BoxCategory::kAccessory:
        return at(m_pArmorPage->getAccessoryIcons());
    case BoxCategory::kAuxiliary:
    case BoxCategory::kProtectorAuxiliary:
    case BoxCategory::kAccessoryAuxiliary:
        return at(m_pAuxiliaryPage->getIcons());
    case BoxCategory::kShape:
        return at(m_pShapePage->getShapeIcons());
    default:
        return nullptr;
    }
}

void SelectEquipment::onSelectWeaponIcon(gui::Component* /*pSender*/, gui::EventArgs* pArgs)
{
    // A tap on a weapon slot is what the hint asks for, so it stops before the change window
    // opens; updateTutorialHint brings it back later if the tutorial still runs.
    closeEquipToSlotTutorial();
    onSlotIcon(BoxCategory::kWeapon, pArgs, "Weapon [%d]");
}

void SelectEquipment::onSelectProtectorIcon(gui::Component* /*pSender*/, gui::EventArgs* pArgs)
{
    onSlotIcon(BoxCategory::kProtector, pArgs, "Protector [%d]");
}

void SelectEquipment::onSelectAccessoryIcon(gui::Component* /*pSender*/, gui::EventArgs* pArgs)
{
    onSlotIcon(BoxCategory::kAccessory, pArgs, "Accessory [%d]");
}

void SelectEquipment::onSelectShapeIcon(gui::Component* /*pSender*/, gui::EventArgs* pArgs)
{
    onSlotIcon(BoxCategory::kShape, pArgs, "Protector [%d]");
}

void SelectEquipment::onSelectAuxiliaryIcon(gui::EventArgs* pArgs)
{
    // The category is taken from the box shown at the moment of the tap, so the same icons serve
    // all auxiliary tabs.
    onSlotIcon(auxiliaryCategoryOf(m_pAuxiliaryPage->getBoxType()), pArgs, "Auxiliary [%d]");
}

// Common path for every item icon. A missing or locked icon ends it, as does a store or equip
// request under way. A hold then opens the detail window and a tap the change window. The label is
// used as the format string of the log line, so it must take exactly one integer.
void SelectEquipment::onSlotIcon(BoxCategory boxCategory, gui::EventArgs* pArgs, const char* pLabel)
{
    const int slot = indexOf(pArgs);
    const std::shared_ptr<EquipmentIcon> pIcon = getIconFromSlot(boxCategory, slot);
    if (!pIcon || pIcon->isLocked()) {
        return;
    }
    log::push(log::Item, log::Debug, pLabel, slot);
    if (isStoreOrEquipWaiting()) {
        return;
    }
    if (pArgs && pArgs->eventType == gui::kEvent_TouchHold) {
        openDetailWindow(pIcon->getShownItemUID());
        return;
    }
    const auto pEvent = buildChangeEvent(boxCategory, slot, *pIcon);
    changeState(State::ChangeEquipment);
    openChangeEquipment(boxCategory, pEvent);
}

// Describes the slot to the change window. For protector slot 1 the mask is 32, the filter is
// Equipable, Protector and Lower, and the sources are the inventory, the common and protector
// auxiliary boxes and the shape box.
std::shared_ptr<ChangeEquipment::Event> SelectEquipment::buildChangeEvent(BoxCategory boxCategory, int slot,
                                                                          const EquipmentIcon& icon) const
{
    auto pEvent = cc_make_shared(ChangeEquipment::Event::create());
    // The method is const, but the callback will change the screen when the window closes, hence
    // the cast.
    pEvent->setCallback(const_cast<SelectEquipment*>(this), &SelectEquipment::onCloseChangeEquipment);
    pEvent->slot = slot;
    pEvent->boxCategory = static_cast<std::int32_t>(boxCategory);
    const SlotRule rule = slotRule(boxCategory, slot, m_pAuxiliaryPage->getBoxType());
    pEvent->equipRegionMask = rule.regionMask;
    pEvent->currentUID = icon.getShownItemUID();
    pEvent->sexMask =
        OwnManager::isInitialized() ? bitOf(OwnManager::getInstance()->getShapeInfo().getSex().getID()) : 0;
    // Auxiliary categories accept items of any job, so their mask has all 32 bits set. Other slots
    // below them get the single bit of the current job: job 3 gives 8. The comparison depends on
    // the order of the BoxCategory enumerators.
    const bool anyJob = boxCategory >= BoxCategory::kAuxiliary;
    pEvent->jobMask = anyJob ? 0xFFFFFFFFU : bitOf(m_pCurrentDataSet->jobID);
    // Shapes are common to both sets, so they are handled as normal items even while PvP is shown.
    pEvent->isPvP = boxCategory != BoxCategory::kShape &&
                    m_pCurrentDataSet->category == EquipmentBuilder::DataSetCategory::kPvP;
    pEvent->sourceBoxes = sourceBoxesOf(boxCategory);
    pEvent->categories =
        item::category::CategoryTable::selectCategoryId(category::And({category::Equipable, rule.part}));
    return pEvent;
}

void SelectEquipment::openChangeEquipment(BoxCategory boxCategory,
                                          const std::shared_ptr<ChangeEquipment::Event>& pEvent)
{
    std::shared_ptr<WorkingItemInventory> pInventory = m_pCurrentDataSet->inventory;
    std::shared_ptr<ItemStatusCalculator> pCalculator = m_pCurrentDataSet->calculator;
    std::shared_ptr<ItemStatusCalculator> pDifference;
    std::shared_ptr<item::PvPEquipmentSet> pPvPSet = m_pPvPSet;
    // Tested before the auxiliary comparison, so shapes get their own calculators wherever their
    // category stands in the enumeration. The normal inventory is used because it is the master of
    // the linked shape boxes. The PvP set is passed on only for weapon, protector and accessory
    // slots.
    if (boxCategory == BoxCategory::kShape) {
        pInventory = m_pNormalDataSet->inventory;
        pCalculator = std::make_shared<ItemShapeStatusCalculator>();
        pDifference = std::make_shared<ItemShapeStatusPrefixDifferenceCalculator>();
        pPvPSet = nullptr;
    } else if (boxCategory >= BoxCategory::kAuxiliary) {
        pCalculator = std::make_shared<ItemAuxiliaryStatusCalculator>();
        pDifference = std::make_shared<ItemAuxiliaryStatusPrefixDifferenceCalculator>();
        pPvPSet = nullptr;
    } else {
        pDifference = std::make_shared<ItemStatusPrefixDifferenceCalculator>(pEvent->isPvP);
    }
    OpenChangeEquipmentUI(pInventory, getLayoutRect(), pCalculator, pDifference, pPvPSet, pEvent);
}

void SelectEquipment::onCloseChangeEquipment(ChangeEquipment::Event* pEvent)
{
    updateTutorialHint();
    // Done before the result is looked at, so a window closed without a choice also gives the
    // screen back.
    changeState(State::Select);
    if (pEvent == nullptr || pEvent->result == ChangeEquipment::kResultNone) {
        return;
    }
    // The player has now made a choice, so the needsRefresh at the end must not be dropped.
    m_hasWeaponOrder = true;
    const auto boxCategory = static_cast<BoxCategory>(pEvent->boxCategory);
    const std::shared_ptr<EquipmentIcon> pIcon = getIconFromSlot(boxCategory, pEvent->slot);
    if (pIcon) {
        EquipmentBuilder::DataSet& set =
            boxCategory == BoxCategory::kShape ? *m_pNormalDataSet : *m_pCurrentDataSet;
        // The old item goes back to the inventory first, which frees the slot; only then is the
        // chosen one moved in. The saved orders are cleaned afterwards, as they may still name an
        // item that has left its box.
        EquipmentBuilder::moveToItemBox(set, BoxCategory::kInventory, 0, pIcon->getShownItemUID());
        EquipmentBuilder::moveToItemBox(set, boxCategory, static_cast<unsigned>(pEvent->slot),
                                        pEvent->chosenUID);
        for (const e_ItemBoxType type :
             {ITEM_BOX_TYPE_WEAPON, ITEM_BOX_TYPE_AUXILIARY, ITEM_BOX_TYPE_PROTECTOR_AUXILIARY,
              ITEM_BOX_TYPE_ACCESSORY_AUXILIARY}) {
            EquipmentBuilder::clearInvalidItemOrder(set, type);
        }
    }
    if (m_pCurrentDataSet->workbench) {
        // The workbench looks at the inventory again only after the moves, so it sees the items as
        // they are now worn.
        FeaturePorts::get<EquipmentSixthSensePort>().visitItemInventory(*m_pCurrentDataSet->workbench);
    }
    needsRefresh(false);
}

void SelectEquipment::openDetailWindow(const uidItemUID& uid)
{
    // An empty slot, or an item that is in none of the equip boxes, gives no item, and no window
    // opens.
    const auto pInfo = m_pCurrentDataSet->inventory->findItemInfo(s_equipCheckBoxTypes, uid);
    const std::shared_ptr<ItemOne> pItem = pInfo ? pInfo->getItemOne() : nullptr;
    if (!pItem) {
        return;
    }
    auto pEvent = cc_make_shared(EquipmentDetailWindow::Event::create());
    pEvent->itemUID = uid;
    pEvent->isProtected = pInfo->isProtected;
    pEvent->setCallback(this, &SelectEquipment::onCloseDetailWindow);
    const bool pvp = m_pCurrentDataSet->category == EquipmentBuilder::DataSetCategory::kPvP;
    std::shared_ptr<ItemStatusCalculator> pCalculator = m_pCurrentDataSet->calculator;
    std::shared_ptr<ItemStatusCalculator> pDifference;
    bool pvpFlag = pvp;
    // The box the item lies in, and not the icon that was held, selects the calculators: auxiliary
    // and shape items count differently from worn ones. A shape item also drops the PvP flag. The
    // last branch is a fallback for a data set without a calculator.
    if (isAuxiliaryBox(pInfo->workingBoxType)) {
        pCalculator = std::make_shared<ItemAuxiliaryStatusCalculator>();
        pDifference = std::make_shared<ItemAuxiliaryStatusPrefixDifferenceCalculator>();
    } else if (pInfo->workingBoxType == ITEM_BOX_TYPE_SHAPE) {
        pCalculator = std::make_shared<ItemShapeStatusCalculator>();
        pDifference = std::make_shared<ItemShapeStatusPrefixDifferenceCalculator>();
        pvpFlag = false;
    } else if (!pCalculator) {
        pCalculator = std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>();
    }
    EquipmentDetailWindow::Parameter parameter(
        EquipmentDetailWindow::ItemData(pItem), EquipmentDetailWindow::ItemData(), pCalculator,
        EquipmentDetailWindow::kViewMode_Single, EquipmentIconInfo::kSexMyself, true, pvpFlag,
        m_pCurrentDataSet->inventory, pDifference, false, true, false);
    EquipmentDetailWindow::createOrOpen(true, pEvent, parameter,
                                        [](const std::shared_ptr<EquipmentDetailWindow>& pWindow) {
                                            // The window is handed over through a callback and may
                                            // be null, so its buttons are only set when there is
                                            // one.
                                            if (pWindow) {
                                                pWindow->setButtonViewFlg(ChangeEquipment::kDetailButtons);
                                            }
                                        });
}

void SelectEquipment::onCloseDetailWindow(EquipmentDetailWindow::Event* pEvent)
{
    if (gui::WindowManager::isOnStack(self())) {
        gui::WindowManager::bringToFront(self());
    }
    if (pEvent == nullptr) {
        return;
    }
    // The item is looked up again by uid, since it may have left the inventory while the window
    // was open. The protection flag is kept in the working info and goes to the server only when
    // the screen closes.
    const auto pInfo = m_pCurrentDataSet->inventory->findItemInfo(s_equipCheckBoxTypes, pEvent->itemUID);
    if (pInfo) {
        pInfo->isProtected = pEvent->isProtected;
    }
    if (pEvent->command == EquipmentDetailWindow::kCommand_OKOne) {
        if (pInfo) {
            // Read before the move, because the order to clean is that of the box the item leaves.
            const auto box = static_cast<e_ItemBoxType>(pInfo->workingBoxType);
            EquipmentBuilder::DataSet& set =
                box == ITEM_BOX_TYPE_SHAPE ? *m_pNormalDataSet : *m_pCurrentDataSet;
            EquipmentBuilder::moveToItemBox(set, BoxCategory::kInventory, 0, pEvent->itemUID);
            EquipmentBuilder::clearInvalidItemOrder(set, box);
        }
        if (m_pCurrentDataSet->workbench) {
            FeaturePorts::get<EquipmentSixthSensePort>().visitItemInventory(*m_pCurrentDataSet->workbench);
        }
        needsRefresh(false);
    } else if (pEvent->command == EquipmentDetailWindow::kCommand_GrowFusion) {
        // Leaving for the grow screen closes this one, so onClose starts the commit in the same
        // way as the back button does. The grow screen is given the normal inventory whichever set
        // was shown.
        gui::WindowManager::closeWindow(self());
        FeaturePorts::get<EquipmentGrowPort>().openGrowMaterialSelect(
            item::popup::getTargetRect(), pEvent->itemUID, m_pNormalDataSet->inventory);
    }
    updateTutorialHint();
    if (pEvent->isItemChanged) {
        needsRefresh(false);
    }
}

void SelectEquipment::openSkillDetailWindow(const std::vector<SkillOne>& skills)
{
    EquipmentSkillDetailWindow::createOrOpen(skills, true, nullptr, {});
}

void SelectEquipment::onSelectSkillDetail(const std::vector<SkillOne>& skills)
{
    openSkillDetailWindow(skills);
}

void SelectEquipment::onSelectChangeJobButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (isStoreOrEquipWaiting()) {
        return;
    }
    auto pEvent = std::make_shared<EquipmentJobsPort::ChangeJobEvent>();
    pEvent->currentJob = m_pCurrentDataSet->jobID;
    pEvent->inventory = m_pCurrentDataSet->inventory;
    const engine::WeakRef<SelectEquipment> pWeak(this);
    // The event may outlive the screen, so it holds a weak reference and does nothing once the
    // screen is gone. The other window callbacks below follow the same pattern, while server
    // requests keep the screen alive until they are answered.
    pEvent->closed = [pWeak](const EquipmentJobsPort::ChangeJobEvent& event) {
        const engine::RefPtr<SelectEquipment> pKept = pWeak.lock();
        if (!pKept) {
            return;
        }
        pKept->onCloseChangeJob(event);
    };
    changeState(State::ChangeJob);
    FeaturePorts::get<EquipmentJobsPort>().openChangeJob(getLayoutRect(), pEvent);
}

void SelectEquipment::onCloseChangeJob(const EquipmentJobsPort::ChangeJobEvent& event)
{
    changeState(State::Select);
    // Without a change only the state returns to Select. With one, m_hasWeaponOrder is raised
    // first so that the refresh is not dropped.
    if (event.changed) {
        m_hasWeaponOrder = true;
        EquipmentBuilder::changeJob(*m_pCurrentDataSet, event.chosenJob);
        needsRefresh(false);
    }
}

void SelectEquipment::onSelectShowJobAbilityButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    onSelectShowJobAbilityDetailButton();
}

void SelectEquipment::onSelectShowJobAbilityDetailButton()
{
    FeaturePorts::get<EquipmentJobsPort>().openJobAbilityDetail(getLayoutRect(), m_pCurrentDataSet->jobID,
                                                                m_pCurrentDataSet->inventory);
}

void SelectEquipment::onTouchFavoriteList(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    changeState(State::FavoriteSelect);
    const engine::WeakRef<SelectEquipment> pWeak(this);
    FeaturePorts::get<FavoritesPort>().openFavoriteList(
        item::popup::getTargetRect(), m_pCurrentDataSet->inventory, m_pCurrentDataSet->jobID,
        [pWeak](std::optional<int> job) {
            const engine::RefPtr<SelectEquipment> pKept = pWeak.lock();
            if (!pKept) {
                return;
            }
            pKept->onCloseFavorite(job);
        });
}

void SelectEquipment::onCloseFavorite(std::optional<int> job)
{
    changeState(State::Select);
    // No value means the list was closed without a choice. After a choice the auxiliary page goes
    // back to its first box, since the box shown before belonged to the earlier equipment.
    if (job) {
        m_hasWeaponOrder = true;
        EquipmentBuilder::changeJob(*m_pCurrentDataSet, *job);
        m_pAuxiliaryPage->setBoxType(ITEM_BOX_TYPE_AUXILIARY);
        needsRefresh(false);
    }
}

void SelectEquipment::onTouchPvPFavoriteList(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    changeState(State::PvPFavoriteSelect);
    const engine::WeakRef<SelectEquipment> pWeak(this);
    FeaturePorts::get<PvPSetsPort>().openPvPFavoriteList(
        item::popup::getTargetRect(), m_pPvPDataSet,
        [pWeak](const std::shared_ptr<item::PvPEquipmentSet>& pSet) {
            const engine::RefPtr<SelectEquipment> pKept = pWeak.lock();
            if (!pKept) {
                return;
            }
            pKept->onClosePvPFavorite(pSet);
        });
}

void SelectEquipment::onClosePvPFavorite(const std::shared_ptr<item::PvPEquipmentSet>& pSet)
{
    changeState(State::Select);
    // The job is changed only if the chosen set has a different one. The refresh follows in any
    // case, even without a chosen set, because the list works on the PvP data set itself.
    if (pSet && pSet->getData().m_jobID != m_pPvPDataSet->jobID) {
        EquipmentBuilder::changeJob(*m_pPvPDataSet, pSet->getData().m_jobID);
    }
    needsRefresh(false);
}

void SelectEquipment::onSelectSixthSenseButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (isStoreOrEquipWaiting()) {
        return;
    }
    changeState(State::SelectSixthSense);
    const engine::WeakRef<SelectEquipment> pWeak(this);
    FeaturePorts::get<EquipmentSixthSensePort>().openSelectGroupPage(
        getLayoutRect(), m_pCurrentDataSet->workbench, [pWeak] {
            const engine::RefPtr<SelectEquipment> pKept = pWeak.lock();
            if (!pKept) {
                return;
            }
            pKept->onUpdateWorkbench();
        });
}

void SelectEquipment::onSelectSixthSenseDetailButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (isStoreOrEquipWaiting() || !m_pCurrentDataSet->workbench) {
        return;
    }
    const engine::WeakRef<SelectEquipment> pWeak(this);
    // This window does not change the state, so onUpdateWorkbench must cope with being called
    // while the screen is still in Select.
    FeaturePorts::get<EquipmentSixthSensePort>().openItemDetail(
        m_pCurrentDataSet->workbench, [pWeak](bool changed) {
            const engine::RefPtr<SelectEquipment> pKept = pWeak.lock();
            if (!pKept) {
                return;
            }
            if (changed) {
                pKept->onUpdateWorkbench();
            }
        });
}

void SelectEquipment::onUpdateWorkbench()
{
    // Reached from the group page, which set SelectSixthSense, and from the detail window, which
    // did not. Only the first needs the state put back.
    if (m_state == State::SelectSixthSense) {
        changeState(State::Select);
    }
    m_hasWeaponOrder = true;
    // The workbench feeds into the item values, so they are worked out again before the refresh
    // shows them.
    m_pCurrentDataSet->inventory->calculateAllItemStatus();
    needsRefresh(false);
}

void SelectEquipment::onTouchListEquipment(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    gui::WindowManager::closeWindow(kCloseAllFeaturePage);
    gui::WindowManager::createWindow<ListEquipment>(nullptr, item::popup::getTargetRect());
}

void SelectEquipment::forceExitEquipment()
{
    // Must be set before the window is closed: startSyncEquipment reads it and then lets the
    // screen go without sending a request.
    m_isForcedExit = true;
    changeState(State::Select);
    gui::WindowManager::closeWindow(self());
}

// The commit sequence.

void SelectEquipment::onClose()
{
    MenuContentWindow::onClose();
    // A running chain keeps the screen in shutdown until endSyncEquipment reports the outcome. A
    // failed start abandons the shutdown and raises the screen again, so the player's choices are
    // not lost. In the other cases nothing is left to wait for.
    const std::uint32_t status = startSyncEquipment();
    if (status == kSyncRunning) {
        setShutdownStatus(kShutdownBusy);
    } else if (status == kSyncFailed) {
        setShutdownStatus(kShutdownAbandoned);
        if (gui::WindowManager::isOnStack(self())) {
            gui::WindowManager::bringToFront(self());
        }
    } else {
        setShutdownStatus(kShutdownReady);
    }
}

std::uint32_t SelectEquipment::startSyncEquipment()
{
    // Closing again during the chain joins the one that is running and does not send its requests
    // twice.
    if (m_syncStatus == kSyncRunning) {
        return kSyncRunning;
    }
    m_syncStatus = kSyncIdle;
    if (m_isForcedExit) {
        return kSyncIdle;
    }
    m_isSynchronizing = true;
    m_syncStatus = kSyncRunning;
    startReceiveNetworkEvent();
    if (requestItemMultipleProtect()) {
        // Returns the stored status and not simply running, because the chain can finish inside
        // the call. With nothing left to send and the PvP flag not standing, endSyncEquipment has
        // already set it to succeeded.
        return m_syncStatus;
    }
    // Nothing could be sent, so the chain is ended here; without this the listeners would stay on
    // and the status would remain running.
    endSyncEquipment(favResult(GmClProto::fav_result::NOT_READY));
    return kSyncFailed;
}

void SelectEquipment::answerClose(int status)
{
    setShutdownStatus(status);
}

// The common end of the chain, good or bad. It stops the timer and the listeners, and going back
// to Select makes the handlers ignore answers that arrive late. Only an OK result lets the window
// close; anything else keeps it open.
void SelectEquipment::endSyncEquipment(const GmClProto::fav_result& result)
{
    const bool ok = result.value == GmClProto::fav_result::OK;
    m_syncStatus = ok ? kSyncSucceeded : kSyncFailed;
    engine::Director::getInstance().getScheduler().unschedule(kAnswerBoundKey, this);
    endReceiveNetworkEvent();
    m_requestID.reset();
    changeState(State::Select);
    if (m_isSynchronizing) {
        answerClose(ok ? kShutdownReady : kShutdownAbandoned);
    }
}

void SelectEquipment::startReceiveNetworkEvent()
{
    // Removes earlier listeners first, so a second start does not have an answer handled twice.
    // Only these two answers arrive as network events here; the other steps of the chain get
    // theirs through callbacks.
    endReceiveNetworkEvent();
    rpc::listenForAnswer<StoreWeaponOrder_Response>(
        C_GMCL_STORE_WEAPON_ORDER_Response, this,
        [this](StoreWeaponOrder_Response& answer) { disposeStoreWeaponOrder_Response(answer); });
    rpc::listenForAnswer<ItemMultipleProtect_Response>(
        C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response, this,
        [this](ItemMultipleProtect_Response& answer) { disposeItemMultipleProtect_Response(answer); });
    m_isListening = true;
}

void SelectEquipment::endReceiveNetworkEvent()
{
    // Makes repeated calls harmless: the end of the chain, onExit and the destructor may all come
    // here.
    if (!m_isListening) {
        return;
    }
    NetworkManager::event[C_GMCL_STORE_WEAPON_ORDER_Response].removeEventListener(this);
    NetworkManager::event[C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response].removeEventListener(this);
    m_isListening = false;
}

// Cancels the timer of the previous step before starting a new one, so each request that uses it
// gets the full time.
void SelectEquipment::startAnswerBound()
{
    auto& scheduler = engine::Director::getInstance().getScheduler();
    scheduler.unschedule(kAnswerBoundKey, this);
    const engine::WeakRef<SelectEquipment> pWeak(this);
    scheduler.scheduleOnce(
        [pWeak](float) {
            if (const engine::RefPtr<SelectEquipment> pSelf = pWeak.lock()) {
                pSelf->onAnswerBound();
            }
        },
        this, kAnswerBoundSeconds, kAnswerBoundKey);
}

// Ends the chain as failed when a request stays unanswered, since the window would otherwise wait
// in shutdown for good. The list of protection requests is emptied too, so an answer that still
// arrives finds no match.
void SelectEquipment::onAnswerBound()
{
    if (!isCommitting()) {
        return;
    }
    log::push(log::Item, log::Warning, "[SelectEquipment] no answer in %s within %.0f s, taken as failed",
              stateLine(m_state).c_str(), static_cast<double>(kAnswerBoundSeconds));
    m_protectRequests.clear();
    endSyncEquipment(favResult(GmClProto::fav_result::NOT_READY));
}

bool SelectEquipment::requestItemMultipleProtect()
{
    if (NetworkManager::getGmCl() == nullptr) {
        return false;
    }
    m_protectErrorText.clear();
    m_protectRequests.clear();
    // Compares nothing itself: the call fills m_protectRequests with request ids and their boxes.
    // If it reports that none went out, there is no answer to wait for and the chain goes straight
    // on to the favourite set. A true result from here means the chain is under way or already
    // finished.
    if (item::NetworkClient::requestItemMultipleProtect(
            s_equipCheckBoxTypes, {m_pNormalDataSet->inventory, m_pPvPDataSet->inventory},
            m_protectRequests)) {
        changeState(State::RequestMultipleProtect);
        startAnswerBound();
        return true;
    }
    return requestStoreSetInFavorites();
}

void SelectEquipment::disposeItemMultipleProtect_Response(const ItemMultipleProtect_Response& answer)
{
    if (m_state != State::RequestMultipleProtect) {
        return;
    }
    const auto found =
        std::find_if(m_protectRequests.begin(), m_protectRequests.end(),
                     [&answer](const auto& entry) { return entry.first.getValue() == answer.requestId; });
    // An answer whose id is not in the list belongs to no request of this chain and is ignored.
    if (found == m_protectRequests.end()) {
        return;
    }
    // A refusal does not stop the chain. It adds the box name to one message, under a heading
    // written for the first refusal. With three requests and the second refused, the message has
    // one name and is shown after the third answer, once the next request is under way.
    if (answer.result.value != GmClProto::protect_result::OK) {
        if (m_protectErrorText.empty()) {
            m_protectErrorText = item::getLocalizedText(kTexts, "protect_error") + "\n";
        }
        m_protectErrorText += "・" + item::getItemBoxName(found->second) + "\n";
    }
    // The entry is erased after its box name has been used, and an empty list means the last
    // answer is in.
    m_protectRequests.erase(found);
    if (!m_protectRequests.empty()) {
        return;
    }
    if (!requestStoreSetInFavorites()) {
        endSyncEquipment(favResult(GmClProto::fav_result::BAD_REQUEST));
        return;
    }
    if (!m_protectErrorText.empty()) {
        FeaturePorts::get<ItemNoticePort>().popUpMessage(m_protectErrorText);
    }
}

void SelectEquipment::showNotice(const std::string& key, bool /*withButton*/) const
{
    FeaturePorts::get<ItemNoticePort>().popUpMessage(item::getLocalizedText(kTexts, key));
}

bool SelectEquipment::requestStoreSetInFavorites()
{
    const auto& pInventory = m_pNormalDataSet->inventory;
    const auto pNetwork = NetworkManager::getInstance();
    if (!pInventory || !pNetwork || !pNetwork->hasSession()) {
        return false;
    }
    // All four boxes must exist before anything is sent; the weapon box is dereferenced right
    // below without another test.
    for (const e_ItemBoxType type :
         {ITEM_BOX_TYPE_WEAPON, ITEM_BOX_TYPE_PROTECTOR, ITEM_BOX_TYPE_AUXILIARY, ITEM_BOX_TYPE_SHAPE}) {
        if (!pInventory->getWorkingItemBox(type)) {
            return false;
        }
    }
    const auto& order = pInventory->getWorkingItemBox(ITEM_BOX_TYPE_WEAPON)->getOrder();
    // A uid of 0 marks an empty place in the order. An empty list or {0, 0} is refused with a
    // notice, while {0, 57} passes, so the player cannot leave without a weapon.
    if (std::none_of(order.begin(), order.end(), [](const uidItemUID& uid) { return uid != 0; })) {
        showNotice("error_texts.mes3");
        return false;
    }
    // Tested before the normal set is sent, so a PvP set over its cost limit stops the commit
    // before any favourite set is stored.
    if (m_pPvPSet && m_pPvPSet->getData().isOverCost()) {
        showNotice("store_pvp_equipments_max_cost_error");
        return false;
    }
    // Holds the set being sent until the server has accepted it. It replaces the baseline only
    // when the weapon order has been stored too.
    m_pPendingSet = std::make_shared<FavoriteSet>();
    GmClProto::fav_set record;
    if (!m_pPendingSet->setup(0, pInventory, m_pNormalDataSet->jobID, FavoriteEquipments::createSetName(0)) ||
        !m_pPendingSet->toProtocol(record) || NetworkManager::getGmCl() == nullptr) {
        m_pPendingSet.reset();
        return false;
    }
    // The equipment is unchanged, so storing and equipping are skipped. If the selected sixth
    // senses also match the equipped ones, 0 for normal and 1 for PvP, or a workbench is missing,
    // only the PvP set remains; otherwise the chain continues with the sixth senses.
    if (*m_pPendingSet == m_originSet) {
        auto& sixthSense = FeaturePorts::get<EquipmentSixthSensePort>();
        const auto& pNormal = m_pNormalDataSet->workbench;
        const auto& pPvP = m_pPvPDataSet->workbench;
        if (!pNormal || !pPvP ||
            (sixthSense.getEquippedSixthSense(0) == sixthSense.getSelectedSixthSense(*pNormal) &&
             sixthSense.getEquippedSixthSense(1) == sixthSense.getSelectedSixthSense(*pPvP))) {
            return requestStorePvPEquipments();
        }
        return requestChangeEquippedSixthSense();
    }
    // A fresh id is taken for each request, so the handler can tell this answer from one to an
    // earlier request.
    m_requestID.reset();
    const engine::RefPtr<SelectEquipment> pKept(this);
    if (!FavoriteEquipments::requestGmClStoreSetInFavorites(
            m_requestID.getValue(), record,
            FavoriteEquipments::answeredAs<StoreSetInFavorites_Response>(
                [pKept](StoreSetInFavorites_Response& answer) {
                    pKept->disposeStoreSetInFavorites_Response(answer);
                }))) {
        return false;
    }
    changeState(State::RequestStoreFavorites);
    // The favourite sets answer an unanswered request themselves, as UNKNOWN after the same bound.
    engine::Director::getInstance().getScheduler().unschedule(kAnswerBoundKey, this);
    return true;
}

void SelectEquipment::disposeStoreSetInFavorites_Response(const StoreSetInFavorites_Response& answer)
{
    // Both the state and the id must match; an answer that comes after the chain has ended, or
    // from an earlier attempt, is dropped.
    if (m_state != State::RequestStoreFavorites || answer.requestId != m_requestID.getValue()) {
        return;
    }
    log::push(log::Item, log::Information, "EquipStoreInFavorites_Response: %s",
              fav_resultName(answer.status));
    GmClProto::fav_result outcome = answer.status;
    // A stored set still has to be equipped, so success leads to the next request. If that cannot
    // be sent the result turns into NOT_READY and the chain ends below.
    if (outcome.value == GmClProto::fav_result::OK && !requestEquipSetInFavorites()) {
        outcome = favResult(GmClProto::fav_result::NOT_READY);
    }
    if (outcome.value != GmClProto::fav_result::OK) {
        endSyncEquipment(outcome);
    }
}

// Asks for set number 0 to be equipped, the one the previous step has just stored. The timer is
// cancelled afterwards, as these requests bring their own time limit.
bool SelectEquipment::requestEquipSetInFavorites()
{
    if (NetworkManager::getGmCl() == nullptr) {
        return false;
    }
    m_requestID.reset();
    const engine::RefPtr<SelectEquipment> pKept(this);
    if (!FavoriteEquipments::requestGmClEquipSetInFavorites(
            m_requestID.getValue(), 0,
            FavoriteEquipments::answeredAs<EquipSetInFavorites_Response>(
                [pKept](EquipSetInFavorites_Response& answer) {
                    pKept->disposeEquipSetInFavorites_Response(answer);
                }))) {
        return false;
    }
    changeState(State::RequestEquipFavatites);
    engine::Director::getInstance().getScheduler().unschedule(kAnswerBoundKey, this);
    return true;
}

void SelectEquipment::disposeEquipSetInFavorites_Response(const EquipSetInFavorites_Response& answer)
{
    if (m_state != State::RequestEquipFavatites || answer.requestId != m_requestID.getValue()) {
        return;
    }
    log::push(log::Item, log::Information, "EquipSetInFavorites_Response: %s", fav_resultName(answer.status));
    GmClProto::fav_result outcome = answer.status;
    if (outcome.value == GmClProto::fav_result::OK) {
        if (!requestStoreWeaponOrder()) {
            outcome = favResult(GmClProto::fav_result::NOT_READY);
        }
    } else {
        // The server names the items it could not equip. Each one still known here goes back to
        // the inventory and the saved orders are cleaned, so the player sees what is left and can
        // choose again. The chain then ends with the server's own result.
        const auto& pInventory = m_pNormalDataSet->inventory;
        for (const std::uint64_t uid : answer.failedItems) {
            log::push(log::Item, log::Error, "Failed Item : %s", std::to_string(uid).c_str());
            const auto pInfo = pInventory->findItemInfo(s_equipCheckBoxTypes, uid);
            if (!pInfo) {
                continue;
            }
            if (const auto pItem = pInfo->getItemOne()) {
                log::push(log::Item, log::Error, "Name is %s", pItem->src ? pItem->src->name.c_str() : "");
            }
            pInventory->moveItemTo(*pInfo, ITEM_BOX_TYPE_INVENTORY);
        }
        for (const e_ItemBoxType type : s_equipCheckBoxTypes) {
            EquipmentBuilder::clearInvalidItemOrder(*m_pNormalDataSet, type);
        }
        showNotice("error_texts.mes2");
    }
    if (outcome.value != GmClProto::fav_result::OK) {
        endSyncEquipment(outcome);
    }
}

bool SelectEquipment::requestStoreWeaponOrder()
{
    if (NetworkManager::getGmCl() == nullptr) {
        return false;
    }
    m_requestID.reset();
    const auto pWeapons = m_pNormalDataSet->inventory->getWorkingItemBox(ITEM_BOX_TYPE_WEAPON);
    if (!pWeapons) {
        return false;
    }
    // Works on a copy, cut or filled up with 0 to the smaller of the box capacity and the protocol
    // limit. If that is 4, an order of {7, 9} goes out as {7, 9, 0, 0}.
    std::vector<uidItemUID> order = pWeapons->getOrder();
    order.resize(std::min<std::size_t>(pWeapons->getCapacity(), item::NetworkClient::kMaxWeaponOrder), 0);
    const bool sent = item::NetworkClient::sendStoreWeaponOrder(order);
    if (sent) {
        changeState(State::RequestStoreWeaponOrder);
        startAnswerBound();
    }
    return sent;
}

void SelectEquipment::disposeStoreWeaponOrder_Response(const StoreWeaponOrder_Response& answer)
{
    // No request id is compared for this answer, so the state alone decides whether it is
    // expected.
    if (m_state != State::RequestStoreWeaponOrder) {
        return;
    }
    GmClProto::fav_result outcome = favResult(GmClProto::fav_result::BAD_REQUEST);
    if (answer.status.value == GmClProto::weapon_order_result::OK) {
        // The set has now been stored, equipped and ordered, so it becomes the new baseline. If a
        // later step fails and the player closes again, the comparison finds no difference and
        // these requests are not repeated.
        if (m_pPendingSet) {
            m_originSet = *m_pPendingSet;
            m_pPendingSet.reset();
        }
        if (requestChangeEquippedSixthSense()) {
            outcome = favResult(GmClProto::fav_result::OK);
        }
    }
    // The result starts as BAD_REQUEST and turns OK only if the next step could be started, so a
    // refused order and a request that cannot be sent end the chain in the same way.
    if (outcome.value != GmClProto::fav_result::OK) {
        endSyncEquipment(outcome);
    }
}

bool SelectEquipment::requestChangeEquippedSixthSense()
{
    if (NetworkManager::getGmCl() == nullptr) {
        return false;
    }
    auto& sixthSense = FeaturePorts::get<EquipmentSixthSensePort>();
    const auto& pWorkbench = m_pNormalDataSet->workbench;
    // Without a workbench there is nothing to equip; the chain goes on so that the screen can be left.
    if (!pWorkbench || !sixthSense.isEnabled(*pWorkbench)) {
        return requestChangePvPEquippedSixthSense();
    }
    // The reference keeps the screen alive until the port drops the callback. The answer has to
    // come after the call returns, because the handler ignores it until the state is set below.
    const engine::RefPtr<SelectEquipment> pKept(this);
    if (!sixthSense.requestChangeEquipped(pWorkbench, [pKept](bool success) {
            pKept->disposeChangeEquippedSixthSense_Response(success);
        })) {
        return false;
    }
    changeState(State::RequestChangeEquippedSixthSense);
    startAnswerBound();
    return true;
}

void SelectEquipment::disposeChangeEquippedSixthSense_Response(bool success)
{
    if (m_state != State::RequestChangeEquippedSixthSense) {
        return;
    }
    if (success) {
        // The local player's sixth sense values are brought up to date once the server has
        // accepted the change. Without an own manager this is skipped and the chain still goes on.
        if (OwnManager::isInitialized()) {
            const auto& enhancement = m_pNormalDataSet->sixthSenseEnhancement;
            OwnManager::getInstance()->setSixthSenseInfo(
                m_pNormalDataSet->sixthSenseItemStatus.toProtocol(),
                {enhancement.additionalStatus.toProtocol(), enhancement.statusRatio.toProtocol()});
        }
        if (requestChangePvPEquippedSixthSense()) {
            return;
        }
    } else {
        showNotice("sixth_sense_change_error");
    }
    // Reached after a refusal, which has shown its notice, and when the PvP step could not be
    // started after a success.
    endSyncEquipment(favResult(GmClProto::fav_result::BAD_REQUEST));
}

bool SelectEquipment::requestChangePvPEquippedSixthSense()
{
    if (NetworkManager::getGmCl() == nullptr) {
        return false;
    }
    auto& sixthSense = FeaturePorts::get<EquipmentSixthSensePort>();
    const auto& pWorkbench = m_pPvPDataSet->workbench;
    // Without a usable PvP workbench this step is skipped and the chain moves on to the PvP set,
    // so a player without one can still leave the screen.
    if (!pWorkbench || !sixthSense.isEnabled(*pWorkbench)) {
        return requestStorePvPEquipments();
    }
    const engine::RefPtr<SelectEquipment> pKept(this);
    if (!sixthSense.requestChangeEquipped(pWorkbench, [pKept](bool success) {
            pKept->disposeChangePvPEquippedSixthSense_Response(success);
        })) {
        return false;
    }
    changeState(State::RequestChangePvPEquippedSixthSense);
    startAnswerBound();
    return true;
}

void SelectEquipment::disposeChangePvPEquippedSixthSense_Response(bool success)
{
    if (m_state != State::RequestChangePvPEquippedSixthSense) {
        return;
    }
    // Only a refused change shows the notice. If the change went through but the PvP set could not
    // be sent, the chain ends as failed without it.
    if (success && requestStorePvPEquipments()) {
        return;
    }
    if (!success) {
        showNotice("sixth_sense_change_error");
    }
    endSyncEquipment(favResult(GmClProto::fav_result::BAD_REQUEST));
}

bool SelectEquipment::requestStorePvPEquipments()
{
    if (NetworkManager::getGmCl() == nullptr || !m_pPvPSet) {
        return false;
    }
    // Without the PvP flag there is nothing to store, so the chain ends here as a success. The
    // true result tells the callers that the outcome has been dealt with; a false one would make
    // them end the chain a second time as failed.
    if (!isPvPSetFlagStanding()) {
        endSyncEquipment(favResult(GmClProto::fav_result::OK));
        return true;
    }
    const engine::RefPtr<SelectEquipment> pKept(this);
    const bool committed = m_pPvPSet->commit([pKept](const item::PvPEquipmentSetDataTable::EventArgs& args) {
        pKept->disposeStorePvPEquipments(args.m_succeeded);
    });
    if (committed) {
        changeState(State::RequestStorePvPEquipments);
        startAnswerBound();
    }
    return committed;
}

void SelectEquipment::disposeStorePvPEquipments(bool success)
{
    if (m_state != State::RequestStorePvPEquipments) {
        return;
    }
    // The last step of the chain. Success lets the window close; a failure shows a notice and
    // keeps the screen open, and closing it again starts a new commit.
    if (success) {
        endSyncEquipment(favResult(GmClProto::fav_result::OK));
        return;
    }
    showNotice("store_pvp_equipments_error");
    endSyncEquipment(favResult(GmClProto::fav_result::BAD_REQUEST));
}

} // namespace jqv
