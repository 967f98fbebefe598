/*
 * Builds and fills the parts that the set confirmation windows have in common. A derived window
 * calls loadLayout first, findParts next and setupEquipmentIcons last, because each step uses
 * pointers the step before it stored, and each returns false on failure. After that, openPopup and
 * hidePopup bracket the time on screen, while showFace, showStatus and showWarnings refill the
 * content from the current state. The parts are raw pointers into the tree held by m_pRoot, so
 * they are valid only as long as that tree is.
 */
#include "item_favorite/FavoriteOperationBase.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "field_avatar/AvatarSiteBuilder.h"
#include "field_avatar/AvatarSiteModel.h"
#include "field_avatar/ShapeInfo.h"
#include "gui/FaceIcon.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/LabelEdge.h"
#include "gui/ScrollArea.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "item/ItemOne.h"
#include "item/ItemText.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "item/job/JobInfo.h"
#include "item_favorite/FavoritePopUp.h"
#include "item_gui/detail/EquipmentDetailWindow.h"

#include "sprite/Sprite.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace jqv {
namespace {

constexpr std::uint32_t kSetAttributes = gui::kWindowAttribute_MenuContent |
                                         gui::kWindowAttribute_FeaturePage |
                                         gui::kWindowAttribute_ShowFrontHud;
constexpr const char* kTexts = "equipment_texts";
constexpr int kEquipmentLayer = 1;

// findParts requires each of these names, and showStatus then uses its labels without a null
// check. A label added to showStatus therefore has to be listed here too.
const char* const kStatusLabels[] = {
    "labelOverallpower", "labelJob",          "labelLevel", "labelAttack", "labelDefense",
    "labelMagicAttack",  "labelMagicDefense", "labelFire",  "labelWater",  "labelEarth",
    "labelWind",         "labelLight",        "labelDark"};

// Returns null when the icon cannot be created, which makes the calling setup method fail. An icon
// without an empty image is still accepted; it just gets no placeholder sprite for its kind.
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

} // namespace

FavoriteOperationBase::FavoriteOperationBase() = default;

FavoriteOperationBase::~FavoriteOperationBase() = default;

gui::Label* FavoriteOperationBase::findLabel(const std::string& name) const
{
    // Null both for an unknown name and while no layout has been loaded.
    return m_pRoot ? m_pRoot->findChildComponentByName<gui::Label>(name) : nullptr;
}

bool FavoriteOperationBase::loadLayout(const engine::Rect& rect, const char* layoutFile)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // Clears the opaque bit and adds the three menu flags; the other attributes stay as
    // MenuContentWindow::init left them.
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  kSetAttributes);
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    // The tree is only stored in m_pRoot; attaching it to the window is left to the derived class.
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(layoutFile, true);
    if (!m_pRoot) {
        log::push(log::Item, log::Error, "Failed to load [page window] file. %s", layoutFile);
        return false;
    }
    return true;
}

// Needs a successful loadLayout, since m_pRoot is used unchecked. All lookups run before the
// result is judged, so after a false return some members may be set and others null.
bool FavoriteOperationBase::findParts()
{
    m_pBase = m_pRoot->findChildComponentByName<gui::Component>("groupBase");
    m_warnings[0] = m_pRoot->findChildComponentByName<gui::LabelEdge>("labelEdgeWarning1");
    m_warnings[1] = m_pRoot->findChildComponentByName<gui::LabelEdge>("labelEdgeWarning2");
    m_pWeaponFrame = m_pRoot->findChildComponentByName("IconFrameWeapons");
    m_pProtectorFrame = m_pRoot->findChildComponentByName("IconFrameProtectors");
    m_pAccessoryFrame = m_pRoot->findChildComponentByName("IconFrameAccessorys");
    m_pScrollList = m_pRoot->findChildComponentByName<gui::ScrollArea>("scrollList");
    m_pFaceIconBase = m_pRoot->findChildComponentByName("groupFaceIconBase");
    const bool labelsFound = std::all_of(std::begin(kStatusLabels), std::end(kStatusLabels),
                                         [this](const char* pName) { return findLabel(pName) != nullptr; });
    return m_pBase && m_warnings[0] && m_warnings[1] && m_pWeaponFrame && m_pProtectorFrame &&
           m_pAccessoryFrame && m_pScrollList && m_pFaceIconBase && labelsFound;
}

bool FavoriteOperationBase::setupEquipmentIcons()
{
    // Stops at the first group that fails, so the icons of the later groups are then not created.
    return setupWeaponIcons() && setupProtectorIcons() && setupAccessoryIcons();
}

bool FavoriteOperationBase::setupWeaponIcons()
{
    for (auto& pIcon : m_weaponIcons) {
        pIcon = lockedIcon(m_pWeaponFrame, EquipmentIcon::kEmptyWeapon);
        if (!pIcon) {
            return false;
        }
    }
    return true;
}

