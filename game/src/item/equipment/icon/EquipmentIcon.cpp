/*
 * Builds one item icon in a view loaded from a layout file and keeps its marks in step with a few
 * flags. Creation looks up the view's named parts and leaves the icon locked and empty. setupIcon
 * then stores the item's info, restacks the layers in the icon frame and starts the picture load,
 * which finishes in a callback once the category table is ready. Level and equip cost are filled
 * in later if they are switched off at that point. After a change the flag setters let
 * updateVisible work out what shows.
 */
#include "item/equipment/icon/EquipmentIcon.h"

#include "base/debug/AssertLog.h"
#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/LabelTTF.h"
#include "gui/WindowFactory.h"
#include "item/ItemOne.h"
#include "item/ItemPaths.h"
#include "item/ItemRarityInfoTable.h"
#include "item/ItemSrcOne.h"
#include "item/category/CategoryTable.h"
#include "item/category/Filter.h"
#include "item/equipment/icon/EquipmentIconAuxiliaryEffect.h"
#include "item/equipment/icon/IconPath.h"
#include "item/equipment/icon/IconPictureCache.h"
#include "sprite/RenderSprite.h"
#include "sprite/Sprite.h"
#include "sprite/color/JQVColor.h"

#include <array>
#include <utility>

namespace jqv {

namespace {

constexpr const char* kIconDirectory = "gui/common_base/icon/icon_soubi/";
constexpr int kElementZOrder = 0;
constexpr int kPictureZOrder = 1;
constexpr int kRarityFrameZOrder = 2;
// Higher than the rarity frame at 2, so a weapon's picture overlaps its frame while other pictures
// stay beneath it.
constexpr int kWeaponPictureZOrder = 3;
constexpr int kFirstSpecialRarity = 2;
constexpr int kSecondSpecialRarity = 6;
constexpr int kSecondElementPictureStep = 2;

struct ElementPictures {
    ItemElementType element;
    std::string normal;
    std::string second;
};

const std::vector<ElementPictures>& elementPictures()
{
    static const std::vector<ElementPictures> s_table = [] {
        const std::pair<ItemElementType, const char*> kNames[] = {
            {ItemElementType::kDark, "dark"},   {ItemElementType::kLight, "light"},
            {ItemElementType::kEarth, "earth"}, {ItemElementType::kFire, "fire"},
            {ItemElementType::kWater, "water"}, {ItemElementType::kWind, "wind"},
            {ItemElementType::kAll, "all"},
        };
        std::vector<ElementPictures> table{{ItemElementType::kNeutral, {}, {}}};
        for (const auto& name : kNames) {
            const std::string stem = std::string(kIconDirectory) + "icon_back_" + name.second;
            table.push_back({name.first, stem + ".png", stem + "_02.png"});
        }
        return table;
    }();
    return s_table;
}

// Fire at level cap step 1 gives icon_back_fire.png, at step 2 or more icon_back_fire_02.png. The
// neutral element and one missing from the table both give an empty path, meaning no background.
std::string elementPicture(const EquipmentIconInfo& info)
{
    for (const ElementPictures& entry : elementPictures()) {
        if (entry.element == info.getElement()) {
            return info.getLevelCapStep() >= kSecondElementPictureStep ? entry.second : entry.normal;
        }
    }
    return {};
}

// The lookup can come back as an empty optional or as one holding a null pointer; both give an
// empty path, which means no frame.
std::string rarityFramePicture(int rarity)
{
    const std::optional<const ItemRarityInfo*> pInfo = ItemRarityInfoTable::findRarityInfo(rarity);
    return pInfo && *pInfo ? (*pInfo)->frameImage : std::string();
}

bool isWeapon(item::category::ID category)
{
    return item::category::filter::Weapon(item::category::CategoryTable::findCategory(category));
}

// The target of the item pictures' loads: holding nothing, it keeps no icon alive through its sprite.
class PictureArrival : public engine::Ref {
public:
    static PictureArrival* getInstance()
    {
        // The static reference lasts until the program ends, so a load that finishes late still
        // has a live target.
        static const engine::RefPtr<PictureArrival> s_pInstance(
            engine::finishCreate(new PictureArrival(), true));
        return s_pInstance.get();
    }

