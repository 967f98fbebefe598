/*
 * Builds the worn-equipment page from a layout file and draws the shared data set into its icons.
 * init() looks up the widgets and creates every icon locked; refresh() then unlocks the slots the
 * inventory backs and fills them, so a page shows no equipment until its first refresh. Whether
 * the data set is a normal or a PvP one decides if levels or equip costs are shown and if armor
 * and accessories are open at all. The weapon refresh also picks the slot that update() passes to
 * the tutorial.
 */
#include "item_select/SelectArmorPage.h"

#include "base/debug/AssertLog.h"
#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/ScrollArea.h"
#include "gui/WindowFactory.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemBox.h"
#include "item/WorkingItemInventory.h"
#include "item/category/CategoryTable.h"
#include "item/category/Filter.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "item/equipment/icon/InventoryCountInfo.h"
#include "item/port/EquipmentSixthSensePort.h"
#include "item_gui/ItemCostGui.h"
#include "quest/tutorial/TutorialManager.h"
#include "sprite/Sprite.h"

#include <utility>

namespace jqv {

namespace {

bool isEquipTutorialRunning()
{
    // Checked first because the instance is dereferenced below; without it the tutorial counts as
    // not running.
    if (!OwnManager::isInitialized()) {
        return false;
    }
    const OwnManager& own = *OwnManager::getInstance();
    return own.isEventFlagStand(SelectArmorPage::kEquipTutorialFlag) &&
           !own.isEventFlagStand(SelectArmorPage::kEquipTutorialDoneFlag);
}

void showItem(EquipmentIcon& icon, const ItemOne& item)
{
    // The icon may still be marked empty from an earlier refresh, so the mark is taken off before
    // the item is drawn.
    icon.setEmpty(false);
    icon.setupIcon(EquipmentIconInfo::kSexMyself, item);
}

} // namespace

SelectArmorPage* SelectArmorPage::create(gui::Component* pParent, const engine::Size& size,
                                         const std::shared_ptr<EquipmentBuilder::DataSet>& pDataSet,
                                         const std::shared_ptr<item::PvPEquipmentSet>& pPvPSet)
{
    auto* pPage = new SelectArmorPage();
    return engine::finishCreate(pPage, pPage->init(pParent, size, pDataSet, pPvPSet));
}

// Sizes the vectors up front with null entries. setupIcons() fills the existing entries and never
// adds one, so its loop runs once per slot.
SelectArmorPage::SelectArmorPage()
    : m_weaponIcons(kWeaponCount), m_protectorIcons(kProtectorCount), m_accessoryIcons(kAccessoryCount)
{
}

SelectArmorPage::~SelectArmorPage()
{
    if (m_pRoot) {
        // The parent got the root as a child in init(), so dropping m_pRoot alone would leave the
        // page on screen. The root is null when init() failed before loading it.
        m_pRoot->removeFromParent();
    }
}

bool SelectArmorPage::init(gui::Component* pParent, const engine::Size& size,
                           const std::shared_ptr<EquipmentBuilder::DataSet>& pDataSet,
                           const std::shared_ptr<item::PvPEquipmentSet>& pPvPSet)
{
    if (!pParent) {
        debug::logAssertFailure("It is necessary to set up a parent node.");
        return false;
    }
    if (!pDataSet) {
        debug::logAssertFailure("DataSet is nullptr.");
        return false;
    }
    if (!pPvPSet) {
        debug::logAssertFailure("PvPEquipmentSet is nullptr.");
        return false;
    }
    m_pDataSet = pDataSet;
    m_pPvPSet = pPvPSet;
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot) {
        log::push(log::Item, log::Error, "Failed to load [page window] file. %s", kLayoutFile);
        return false;
    }
    // A layout without the scroll area is accepted. Only the height changes: a page size of 1000
    // leaves 1000 - 680 = 320 for the content.
    if (auto* pScroll = m_pRoot->findChildComponentByName<gui::ScrollArea>("ListScroll")) {
        pScroll->setGroupContentSize(
            engine::Size(pScroll->getContentSize().width, size.height - kReservedHeight));
    }
    // The icons are required, and refreshWeapons() and refreshProtectors() rely on that by
    // dereferencing them without a null check.
    if (!setupWeaponIcons(*m_pRoot) || !setupProtectorIcons(*m_pRoot) || !setupAccessoryIcons(*m_pRoot)) {
        return false;
    }
    m_pBoxCountModel = std::make_shared<ItemBoxCountGui::Model>();
    m_pBoxCount = std::make_shared<ItemBoxCountGui>();
    m_pBoxCount->resetModel(m_pBoxCountModel);
    // The count display is optional: if it is missing, null pointers are passed on and init()
    // continues.
    auto* pCount = m_pRoot->findChildComponentByName<gui::Component>("item_box_count");
    m_pBoxCount->resetComponent(
        cc_make_shared(pCount),
        cc_make_shared(pCount ? pCount->findChildComponentByName<gui::Label>("text") : nullptr));
    if (!findButtons(*m_pRoot)) {
        return false;
    }
    m_pCostGroup = m_pRoot->findChildComponentByName<gui::Group>("group_equip_cost");
    // The cost display is optional too, which is why refresh() checks m_pCostGui before using it.
    if (m_pCostGroup) {
        m_pCostGui = ItemCostGui::create(m_pCostGroup.get(), pPvPSet);
    }
    // Attached last, so an init() that fails on the way leaves nothing behind in the parent.
    pParent->addChildComponent(m_pRoot.get());
    return true;
}