bool FavoriteOperationBase::setupProtectorIcons()
{
    // The position in this list ties each slot to its placeholder: icon 0 gets kEmptyProtector1,
    // icon 1 gets kEmptyProtector2. Raising kProtectorIcons without adding a kind still compiles
    // and fills the new entry with the enum's zero value.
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

bool FavoriteOperationBase::setupAccessoryIcons()
{
    // Paired by index as for the protectors, so the order here must follow the order of the slots
    // in the frame.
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

void FavoriteOperationBase::openPopup()
{
    setVisible(true);
    favorite::popup::open(*m_pBase);
    m_pRoot->setVisible(true);
    // Resets the list to its beginning, so a reopened window does not keep the scroll position of
    // the previous set.
    m_pScrollList->setScrollStartLocation(gui::ScrollArea::kStartLocationBegin, true);
}

// Nothing is released here: the icons, the status and the face stay in the members for a later
// openPopup.
void FavoriteOperationBase::hidePopup()
{
    setVisible(false);
    gui::WindowManager::bringToBack(cc_make_shared(this));
}

// Converts the item's models into the builder's own type and hands them over in a single call. An
// item with three models gives one set call with three entries; an item without models still calls
// set, with an empty list.
void FavoriteOperationBase::dressWith(AvatarSiteBuilder& builder, const ItemOne& item)
{
    std::vector<AvatarSiteModel> models;
    models.reserve(item.models.size());
    for (const ItemModel& model : item.models) {
        models.push_back(AvatarSiteModel{static_cast<PSID>(model.siteID), model.shapeID});
    }
    builder.set(kEquipmentLayer, models);
}

// setShapeInfo takes the whole appearance at once, so every other value is read back from the
// shape and passed in again unchanged. Only the motion object differs afterwards. The arguments
// are positional, so their order matters.
void FavoriteOperationBase::holdMotionObject(ShapeInfo& shape, int motionObject)
{
    shape.setShapeInfo(shape.getSex().getID(), motionObject, shape.getSkinColor().getID(),
                       shape.getHairColor().getID(), shape.getEyeColor().getID(), shape.getBody().getID(),
                       shape.getHair().getID(), shape.getHair2().getID(), shape.getEye().getID(),
                       shape.getEye2().getID(), shape.getScale());
}

// The shape is taken by value, so assigning the sites does not alter the caller's copy. The first
// successful call creates the icon and attaches it to its base; later calls only update that icon.
// If creation fails, m_pFaceIcon stays null and the next call tries again.
void FavoriteOperationBase::showFace(ShapeInfo shape, const AvatarSiteBuilder& builder)
{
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

// Reads m_status as it stands, overall power included, so the caller has to bring it up to date
// first. Relies on findParts having found all the labels.
void FavoriteOperationBase::showStatus(const JobInfo* pJob)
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
    // A null job clears both labels rather than leaving the text of the set shown before.
    findLabel("labelJob")->setText(pJob ? pJob->getName() : std::string());
    findLabel("labelLevel")->setText(pJob ? std::to_string(pJob->getLevel()) : std::string());
}

void FavoriteOperationBase::showWarnings(OperationType type)
{
    m_warnings[0]->setText(item::getLocalizedText(kTexts, type == kSave ? "favorite_texts.warning_save"
                                                                        : "favorite_texts.warning_load"));
    // The second warning belongs to saving only. The group is realigned after the text and
    // visibility are settled, so that the layout reflects them; a parent that is not a group is
    // left alone.
    m_warnings[1]->setVisible(type == kSave);
    if (auto* pGroup = dynamic_cast<gui::Group*>(m_warnings[1]->getParentComponent())) {
        pGroup->setupAlign();
    }
}

void FavoriteOperationBase::openItemDetail(const std::shared_ptr<ItemOne>& pItem,
                                           std::shared_ptr<ItemStatusCalculator> pCalculator,
                                           std::shared_ptr<WorkingItemInventory> pInventory) const
{
    // Single view mode: the second ItemData, left empty, is the place of a comparison item.
    EquipmentDetailWindow::Parameter parameter(
        EquipmentDetailWindow::ItemData(pItem), EquipmentDetailWindow::ItemData(), std::move(pCalculator),
        EquipmentDetailWindow::kViewMode_Single, EquipmentIconInfo::kSexMyself, false, false,
        std::move(pInventory), nullptr, false, false, false);
    EquipmentDetailWindow::createOrOpen(true, nullptr, parameter,
                                        [](const std::shared_ptr<EquipmentDetailWindow>& pWindow) {
                                            // The window may arrive as null, so it is checked
                                            // before its button flags are set to 0.
                                            if (pWindow) {
                                                pWindow->setButtonViewFlg(0);
                                            }
                                        });
}

} // namespace jqv