    // The image takes its own opacity again, so that the new sprite takes it too, and the picture's size,
    // which it had not while loading, so that its anchor centres the picture on its place.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the sprite's load callback takes it by value
    void onLoaded(Sprite* pSprite, std::shared_ptr<Resource> /*pResource*/)
    {
        // A sprite already without a parent, or under something other than an Image, is left as it
        // is.
        if (auto* pImage = pSprite ? dynamic_cast<gui::Image*>(pSprite->getParent()) : nullptr) {
            pImage->setOpacity(pImage->getOpacity());
            pImage->setContentSize(pSprite->getBoundingBox().size);
        }
    }
};

void setVisible(engine::Node* pNode, bool visible)
{
    if (pNode) {
        pNode->setVisible(visible);
    }
}

} // namespace

const engine::Size EquipmentIcon::s_iconSize(90.0f, 90.0f);

EquipmentIcon* EquipmentIcon::create(gui::Component* pParent)
{
    auto* pIcon = new EquipmentIcon();
    return engine::finishCreate(pIcon, pIcon->init(pParent));
}

EquipmentIcon::~EquipmentIcon() = default;

bool EquipmentIcon::init(gui::Component* pParent)
{
    if (!pParent) {
        debug::logAssertFailure("It is necessary to set up a parent node.");
        return false;
    }
    m_pParent = pParent;
    m_pView = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pView) {
        log::push(log::Item, log::Error, "Failed to load view file. %s", kLayoutFile);
        return false;
    }
    pParent->addChildComponent(m_pView.get());
    m_specialRarityEnabled = false;
    m_empty = true;
    m_locked = true;
    m_gift = false;
    m_info = EquipmentIconInfo();
    m_specialRarityThresholds = {kFirstSpecialRarity, kSecondSpecialRarity};
    fetchParts();
    // This must come last: it skips parts that fetchParts has not yet found, and it indexes the
    // threshold list.
    updateVisible();
    return true;
}

// Plain pointers into the tree that m_pView keeps alive. The methods here test them for null, so a
// layout may lack some parts, but setupIcon fails without IconFrame.
void EquipmentIcon::fetchParts()
{
    gui::Component& view = *m_pView;
    m_pTouchButton = view.findChildComponentByName<gui::Button>("TouchButton");
    m_pIconFrame = view.findChildComponentByName("IconFrame");
    m_pEmptyIcon = view.findChildComponentByName<gui::Image>("EmptyIcon");
    m_pLockedIcon = view.findChildComponentByName<gui::Image>("LockedIcon");
    m_pSpecialRareIcon = view.findChildComponentByName<gui::Image>("SpecialRareIcon");
    m_pLevelFrame = view.findChildComponentByName("LevelFrame");
    m_pEquipCostFrame = view.findChildComponentByName("EquipCostFrame");
    m_pEquipCostImage = view.findChildComponentByName<gui::Image>("EquipCostImage");
    m_pLevel = view.findChildComponentByName<gui::LabelTTF>("Level");
    m_pLevelBG = view.findChildComponentByName<gui::Image>("LevelBG");
    m_pGiftIcon = view.findChildComponentByName<gui::Image>("GiftIcon");
    m_pMasterIcon = view.findChildComponentByName<gui::Image>("MasterIcon");
    m_pEffectBase = view.findChildComponentByName("EffectBase");
}

