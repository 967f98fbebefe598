/*
 * Draws one slot of the saved sets into a row built from a layout file. create() hands the new
 * object to init(), which loads the layout, finds its named parts, attaches the row to the parent
 * and ends with updateDisplay(). updateDisplay() reads the slot's set afresh from
 * FavoriteEquipments, so the same row can be redrawn; the row keeps the slot number and the
 * calculated status, not the set. Item uids become pictures through the shared inventory, and a
 * uid it can't resolve leaves the empty icon.
 */
#include "item_favorite/FavoriteListRecord.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/WindowFactory.h"
#include "item/EquipmentBuilder.h"
#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemInventory.h"
#include "item/category/CategoryTable.h"
#include "item/category/Filter.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "item/favorite/FavoriteEquipments.h"
#include "item/job/JobInfoDictionary.h"

#include "sprite/Sprite.h"

namespace jqv {

FavoriteListRecord* FavoriteListRecord::create(gui::Component* pParent,
                                               const std::shared_ptr<WorkingItemInventory>& pInventory,
                                               unsigned int slot)
{
    auto* pRecord = new FavoriteListRecord();
    return engine::finishCreate(pRecord, pRecord->init(pParent, pInventory, slot));
}

bool FavoriteListRecord::init(gui::Component* pParent,
                              const std::shared_ptr<WorkingItemInventory>& pInventory, unsigned int slot)
{
    if (pParent == nullptr) {
        return false;
    }
    m_pInventory = pInventory;
    m_slot = slot;
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile, true);
    if (!m_pRoot) {
        log::push(log::Item, log::Error, "Failed to load [page window] file. %s", kLayoutFile);
        return false;
    }
    // A layout that lacks one of these parts fails creation here, so updateDisplay() and
    // drawIcon() can use the pointers without testing them.
    m_pNameLabel = m_pRoot->findChildComponentByName<gui::Label>("labelName");
    m_pJobLabel = m_pRoot->findChildComponentByName<gui::Label>("labelJob");
    m_pPowerLabel = m_pRoot->findChildComponentByName<gui::Label>("labelPower");
    m_pNowEntryLabel = m_pRoot->findChildComponentByName<gui::Label>("labelNowEntry");
    m_pRecordButton = m_pRoot->findChildComponentByName<gui::Button>("btnRecord");
    m_pIconGroup = m_pRoot->findChildComponentByName("groupIcon");
    if (!m_pNameLabel || !m_pJobLabel || !m_pPowerLabel || !m_pNowEntryLabel || !m_pRecordButton ||
        !m_pIconGroup) {
        return false;
    }
    // Attached only after the checks, so a failed init leaves the parent as it was.
    pParent->addChildComponent(m_pRoot.get());
    updateDisplay();
    return true;
}

void FavoriteListRecord::updateDisplay()
{
    const FavoriteSet& set = FavoriteEquipments::getSet(m_slot);
    m_pNameLabel->setText(set.empty() ? FavoriteEquipments::createSetName(m_slot) : set.name);
    const JobInfo* pJob = JobInfoDictionary::find(set.job);
    m_pJobLabel->setText(pJob ? pJob->getName() : std::string());
    m_status = FavoriteEquipments::calculatorStatus(m_slot);
    m_pPowerLabel->setText(std::to_string(m_status.calcOverallPower()));
    // An empty slot swaps the job and power for the now-entry label. The power label's parent is
    // hidden as a whole, not just the number.
    m_pJobLabel->setVisible(!set.empty());
    if (gui::Component* pPowerParent = m_pPowerLabel->getParentComponent()) {
        pPowerParent->setVisible(!set.empty());
    }
    m_pNowEntryLabel->setVisible(set.empty());
    // uid 0 stands for no item; drawIcon() skips the lookup for it.
    const uidItemUID weapon = set.empty() || set.weapons.empty() ? 0 : set.weapons.front();
    drawIcon(0, EquipmentIcon::kEmptyWeapon, weapon);
    drawIcon(1, EquipmentIcon::kEmptyProtector1, firstUpperProtector(set.protectors));
}

// The position in the list doesn't tell the body part, so each uid is looked up and its category
// tested. The first upper-body match wins; 0 when there is none.
uidItemUID FavoriteListRecord::firstUpperProtector(const std::vector<uidItemUID>& protectors) const
{
    if (!m_pInventory) {
        return 0;
    }
    for (const uidItemUID uid : protectors) {
        const auto pInfo = m_pInventory->findItemInfo(s_equipCheckBoxTypes, uid);
        const auto pItem = pInfo ? pInfo->getItemOne() : nullptr;
        if (pItem && pItem->src &&
            item::category::filter::Upper(
                item::category::CategoryTable::findCategory(pItem->src->category))) {
            return uid;
        }
    }
    return 0;
}

void FavoriteListRecord::drawIcon(std::size_t index, EquipmentIcon::EmptyIconType type, uidItemUID uid)
{
    // A reference, so the icon created below is stored in the row and reused by later drawings.
    // Scale and empty picture are set only on that first drawing, so an index has to keep the same
    // type.
    std::shared_ptr<EquipmentIcon>& pIcon = m_icons[index];
    if (!pIcon) {
        pIcon = cc_make_shared(EquipmentIcon::create(m_pIconGroup));
        if (!pIcon) {
            return;
        }
        if (gui::Component* pFrame = pIcon->getIconFrame()) {
            pFrame->setScale(kIconScale);
        }
        if (gui::Image* pEmpty = pIcon->getEmptyIcon()) {
            pEmpty->setScale(kIconScale);
            pEmpty->setSprite(Sprite::create(EquipmentIcon::getEmptyIconFileName(type)));
        }
    }
    // Reset before the lookup, so that a redraw doesn't keep the picture of an item that has since
    // left the slot.
    pIcon->setEmpty(true);
    pIcon->setLocked(false);
    const auto pInfo =
        m_pInventory && uid != 0 ? m_pInventory->findItemInfo(s_equipCheckBoxTypes, uid) : nullptr;
    if (const auto pItem = pInfo ? pInfo->getItemOne() : nullptr) {
        pIcon->setEmpty(false);
        pIcon->setupIcon(EquipmentIconInfo::kSexMyself, *pItem);
    }
}

} // namespace jqv
