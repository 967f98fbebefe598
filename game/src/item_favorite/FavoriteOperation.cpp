/*
 * Shows one equipment set in a popup and, on the yes button, either wears it or saves the edited
 * equipment into a favourite slot. setInfo() takes over the parameters and sizes the set's lists,
 * and openUI() draws icons, character, status and warnings from that copy. A load runs
 * changeEquip(), which empties the equipment boxes of the shared inventory and refills them.
 * Otherwise a name is asked for first, storeWithName() sends the set to the server, and the local
 * copy of the slot is replaced once the matching answer reports OK. closeUI() reports the outcome
 * to the opener.
 */
#include "item_favorite/FavoriteOperation.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "character/OwnManager.h"
#include "engine/base/WeakRef.h"
#include "field_avatar/AvatarSiteBuilder.h"
#include "field_avatar/ShapeInfo.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/ScrollArea.h"
#include "gui/WindowManager.h"
#include "item/EquipmentBuilder.h"
#include "item/ItemAuxiliaryStatusCalculator.h"
#include "item/ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"
#include "item/ItemText.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemBox.h"
#include "item/WorkingItemInventory.h"
#include "item/category/CategoryTable.h"
#include "item/category/Filter.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "item/favorite/FavoriteEquipments.h"
#include "item/job/JobInfoDictionary.h"
#include "item_favorite/AuxiliaryIconView.h"
#include "item_favorite/FavoriteOperationNameEdit.h"
#include "item_favorite/FavoritePopUp.h"
#include "item_select/SelectAuxiliaryPage.h"
#include "network/NetworkManager.h"
#include "network/item/StoreSetInFavorites_Response.h"

#include "sprite/Sprite.h"

#include <algorithm>