// Leaves the lock alone, so content set on a locked icon stays hidden until setLocked(false).
bool EquipmentIcon::setupIcon(const EquipmentIconInfo& info)
{
    m_info = info;
    if (!m_pIconFrame) {
        return false;
    }
    // These references keep the two images alive while the icon frame is emptied, so they can be
    // reused with their sprites.
    engine::RefPtr<gui::Image> pFrame = m_pIconFrame->findChildComponentByTag<gui::Image>(kRarityFrameTag);
    engine::RefPtr<gui::Image> pPicture = m_pIconFrame->findChildComponentByTag<gui::Image>(kPictureTag);
    m_pIconFrame->removeAllChildComponents();
    m_pIconFrame->removeAllChildren();

    const std::string framePicture = rarityFramePicture(info.getRarity());
    if (pFrame) {
        setupRarityFrame(pFrame.get(), framePicture);
    } else if (!framePicture.empty()) {
        pFrame = gui::Image::create(framePicture);
    }
    if (!pPicture) {
        pPicture = gui::Image::create();
    }
    setupElementBackground(elementPicture(info));

    // Each entry holds tag then z-order, while addChildComponent takes z-order then tag. The tags
    // let the next setupIcon find the picture and frame again; a missing frame stays null and is
    // skipped.
    const std::pair<gui::Image*, std::pair<int, int>> kStack[] = {
        {m_pElementBackground.get(), {kElementTag, kElementZOrder}},
        {pPicture.get(), {kPictureTag, kPictureZOrder}},
        {pFrame.get(), {kRarityFrameTag, kRarityFrameZOrder}},
    };
    for (const auto& entry : kStack) {
        if (entry.first) {
            entry.first->setAnchor(gui::Anchor::kCenter);
            m_pIconFrame->addChildComponent(entry.first, entry.second.second, entry.second.first);
        }
    }
    if (pPicture) {
        loadPicture(pPicture.get());
    }
    // A text that is switched off is only marked pending; setEnabledLevel or setEnabledEquipCost
    // fills it in from m_info when it is turned on.
    if (m_levelEnabled) {
        setupLevel();
    } else {
        m_levelPending = true;
    }
    if (m_equipCostEnabled) {
        setupEquipCost();
    } else {
        m_equipCostPending = true;
    }
    m_empty = false;
    updateVisible();
    return true;
}

bool EquipmentIcon::setupIcon(int sex, const ItemOne& item)
{
    const uidItemUID uid = item.getItemUID();
    // A UID of 0 never takes this shortcut and is redrawn each time. The same UID with changed
    // data is redrawn too, because the stored info no longer equals the item.
    if (uid != 0 && uid == m_shownItem && m_info == item) {
        return true;
    }
    const bool drawn = setupIcon(EquipmentIconInfo(sex, item));
    if (!drawn) {
        log::push(log::Item, log::Error, "[FAILED][ITEM] load icon [DETAIL]. ItemID:%s, Name:%s",
                  item.src ? item.src->id.toString().c_str() : "", item.src ? item.src->name.c_str() : "");
    }
    m_shownItem = uid;
    return drawn;
}

// An empty path hides the frame but keeps its sprite, so a return to the same picture only has to
// show it.
void EquipmentIcon::setupRarityFrame(gui::Image* pFrame, const std::string& picture)
{
    pFrame->setVisible(!picture.empty());
    if (!picture.empty() && pFrame->getResourcePath() != picture) {
        pFrame->setSprite(Sprite::create(picture));
    }
}

// The first call creates the image even without a picture, and falls back to a blank one if the
// file cannot be used. Later calls detach it, so that setupIcon can add it to the frame again, and
// change the sprite only when the path differs.
void EquipmentIcon::setupElementBackground(const std::string& picture)
{
    if (!m_pElementBackground) {
        m_pElementBackground = picture.empty() ? gui::Image::create() : gui::Image::create(picture);
        if (!m_pElementBackground) {
            m_pElementBackground = gui::Image::create();
        }
        return;
    }
    m_pElementBackground->removeFromParentAndCleanup(true);
    if (picture.empty()) {
        m_pElementBackground->setSprite(nullptr);
    } else if (m_pElementBackground->getResourcePath() != picture) {
        m_pElementBackground->setSprite(Sprite::create(picture));
    }
}

