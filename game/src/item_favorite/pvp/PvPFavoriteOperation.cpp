/*
 * Asks the player to confirm loading or saving one PvP set, then carries the operation out. A
 * CreateParam goes through setInfo, which derives the status and the element, and then openUI,
 * which redraws the icons, face, status and warnings from those members. Confirming a load moves
 * items inside the working inventory and closes at once; confirming a save goes on to the name
 * edit, saveWithName and a commit, and the window closes only when that succeeds. Both buttons are
 * ignored while m_requesting is set. Each way out runs through closeUI, which reports to the
 * opener after the popup has closed.
 */
#include "item_favorite/pvp/PvPFavoriteOperation.h"

#include "base/object/CCCapsule.h"
#include "character/OwnManager.h"
#include "engine/base/WeakRef.h"
#include "field_avatar/AvatarSiteBuilder.h"
#include "field_avatar/ShapeInfo.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/WindowManager.h"
#include "item/EquipmentBuilder.h"
#include "item/EquipmentBuilderDataSet.h"
#include "item/ItemOne.h"
#include "item/ItemPvPEquipmentStatusCalculator.h"
#include "item/ItemSrcOne.h"
#include "item/ItemText.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemBox.h"
#include "item/WorkingItemInventory.h"
#include "item/category/CategoryTable.h"
#include "item/category/Filter.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "item/job/JobInfoDictionary.h"
#include "item/pvp/PvPEquipmentSet.h"
#include "item_favorite/FavoriteOperationNameEdit.h"
#include "item_favorite/FavoritePopUp.h"
#include "item_favorite/pvp/PvPFavoriteSetDisplay.h"
#include "item_gui/ItemCostGui.h"

#include "sprite/Sprite.h"

