#include "item_favorite/pvp/PvPFavoriteOperation.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "field_avatar/AvatarSiteBuilder.h"
#include "field_avatar/AvatarSiteModel.h"
#include "field_avatar/ShapeInfo.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/EventHandlerMacros.h"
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
#include "item_gui/detail/EquipmentDetailWindow.h"

#include "sprite/Sprite.h"

#include <algorithm>

namespace jqv {
namespace {

constexpr std::uint32_t kSetAttributes = gui::kWindowAttribute_MenuContent |
                                         gui::kWindowAttribute_FeaturePage |
                                         gui::kWindowAttribute_ShowFrontHud;
constexpr const char* kTexts = "equipment_texts";
constexpr int kEquipmentLayer = 1;

const char* const kStatusLabels[] = {
    "labelOverallpower", "labelJob",          "labelLevel", "labelAttack", "labelDefense",
    "labelMagicAttack",  "labelMagicDefense", "labelFire",  "labelWater",  "labelEarth",
    "labelWind",         "labelLight",        "labelDark"};

const e_ItemBoxType kLoadedBoxes[] = {ITEM_BOX_TYPE_WEAPON, ITEM_BOX_TYPE_PROTECTOR};

std::vector<AvatarSiteModel> siteModelsOf(const ItemOne& item)
{
    std::vector<AvatarSiteModel> models;
    models.reserve(item.models.size());
    for (const ItemModel& model : item.models) {
        models.push_back(AvatarSiteModel{static_cast<PSID>(model.siteID), model.shapeID});
    }
    return models;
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
    return engine::finishCreate(pWindow, pParam && pWindow->init(pParam));
}

PvPFavoriteOperation::~PvPFavoriteOperation() = default;

gui::Label* PvPFavoriteOperation::findLabel(const std::string& name) const
{
    return m_pRoot ? m_pRoot->findChildComponentByName<gui::Label>(name) : nullptr;
}

bool PvPFavoriteOperation::init(const std::shared_ptr<CreateParam>& pParam)
{
    if (!MenuContentWindow::init(pParam->m_rect)) {
        return false;
    }
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  kSetAttributes);
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile, true);
    if (!m_pRoot) {
        log::push(log::Item, log::Error, "Failed to load [page window] file. %s", kLayoutFile);
        return false;
    }
    addChildComponent(m_pRoot.get());
    setInfo(*pParam);
    if (!fetchParts() || !setupWeaponIcons() || !setupProtectorIcons() || !setupAccessoryIcons()) {
        return false;
    }
    m_pCostGui = ItemCostGui::create(m_pCostGroup, m_pSet);
    if (!m_pCostGui) {
        return false;
    }
    openUI();
    return true;
}

bool PvPFavoriteOperation::fetchParts()
{
    m_pBase = m_pRoot->findChildComponentByName<gui::Component>("groupBase");
    m_buttonYes = m_pRoot->findChildComponentByName<gui::Button>("btnYes");
    m_buttonNo = m_pRoot->findChildComponentByName<gui::Button>("btnNo");
    m_warnings[0] = m_pRoot->findChildComponentByName<gui::LabelEdge>("labelEdgeWarning1");
    m_warnings[1] = m_pRoot->findChildComponentByName<gui::LabelEdge>("labelEdgeWarning2");
    m_pWeaponFrame = m_pRoot->findChildComponentByName("IconFrameWeapons");
    m_pProtectorFrame = m_pRoot->findChildComponentByName("IconFrameProtectors");
    m_pAccessoryFrame = m_pRoot->findChildComponentByName("IconFrameAccessorys");
    m_pScrollList = m_pRoot->findChildComponentByName<gui::ScrollArea>("scrollList");
    m_pFaceIconBase = m_pRoot->findChildComponentByName("groupFaceIconBase");
    m_pElementImage = m_pRoot->findChildComponentByName<gui::Image>("image_element");
    m_pCostGroup = m_pRoot->findChildComponentByName<gui::Group>("group_equip_cost");
    const bool labelsFound = std::all_of(std::begin(kStatusLabels), std::end(kStatusLabels),
                                         [this](const char* pName) { return findLabel(pName) != nullptr; });
    return m_pBase && m_buttonYes && m_buttonNo && m_warnings[0] && m_warnings[1] && m_pWeaponFrame &&
           m_pProtectorFrame && m_pAccessoryFrame && m_pScrollList && m_pFaceIconBase && m_pElementImage &&
           m_pCostGroup && labelsFound;
}

