/*
 * Stacks the layers of an item picture once and then updates them in place. ItemIcon::init builds
 * the children from the item icon settings, and the order of adding is the drawing order, back to
 * front. ItemIcon::refresh gives the badge, impossible mark, equipment icon and coin new content,
 * while setEnabled and setSelected mostly switch visibility. Both can run while init is still
 * under way, so they check for children that do not exist yet.
 */
#include "sixth_sense/ui/layout/ItemIcon.h"

#include "sixth_sense/ui/layout/LevelIcon.h"
#include "sixth_sense/ui/ui_common.h"

#include "gui/Image.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "sprite/Sprite.h"

namespace jqv::sixth_sense {
namespace {

constexpr int kCenter = static_cast<int>(gui::Anchor::kCenter);
// Anchors are bit flags, so a corner is the OR of one horizontal and one vertical flag.
constexpr int kLeftTop = static_cast<int>(gui::Anchor::kLeft) | static_cast<int>(gui::Anchor::kTop);
constexpr int kRightTop = static_cast<int>(gui::Anchor::kRight) | static_cast<int>(gui::Anchor::kTop);
constexpr int kRightBottom = static_cast<int>(gui::Anchor::kRight) | static_cast<int>(gui::Anchor::kBottom);

} // namespace

// Defined here because the header only forward-declares the classes its RefPtr members hold.
ItemIcon::~ItemIcon() = default;

ItemIcon* ItemIcon::create()
{
    auto* pIcon = new ItemIcon();
    return engine::finishCreate(pIcon, pIcon->init());
}

gui::Image* ItemIcon::addImage(const std::string& path, int anchor)
{
    // An empty path and a failed load both end in a blank image, so callers can use the result
    // without a null check.
    gui::Image* pImage = path.empty() ? nullptr : gui::Image::create(path);
    if (!pImage) {
        pImage = gui::Image::create();
    }
    pImage->setAnchor(anchor);
    addChildComponent(pImage);
    return pImage;
}

bool ItemIcon::init()
{
    if (!gui::Component::init()) {
        return false;
    }
    const ui_common::ItemIconSetting& setting = ui_common::getItemIconSetting();
    setContentSize(setting.size);
    m_pBackground = addImage(
        ui_common::checkedPath(setting.backgroundPath, "item_icon_setting.background_path"), kCenter);
    m_pBase =
        addImage(ui_common::checkedPath(setting.baseIconPath, "item_icon_setting.base_icon_path"), kCenter);

    gui::Component* pFrame = gui::Component::create();
    pFrame->setContentSize(setting.size);
    pFrame->setAnchor(kCenter);
    addChildComponent(pFrame);
    m_pEquipmentIcon = EquipmentIcon::create(pFrame);
    // The equipment icon is optional: init goes on without it, so its later uses test the pointer.
    // The level badge below is required.
    if (m_pEquipmentIcon && m_pEquipmentIcon->getView()) {
        m_pEquipmentIcon->getView()->setAnchor(kCenter);
        m_pEquipmentIcon->getView()->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        m_pEquipmentIcon->setLocked(false);
    }

    m_pCoin = addImage("", kLeftTop);
    m_pCoin->setAnchorRect(setting.coinIcon.anchor);
    m_pSelected = addImage(
        ui_common::checkedPath(setting.selectedIcon.path, "item_icon_setting.selected_icon.path"), kRightTop);
    m_pSelected->setAnchorRect(setting.selectedIcon.anchor);
    m_pSelected->setVisible(false);
    m_pImpossible = addImage("", kRightTop);
    // Shares the selection mark's rectangle, so both marks sit in the same place.
    m_pImpossible->setAnchorRect(setting.selectedIcon.anchor);
    m_pImpossible->setVisible(false);

    m_pLevelIcon = LevelIcon::create();
    if (!m_pLevelIcon) {
        return false;
    }
    m_pLevelIcon->setAnchor(kRightBottom);
    m_pLevelIcon->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    m_pLevelIcon->setAnchorRect(setting.levelIcon.anchor);
    addChildComponent(m_pLevelIcon.get());
    return true;
}

void ItemIcon::showPicture(gui::Image& image, const std::string& path)
{
    // An empty path only hides the image and leaves its old sprite in place; any other path shows
    // it with a new sprite.
    image.setVisible(!path.empty());
    if (!path.empty()) {
        image.setSprite(Sprite::create(path));
    }
}

void ItemIcon::refresh(const Level& level, const EquipmentIconInfo& iconInfo, unsigned coinId,
                       const std::string& impossibleIconPath,
                       const std::optional<MultiID>& backgroundMaterial)
{
    m_pLevelIcon->setLevel(level);
    m_pLevelIcon->refresh();
    showPicture(*m_pImpossible,
                ui_common::checkedPath(impossibleIconPath, "item_icon_setting.impossible_icon"));
    if (m_pEquipmentIcon) {
        m_pEquipmentIcon->setupIcon(iconInfo);
        m_pEquipmentIcon->setEmpty(false);
        gui::Image* pLayer = m_pEquipmentIcon->getElementBackground();
        // Runs after setupIcon, so the material replaces the layer's sprite. Without a material
        // the layer stays as setupIcon left it; a material with an empty path clears the sprite.
        if (backgroundMaterial && pLayer) {
            const std::string path = ui_common::getBackgroundMaterialPath(*backgroundMaterial);
            pLayer->setSprite(path.empty() ? nullptr : Sprite::create(path));
        }
    }
    showPicture(*m_pCoin, ui_common::getCoinIconPath(coinId));
}

void ItemIcon::setSelected(bool selected)
{
    // The component's own initialisation calls this before the mark exists.
    if (m_pSelected) {
        m_pSelected->setVisible(selected);
    }
}

void ItemIcon::setEnabled(bool enabled)
{
    // The badge is the last child init creates, so once it exists the coin and base do too. Before
    // that, or when nothing changes, only the component's own state is set.
    if (enabled == isEnabled() || !m_pLevelIcon) {
        gui::Component::setEnabled(enabled);
        return;
    }
    gui::Component::setEnabled(enabled);
    if (m_pEquipmentIcon && m_pEquipmentIcon->getView()) {
        m_pEquipmentIcon->getView()->setVisible(enabled);
    }
    m_pCoin->setVisible(enabled);
    // With no badge settings at all, enabling gives true && false, and the badge stays hidden.
    m_pLevelIcon->setVisible(enabled && !ui_common::getLevelIconSettings().empty());
    m_pBase->setVisible(!enabled);
}

void ItemIcon::setBackgroundVisible(bool visible)
{
    m_pBackground->setVisible(visible);
}

} // namespace jqv::sixth_sense