bool SelectArmorPage::findButtons(gui::Component& root)
{
    m_pEquipmentListButton = root.findChildComponentByName<gui::Button>("EquipmentListButton");
    m_pFavoriteListButton = root.findChildComponentByName<gui::Button>("FavoriteListButton");
    m_pPvPFavoriteListButton = root.findChildComponentByName<gui::Button>("PvPFavoriteListButton");
    auto* pSixthSenseButton = root.findChildComponentByName<gui::Button>("sixth_sense_select_button");
    auto* pSixthSenseFrame = root.findChildComponentByName<gui::Group>("sixth_sense_equipped_item_frame");
    if (!m_pEquipmentListButton || !m_pFavoriteListButton || !m_pPvPFavoriteListButton) {
        return false;
    }
    return setupEquippedSixthSense(pSixthSenseButton, pSixthSenseFrame);
}

// Creates one icon per entry of icons and gives it the empty picture of the matching entry in
// emptyTypes. That list must be at least as long as icons, because the iterator advances without
// an end check; the three accessory icons take 3, 4 and 5 in turn.
bool SelectArmorPage::setupIcons(gui::Component& root, const char* pFrame, const char* pMissing, Icons& icons,
                                 std::initializer_list<int> emptyTypes)
{
    auto* pGroup = root.findChildComponentByName<gui::Component>(pFrame);
    if (!pGroup) {
        log::push(log::Item, log::Error, "%s", pMissing);
        return false;
    }
    auto* pIconFrame = pGroup->findChildComponentByName<gui::Component>("IconFrame");
    if (!pIconFrame) {
        log::push(log::Item, log::Error, "Can't find Icon Frame.");
        return false;
    }
    auto type = emptyTypes.begin();
    for (auto& pIcon : icons) {
        pIcon = cc_make_shared(EquipmentIcon::create(pIconFrame));
        if (!pIcon) {
            return false;
        }
        if (auto* pEmpty = pIcon->getEmptyIcon()) {
            pEmpty->setSprite(Sprite::create(
                EquipmentIcon::getEmptyIconFileName(static_cast<EquipmentIcon::EmptyIconType>(*type))));
        }
        // Slots stay locked until a refresh finds a box that backs them.
        pIcon->setLocked(true);
        ++type;
    }
    return true;
}

bool SelectArmorPage::setupWeaponIcons(gui::Component& root)
{
    return setupIcons(root, "Weapons", "Can't find Weapon frame.", m_weaponIcons, {0, 0, 0, 0, 0});
}

bool SelectArmorPage::setupProtectorIcons(gui::Component& root)
{
    return setupIcons(root, "Protectors", "Can't find Protector frame.", m_protectorIcons, {1, 2});
}

