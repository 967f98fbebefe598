/*
 * Builds and fills one row of the PvP favourite list. The layout and the two equipment icons are
 * made once in init, and refresh may then be called any number of times with another set, since
 * the list reuses its rows. For that reason refresh sets the visibility, the texts and the icon
 * states on both of its paths, stored or empty. A tap on the row's button hands the row itself to
 * the tap callback, which can read the set and id of the last refresh from it.
 */
#include "item_favorite/pvp/PvPFavoriteListRecordView.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/WindowFactory.h"
#include "item/EquipmentBuilderDataSet.h"
#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"
#include "item/category/CategoryTable.h"
#include "item/category/Filter.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "item/job/JobInfoDictionary.h"
#include "item/pvp/PvPEquipmentSet.h"
#include "item_favorite/pvp/PvPFavoriteSetDisplay.h"

#include "sprite/Sprite.h"

namespace jqv {
namespace {

// Box entries can be null, so entries of null, A, B give A. A missing box and a box without items
// both give null; the caller tells them apart by testing the box itself.
std::shared_ptr<ItemOne> firstOwned(const item::PvPItemBox* pBox)
{
    if (pBox == nullptr) {
        return nullptr;
    }
    for (const auto& pItem : pBox->enumItems()) {
        if (pItem) {
            return pItem;
        }
    }
    return nullptr;
}

// Like firstOwned, but passes over items without source data and those whose category the Upper
// filter rejects, so a lower piece in front does not end the search.
std::shared_ptr<ItemOne> firstOwnedUpper(const item::PvPItemBox* pBox)
{
    if (pBox == nullptr) {
        return nullptr;
    }
    for (const auto& pItem : pBox->enumItems()) {
        if (pItem && pItem->src &&
            item::category::filter::Upper(
                item::category::CategoryTable::findCategory(pItem->src->category))) {
            return pItem;
        }
    }
    return nullptr;
}

} // namespace

PvPFavoriteListRecordView* PvPFavoriteListRecordView::create()
{
    auto* pRow = new PvPFavoriteListRecordView();
    return engine::finishCreate(pRow, pRow->init());
}

bool PvPFavoriteListRecordView::init()
{
    if (!gui::Component::init()) {
        return false;
    }
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile, true);
    if (!m_pLayout) {
        log::push(log::Item, log::Error, "Failed to load [page window] file. %s", kLayoutFile);
        return false;
    }
    // The row takes the size of its layout, as it has none of its own.
    setContentSize(m_pLayout->getContentSize());
    addChildComponent(m_pLayout.get());
    m_pNameLabel = m_pLayout->findChildComponentByName<gui::Label>("labelName");
    m_pJobLabel = m_pLayout->findChildComponentByName<gui::Label>("labelJob");
    m_pPowerLabel = m_pLayout->findChildComponentByName<gui::Label>("labelPower");
    m_pNotEntryLabel = m_pLayout->findChildComponentByName<gui::Label>("labelNotEntry");
    m_buttonRecord = m_pLayout->findChildComponentByName<gui::Button>("btnRecord");
    m_pIconGroup = m_pLayout->findChildComponentByName("groupIcon");
    // The labels and the icon group are borrowed from the layout tree. All are required, so
    // refresh and setupIcon use them unchecked.
    if (!m_pNameLabel || !m_pJobLabel || !m_pPowerLabel || !m_pNotEntryLabel || !m_buttonRecord ||
        !m_pIconGroup) {
        return false;
    }
    return setupIcon(m_pWeaponIcon, EquipmentIcon::kEmptyWeapon) &&
           setupIcon(m_pArmorIcon, EquipmentIcon::kEmptyProtector1);
}

// Creates an icon inside the row's icon group, so the group must have been found first. Only a
// failed creation is an error; the image, frame, lock and button are adjusted where they exist.
bool PvPFavoriteListRecordView::setupIcon(std::shared_ptr<EquipmentIcon>& pIcon,
                                          EquipmentIcon::EmptyIconType type)
{
    pIcon = cc_make_shared(EquipmentIcon::create(m_pIconGroup));
    if (!pIcon) {
        return false;
    }
    if (gui::Image* pEmpty = pIcon->getEmptyIcon()) {
        pEmpty->setSprite(Sprite::create(EquipmentIcon::getEmptyIconFileName(type)));
        pEmpty->setScale(kIconScale);
    }
    if (gui::Component* pFrame = pIcon->getIconFrame()) {
        pFrame->setScale(kIconScale);
    }
    if (gui::Image* pLocked = pIcon->getLockedIcon()) {
        pLocked->setScale(kIconScale);
    }
    if (gui::Button* pTouch = pIcon->getTouchButton()) {
        // The icon itself takes no touches; a tap on the row is heard by the record button.
        pTouch->setTouchEnabled(false);
    }
    return true;
}