void PvPFavoriteOperation::setInfo(const CreateParam& param)
{
    m_operationType = param.m_operationType;
    m_pDataSet = param.m_dataSet;
    m_pSet = param.m_set;
    m_onClose = param.m_onClose;
    m_status = common::gmcl::BasicStatus();
    m_element = ItemElementType::kNeutral;
    if (!m_pDataSet || !m_pSet) {
        return;
    }
    const item::PvPEquipmentSetData& data = m_pSet->getData();
    m_status = pvp_favorite::calcDisplayedStatus(*m_pDataSet, data);
    std::vector<ItemElementType> elements;
    for (const auto& pWeapon : ownedItems(data.getItemBox(ITEM_BOX_TYPE_WEAPON))) {
        elements.push_back(static_cast<ItemElementType>(pWeapon->getElement()));
    }
    m_element = item::selectHighestPriorityElement(m_status, elements);
}

bool PvPFavoriteOperation::setupWeaponIcons()
{
    for (auto& pIcon : m_weaponIcons) {
        pIcon = lockedIcon(m_pWeaponFrame, EquipmentIcon::kEmptyWeapon);
        if (!pIcon) {
            return false;
        }
    }
    return true;
}

bool PvPFavoriteOperation::setupProtectorIcons()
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

bool PvPFavoriteOperation::setupAccessoryIcons()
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

void PvPFavoriteOperation::openUI()
{
    setVisible(true);
    favorite::popup::open(*m_pBase);
    m_pRoot->setVisible(true);
    m_pScrollList->setScrollStartLocation(gui::ScrollArea::kStartLocationBegin, true);
    refreshDisplay();
}

void PvPFavoriteOperation::refreshDisplay()
{
    refreshItemIcon();
    refreshFaceIcon();
    refreshStatus();
    refreshMessage();
}

unsigned int PvPFavoriteOperation::capacityOf(e_ItemBoxType type) const
{
    const auto pBox =
        m_pDataSet && m_pDataSet->inventory ? m_pDataSet->inventory->getWorkingItemBox(type) : nullptr;
    return pBox ? pBox->getCapacity() : 0;
}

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

void PvPFavoriteOperation::refreshProtectorIcons(const item::PvPItemBox& box)
{
    namespace filter = item::category::filter;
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
    removeIconTapEvent(icon.getTouchButton());
    addIconTapEvent(icon.getTouchButton(), item.getItemUID());
}

void PvPFavoriteOperation::addIconTapEvent(gui::Button* pButton, const uidItemUID& itemUID)
{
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
    ShapeInfo shape = pOwn ? pOwn->getShapeInfo() : ShapeInfo();
    AvatarSiteBuilder builder;
    if (m_pSet) {
        const item::PvPEquipmentSetData& data = m_pSet->getData();
        const std::vector<std::shared_ptr<ItemOne>> weapons =
            ownedItems(data.getItemBox(ITEM_BOX_TYPE_WEAPON));
        if (!weapons.empty()) {
            const ItemOne& weapon = *weapons.front();
            builder.set(kEquipmentLayer, siteModelsOf(weapon));
            const int motionObject = ShapeInfo::convertFromMotionObjectID(static_cast<int>(
                shape.isSexMale() ? weapon.maleMotionObjectID : weapon.femaleMotionObjectID));
            shape.setShapeInfo(shape.getSex().getID(), motionObject, shape.getSkinColor().getID(),
                               shape.getHairColor().getID(), shape.getEyeColor().getID(),
                               shape.getBody().getID(), shape.getHair().getID(), shape.getHair2().getID(),
                               shape.getEye().getID(), shape.getEye2().getID(), shape.getScale());
        }
        for (const auto& pProtector : ownedItems(data.getItemBox(ITEM_BOX_TYPE_PROTECTOR))) {
            builder.set(kEquipmentLayer, siteModelsOf(*pProtector));
        }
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

void PvPFavoriteOperation::refreshStatus()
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
                                                  {"labelLight", m_status.lightAttack},
                                                  {"labelDark", m_status.darkAttack}};
    for (const auto& [pName, value] : values) {
        findLabel(pName)->setText(std::to_string(value));
    }
    const JobInfo* pJob = m_pSet ? JobInfoDictionary::find(m_pSet->getData().m_jobID) : nullptr;
    findLabel("labelJob")->setText(pJob ? pJob->getName() : std::string());
    findLabel("labelLevel")->setText(pJob ? std::to_string(pJob->getLevel()) : std::string());
    m_pCostGui->setGroupCostView(m_pSet, 0);
    const std::string elementPicture = item::generateElementIconPath(m_element);
    if (!elementPicture.empty()) {
        m_pElementImage->setSprite(Sprite::create(elementPicture));
    }
}

void PvPFavoriteOperation::refreshMessage()
{
    m_warnings[0]->setText(item::getLocalizedText(
        kTexts, m_operationType == kSave ? "favorite_texts.warning_save" : "favorite_texts.warning_load"));
    m_warnings[1]->setVisible(m_operationType == kSave);
    if (auto* pGroup = dynamic_cast<gui::Group*>(m_warnings[1]->getParentComponent())) {
        pGroup->setupAlign();
    }
}