namespace jqv {
namespace {

constexpr const char* kTexts = "equipment_texts";
constexpr int kAlignGroup = 2;
constexpr float kRowGap = 6.0F;

// These two arrays, m_auxiliaryViews and the lists in updateItemIcon() are matched by index, so a
// change of order has to be made in all of them.
const e_ItemBoxType kAuxiliaryBoxes[] = {ITEM_BOX_TYPE_AUXILIARY, ITEM_BOX_TYPE_PROTECTOR_AUXILIARY,
                                         ITEM_BOX_TYPE_ACCESSORY_AUXILIARY};
const char* const kAuxiliaryGrids[] = {"Auxiliaries", "AuxiliaryForProtectors", "AuxiliaryForAccessories"};

// Pads the list with 0, the uid of an empty slot, or cuts it, so that it has one entry per usable
// slot: three uids resized to 5 become {a, b, c, 0, 0}. Without a box the list keeps its length.
void resizeTo(std::vector<uidItemUID>& ids, const std::shared_ptr<WorkingItemBox>& pBox)
{
    if (pBox) {
        ids.resize(std::min<std::size_t>(pBox->getCapacity(), WorkingItemBox::kMaxItemBoxSlots), 0);
    }
}

// The lock picture a text table names, when it is a relative resource path; logged once otherwise.
std::string lockPicture()
{
    std::string path = item::getLocalizedText(kTexts, "favorite_texts.auxiliary_lock_icon");
    if (item::isRelativeResourcePath(path)) {
        return path;
    }
    // This can run for each auxiliary view on every redraw, so the last refused path is remembered
    // to keep the same error from filling the log.
    static std::string s_refused;
    if (!path.empty() && s_refused != path) {
        s_refused = path;
        log::push(log::Item, log::Error, "[Favorite] refused lock picture path: %s", path.c_str());
    }
    // Empty tells updateAuxiliaryIcons() to leave the current lock picture in place.
    return std::string();
}

} // namespace

void FavoriteOperation::createOrOpen(const std::shared_ptr<CreateParam>& pParam)
{
    if (!pParam) {
        return;
    }
    // A window that is already open is reused. setInfo() has to come before openUI(), which draws
    // from the members it sets.
    if (const auto pOpen = gui::WindowManager::searchWindow<FavoriteOperation>()) {
        pOpen->setInfo(*pParam);
        pOpen->openUI();
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<FavoriteOperation>(nullptr, pParam);
}

FavoriteOperation* FavoriteOperation::create(const std::shared_ptr<CreateParam>& pParam)
{
    auto* pWindow = new FavoriteOperation();
    // init() dereferences the parameter, so a null one is stopped here.
    return engine::finishCreate(pWindow, pParam && pWindow->init(pParam));
}

// This also runs when init() has failed half way, so setHandlers() has to cope with buttons and
// icons that were never set.
FavoriteOperation::~FavoriteOperation()
{
    setHandlers(false);
}

bool FavoriteOperation::init(const std::shared_ptr<CreateParam>& pParam)
{
    if (!loadLayout(pParam->rect, kLayoutFile)) {
        return false;
    }
    m_pYesButton = m_pRoot->findChildComponentByName<gui::Button>("btnYes");
    m_pNoButton = m_pRoot->findChildComponentByName<gui::Button>("btnNo");
    if (!findParts() || !m_pYesButton || !m_pNoButton) {
        return false;
    }
    m_pTarget = pParam->target;
    m_callback = pParam->callback;
    addChildComponent(m_pRoot.get());
    // Comes before the icons are set up, because setupAuxiliarieIcons() reads the box capacities
    // from m_pInventory. openUI() comes last, because drawing dereferences the icons without
    // testing them.
    setInfo(*pParam);
    if (!setupEquipmentIcons() || !setupAuxiliarieIcons()) {
        return false;
    }
    openUI();
    return true;
}

void FavoriteOperation::setInfo(const CreateParam& param)
{
    m_slot = param.slot;
    m_pInventory = param.inventory;
    m_type = param.type;
    m_displayedSet = param.set;
    resizeFavoriteSet();
    // Calculated from the displayed set rather than from the slot number, since a set about to be
    // saved is not in the slot yet. It follows the resizing so that both work on the same lists.
    m_status = FavoriteEquipments::calculatorStatus(m_displayedSet);
}

// Brings the position-based lists to the capacity of their boxes. Protectors are left alone, as
// updateItemIcon() places them by category and not by position.
void FavoriteOperation::resizeFavoriteSet()
{
    if (!m_pInventory) {
        return;
    }
    resizeTo(m_displayedSet.weapons, m_pInventory->getWorkingItemBox(ITEM_BOX_TYPE_WEAPON));
    resizeTo(m_displayedSet.auxiliaries, m_pInventory->getWorkingItemBox(ITEM_BOX_TYPE_AUXILIARY));
    resizeTo(m_displayedSet.auxiliariesForProtectors,
             m_pInventory->getWorkingItemBox(ITEM_BOX_TYPE_PROTECTOR_AUXILIARY));
    resizeTo(m_displayedSet.auxiliariesForAccessories,
             m_pInventory->getWorkingItemBox(ITEM_BOX_TYPE_ACCESSORY_AUXILIARY));
}

bool FavoriteOperation::setupAuxiliarieIcons()
{
    for (std::size_t at = 0; at < m_auxiliaryViews.size(); ++at) {
        // A missing box gives a view with counts of 0 instead of an error. A view that can't be
        // built fails init(), so the drawing code can rely on every entry being set.
        const auto pBox = m_pInventory ? m_pInventory->getWorkingItemBox(kAuxiliaryBoxes[at]) : nullptr;
        auto pView = std::make_shared<AuxiliaryIconView>();
        if (!pView->init(EquipmentIcon::kEmptyAuxiliary,
                         m_pRoot->findChildComponentByName(kAuxiliaryGrids[at]),
                         pBox ? pBox->getCapacity() : 0, pBox ? pBox->getMaxCapacity() : 0)) {
            return false;
        }
        m_auxiliaryViews[at] = std::move(pView);
    }
    return true;
}

void FavoriteOperation::openUI()
{
    openPopup();
    updateDisplay();
}

void FavoriteOperation::updateDisplay()
{
    updateItemIcon();
    updateCharIcon();
    updateStatus();
    updateMessage();
    // Runs after updateItemIcon(), which has just changed the content size of the auxiliary views.
    m_pScrollList->setGroupAlign(kAlignGroup);
}

void FavoriteOperation::removeIconTap(EquipmentIcon& icon)
{
    if (gui::Button* pTouch = icon.getTouchButton()) {
        pTouch->removeEventHandler(this, static_cast<EventAction>(&FavoriteOperation::callbackIconTap),
                                   gui::kEvent_TouchUpInside);
    }
}

// Taking the old handler off first leaves one handler per icon after a redraw, carrying the uid of
// the item now shown. callbackIconTap() learns from that capsule which item was tapped.
void FavoriteOperation::showItem(EquipmentIcon& icon, const ItemOne& item)
{
    icon.setEmpty(false);
    icon.setupIcon(EquipmentIconInfo::kSexMyself, item);
    icon.setEnabledLevel(true);
    removeIconTap(icon);
    if (gui::Button* pTouch = icon.getTouchButton()) {
        pTouch->addEventHandler(this, static_cast<EventAction>(&FavoriteOperation::callbackIconTap),
                                gui::kEvent_TouchUpInside, CCCapsule<uidItemUID>::create(item.getItemUID()));
    }
}

// Gives null for uid 0, without an inventory, or when the lookup over s_equipCheckBoxTypes finds
// nothing, so the drawing code treats an item that is gone much like an empty slot.
std::shared_ptr<ItemOne> FavoriteOperation::findItem(uidItemUID uid) const
{
    if (!m_pInventory || uid == 0) {
        return nullptr;
    }
    const auto pInfo = m_pInventory->findItemInfo(s_equipCheckBoxTypes, uid);
    return pInfo ? pInfo->getItemOne() : nullptr;
}

void FavoriteOperation::updateItemIcon()
{
    const auto pWeapons = m_pInventory ? m_pInventory->getWorkingItemBox(ITEM_BOX_TYPE_WEAPON) : nullptr;
    // Every weapon icon is reset before the items are drawn, so nothing from an earlier set
    // remains. With a capacity of 1, icon 0 is open and the ones after it are locked.
    for (std::size_t at = 0; at < kWeaponIcons; ++at) {
        EquipmentIcon& icon = *m_weaponIcons[at];
        icon.setLocked(!pWeapons || at >= pWeapons->getCapacity());
        icon.setEmpty(true);
        removeIconTap(icon);
    }
    for (std::size_t at = 0; at < m_displayedSet.weapons.size() && at < kWeaponIcons; ++at) {
        if (const auto pItem = findItem(m_displayedSet.weapons[at])) {
            showItem(*m_weaponIcons[at], *pItem);
        }
    }

    const bool hasProtectorBox = m_pInventory && m_pInventory->getWorkingItemBox(ITEM_BOX_TYPE_PROTECTOR);
    std::vector<EquipmentIcon*> armour = {m_protectorIcons[0].get(), m_protectorIcons[1].get(),
                                          m_accessoryIcons[0].get(), m_accessoryIcons[1].get(),
                                          m_accessoryIcons[2].get()};
    for (EquipmentIcon* pIcon : armour) {
        pIcon->setLocked(!hasProtectorBox);
        if (hasProtectorBox) {
            pIcon->setEmpty(true);
            pIcon->setEnabledLevel(true);
            removeIconTap(*pIcon);
        }
    }
    namespace filter = item::category::filter;
    // Paired by index with armour: Upper belongs to m_protectorIcons[0], Lower to
    // m_protectorIcons[1], and Head, Arm and Leg to the three accessory icons. Both lists must
    // keep the same order.
    const item::category::Predicate* const placements[] = {&filter::Upper, &filter::Lower, &filter::Head,
                                                           &filter::Arm, &filter::Leg};
    for (const uidItemUID uid : m_displayedSet.protectors) {
        const auto pItem = findItem(uid);
        if (!pItem || !pItem->src) {
            continue;
        }
        const auto& category = item::category::CategoryTable::findCategory(pItem->src->category);
        // The first matching placement takes the item. If two protectors of the set match the same
        // placement, the later one is drawn over the earlier.
        for (std::size_t at = 0; at < armour.size(); ++at) {
            if ((*placements[at])(category)) {
                showItem(*armour[at], *pItem);
                break;
            }
        }
    }

    const std::vector<uidItemUID>* const lists[] = {&m_displayedSet.auxiliaries,
                                                    &m_displayedSet.auxiliariesForProtectors,
                                                    &m_displayedSet.auxiliariesForAccessories};
    for (std::size_t at = 0; at < m_auxiliaryViews.size(); ++at) {
        updateAuxiliaryIcons(*m_auxiliaryViews[at], kAuxiliaryBoxes[at], *lists[at]);
    }
}

void FavoriteOperation::updateAuxiliaryIcons(AuxiliaryIconView& view, e_ItemBoxType boxType,
                                             const std::vector<uidItemUID>& uids)
{
    const auto pBox = m_pInventory ? m_pInventory->getWorkingItemBox(boxType) : nullptr;
    if (!pBox) {
        for (const auto& pIcon : view.getIcons()) {
            pIcon->setLocked(true);
        }
        return;
    }
    // Only filled slots count, because the items are packed together below. The division rounds
    // up: with 5 columns, 6 items give (6 + 4) / 5 = 2 rows and 10 visible icons. Without items
    // one row still shows.
    const auto filled = static_cast<std::size_t>(
        std::count_if(uids.begin(), uids.end(), [](uidItemUID uid) { return uid != 0; }));
    const std::size_t rows =
        std::max<std::size_t>(1, (filled + AuxiliaryIconView::kColumns - 1) / AuxiliaryIconView::kColumns);
    const std::size_t visible = rows * AuxiliaryIconView::kColumns;
    const std::string empty =
        EquipmentIcon::getEmptyIconFileName(EquipmentIcon::getAuxiliaryEmptyIconFileName(boxType));
    const std::string lock = lockPicture();
    const auto& icons = view.getIcons();
    for (std::size_t at = 0; at < icons.size(); ++at) {
        EquipmentIcon& icon = *icons[at];
        icon.setLocked(at >= pBox->getCapacity());
        // The sprite is replaced only when the path differs, so a redraw doesn't create the same
        // picture again.
        if (gui::Image* pEmpty = icon.getEmptyIcon(); pEmpty && pEmpty->getResourcePath() != empty) {
            pEmpty->setSprite(Sprite::create(empty));
        }
        icon.setEmpty(true);
        if (gui::Image* pLock = icon.getLockedIcon();
            pLock && !lock.empty() && pLock->getResourcePath() != lock) {
            pLock->setSprite(Sprite::create(lock));
        }
        icon.getView()->setVisible(at < visible);
        removeIconTap(icon);
    }
    // Items are drawn without gaps: {0, 7, 0, 9} puts 7 on icon 0 and 9 on icon 1. A uid that
    // can't be found still uses up an icon, which stays empty, in keeping with the count that set
    // the visible rows.
    std::size_t next = 0;
    for (const uidItemUID uid : uids) {
        if (uid == 0) {
            continue;
        }
        if (next >= icons.size()) {
            break;
        }
        if (const auto pItem = findItem(uid)) {
            showItem(*icons[next], *pItem);
        }
        ++next;
    }
    // Starts from the built size each time, so repeated redraws don't shrink the view further. If
    // s_maxRow is 4 and one row is shown, three icon heights and three gaps are taken off.
    engine::Size size = view.getBuiltSize();
    const float hiddenRows = static_cast<float>(SelectAuxiliaryPage::s_maxRow) - static_cast<float>(rows);
    size.height -= (EquipmentIcon::s_iconSize.height + kRowGap) * hiddenRows;
    view.getRoot()->setContentSize(size);
}

// Previews the player's own shape wearing the displayed set, not what is worn now. Without an
// OwnManager a default shape is used.
void FavoriteOperation::updateCharIcon()
{
    const OwnManager* pOwn = OwnManager::getInstance();
    ShapeInfo shape = pOwn ? pOwn->getShapeInfo() : ShapeInfo();
    AvatarSiteBuilder builder;
    int motionObject = -1;
    // Stops at the first weapon that can be found; it alone chooses the motion object, by the
    // character's sex. If none is found the value stays -1 and holdMotionObject() is not called.
    for (const uidItemUID uid : m_displayedSet.weapons) {
        if (const auto pItem = findItem(uid)) {
            dressWith(builder, *pItem);
            motionObject =
                static_cast<int>(shape.isSexMale() ? pItem->maleMotionObjectID : pItem->femaleMotionObjectID);
            break;
        }
    }
    for (const uidItemUID uid : m_displayedSet.protectors) {
        if (const auto pItem = findItem(uid)) {
            dressWith(builder, *pItem);
        }
    }
    if (motionObject >= 0) {
        holdMotionObject(shape, motionObject);
    }
    showFace(shape, builder);
}

void FavoriteOperation::updateStatus()
{
    showStatus(JobInfoDictionary::find(m_displayedSet.job));
}

void FavoriteOperation::updateMessage()
{
    showWarnings(m_type);
}

void FavoriteOperation::callbackIconTap(gui::Component* /*pSender*/, gui::EventArgs* pArgs)
{
    // The cast gives null for event data of another type, and the tap is then ignored.
    const auto* pUid = pArgs ? dynamic_cast<CCCapsule<uidItemUID>*>(pArgs->pData) : nullptr;
    if (m_displayedSet.empty() || pUid == nullptr || !m_pInventory) {
        return;
    }
    const uidItemUID uid = pUid->getValue();
    if (!m_pJobCalculator) {
        m_pJobCalculator =
            std::make_shared<ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator>(m_displayedSet.job);
    }
    // The calculator is kept between taps while setInfo() may have brought in a set with another
    // job, so the job is set again each time.
    m_pJobCalculator->setJobID(m_displayedSet.job);
    // The uid alone doesn't tell the kind of item, so it is looked for among the icons of the
    // auxiliary views. A hit selects the auxiliary calculator, anything else the job-based one.
    const bool auxiliary =
        std::any_of(m_auxiliaryViews.begin(), m_auxiliaryViews.end(), [uid](const auto& pView) {
            return std::any_of(pView->getIcons().begin(), pView->getIcons().end(),
                               [uid](const auto& pIcon) { return pIcon->getShownItemUID() == uid; });
        });
    const auto pItem = findItem(uid);
    if (!pItem) {
        return;
    }
    std::shared_ptr<ItemStatusCalculator> pCalculator =
        auxiliary ? std::static_pointer_cast<ItemStatusCalculator>(
                        std::make_shared<ItemAuxiliaryStatusCalculator>())
                  : std::static_pointer_cast<ItemStatusCalculator>(m_pJobCalculator);
    openItemDetail(pItem, pCalculator, m_pInventory);
}

void FavoriteOperation::setYesActive(bool active)
{
    favorite::popup::setActive(m_pYesButton, active);
}

void FavoriteOperation::onSelectYesButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (isRequesting()) {
        return;
    }
    // Loading only moves items within the shared inventory, so there is no answer to wait for and
    // the popup closes at once.
    if (m_type == kLoad) {
        changeEquip();
        closeUI(true);
        return;
    }
    // The slot's saved set decides the proposal: an unused slot gets a created name, a used one
    // the name of the displayed set. Saving goes on in storeWithName() when the name window calls
    // back.
    const std::string proposed = FavoriteEquipments::getSet(m_slot).empty()
                                     ? FavoriteEquipments::createSetName(m_slot)
                                     : m_displayedSet.name;
    FavoriteOperationNameEdit::createOrOpen(getLayoutRect(), proposed,
                                            engine::weakCallback(this, &FavoriteOperation::storeWithName));
}

void FavoriteOperation::storeWithName(const std::string& name)
{
    if (isRequesting()) {
        return;
    }
    m_displayedSet.name = name;
    // The set to send is built anew from the inventory; of m_displayedSet only the job and the
    // name go into it. If building, converting or finding the connection fails, the popup stays
    // open and nothing is pending.
    FavoriteSet set;
    GmClProto::fav_set record;
    if (!set.setup(m_slot, m_pInventory, m_displayedSet.job, name) || !set.toProtocol(record) ||
        NetworkManager::getGmCl() == nullptr) {
        return;
    }
    // Kept until the answer arrives, so that what is stored locally is exactly what was sent.
    m_pendingSet = set;
    setYesActive(false);
    m_requestID.reset();
    // The callback holds a reference, so the window still exists when the answer arrives, even if
    // it was closed in the meantime.
    const engine::RefPtr<FavoriteOperation> pSelf(this);
    if (!FavoriteEquipments::requestGmClStoreSetInFavorites(
            m_requestID.getValue(), record,
            FavoriteEquipments::answeredAs<StoreSetInFavorites_Response>(
                [pSelf](StoreSetInFavorites_Response& answer) {
                    pSelf->disposeStoreSetInFavorites_Response(answer);
                }))) {
        // A request that was not sent brings no answer, so the waiting state is undone here;
        // otherwise the yes button would stay inactive.
        m_requestID = ItemRequestID();
        setYesActive(true);
    }
}

void FavoriteOperation::disposeStoreSetInFavorites_Response(const StoreSetInFavorites_Response& answer)
{
    // Drops an answer that belongs to an earlier request or arrives when none is open.
    if (!isRequesting() || answer.requestId != m_requestID.getValue()) {
        return;
    }
    setYesActive(true);
    m_requestID = ItemRequestID();
    // With any other result the popup stays open and the saved slot is unchanged; the yes button
    // is already active again for another try.
    if (answer.status.value == GmClProto::fav_result::OK) {
        FavoriteEquipments::setSet(m_pendingSet);
        closeUI(true);
    }
}

// Needs m_pInventory to be set; changeEquip() tests it before calling.
void FavoriteOperation::removeEquip()
{
    for (const e_ItemBoxType type : {ITEM_BOX_TYPE_WEAPON, ITEM_BOX_TYPE_PROTECTOR, ITEM_BOX_TYPE_AUXILIARY,
                                     ITEM_BOX_TYPE_PROTECTOR_AUXILIARY, ITEM_BOX_TYPE_ACCESSORY_AUXILIARY}) {
        const auto pBox = m_pInventory->getWorkingItemBox(type);
        if (!pBox) {
            continue;
        }
        // A copy of the list, because moveItemTo() takes items out of the box during the loop.
        const std::vector<WorkingItemBox::InfoPtr> infos = pBox->getInfos();
        for (const auto& pInfo : infos) {
            if (pInfo) {
                m_pInventory->moveItemTo(*pInfo, ITEM_BOX_TYPE_INVENTORY);
            }
        }
        pBox->clearInvalidItemOrder();
    }
    const auto pShapes = m_pInventory->getWorkingItemBox(ITEM_BOX_TYPE_SHAPE);
    if (!pShapes) {
        return;
    }
    // Items of the set that sit in the shape box are taken out as well, so they can be equipped.
    // Shapes that are not part of the set stay where they are.
    for (const std::vector<uidItemUID>* pList :
         {&m_displayedSet.weapons, &m_displayedSet.protectors, &m_displayedSet.auxiliaries,
          &m_displayedSet.auxiliariesForProtectors, &m_displayedSet.auxiliariesForAccessories}) {
        for (const uidItemUID uid : *pList) {
            if (const auto pInfo = uid != 0 ? pShapes->findInfo(uid) : nullptr) {
                m_pInventory->moveItemTo(*pInfo, ITEM_BOX_TYPE_INVENTORY);
            }
        }
    }
}

void FavoriteOperation::changeEquip()
{
    if (!m_pInventory) {
        return;
    }
    // Everything comes off first, so positions the set leaves empty don't keep their old items,
    // and an item worn elsewhere can move to its new place.
    removeEquip();
    const std::pair<e_ItemBoxType, const std::vector<uidItemUID>*> lists[] = {
        {ITEM_BOX_TYPE_WEAPON, &m_displayedSet.weapons},
        {ITEM_BOX_TYPE_AUXILIARY, &m_displayedSet.auxiliaries},
        {ITEM_BOX_TYPE_PROTECTOR_AUXILIARY, &m_displayedSet.auxiliariesForProtectors},
        {ITEM_BOX_TYPE_ACCESSORY_AUXILIARY, &m_displayedSet.auxiliariesForAccessories}};
    for (const auto& [type, pList] : lists) {
        const auto pBox = m_pInventory->getWorkingItemBox(type);
        if (!pBox) {
            continue;
        }
        // Moving puts an item into the box; the order decides its position there. For weapons {12,
        // 0}, item 12 is moved and written to order[0], while order[1] is not touched. The edited
        // copy is set once all moves for this box are done.
        std::vector<uidItemUID> order = pBox->getOrder();
        for (std::size_t at = 0; at < pList->size(); ++at) {
            const uidItemUID uid = (*pList)[at];
            const auto pInfo = uid != 0 ? m_pInventory->findItemInfo(s_equipCheckBoxTypes, uid) : nullptr;
            // An item that is no longer found is skipped, and the rest of the set is still put on.
            if (!pInfo) {
                continue;
            }
            m_pInventory->moveItemTo(*pInfo, type);
            if (at < order.size()) {
                order[at] = uid;
            }
        }
        pBox->setOrder(std::move(order));
    }
    // Protectors are only moved and get no order, since their category and not their position
    // tells where they belong.
    for (const uidItemUID uid : m_displayedSet.protectors) {
        if (const auto pInfo = uid != 0 ? m_pInventory->findItemInfo(s_equipCheckBoxTypes, uid) : nullptr) {
            m_pInventory->moveItemTo(*pInfo, ITEM_BOX_TYPE_PROTECTOR);
        }
    }
}

void FavoriteOperation::closeUI(bool applied)
{
    // The popup is hidden later, when close() reports its end, but the opener is told right away.
    // CloseParam carries the type and slot, so the opener can tell a load from a save and a cancel
    // from an applied change.
    favorite::popup::close(*m_pBase, engine::weakCallback(this, &FavoriteOperation::callbackPopupCloseEnd));
    if (m_pTarget && m_callback) {
        engine::Ref* pTarget = m_pTarget.get();
        (pTarget->*m_callback)(CCCapsule<CloseParam>::create(CloseParam{applied, m_type, m_slot}));
    }
}

void FavoriteOperation::callbackPopupCloseEnd()
{
    hidePopup();
}

void FavoriteOperation::onSelectNoButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI(false);
}

