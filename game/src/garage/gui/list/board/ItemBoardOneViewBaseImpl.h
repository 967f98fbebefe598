/*
 * Builds one list row from a layout file and fills it with an item's data. init() loads the
 * layout, looks up its named parts and creates the equipment icon in one of them; drawBoard() then
 * writes through those stored pointers, so it needs an init() that returned true. onEnter() and
 * onExit() attach and detach the board button's handler, which passes the row's model to the
 * select callback. drawBoard() takes the item and counts as arguments and doesn't read the model,
 * so setting a new model alone changes nothing on screen.
 */
#pragma once

// The definitions of ItemBoardOneViewBase; only the two board views' own sources include them.
#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "garage/gui/list/board/ItemBoardOneViewBase.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/WindowFactory.h"
#include "item/ItemOne.h"
#include "item/ItemPaths.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "sprite/Sprite.h"
#include "sprite/color/JQVColor.h"

#include <cstdio>

namespace jqv::garage {

namespace boardview {

constexpr std::uint8_t kOpaque = 255;

// When no sprite can be created from the path, the image keeps the one it already has.
inline void showSprite(gui::Image* pImage, const std::string& path)
{
    if (Sprite* pSprite = Sprite::create(path)) {
        pImage->setSprite(pSprite);
    }
}

} // namespace boardview

// The order matters: the named parts exist once the layout is loaded, and the icon is created in a
// group that fetchComponents() finds. A false return can leave the row half built, with the layout
// already added as a child.
template <class Traits> bool ItemBoardOneViewBase<Traits>::init()
{
    if (!gui::Component::init()) {
        return false;
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(Traits::kLayoutFile);
    if (!m_pRoot) {
        log::push(log::Garage, log::Error, Traits::kLoadFailure, Traits::kLayoutFile);
        return false;
    }
    addChildComponent(m_pRoot.get());
    // The row takes over the layout's anchor and size, so code that places the row works with the
    // layout's own measurements.
    setAnchor(m_pRoot->getAnchor());
    setAnchorPoint(m_pRoot->getAnchorPoint());
    setContentSize(m_pRoot->getContentSize());
    if (!fetchComponents()) {
        log::push(log::Garage, log::Error, "%s", Traits::kComponentFailure);
        return false;
    }
    m_pEquipmentIcon = cc_make_shared(EquipmentIcon::create(m_pGroupEquipmentIcon));
    if (!m_pEquipmentIcon) {
        return false;
    }
    m_pEquipmentIcon->setLocked(false);
    // Taps go to the board button under the icon.
    if (gui::Button* pIconButton = m_pEquipmentIcon->getTouchButton()) {
        pIconButton->setTouchEnabled(false);
    }
    // Lets the tint that drawBoard() sets on the root reach the parts below it.
    m_pRoot->setCascadeColorEnabled(true);
    return true;
}

// The pointers kept here are borrowed from the tree under m_pRoot, whose reference keeps that tree
// alive. One missing part makes the result false, so after a successful init() the other methods
// use the pointers without null checks.
template <class Traits> bool ItemBoardOneViewBase<Traits>::fetchComponents()
{
    const gui::Component& root = *m_pRoot;
    m_pButtonBoard = root.findChildComponentByName<gui::Button>("buttonBoard");
    m_pImageBackground = root.findChildComponentByName<gui::Image>("imageBackground");
    m_pImageBackgroundBelt = root.findChildComponentByName<gui::Image>("imageBackgroundBelt");
    m_pGroupEquipmentIcon = root.findChildComponentByName<gui::Group>("groupEquipmentIcon");
    m_pImageCategoryIcon = root.findChildComponentByName<gui::Image>("imageCategoryIcon");
    m_pLabelItemName = root.findChildComponentByName<gui::Label>("labelItemName");
    m_pGroupNativeSkill = root.findChildComponentByName<gui::Group>("groupNativeSkill");
    m_pGroupDistributableSkill = root.findChildComponentByName<gui::Group>("groupDistributableSkill");
    m_pImageSelected = root.findChildComponentByName<gui::Image>("imageSelected");
    m_pLabelSelectedCount = root.findChildComponentByName<gui::BMFontLabelNumber>("bmfontLabelSelectedCount");
    m_pLabelStockCount = root.findChildComponentByName<gui::BMFontLabelNumber>("bmfontLabelStockCount");
    return m_pButtonBoard && m_pImageBackground && m_pImageBackgroundBelt && m_pGroupEquipmentIcon &&
           m_pImageCategoryIcon && m_pLabelItemName && m_pGroupNativeSkill && m_pGroupDistributableSkill &&
           m_pImageSelected && m_pLabelSelectedCount && m_pLabelStockCount;
}

template <class Traits> void ItemBoardOneViewBase<Traits>::onEnter()
{
    gui::Component::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(ItemBoardOneViewBase::onSelectBoard, m_pButtonBoard,
                               gui::kEvent_TouchUpInside | gui::kEvent_TouchHold);
}

// The function, button and event mask must match those in onEnter(), or the handler would stay
// attached after the row leaves.
template <class Traits> void ItemBoardOneViewBase<Traits>::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(ItemBoardOneViewBase::onSelectBoard, m_pButtonBoard,
                                  gui::kEvent_TouchUpInside | gui::kEvent_TouchHold);
    gui::Component::onExit();
}

// Taps and holds both arrive here, and the event arguments go along unchanged. The model passed on
// is null if setModel() was never called.
template <class Traits>
void ItemBoardOneViewBase<Traits>::onSelectBoard(gui::Component* /*pSender*/, gui::EventArgs* pArgs)
{
    if (m_selectCallback) {
        m_selectCallback(m_pModel, pArgs);
    }
}

// Only the first skill counts: levels 3 and 5 give "Lv.3". With no skills the placeholder and an
// empty level are still written, so text from an earlier item doesn't stay. A null group is
// ignored and a missing label skipped.
template <class Traits>
void ItemBoardOneViewBase<Traits>::updateSkillView(gui::Group* pGroup, const std::vector<SkillOne>& skills)
{
    if (pGroup == nullptr) {
        return;
    }
    std::string name = kNoSkillName;
    std::string level;
    if (!skills.empty()) {
        name = skills.front().name;
        // With a 32-bit unsigned, the longest text is "Lv." plus ten digits and the terminator, 14
        // bytes.
        char text[24];
        // Unsigned, so that no level a server sends reaches "%d" out of its range.
        std::snprintf(text, sizeof(text), "Lv.%u", static_cast<unsigned>(skills.front().level));
        level = text;
    }
    if (auto* pName = pGroup->findChildComponentByName<gui::Label>("labelSkillName")) {
        pName->setText(name);
    }
    if (auto* pLevel = pGroup->findChildComponentByName<gui::Label>("labelSkillLevel")) {
        pLevel->setText(level);
    }
    // Comes after both texts are set, so that the alignment works on the new ones.
    pGroup->setupAlign();
}

template <class Traits>
void ItemBoardOneViewBase<Traits>::drawBoard(const ItemOne& item, unsigned stockCount, bool selected,
                                             unsigned selectedCount, bool gray)
{
    const item::EquipmentBoardSpriteInfo sprites =
        item::generateEquipmentBoardBaseSpriteInfo(item.getRarity());
    boardview::showSprite(m_pImageBackground, sprites.backgroundImage);
    boardview::showSprite(m_pImageBackgroundBelt, sprites.partsImage);
    // An item without src gets an empty name here and category 0 below, so a null src is not
    // dereferenced.
    m_pLabelItemName->setText(item.src ? item.src->name : std::string());
    updateSkillView(m_pGroupNativeSkill, item.getNativeSkills());
    updateSkillView(m_pGroupDistributableSkill, item.getDistributableSkills());
    m_pEquipmentIcon->setupIcon(EquipmentIconInfo(EquipmentIconInfo::kSexMyself, item));
    m_pEquipmentIcon->setEnabledLevel(true);
    m_pLabelStockCount->setNumber(static_cast<int>(stockCount), true);
    m_pImageSelected->setVisible(selected);
    m_pLabelSelectedCount->setNumber(static_cast<int>(selectedCount), true);
    boardview::showSprite(m_pImageCategoryIcon,
                          item::generatePathFromItemCategory(item.src ? item.src->category : 0));
    m_pImageCategoryIcon->setVisible(true);
    // Set on every draw, both ways, so a row drawn gray before loses the tint when its next item
    // is available.
    m_pRoot->setColor(gray ? JQVColor::getColor("gray") : JQVColor::kDefaultColor);
    m_pRoot->setVisible(true);
    m_pRoot->setOpacity(boardview::kOpaque);
}

} // namespace jqv::garage