void EquipmentIcon::loadPicture(gui::Image* pPicture)
{
    // The wait holds the icon and its image: a discarded icon may still receive its picture.
    engine::RefPtr<EquipmentIcon> pSelf(this);
    engine::RefPtr<gui::Image> pImage(pPicture);
    // Copied, so the callback draws the item this load began with, whatever m_info holds by then.
    const EquipmentIconInfo info = m_info;
    item::category::CategoryTable::waitForInitialize([pSelf, pImage,
                                                      info](item::category::TableStatus status) {
        if (status != item::category::Ready) {
            log::push(log::Item, log::Error, "[ERROR][ITEM] Can't initialize icon. ID%s",
                      std::to_string(info.getIconID()).c_str());
            return;
        }
        const IconPath path = getIconPath(info.getSex(), info.getIconID(), info.getCategoryID());
        const std::string file = IconPictureCache::resolve(path);
        if (file.empty()) {
            log::push(log::Item, log::Error, "[ERROR][ITEM] Not found icon file. File:%s",
                      path.generate().c_str());
            pImage->setSprite(nullptr);
        } else if (pImage->getResourcePath() != file) {
            pImage->setSprite(Sprite::create(file, PictureArrival::getInstance(),
                                             static_cast<Sprite::LoadCallback>(&PictureArrival::onLoaded)));
        }
        // setupIcon adds each picture at 1; only now can the category be looked up, and a weapon
        // moves to 3, above the frame. The parent is null if the image has left the frame
        // meanwhile.
        if (gui::Component* pParent = pImage->getParentComponent()) {
            pParent->reorderChildComponent(pImage.get(), isWeapon(info.getCategoryID()) ? kWeaponPictureZOrder
                                                                                        : kPictureZOrder);
        }
    });
}

// The higher threshold is tested first, since rarity 6 also passes the lower one: 2 to 5 take
// parts06, 6 and up parts07.
void EquipmentIcon::updateSpecialRareSprite()
{
    const int rarity = m_info.getRarity();
    if (rarity >= m_specialRarityThresholds[1]) {
        m_pSpecialRareIcon->setSprite(Sprite::create(std::string(kIconDirectory) + "result03_parts07.png"));
    } else if (rarity >= m_specialRarityThresholds[0]) {
        m_pSpecialRareIcon->setSprite(Sprite::create(std::string(kIconDirectory) + "result03_parts06.png"));
    }
}

// Item content needs an icon that is both filled and unlocked. The gift and special-rarity marks
// follow their own conditions and ignore both flags.
void EquipmentIcon::updateVisible()
{
    const bool shown = !m_empty && !m_locked;
    if (m_pTouchButton) {
        if (const auto* pChildren = m_pTouchButton->getChildComponents()) {
            for (const auto& pChild : *pChildren) {
                pChild->setVisible(shown);
            }
        }
        m_pTouchButton->setEnabled(!m_locked);
    }
    setVisible(m_pEmptyIcon, !m_locked);
    setVisible(m_pLockedIcon, m_locked);
    if (m_pSpecialRareIcon) {
        const bool special = m_specialRarityEnabled && m_info.getRarity() >= m_specialRarityThresholds[0];
        if (special) {
            updateSpecialRareSprite();
        }
        m_pSpecialRareIcon->setVisible(special);
    }
    setVisible(m_pGiftIcon, m_gift);
    setVisible(m_pMasterIcon, m_info.isAccomplished() && m_levelEnabled && shown);
    setVisible(m_pLevelFrame, m_levelEnabled && shown);
    setVisible(m_pEquipCostFrame, m_equipCostEnabled && shown);
}

void EquipmentIcon::setLocked(bool locked)
{
    if (m_locked != locked) {
        m_locked = locked;
        updateVisible();
    }
}

void EquipmentIcon::setEmpty(bool empty)
{
    if (m_empty == empty) {
        return;
    }
    m_empty = empty;
    // Forgetting the item makes a later setupIcon with the same one draw it again and clear the
    // empty flag, where it would otherwise return early.
    if (empty) {
        m_shownItem = 0;
    }
    updateVisible();
}

void EquipmentIcon::setEnabledSpecialRarityIcon(bool enabled)
{
    if (m_specialRarityEnabled != enabled) {
        m_specialRarityEnabled = enabled;
        updateVisible();
    }
}

void EquipmentIcon::setGift(bool gift)
{
    if (m_gift != gift) {
        m_gift = gift;
        updateVisible();
    }
}

void EquipmentIcon::setEnabledLevel(bool enabled)
{
    if (m_levelEnabled == enabled) {
        return;
    }
    m_levelEnabled = enabled;
    if (enabled) {
        // Level and cost are never on together: turning one on turns the other off, and turning it
        // off again does not bring the other back. Text that setupIcon postponed is filled in
        // first.
        m_equipCostEnabled = false;
        if (m_levelPending) {
            setupLevel();
        }
    }
    updateVisible();
}

