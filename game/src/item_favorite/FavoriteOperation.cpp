#include "item_favorite/FavoriteOperation.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "field_avatar/AvatarSiteBuilder.h"
#include "field_avatar/AvatarSiteModel.h"
#include "field_avatar/ShapeInfo.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/FaceIcon.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/LabelEdge.h"
#include "gui/ScrollArea.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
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
#include "item_gui/detail/EquipmentDetailWindow.h"
#include "item_select/SelectAuxiliaryPage.h"
#include "network/NetworkManager.h"
#include "network/item/StoreSetInFavorites_Response.h"

#include "sprite/Sprite.h"

#include <algorithm>

namespace jqv {
namespace {

constexpr std::uint32_t kSetAttributes = gui::kWindowAttribute_MenuContent |
                                         gui::kWindowAttribute_FeaturePage |
                                         gui::kWindowAttribute_ShowFrontHud;
constexpr const char* kTexts = "equipment_texts";
constexpr int kEquipmentLayer = 1;
constexpr int kAlignGroup = 2;
constexpr float kRowGap = 6.0F;

const char* const kStatusLabels[] = {
    "labelOverallpower", "labelJob",          "labelLevel", "labelAttack", "labelDefense",
    "labelMagicAttack",  "labelMagicDefense", "labelFire",  "labelWater",  "labelEarth",
    "labelWind",         "labelDark",         "labelLight"};

const e_ItemBoxType kAuxiliaryBoxes[] = {ITEM_BOX_TYPE_AUXILIARY, ITEM_BOX_TYPE_PROTECTOR_AUXILIARY,
                                         ITEM_BOX_TYPE_ACCESSORY_AUXILIARY};
const char* const kAuxiliaryGrids[] = {"Auxiliaries", "AuxiliaryForProtectors", "AuxiliaryForAccessories"};

gui::Component* buildLayout(const std::string& path)
{
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    return gui::WindowFactory::getInstance()->createWindowFromFile(path, true);
}

std::vector<AvatarSiteModel> siteModelsOf(const ItemOne& item)
{
    std::vector<AvatarSiteModel> models;
    models.reserve(item.models.size());
    for (const ItemModel& model : item.models) {
        models.push_back(AvatarSiteModel{static_cast<PSID>(model.siteID), model.shapeID});
    }
    return models;
}

std::string number(int value)
{
    return std::to_string(value);
}

void resizeTo(std::vector<uidItemUID>& ids, const std::shared_ptr<WorkingItemBox>& pBox)
{
    if (pBox) {
        ids.resize(std::min<std::size_t>(pBox->getCapacity(), WorkingItemBox::kMaxItemBoxSlots), 0);
    }
}

std::shared_ptr<EquipmentIcon> lockedIcon(gui::Component* pParent, EquipmentIcon::EmptyIconType type)
{
    std::shared_ptr<EquipmentIcon> pIcon = cc_make_shared(EquipmentIcon::create(pParent));
    if (!pIcon) {
        return nullptr;
    }
    if (gui::Image* pEmpty = pIcon->getEmptyIcon()) {
        pEmpty->setSprite(Sprite::create(EquipmentIcon::getEmptyIconFileName(type)));
    }
    pIcon->setLocked(true);
    return pIcon;
}

// The lock picture a text table names, when it is a relative resource path; logged once otherwise.
std::string lockPicture()
{
    std::string path = item::getLocalizedText(kTexts, "favorite_texts.auxiliary_lock_icon");
    if (item::isRelativeResourcePath(path)) {
        return path;
    }
    static std::string s_refused;
    if (!path.empty() && s_refused != path) {
        s_refused = path;
        log::push(log::Item, log::Error, "[Favorite] refused lock picture path: %s", path.c_str());
    }
    return std::string();
}

} // namespace

void FavoriteOperation::createOrOpen(const std::shared_ptr<CreateParam>& pParam)
{
    if (!pParam) {
        return;
    }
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
    return engine::finishCreate(pWindow, pParam && pWindow->init(pParam));
}

FavoriteOperation::~FavoriteOperation()
{
    setHandlers(false);
}

gui::Label* FavoriteOperation::findLabel(const std::string& name) const
{
    return m_pRoot ? m_pRoot->findChildComponentByName<gui::Label>(name) : nullptr;
}

bool FavoriteOperation::init(const std::shared_ptr<CreateParam>& pParam)
{
    if (!MenuContentWindow::init(pParam->rect)) {
        return false;
    }
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  kSetAttributes);
    m_pRoot = buildLayout(kLayoutFile);
    if (!m_pRoot) {
        log::push(log::Item, log::Error, "Failed to load [page window] file. %s", kLayoutFile);
        return false;
    }
    m_pBase = m_pRoot->findChildComponentByName<gui::Component>("groupBase");
    m_pYesButton = m_pRoot->findChildComponentByName<gui::Button>("btnYes");
    m_pNoButton = m_pRoot->findChildComponentByName<gui::Button>("btnNo");
    m_warnings[0] = m_pRoot->findChildComponentByName<gui::LabelEdge>("labelEdgeWarning1");
    m_warnings[1] = m_pRoot->findChildComponentByName<gui::LabelEdge>("labelEdgeWarning2");
    m_pWeaponFrame = m_pRoot->findChildComponentByName("IconFrameWeapons");
    m_pProtectorFrame = m_pRoot->findChildComponentByName("IconFrameProtectors");
    m_pAccessoryFrame = m_pRoot->findChildComponentByName("IconFrameAccessorys");
    m_pScrollList = m_pRoot->findChildComponentByName<gui::ScrollArea>("scrollList");
    m_pFaceIconBase = m_pRoot->findChildComponentByName("groupFaceIconBase");
    const bool labelsFound = std::all_of(std::begin(kStatusLabels), std::end(kStatusLabels),
                                         [this](const char* pName) { return findLabel(pName) != nullptr; });
    if (!m_pBase || !m_pYesButton || !m_pNoButton || !m_warnings[0] || !m_warnings[1] || !m_pWeaponFrame ||
        !m_pProtectorFrame || !m_pAccessoryFrame || !m_pScrollList || !m_pFaceIconBase || !labelsFound) {
        return false;
    }
    m_pTarget = pParam->target;
    m_callback = pParam->callback;
    addChildComponent(m_pRoot.get());
    setInfo(*pParam);
    if (!setupWeaponIcons() || !setupProtectorIcons() || !setupAccessoryIcons() || !setupAuxiliarieIcons()) {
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
    m_status = FavoriteEquipments::calculatorStatus(m_displayedSet);
}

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

bool FavoriteOperation::setupWeaponIcons()
{
    for (auto& pIcon : m_weaponIcons) {
        pIcon = lockedIcon(m_pWeaponFrame, EquipmentIcon::kEmptyWeapon);
        if (!pIcon) {
            return false;
        }
    }
    return true;
}

bool FavoriteOperation::setupProtectorIcons()
{
    const EquipmentIcon::EmptyIconType kinds[kProtectorIcons] = {EquipmentIcon::kEmptyProtector1,
                                                                 EquipmentIcon::kEmptyProtector2};
    for (std::size_t at = 0; at < kProtectorIcons; ++at) {
        m_protectorIcons[at] = lockedIcon(m_pProtectorFrame, kinds[at]);
        if (!m_protectorIcons[at]) {
            return false;
        }
    }
    return true;
}

bool FavoriteOperation::setupAccessoryIcons()
{
    const EquipmentIcon::EmptyIconType kinds[kAccessoryIcons] = {
        EquipmentIcon::kEmptyAccessory1, EquipmentIcon::kEmptyAccessory2, EquipmentIcon::kEmptyAccessory3};
    for (std::size_t at = 0; at < kAccessoryIcons; ++at) {
        m_accessoryIcons[at] = lockedIcon(m_pAccessoryFrame, kinds[at]);
        if (!m_accessoryIcons[at]) {
            return false;
        }
    }
    return true;
}

bool FavoriteOperation::setupAuxiliarieIcons()
{
    for (std::size_t at = 0; at < m_auxiliaryViews.size(); ++at) {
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
    setVisible(true);
    favorite::popup::open(*m_pBase);
    m_pRoot->setVisible(true);
    m_pScrollList->setScrollStartLocation(gui::ScrollArea::kStartLocationBegin, true);
    updateDisplay();
}

void FavoriteOperation::updateDisplay()
{
    updateItemIcon();
    updateCharIcon();
    updateStatus();
    updateMessage();
    m_pScrollList->setGroupAlign(kAlignGroup);
}

void FavoriteOperation::removeIconTap(EquipmentIcon& icon)
{
    if (gui::Button* pTouch = icon.getTouchButton()) {
        pTouch->removeEventHandler(this, static_cast<EventAction>(&FavoriteOperation::callbackIconTap),
                                   gui::kEvent_TouchUpInside);
    }
}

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
    const item::category::Predicate* const placements[] = {&filter::Upper, &filter::Lower, &filter::Head,
                                                           &filter::Arm, &filter::Leg};
    for (const uidItemUID uid : m_displayedSet.protectors) {
        const auto pItem = findItem(uid);
        if (!pItem || !pItem->src) {
            continue;
        }
        const auto& category = item::category::CategoryTable::findCategory(pItem->src->category);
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
    engine::Size size = view.getBuiltSize();
    const float hiddenRows = static_cast<float>(SelectAuxiliaryPage::s_maxRow) - static_cast<float>(rows);
    size.height -= (EquipmentIcon::s_iconSize.height + kRowGap) * hiddenRows;
    view.getRoot()->setContentSize(size);
}

void FavoriteOperation::updateCharIcon()
{
    const OwnManager* pOwn = OwnManager::getInstance();
    ShapeInfo shape = pOwn ? pOwn->getShapeInfo() : ShapeInfo();
    AvatarSiteBuilder builder;
    int motionObject = -1;
    for (const uidItemUID uid : m_displayedSet.weapons) {
        if (const auto pItem = findItem(uid)) {
            builder.set(kEquipmentLayer, siteModelsOf(*pItem));
            motionObject =
                static_cast<int>(shape.isSexMale() ? pItem->maleMotionObjectID : pItem->femaleMotionObjectID);
            break;
        }
    }
    for (const uidItemUID uid : m_displayedSet.protectors) {
        if (const auto pItem = findItem(uid)) {
            builder.set(kEquipmentLayer, siteModelsOf(*pItem));
        }
    }
    if (motionObject >= 0) {
        shape.setShapeInfo(shape.getSex().getID(), motionObject, shape.getSkinColor().getID(),
                           shape.getHairColor().getID(), shape.getEyeColor().getID(), shape.getBody().getID(),
                           shape.getHair().getID(), shape.getHair2().getID(), shape.getEye().getID(),
                           shape.getEye2().getID(), shape.getScale());
    }
    shape.assignSites(builder.toSites());
    if (m_pFaceIcon) {
        m_pFaceIcon->setShapeInfo(shape);
        return;
    }
    m_pFaceIcon = gui::FaceIcon::create(shape, kFaceIconSize, 0);
    if (m_pFaceIcon) {
        m_pFaceIconBase->addChildComponent(m_pFaceIcon.get());
    }
}

void FavoriteOperation::updateStatus()
{
    const std::pair<const char*, int> values[] = {{"labelOverallpower", m_status.calcOverallPower()},
                                                  {"labelAttack", m_status.attack},
                                                  {"labelDefense", m_status.defense},
                                                  {"labelMagicAttack", m_status.magicAttack},
                                                  {"labelMagicDefense", m_status.magicDefense},
                                                  {"labelFire", m_status.fireAttack},
                                                  {"labelWater", m_status.waterAttack},
                                                  {"labelEarth", m_status.earthAttack},
                                                  {"labelWind", m_status.windAttack},
                                                  {"labelDark", m_status.darkAttack},
                                                  {"labelLight", m_status.lightAttack}};
    for (const auto& [pName, value] : values) {
        findLabel(pName)->setText(number(value));
    }
    const JobInfo* pJob = JobInfoDictionary::find(m_displayedSet.job);
    findLabel("labelJob")->setText(pJob ? pJob->getName() : std::string());
    findLabel("labelLevel")->setText(pJob ? number(pJob->getLevel()) : std::string());
}

void FavoriteOperation::updateMessage()
{
    m_warnings[0]->setText(item::getLocalizedText(kTexts, m_type == kSave ? "favorite_texts.warning_save"
                                                                          : "favorite_texts.warning_load"));
    m_warnings[1]->setVisible(m_type == kSave);
    if (auto* pGroup = dynamic_cast<gui::Group*>(m_warnings[1]->getParentComponent())) {
        pGroup->setupAlign();
    }
}

void FavoriteOperation::callbackIconTap(gui::Component* /*pSender*/, gui::EventArgs* pArgs)
{
    const auto* pUid = pArgs ? dynamic_cast<CCCapsule<uidItemUID>*>(pArgs->pData) : nullptr;
    if (m_displayedSet.empty() || pUid == nullptr || !m_pInventory) {
        return;
    }
    const uidItemUID uid = pUid->getValue();
    if (!m_pJobCalculator) {
        m_pJobCalculator =
            std::make_shared<ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator>(m_displayedSet.job);
    }
    m_pJobCalculator->setJobID(m_displayedSet.job);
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
    EquipmentDetailWindow::Parameter parameter(
        EquipmentDetailWindow::ItemData(pItem), EquipmentDetailWindow::ItemData(), pCalculator,
        EquipmentDetailWindow::kViewMode_Single, EquipmentIconInfo::kSexMyself, false, false, m_pInventory,
        nullptr, false, false, false);
    EquipmentDetailWindow::createOrOpen(true, nullptr, parameter,
                                        [](const std::shared_ptr<EquipmentDetailWindow>& pWindow) {
                                            if (pWindow) {
                                                pWindow->setButtonViewFlg(0);
                                            }
                                        });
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
    if (m_type == kLoad) {
        changeEquip();
        closeUI(true);
        return;
    }
    const std::string proposed = FavoriteEquipments::getSet(m_slot).empty()
                                     ? FavoriteEquipments::createSetName(m_slot)
                                     : m_displayedSet.name;
    const std::shared_ptr<FavoriteOperation> pSelf = cc_make_shared(this);
    FavoriteOperationNameEdit::createOrOpen(getLayoutRect(), proposed,
                                            [pSelf](const std::string& name) { pSelf->storeWithName(name); });
}

void FavoriteOperation::storeWithName(const std::string& name)
{
    if (isRequesting()) {
        return;
    }
    m_displayedSet.name = name;
    FavoriteSet set;
    GmClProto::fav_set record;
    if (!set.setup(m_slot, m_pInventory, m_displayedSet.job, name) || !set.toProtocol(record) ||
        NetworkManager::getGmCl() == nullptr) {
        return;
    }
    m_pendingSet = set;
    setYesActive(false);
    m_requestID.reset();
    const std::shared_ptr<FavoriteOperation> pSelf = cc_make_shared(this);
    if (!FavoriteEquipments::requestGmClStoreSetInFavorites(
            m_requestID.getValue(), record,
            [pSelf](NetworkObject* pObject) { pSelf->disposeStoreSetInFavorites_Response(pObject); })) {
        m_requestID = ItemRequestID();
        setYesActive(true);
    }
}

void FavoriteOperation::disposeStoreSetInFavorites_Response(NetworkObject* pObject)
{
    const auto* pAnswer = dynamic_cast<StoreSetInFavorites_Response*>(pObject);
    if (pAnswer == nullptr || !isRequesting() || pAnswer->requestId != m_requestID.getValue()) {
        return;
    }
    setYesActive(true);
    m_requestID = ItemRequestID();
    if (pAnswer->status.value == GmClProto::fav_result::OK) {
        FavoriteEquipments::setSet(m_pendingSet);
        closeUI(true);
    }
}

void FavoriteOperation::removeEquip()
{
    for (const e_ItemBoxType type : {ITEM_BOX_TYPE_WEAPON, ITEM_BOX_TYPE_PROTECTOR, ITEM_BOX_TYPE_AUXILIARY,
                                     ITEM_BOX_TYPE_PROTECTOR_AUXILIARY, ITEM_BOX_TYPE_ACCESSORY_AUXILIARY}) {
        const auto pBox = m_pInventory->getWorkingItemBox(type);
        if (!pBox) {
            continue;
        }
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
        std::vector<uidItemUID> order = pBox->getOrder();
        for (std::size_t at = 0; at < pList->size(); ++at) {
            const uidItemUID uid = (*pList)[at];
            const auto pInfo = uid != 0 ? m_pInventory->findItemInfo(s_equipCheckBoxTypes, uid) : nullptr;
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
    for (const uidItemUID uid : m_displayedSet.protectors) {
        if (const auto pInfo = uid != 0 ? m_pInventory->findItemInfo(s_equipCheckBoxTypes, uid) : nullptr) {
            m_pInventory->moveItemTo(*pInfo, ITEM_BOX_TYPE_PROTECTOR);
        }
    }
}

void FavoriteOperation::closeUI(bool applied)
{
    const std::shared_ptr<FavoriteOperation> pSelf = cc_make_shared(this);
    favorite::popup::close(*m_pBase, [pSelf] { pSelf->callbackPopupCloseEnd(); });
    if (m_pTarget && m_callback) {
        engine::Ref* pTarget = m_pTarget.get();
        (pTarget->*m_callback)(CCCapsule<CloseParam>::create(CloseParam{applied, m_type, m_slot}));
    }
}

void FavoriteOperation::callbackPopupCloseEnd()
{
    setVisible(false);
    gui::WindowManager::bringToBack(cc_make_shared(this));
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
        pButton->removeEventHandler(this, action, gui::kEvent_TouchUpInside);
        if (armed) {
            pButton->addEventHandler(this, action, gui::kEvent_TouchUpInside, nullptr);
        }
    }
    if (armed) {
        return;
    }
    for (EquipmentIcon* pIcon : allIcons()) {
        removeIconTap(*pIcon);
    }
}

std::vector<EquipmentIcon*> FavoriteOperation::allIcons() const
{
    std::vector<EquipmentIcon*> icons;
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
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        onSelectNoButton(nullptr, nullptr);
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

} // namespace jqv