bool SelectArmorPage::setupAccessoryIcons(gui::Component& root)
{
    return setupIcons(root, "Accessorys", "Can't find Accessory frame.", m_accessoryIcons, {3, 4, 5});
}

bool SelectArmorPage::setupEquippedSixthSense(gui::Button* pButton, gui::Group* pGroup)
{
    if (!pButton || !pGroup) {
        return false;
    }
    m_pEquippedSixthSense = FeaturePorts::get<EquipmentSixthSensePort>().createEquippedItemLayout();
    if (!m_pEquippedSixthSense) {
        return false;
    }
    pGroup->addChildComponent(m_pEquippedSixthSense.get());
    // Stored only once the equipped layout exists and is attached, so a set button implies a
    // usable layout.
    m_pSixthSenseButton = pButton;
    return true;
}

void SelectArmorPage::lockIcons(const Icons& icons)
{
    for (const auto& pIcon : icons) {
        if (pIcon) {
            pIcon->setLocked(true);
        }
    }
}

void SelectArmorPage::refresh()
{
    // Every category other than kNormal is treated as PvP.
    const bool pvp = m_pDataSet->category != EquipmentBuilder::DataSetCategory::kNormal;
    refreshWeapons(pvp);
    refreshProtectors(pvp);
    refreshSixthSense();
    if (m_pCostGui) {
        // The cost view is shown for a PvP set and hidden again for a normal one, since the same
        // page can be given another data set.
        if (pvp) {
            m_pCostGui->setGroupCostView(m_pPvPSet, 0);
        } else {
            m_pCostGui->setGroupViewVisible(false);
        }
    }
    m_pBoxCount->refresh();
}

void SelectArmorPage::refreshWeapons(bool pvp)
{
    const auto& pInventory = m_pDataSet->inventory;
    const auto pBox = pInventory ? pInventory->getWorkingItemBox(ITEM_BOX_TYPE_WEAPON) : nullptr;
    if (!pBox) {
        lockIcons(m_weaponIcons);
        return;
    }
    m_pTutorialTarget = nullptr;
    const bool tutorial = isEquipTutorialRunning();
    const std::vector<uidItemUID>& order = pBox->getOrder();
    for (std::size_t slot = 0; slot < m_weaponIcons.size(); ++slot) {
        EquipmentIcon& icon = *m_weaponIcons[slot];
        // The box's order may be shorter than the page: with three entries, slots 0 to 2 open and
        // slots 3 and 4 stay locked.
        if (slot >= order.size()) {
            icon.setLocked(true);
            continue;
        }
        icon.setLocked(false);
        if (auto* pTouch = icon.getTouchButton()) {
            // Holding an icon is switched off while the equip tutorial runs and back on at the
            // first refresh after it.
            pTouch->setHoldEnabled(!tutorial);
        }
        const uidItemUID uid = order[slot];
        // A uid of 0 marks an open slot with nothing in it. The tutorial points at the leftmost of
        // these by x position, not by index: with empty slots at x 300 and then x 100, the first
        // is taken and then replaced, as 100 < 300.
        if (uid == 0) {
            icon.setEmpty(true);
            engine::Node* pView = icon.getView();
            if (!m_pTutorialTarget || (pView && pView->getPositionX() < m_pTutorialTarget->getPositionX())) {
                m_pTutorialTarget = pView;
            }
        } else if (const auto pItem = pBox->getItemOneByUID(uid)) {
            // A PvP set shows the equip cost in place of the level, a normal set the level in
            // place of the cost.
            icon.setEnabledEquipCost(pvp);
            icon.setEnabledLevel(!pvp);
            showItem(icon, *pItem);
        }
    }
    // With no empty slot to point at, the tutorial falls back to the first weapon slot.
    if (!m_pTutorialTarget) {
        m_pTutorialTarget = m_weaponIcons.front()->getView();
    }
}