void EquipmentIcon::setEnabledEquipCost(bool enabled)
{
    if (m_equipCostEnabled == enabled) {
        return;
    }
    m_equipCostEnabled = enabled;
    if (enabled) {
        m_levelEnabled = false;
        if (m_equipCostPending) {
            setupEquipCost();
        }
    }
    updateVisible();
}

// Without a level label the pending flag stays set. The number is orange-red once the level cap
// step is not 0, else yellow.
void EquipmentIcon::setupLevel()
{
    if (!m_pLevel) {
        return;
    }
    m_pLevel->setText(std::to_string(m_info.getLevel()));
    m_pLevel->setColor(engine::Color3B(255, 255, 255));
    m_pLevel->setFontFillColor(JQVColor::getColor(m_info.getLevelCapStep() != 0 ? "orangered" : "yellow"));
    if (auto* pGroup = dynamic_cast<gui::Group*>(m_pLevel->getParentComponent())) {
        // Aligned first, so that the width read below fits the new text.
        pGroup->setupAlign();
        const float width = m_pLevelBG ? m_pLevelBG->getContentSize().width : 0.0f;
        // A missing picture leaves the background 0 wide; scaling it would divide by 0.
        if (width > 0.0f) {
            // Covers the group and its right margin on both sides: a group 40 wide with a right
            // value of 5 over a picture 25 wide gives (2 * 5 + 40) / 25 = 2.
            m_pLevelBG->setScaleX((2.0f * pGroup->getAnchorRect().right + pGroup->getContentSize().width) /
                                  width);
        }
    }
    m_levelPending = false;
}

void EquipmentIcon::setupEquipCost()
{
    if (!m_pEquipCostImage) {
        return;
    }
    m_pEquipCostImage->setSprite(
        Sprite::create(item::generateEquipCostNumberLabelPath(m_info.getEquipCost())));
    m_equipCostPending = false;
}

// A null effect is ignored, so it cannot clear the current one. The old effect leaves its parent
// before being replaced; without an effect base the new one is stored but not attached.
void EquipmentIcon::setAuxiliaryEffect(const std::shared_ptr<EquipmentIconAuxiliaryEffect>& pEffect)
{
    if (!pEffect) {
        return;
    }
    if (m_pAuxiliaryEffect && m_pAuxiliaryEffect->getParent()) {
        m_pAuxiliaryEffect->removeFromParentAndCleanup(true);
    }
    m_pAuxiliaryEffect = pEffect;
    if (m_pEffectBase) {
        m_pEffectBase->addChildComponent(pEffect.get(), 0);
    }
}

std::shared_ptr<RenderSprite> EquipmentIcon::createRenderedIcon() const
{
    return cc_make_shared(RenderSprite::create(m_pView.get(), m_pView->getContentSize(), engine::Mat4()));
}

// The order must follow EmptyIconType. Types 7 and 8 share pictures with 1 and 3, so 7 gives
// soubi_parts05.png, as 1 does. Values outside 0 to 8 give an empty string.
std::string EquipmentIcon::getEmptyIconFileName(EmptyIconType type)
{
    static const std::array<const char*, 9> kPictures = {
        "gui/Equipment/soubi_parts04.png", "gui/Equipment/soubi_parts05.png",
        "gui/Equipment/soubi_parts06.png", "gui/Equipment/soubi_parts07.png",
        "gui/Equipment/soubi_parts08.png", "gui/Equipment/soubi_parts09.png",
        "gui/Equipment/soubi_parts10.png", "gui/Equipment/soubi_parts05.png",
        "gui/Equipment/soubi_parts07.png",
    };
    const auto index = static_cast<std::size_t>(type);
    return type >= 0 && index < kPictures.size() ? kPictures[index] : std::string();
}

// Gives a type, not a path; getEmptyIconFileName turns it into the picture.
EquipmentIcon::EmptyIconType EquipmentIcon::getAuxiliaryEmptyIconFileName(e_ItemBoxType boxType)
{
    switch (boxType) {
    case ITEM_BOX_TYPE_PROTECTOR_AUXILIARY:
        return kEmptyProtectorAuxiliary;
    case ITEM_BOX_TYPE_ACCESSORY_AUXILIARY:
        return kEmptyAccessoryAuxiliary;
    default:
        return kEmptyAuxiliary;
    }
}

} // namespace jqv
