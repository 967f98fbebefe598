/*
 * Builds a reward icon from a layout and fills it from a CreateParam. init binds the named
 * components once, then setup does the filling and can run again to show another reward in the
 * same icon. setupBG chooses between the kind picture and a nested item icon, and the number
 * follows only when that worked. The action methods pass through to the item icon and do nothing
 * while there is none.
 */
#include "quest_gui/icon/QuestRewardIcon.h"

#include "gui/BMFontLabelNumber.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/WindowFactory.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"
#include "sprite/Sprite.h"

#include <array>
#include <cstdio>

namespace jqv {

bool QuestRewardIcon::canCreateIcon(int kind)
{
    if (kind == kKindEquipment || kind == kKindTrophy || kind == kKindSixthSense) {
        return true;
    }
    return ResourceManager::isExist<TextureResource>(kindPicturePath(kind));
}

std::string QuestRewardIcon::kindPicturePath(int kind)
{
    std::array<char, 64> path{};
    // The kind is padded to three digits, so kind 7 ends in icon_007.png. Even the longest int
    // fits in the 64 bytes.
    std::snprintf(path.data(), path.size(), kKindPicture, kind);
    return path.data();
}

QuestRewardIcon* QuestRewardIcon::create(const CreateParam& param)
{
    auto* pIcon = new QuestRewardIcon();
    return engine::finishCreate(pIcon, pIcon->init(param));
}

QuestRewardIcon::~QuestRewardIcon()
{
    // The callbacks capture this, and the reference-counted item icon may outlive it, so they are
    // unbound first.
    if (m_pItemIcon) {
        m_pItemIcon->unbindCallbacks();
    }
}

bool QuestRewardIcon::init(const CreateParam& param)
{
    if (!gui::Component::init()) {
        return false;
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot) {
        return false;
    }
    m_pImageBG = m_pRoot->findChildComponentByName<gui::Image>("imageBG");
    m_pBmfontLabelNum = m_pRoot->findChildComponentByName<gui::BMFontLabelNumber>("bmfontLabelNum");
    m_pGroupFrame = m_pRoot->findChildComponentByName<gui::Group>("groupFrame");
    m_pGroupIconBase = m_pRoot->findChildComponentByName<gui::Group>("groupIconBase");
    // setup uses these components without checking them, so it must stay last in this condition.
    if (!m_pImageBG || !m_pBmfontLabelNum || !m_pGroupFrame || !m_pGroupIconBase || !setup(param)) {
        return false;
    }
    m_pRoot->setAnchor(EnumFlags<gui::Anchor>(gui::Anchor::kLeft) | gui::Anchor::kTop);
    setAnchorPoint(m_pRoot->getAnchorPoint());
    setContentSize(m_pRoot->getContentSize());
    addChildComponent(m_pRoot.get());
    return true;
}

bool QuestRewardIcon::setup(const CreateParam& param)
{
    // Every field is overwritten, so nothing of the previous reward carries over when the icon is
    // reused.
    m_kind = param.kind;
    m_count = param.count;
    m_tapCallback = param.tapCallback;
    m_displayType = param.displayType;
    m_iconInfo = param.iconInfo;
    m_uidItemUID = param.uidItemUID;
    m_itemID = param.itemID;
    m_trophyRarity = param.trophyRarity;
    m_trophyIconID = param.trophyIconID;
    const bool drawn = setupBG();
    if (drawn) {
        setupNumber();
    }
    return drawn;
}

bool QuestRewardIcon::setupBG()
{
    // Both views start hidden, so an icon reused for another sort of kind never shows the two
    // together, and kind 0 or a missing picture leaves neither visible.
    m_pImageBG->setVisible(false);
    m_pGroupIconBase->setVisible(false);
    if (m_kind == kKindNone) {
        return false;
    }
    if (m_kind == kKindEquipment || m_kind == kKindTrophy || m_kind == kKindSixthSense) {
        m_pGroupIconBase->setVisible(true);
        return setupItemIcon();
    }
    Sprite* pSprite = Sprite::create(kindPicturePath(m_kind));
    if (!pSprite) {
        return false;
    }
    m_pImageBG->setSprite(pSprite);
    m_pImageBG->setVisible(true);
    return true;
}

void QuestRewardIcon::setupNumber()
{
    const bool counted = (m_kind == 1 || m_kind == 2) && m_count >= 1;
    m_pBmfontLabelNum->setVisible(counted);
    if (counted) {
        m_pBmfontLabelNum->setNumber(m_count, true);
    }
}

bool QuestRewardIcon::setupItemIcon()
{
    // The item icon is made at the first item kind and kept; later setups only refill it.
    if (!m_pItemIcon) {
        m_pItemIcon = QuestItemIcon::create(QuestItemIcon::CreateParam(
            m_displayType, nullptr, [this] { setItemIconOpenActionStart(); },
            [this] { setItemIconOpenActionEnd(); }, m_tapCallback));
        if (!m_pItemIcon) {
            return false;
        }
        m_pGroupIconBase->addChildComponent(m_pItemIcon.get());
    }
    m_pItemIcon->setDisplayType(m_displayType);
    m_pItemIcon->setupIcon(m_iconInfo, m_uidItemUID, m_itemID);
    // A trophy waiting to open takes its look from the separate trophy rarity and icon ID; the
    // other display types pass the item's own.
    if (m_displayType == QuestItemIcon::kDisplayTrophyOpen) {
        m_pItemIcon->setupTrophyIcon(m_trophyRarity, m_trophyIconID);
    } else {
        m_pItemIcon->setupTrophyIcon(m_iconInfo.getRarity(), m_iconInfo.getIconID());
    }
    return true;
}

// The opening trophy is drawn above the neighbouring icons.
void QuestRewardIcon::setItemIconOpenActionStart()
{
    setLocalZOrder(kOpeningZOrder);
}

void QuestRewardIcon::setItemIconOpenActionEnd()
{
    setLocalZOrder(0);
}

void QuestRewardIcon::startAction()
{
    if (m_pItemIcon) {
        m_pItemIcon->startOpenAction(true);
    }
}

bool QuestRewardIcon::isActionEnd() const
{
    // An icon that never held an item icon stays false here, so a caller must not wait for a
    // picture kind to end.
    return m_pItemIcon && m_pItemIcon->isActionEnd();
}

void QuestRewardIcon::actionExit()
{
    if (m_pItemIcon) {
        m_pItemIcon->actionExit();
    }
}

} // namespace jqv