void PvPFavoriteListRecordView::refresh(const DataSetPtr& pDataSet, const SetPtr& pSet,
                                        item::PvPEquipmentSetDataID id)
{
    m_pDataSet = pDataSet;
    m_pSet = pSet;
    m_id = id;
    // Both are needed, because the power is worked out from the data set and the set together. A
    // set without a data set is therefore shown as an empty slot.
    const bool stored = m_pDataSet && m_pSet;
    m_pJobLabel->setVisible(stored);
    // Hides the whole group around the power label, not just the number.
    if (gui::Component* pPowerGroup = m_pPowerLabel->getParentComponent()) {
        pPowerGroup->setVisible(stored);
    }
    m_pNotEntryLabel->setVisible(!stored);
    if (!stored) {
        // A blank set that carries only the id, from which the name of the empty slot is made.
        item::PvPEquipmentSetData empty;
        empty.m_id = id;
        m_pNameLabel->setText(pvp_favorite::displayName(empty));
        // In an empty slot the weapon icon is shown as empty and the armour icon as empty and
        // locked.
        refreshEquipmentIcon(*m_pWeaponIcon, nullptr, false);
        refreshEquipmentIcon(*m_pArmorIcon, nullptr, true);
        return;
    }
    const item::PvPEquipmentSetData& data = m_pSet->getData();
    m_pNameLabel->setText(pvp_favorite::displayName(data));
    const JobInfo* pJob = JobInfoDictionary::find(data.m_jobID);
    // A job that the dictionary does not know leaves the label blank, which also clears the text
    // of the row's former set.
    m_pJobLabel->setText(pJob ? pJob->getName() : std::string());
    m_pPowerLabel->setText(
        std::to_string(pvp_favorite::calcDisplayedStatus(*m_pDataSet, data).calcOverallPower()));
    const item::PvPItemBox* pWeapons = data.getItemBox(ITEM_BOX_TYPE_WEAPON);
    const item::PvPItemBox* pProtectors = data.getItemBox(ITEM_BOX_TYPE_PROTECTOR);
    // The lock depends on the box, not on the item: no weapon box gives an empty, locked icon,
    // while a box that holds no item gives an empty, unlocked one.
    refreshEquipmentIcon(*m_pWeaponIcon, firstOwned(pWeapons), pWeapons == nullptr);
    refreshEquipmentIcon(*m_pArmorIcon, firstOwnedUpper(pProtectors), pProtectors == nullptr);
}

void PvPFavoriteListRecordView::refreshEquipmentIcon(EquipmentIcon& icon,
                                                     const std::shared_ptr<ItemOne>& pItem,
                                                     bool lockWhenEmpty)
{
    if (pItem) {
        // Both flags are set on either path, so a reused row does not keep the state of its former
        // set.
        icon.setEmpty(false);
        icon.setLocked(false);
        icon.setupIcon(EquipmentIconInfo::kSexMyself, *pItem);
        return;
    }
    icon.setEmpty(true);
    icon.setLocked(lockWhenEmpty);
}

void PvPFavoriteListRecordView::onClicked(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_tapCallback) {
        // Holds the row while the callback runs, as a callback that rebuilds the list could drop
        // the last other reference to it.
        const engine::RefPtr<PvPFavoriteListRecordView> pKept(this);
        m_tapCallback(pKept);
    }
}

void PvPFavoriteListRecordView::onEnter()
{
    gui::Component::onEnter();
    // Added on entering and removed in onExit with the same handler, button and event, so the row
    // listens only while it is on stage.
    JQV_GUI_ADD_EVENT_HANDLERS(PvPFavoriteListRecordView::onClicked, m_buttonRecord.get(),
                               gui::kEvent_TouchUpInside);
}

void PvPFavoriteListRecordView::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(PvPFavoriteListRecordView::onClicked, m_buttonRecord.get(),
                                  gui::kEvent_TouchUpInside);
    gui::Component::onExit();
}

} // namespace jqv