void SelectArmorPage::refreshProtectors(bool pvp)
{
    const auto& pInventory = m_pDataSet->inventory;
    const auto pBox = pInventory ? pInventory->getWorkingItemBox(ITEM_BOX_TYPE_PROTECTOR) : nullptr;
    // Only weapons are open in a PvP set, so armor and accessories are locked just as if the box
    // were missing.
    if (!pBox || pvp) {
        lockIcons(m_protectorIcons);
        lockIcons(m_accessoryIcons);
        return;
    }
    // Everything is reset to empty first, because the loop over the box's items only touches slots
    // that have an item; without this a removed piece would stay on screen.
    for (const Icons* pIcons : {&m_protectorIcons, &m_accessoryIcons}) {
        for (const auto& pIcon : *pIcons) {
            pIcon->setLocked(false);
            pIcon->setEmpty(true);
            pIcon->setEnabledLevel(true);
        }
    }
    namespace filter = item::category::filter;
    // Ties each category test to its icon. The order follows the empty pictures set up earlier:
    // upper and lower for the protectors, then head, arm and leg for the accessories.
    const std::pair<const item::category::Predicate*, EquipmentIcon*> kSlots[] = {
        {&filter::Upper, m_protectorIcons[0].get()},
        {&filter::Lower, m_protectorIcons[1].get()},
        {&filter::Head, m_accessoryIcons[0].get()},
        {&filter::Arm, m_accessoryIcons[1].get()},
        {&filter::Leg, m_accessoryIcons[2].get()}};
    for (const auto& pInfo : pBox->getInfos()) {
        const item::category::CategoryInfo& category =
            item::category::CategoryTable::findCategory(pInfo->category);
        const auto pItem = pInfo->getItemOne();
        for (const auto& [pPredicate, pIcon] : kSlots) {
            if ((*pPredicate)(category)) {
                if (pItem) {
                    showItem(*pIcon, *pItem);
                }
                // An item goes to the first slot whose test accepts it and to no other; one that
                // matches none is not drawn.
                break;
            }
        }
    }
}

void SelectArmorPage::refreshSixthSense()
{
    EquipmentSixthSensePort& sixthSense = FeaturePorts::get<EquipmentSixthSensePort>();
    if (m_pEquippedSixthSense) {
        sixthSense.showEquipped(*m_pEquippedSixthSense, m_pDataSet->workbench);
    }
    if (m_pSixthSenseButton) {
        const auto& pWorkbench = m_pDataSet->workbench;
        // The button reacts only with a workbench present and the feature enabled for it; the null
        // check has to come first because the workbench is dereferenced.
        m_pSixthSenseButton->setTouchEnabled(pWorkbench && sixthSense.isEnabled(*pWorkbench));
    }
}

void SelectArmorPage::refreshItemBoxCount(const item::InventoryCountInfo& info)
{
    // The count display was given this same model in init(), so changing the model and refreshing
    // is enough.
    m_pBoxCountModel->count = info.getCount();
    m_pBoxCountModel->capacity = info.getCapacity();
    m_pBoxCount->refresh();
}

void SelectArmorPage::setTouchEnabled(bool enabled)
{
    // The sixth sense button is not included here; its touch state is set in refreshSixthSense().
    for (const Icons* pIcons : {&m_weaponIcons, &m_protectorIcons, &m_accessoryIcons}) {
        for (const auto& pIcon : *pIcons) {
            if (auto* pTouch = pIcon ? pIcon->getTouchButton() : nullptr) {
                pTouch->setEnabled(enabled);
            }
        }
    }
    for (gui::Button* pButton : {m_pEquipmentListButton, m_pFavoriteListButton, m_pPvPFavoriteListButton}) {
        if (pButton) {
            pButton->setTouchEnabled(enabled);
        }
    }
}

void SelectArmorPage::update(float /*delta*/)
{
    // The target is set by a weapon refresh whether or not the tutorial runs, so a non-null target
    // does not by itself mean the tutorial is on. It is null until the first refresh that finds a
    // weapon box.
    if (m_pTutorialTarget) {
        TutorialManager::startEquipToToSlotTutorial(m_pTutorialTarget);
    } else {
        TutorialManager::closeEquipTutorial();
    }
}

} // namespace jqv