void PvPFavoriteOperation::onTapIcon(gui::Component* /*pSender*/, gui::EventArgs* pArgs)
{
    const auto* pUid = pArgs ? dynamic_cast<CCCapsule<uidItemUID>*>(pArgs->pData) : nullptr;
    if (pUid == nullptr || !m_pSet || !m_pDataSet || !m_pDataSet->inventory) {
        return;
    }
    const int job = m_pSet->getData().m_jobID;
    if (!m_pStatusCalculator) {
        m_pStatusCalculator = std::make_shared<ItemPvPEquipmentStatusCalculator>(job);
    }
    m_pStatusCalculator->setJobID(job);
    const auto pInfo = m_pDataSet->inventory->findItemInfo(s_equipCheckBoxTypes, pUid->getValue());
    const auto pItem = pInfo ? pInfo->getItemOne() : nullptr;
    if (!pItem) {
        return;
    }
    EquipmentDetailWindow::Parameter parameter(
        EquipmentDetailWindow::ItemData(pItem), EquipmentDetailWindow::ItemData(), m_pStatusCalculator,
        EquipmentDetailWindow::kViewMode_Single, EquipmentIconInfo::kSexMyself, false, false,
        m_pDataSet->inventory, nullptr, false, false, false);
    EquipmentDetailWindow::createOrOpen(true, nullptr, parameter,
                                        [](const std::shared_ptr<EquipmentDetailWindow>& pWindow) {
                                            if (pWindow) {
                                                pWindow->setButtonViewFlg(0);
                                            }
                                        });
}

void PvPFavoriteOperation::onTapButtonYesNo(gui::Component* pSender, gui::EventArgs* /*pArgs*/)
{
    if (m_requesting || !m_pSet) {
        return;
    }
    if (pSender != m_buttonYes.get()) {
        closeUI(false);
        return;
    }
    if (m_operationType == kLoad) {
        changeEquipment();
        closeUI(true);
        return;
    }
    const std::shared_ptr<PvPFavoriteOperation> pSelf = cc_make_shared(this);
    FavoriteOperationNameEdit::createOrOpen(getLayoutRect(), pvp_favorite::displayName(m_pSet->getData()),
                                            [pSelf](const std::string& name) { pSelf->saveWithName(name); });
}

void PvPFavoriteOperation::saveWithName(const std::string& name)
{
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
    const std::shared_ptr<PvPFavoriteOperation> pSelf = cc_make_shared(this);
    if (m_pSet->commit([pSelf](const item::PvPEquipmentSetDataTable::EventArgs& args) {
            pSelf->onResponseCommitEquipment(args.m_succeeded);
        })) {
        lockRequest();
    }
}

void PvPFavoriteOperation::onResponseCommitEquipment(bool succeeded)
{
    unlockRequest();
    if (succeeded) {
        closeUI(true);
    }
}

void PvPFavoriteOperation::removeEquipment()
{
    WorkingItemInventory& inventory = *m_pDataSet->inventory;
    for (const e_ItemBoxType type : kLoadedBoxes) {
        const auto pBox = inventory.getWorkingItemBox(type);
        if (!pBox) {
            continue;
        }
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
    removeEquipment();
    WorkingItemInventory& inventory = *m_pDataSet->inventory;
    const item::PvPEquipmentSetData& data = m_pSet->getData();
    for (const e_ItemBoxType type : kLoadedBoxes) {
        const item::PvPItemBox* pSetBox = data.getItemBox(type);
        const auto pBox = inventory.getWorkingItemBox(type);
        if (pSetBox == nullptr || !pBox) {
            continue;
        }
        std::vector<uidItemUID> order = pBox->getOrder();
        for (std::size_t at = 0; at < pSetBox->m_uids.size(); ++at) {
            const uidItemUID uid = pSetBox->m_uids[at];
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
    const std::shared_ptr<PvPFavoriteOperation> pSelf = cc_make_shared(this);
    favorite::popup::close(*m_pBase, [pSelf, decided] { pSelf->onEndClosePopup(decided); });
}

void PvPFavoriteOperation::onEndClosePopup(bool decided)
{
    const CloseCallback callback = std::move(m_onClose);
    m_onClose = nullptr;
    if (callback) {
        callback(CloseParam{m_operationType, decided, m_pSet});
    }
    setVisible(false);
    gui::WindowManager::bringToBack(cc_make_shared(this));
}

void PvPFavoriteOperation::onEnter()
{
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
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        onTapButtonYesNo(m_buttonNo.get(), nullptr);
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

} // namespace jqv