void FavoriteOperation::onEnter()
{
    MenuContentWindow::onEnter();
    setHandlers(true);
}

void FavoriteOperation::onExit()
{
    // Handlers come off before the base class leaves, the reverse of onEnter().
    setHandlers(false);
    MenuContentWindow::onExit();
}

void FavoriteOperation::setHandlers(bool armed)
{
    const std::pair<gui::Button*, EventAction> handlers[] = {
        {m_pYesButton, static_cast<EventAction>(&FavoriteOperation::onSelectYesButton)},
        {m_pNoButton, static_cast<EventAction>(&FavoriteOperation::onSelectNoButton)}};
    for (const auto& [pButton, action] : handlers) {
        if (pButton == nullptr) {
            continue;
        }
        // Removing before adding keeps one handler per button, even if this is called twice with
        // true.
        pButton->removeEventHandler(this, action, gui::kEvent_TouchUpInside);
        if (armed) {
            pButton->addEventHandler(this, action, gui::kEvent_TouchUpInside, nullptr);
        }
    }
    if (armed) {
        return;
    }
    // Item taps are added by showItem() while drawing, so here they are only removed, to leave no
    // icon calling a window that is gone.
    for (EquipmentIcon* pIcon : allIcons()) {
        removeIconTap(*pIcon);
    }
}

std::vector<EquipmentIcon*> FavoriteOperation::allIcons() const
{
    std::vector<EquipmentIcon*> icons;
    // Null entries are skipped because init() can fail before all icons exist, and the destructor
    // still comes through here.
    const auto add = [&icons](const std::shared_ptr<EquipmentIcon>& pIcon) {
        if (pIcon) {
            icons.push_back(pIcon.get());
        }
    };
    std::for_each(m_weaponIcons.begin(), m_weaponIcons.end(), add);
    std::for_each(m_protectorIcons.begin(), m_protectorIcons.end(), add);
    std::for_each(m_accessoryIcons.begin(), m_accessoryIcons.end(), add);
    for (const auto& pView : m_auxiliaryViews) {
        if (pView) {
            std::for_each(pView->getIcons().begin(), pView->getIcons().end(), add);
        }
    }
    return icons;
}

void FavoriteOperation::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // The back key acts as the no button, which ignores its arguments, so null is fine. Listeners
    // hear of the key before the popup starts to close.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        onSelectNoButton(nullptr, nullptr);
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

} // namespace jqv