namespace jqv {
namespace {

// Emptying and refilling both walk this list, so a box type added here is cleared before the set's
// items go into it.
const e_ItemBoxType kLoadedBoxes[] = {ITEM_BOX_TYPE_WEAPON, ITEM_BOX_TYPE_PROTECTOR};

// Drops the empty entries, so positions in the result are no longer slots: {A, null, B} becomes
// {A, B}. Callers that need the slot, such as the weapon icons, read enumItems directly. A null
// box gives an empty list.
std::vector<std::shared_ptr<ItemOne>> ownedItems(const item::PvPItemBox* pBox)
{
    std::vector<std::shared_ptr<ItemOne>> owned;
    if (pBox == nullptr) {
        return owned;
    }
    for (const auto& pItem : pBox->enumItems()) {
        if (pItem) {
            owned.push_back(pItem);
        }
    }
    return owned;
}

} // namespace

void PvPFavoriteOperation::createOrOpen(const std::shared_ptr<CreateParam>& pParam)
{
    if (!pParam) {
        return;
    }
    // A window already on the stack is reused. Its parameter has to be replaced before openUI,
    // because opening redraws from the members setInfo fills.
    if (const auto pOpen = gui::WindowManager::searchWindow<PvPFavoriteOperation>()) {
        pOpen->setInfo(*pParam);
        pOpen->openUI();
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<PvPFavoriteOperation>(nullptr, pParam);
}

PvPFavoriteOperation* PvPFavoriteOperation::create(const std::shared_ptr<CreateParam>& pParam)
{
    auto* pWindow = new PvPFavoriteOperation();
    // init dereferences the parameter, so a null one is turned into a failed creation here.
    return engine::finishCreate(pWindow, pParam && pWindow->init(pParam));
}

PvPFavoriteOperation::~PvPFavoriteOperation() = default;

bool PvPFavoriteOperation::init(const std::shared_ptr<CreateParam>& pParam)
{
    if (!loadLayout(pParam->m_rect, kLayoutFile)) {
        return false;
    }
    addChildComponent(m_pRoot.get());
    // Comes before the cost display is created and before openUI, since both work on m_pSet.
    setInfo(*pParam);
    if (!fetchParts() || !setupEquipmentIcons()) {
        return false;
    }
    m_pCostGui = ItemCostGui::create(m_pCostGroup, m_pSet);
    if (!m_pCostGui) {
        return false;
    }
    // Has to stay last: the redraw uses the icons, the element image and the cost display without
    // checking them for null.
    openUI();
    return true;
}

bool PvPFavoriteOperation::fetchParts()
{
    m_buttonYes = m_pRoot->findChildComponentByName<gui::Button>("btnYes");
    m_buttonNo = m_pRoot->findChildComponentByName<gui::Button>("btnNo");
    m_pElementImage = m_pRoot->findChildComponentByName<gui::Image>("image_element");
    m_pCostGroup = m_pRoot->findChildComponentByName<gui::Group>("group_equip_cost");
    return findParts() && m_buttonYes && m_buttonNo && m_pElementImage && m_pCostGroup;
}

void PvPFavoriteOperation::setInfo(const CreateParam& param)
{
    m_operationType = param.m_operationType;
    m_pDataSet = param.m_dataSet;
    m_pSet = param.m_set;
    m_onClose = param.m_onClose;
    // Status and element are reset before the early return, so a reused window without a data set
    // or a set does not keep the values of the previous one.
    m_status = common::gmcl::BasicStatus();
    m_element = ItemElementType::kNeutral;
    if (!m_pDataSet || !m_pSet) {
        return;
    }
    const item::PvPEquipmentSetData& data = m_pSet->getData();
    m_status = pvp_favorite::calcDisplayedStatus(*m_pDataSet, data);
    // Only weapons that are present contribute an element. The choice among them also depends on
    // the status, which is why that is calculated first.
    std::vector<ItemElementType> elements;
    for (const auto& pWeapon : ownedItems(data.getItemBox(ITEM_BOX_TYPE_WEAPON))) {
        elements.push_back(static_cast<ItemElementType>(pWeapon->getElement()));
    }
    m_element = item::selectHighestPriorityElement(m_status, elements);
}

void PvPFavoriteOperation::openUI()
{
    openPopup();
    refreshDisplay();
}

void PvPFavoriteOperation::refreshDisplay()
{
    refreshItemIcon();
    refreshFaceIcon();
    refreshStatus();
    refreshMessage();
}

// A missing data set, inventory or box counts as capacity 0, the same as a box without room.
unsigned int PvPFavoriteOperation::capacityOf(e_ItemBoxType type) const
{
    const auto pBox =
        m_pDataSet && m_pDataSet->inventory ? m_pDataSet->inventory->getWorkingItemBox(type) : nullptr;
    return pBox ? pBox->getCapacity() : 0;
}

// Brings a group of icons to a blank state before items are drawn. A null box locks them all.
// Otherwise capacity 0 locks them only when lockWhenNoCapacity is set: weapons pass true,
// protectors and accessories false, so with capacity 0 the weapon icons lock and the others stay
// open.
template <std::size_t N>
void PvPFavoriteOperation::resetIcons(const item::PvPItemBox* pBox, unsigned int capacity,
                                      const std::array<std::shared_ptr<EquipmentIcon>, N>& icons,
                                      bool lockWhenNoCapacity)
{
    for (const auto& pIcon : icons) {
        if (pBox == nullptr) {
            pIcon->setLocked(true);
            continue;
        }
        pIcon->setLocked(lockWhenNoCapacity && capacity == 0);
        pIcon->setEmpty(true);
        pIcon->setEnabledEquipCost(true);
        // An icon that stays empty after this redraw must not keep the handler carrying the uid of
        // the item it showed before.
        removeIconTapEvent(pIcon->getTouchButton());
    }
}

void PvPFavoriteOperation::refreshItemIcon()
{
    if (!m_pSet || !m_pDataSet || !m_pDataSet->inventory) {
        return;
    }
    const item::PvPEquipmentSetData& data = m_pSet->getData();
    const item::PvPItemBox* pWeapons = data.getItemBox(ITEM_BOX_TYPE_WEAPON);
    resetIcons(pWeapons, capacityOf(ITEM_BOX_TYPE_WEAPON), m_weaponIcons, true);
    if (pWeapons != nullptr) {
        const std::vector<std::shared_ptr<ItemOne>> items = pWeapons->enumItems();
        // The index is the weapon slot, so a null entry leaves its icon empty instead of moving
        // later weapons forward: {A, null, B} fills the first and third icons. Entries beyond
        // kWeaponIcons are not drawn.
        for (std::size_t at = 0; at < items.size() && at < kWeaponIcons; ++at) {
            if (items[at]) {
                showItem(*m_weaponIcons[at], *items[at]);
            }
        }
    }
    const item::PvPItemBox* pProtectors = data.getItemBox(ITEM_BOX_TYPE_PROTECTOR);
    resetIcons(pProtectors, capacityOf(ITEM_BOX_TYPE_PROTECTOR), m_protectorIcons, false);
    resetIcons(pProtectors, capacityOf(ITEM_BOX_TYPE_PROTECTOR), m_accessoryIcons, false);
    if (pProtectors != nullptr) {
        refreshProtectorIcons(*pProtectors);
    }
}

// Protectors are placed by category, not by their position in the box. An item without source data
// or without a matching category is not shown, and of two items matching the same icon the later
// one stays visible.
void PvPFavoriteOperation::refreshProtectorIcons(const item::PvPItemBox& box)
{
    namespace filter = item::category::filter;
    // Tried from top to bottom, and the first match wins. Upper and lower go to the protector
    // icons; head, arm and leg go to the accessory icons.
    const std::pair<const item::category::Predicate*, EquipmentIcon*> placements[] = {
        {&filter::Upper, m_protectorIcons[0].get()},
        {&filter::Lower, m_protectorIcons[1].get()},
        {&filter::Head, m_accessoryIcons[0].get()},
        {&filter::Arm, m_accessoryIcons[1].get()},
        {&filter::Leg, m_accessoryIcons[2].get()}};
    for (const auto& pItem : ownedItems(&box)) {
        if (!pItem->src) {
            continue;
        }
        const auto& category = item::category::CategoryTable::findCategory(pItem->src->category);
        for (const auto& [pPredicate, pIcon] : placements) {
            if ((*pPredicate)(category)) {
                showItem(*pIcon, *pItem);
                break;
            }
        }
    }
}

void PvPFavoriteOperation::showItem(EquipmentIcon& icon, const ItemOne& item)
{
    icon.setEmpty(false);
    icon.setupIcon(EquipmentIconInfo::kSexMyself, item);
    icon.setEnabledEquipCost(true);
    // Removing before adding leaves one handler with the current uid when an icon is drawn again.
    removeIconTapEvent(icon.getTouchButton());
    addIconTapEvent(icon.getTouchButton(), item.getItemUID());
}

void PvPFavoriteOperation::addIconTapEvent(gui::Button* pButton, const uidItemUID& itemUID)
{
    // One handler serves all icons, so the uid travels in the event arguments, and onTapIcon
    // unpacks it with a cast to the same capsule type.
    JQV_GUI_ADD_EVENT_ARGS_HANDLERS(PvPFavoriteOperation::onTapIcon, pButton, gui::kEvent_TouchUpInside,
                                    CCCapsule<uidItemUID>::create(itemUID));
}

void PvPFavoriteOperation::removeIconTapEvent(gui::Button* pButton)
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(PvPFavoriteOperation::onTapIcon, pButton, gui::kEvent_TouchUpInside);
}

void PvPFavoriteOperation::refreshFaceIcon()
{
    const OwnManager* pOwn = OwnManager::getInstance();
    // Works on a local copy, so showing the set's weapon in the preview does not write to the
    // shape kept by OwnManager.
    ShapeInfo shape = pOwn ? pOwn->getShapeInfo() : ShapeInfo();
    AvatarSiteBuilder builder;
    if (m_pSet) {
        const item::PvPEquipmentSetData& data = m_pSet->getData();
        const std::vector<std::shared_ptr<ItemOne>> weapons =
            ownedItems(data.getItemBox(ITEM_BOX_TYPE_WEAPON));
        // Only the first weapon present is held. If the first slot is empty and the second holds a
        // sword, the sword is shown, because ownedItems has dropped the empty slot. Protectors are
        // all put on.
        if (!weapons.empty()) {
            const ItemOne& weapon = *weapons.front();
            dressWith(builder, weapon);
            holdMotionObject(
                shape, ShapeInfo::convertFromMotionObjectID(static_cast<int>(
                           shape.isSexMale() ? weapon.maleMotionObjectID : weapon.femaleMotionObjectID)));
        }
        for (const auto& pProtector : ownedItems(data.getItemBox(ITEM_BOX_TYPE_PROTECTOR))) {
            dressWith(builder, *pProtector);
        }
    }
    showFace(shape, builder);
}

void PvPFavoriteOperation::refreshStatus()
{
    showStatus(m_pSet ? JobInfoDictionary::find(m_pSet->getData().m_jobID) : nullptr);
    m_pCostGui->setGroupCostView(m_pSet, 0);
    const std::string elementPicture = item::generateElementIconPath(m_element);
    if (!elementPicture.empty()) {
        m_pElementImage->setSprite(Sprite::create(elementPicture));
    }
}

void PvPFavoriteOperation::refreshMessage()
{
    showWarnings(m_operationType);
}

void PvPFavoriteOperation::onTapIcon(gui::Component* /*pSender*/, gui::EventArgs* pArgs)
{
    // Arguments that are missing or carry another payload give null here, and the tap is ignored.
    const auto* pUid = pArgs ? dynamic_cast<CCCapsule<uidItemUID>*>(pArgs->pData) : nullptr;
    if (pUid == nullptr || !m_pSet || !m_pDataSet || !m_pDataSet->inventory) {
        return;
    }
    const int job = m_pSet->getData().m_jobID;
    if (!m_pStatusCalculator) {
        m_pStatusCalculator = std::make_shared<ItemPvPEquipmentStatusCalculator>(job);
    }
    // The calculator is kept between taps, while the window may since have been reopened with a
    // set for another job, so the job is set on each tap.
    m_pStatusCalculator->setJobID(job);
    // The item is looked up by uid at the time of the tap. If the inventory no longer finds it, no
    // detail opens.
    const auto pInfo = m_pDataSet->inventory->findItemInfo(s_equipCheckBoxTypes, pUid->getValue());
    const auto pItem = pInfo ? pInfo->getItemOne() : nullptr;
    if (!pItem) {
        return;
    }
    openItemDetail(pItem, m_pStatusCalculator, m_pDataSet->inventory);
}

void PvPFavoriteOperation::onTapButtonYesNo(gui::Component* pSender, gui::EventArgs* /*pArgs*/)
{
    if (m_requesting || !m_pSet) {
        return;
    }
    // Any sender other than the yes button counts as a refusal; the back key relies on this by
    // passing the no button.
    if (pSender != m_buttonYes.get()) {
        closeUI(false);
        return;
    }
    // Equipment changes synchronously, so it is finished before the opener's callback runs. A save
    // cannot close here, because its result arrives later with the commit response.
    if (m_operationType == kLoad) {
        changeEquipment();
        closeUI(true);
        return;
    }
    FavoriteOperationNameEdit::createOrOpen(getLayoutRect(), pvp_favorite::displayName(m_pSet->getData()),
                                            engine::weakCallback(this, &PvPFavoriteOperation::saveWithName));
}

void PvPFavoriteOperation::saveWithName(const std::string& name)
{
    // Checked again because the name arrives some time after the yes button was tapped, and the
    // state may have changed in between.
    if (m_requesting || !m_pSet) {
        return;
    }
    m_pSet->getData().m_name = name;
    if (m_pDataSet) {
        EquipmentBuilder::setupPvPEquipments(*m_pDataSet, m_pSet->getData());
    }
    requestCommitEquipment();
}

void PvPFavoriteOperation::requestCommitEquipment()
{
    // The strong reference held by the callback keeps the window alive until the response arrives.
    // If commit returns false the window is not locked, so the player can try again.
    const engine::RefPtr<PvPFavoriteOperation> pSelf(this);
    if (m_pSet->commit([pSelf](const item::PvPEquipmentSetDataTable::EventArgs& args) {
            pSelf->onResponseCommitEquipment(args.m_succeeded);
        })) {
        lockRequest();
    }
}

void PvPFavoriteOperation::onResponseCommitEquipment(bool succeeded)
{
    // Unlocks on failure too: the window then stays open, and the player can confirm again or
    // leave with no.
    unlockRequest();
    if (succeeded) {
        closeUI(true);
    }
}

// Moves the contents of the loaded boxes back to the inventory. The data set and its inventory
// must exist, which changeEquipment checks before calling.
void PvPFavoriteOperation::removeEquipment()
{
    WorkingItemInventory& inventory = *m_pDataSet->inventory;
    for (const e_ItemBoxType type : kLoadedBoxes) {
        const auto pBox = inventory.getWorkingItemBox(type);
        if (!pBox) {
            continue;
        }
        // Iterates over a copy, since moving items out changes the box being read.
        const std::vector<WorkingItemBox::InfoPtr> infos = pBox->getInfos();
        for (const auto& pInfo : infos) {
            if (pInfo) {
                inventory.moveItemTo(*pInfo, ITEM_BOX_TYPE_INVENTORY);
            }
        }
    }
}

void PvPFavoriteOperation::changeEquipment()
{
    if (!m_pDataSet || !m_pDataSet->inventory || !m_pSet) {
        return;
    }
    // Clears the boxes first, so that old items do not remain beside those of the set. A box type
    // the set does not have is emptied but not refilled.
    removeEquipment();
    WorkingItemInventory& inventory = *m_pDataSet->inventory;
    const item::PvPEquipmentSetData& data = m_pSet->getData();
    for (const e_ItemBoxType type : kLoadedBoxes) {
        const item::PvPItemBox* pSetBox = data.getItemBox(type);
        const auto pBox = inventory.getWorkingItemBox(type);
        if (pSetBox == nullptr || !pBox) {
            continue;
        }
        // Edits a copy of the order and writes it back after the moves, so the set's arrangement
        // is the last one applied. With an order of {P, Q, R} and set uids {X, Y}, the result is
        // {X, Y, R}; uids past the end of the order are left out of it.
        std::vector<uidItemUID> order = pBox->getOrder();
        for (std::size_t at = 0; at < pSetBox->m_uids.size(); ++at) {
            const uidItemUID uid = pSetBox->m_uids[at];
            // A uid not found in the checked boxes is skipped, and the remaining items are still
            // put on.
            if (const auto pInfo = inventory.findItemInfo(s_equipCheckBoxTypes, uid)) {
                inventory.moveItemTo(*pInfo, type);
            }
            // The order keeps the set's slot even for a weapon no longer owned.
            if (type == ITEM_BOX_TYPE_WEAPON && at < order.size()) {
                order[at] = uid;
            }
        }
        if (type == ITEM_BOX_TYPE_WEAPON) {
            pBox->setOrder(std::move(order));
        }
    }
}

void PvPFavoriteOperation::closeUI(bool decided)
{
    // The end of the closing popup may come after the window is gone. The weak reference then
    // makes it do nothing, and the opener's callback is not called.
    const engine::WeakRef<PvPFavoriteOperation> pWeak(this);
    favorite::popup::close(*m_pBase, [pWeak, decided] {
        if (const engine::RefPtr<PvPFavoriteOperation> pSelf = pWeak.lock()) {
            pSelf->onEndClosePopup(decided);
        }
    });
}

void PvPFavoriteOperation::onEndClosePopup(bool decided)
{
    // Taken out of the member before the call, so the callback runs at most once for each setInfo.
    // A moved-from std::function has an unspecified state, hence the explicit null.
    const CloseCallback callback = std::move(m_onClose);
    m_onClose = nullptr;
    if (callback) {
        callback(CloseParam{m_operationType, decided, m_pSet});
    }
    hidePopup();
}

void PvPFavoriteOperation::onEnter()
{
    // Both buttons share one handler, which tells them apart by the sender.
    MenuContentWindow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(PvPFavoriteOperation::onTapButtonYesNo, m_buttonYes.get(),
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(PvPFavoriteOperation::onTapButtonYesNo, m_buttonNo.get(),
                               gui::kEvent_TouchUpInside);
}

void PvPFavoriteOperation::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(PvPFavoriteOperation::onTapButtonYesNo, m_buttonYes.get(),
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(PvPFavoriteOperation::onTapButtonYesNo, m_buttonNo.get(),
                                  gui::kEvent_TouchUpInside);
    // The icon handlers are added while drawing, not in onEnter, but they have to be removed here
    // as well so none stays registered after the window leaves.
    const auto removeAll = [this](const auto& icons) {
        for (const auto& pIcon : icons) {
            if (pIcon) {
                removeIconTapEvent(pIcon->getTouchButton());
            }
        }
    };
    removeAll(m_weaponIcons);
    removeAll(m_protectorIcons);
    removeAll(m_accessoryIcons);
    MenuContentWindow::onExit();
}

void PvPFavoriteOperation::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // Back behaves like the no button, so it is also ignored while a commit is running. The key is
    // not passed on to the base class.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        onTapButtonYesNo(m_buttonNo.get(), nullptr);
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

} // namespace jqv
