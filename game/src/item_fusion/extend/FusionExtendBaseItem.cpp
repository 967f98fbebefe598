/*
 * Fills one panel with a base item's board cell, rarity background, experience gauge and extend
 * price. init() loads the layout, finds its parts and attaches it to the parent; setupItemInfo()
 * then copies the item's UID, level and rarity into the panel, and setupCost() derives the price
 * from the last two. A screen that pays for the fusion reads that price back with getCost().
 */
#include "item_fusion/extend/FusionExtendBaseItem.h"

#include "base/logging/Log.h"
#include "base/utility/Formatting.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/WindowFactory.h"
#include "item/ItemOne.h"
#include "item/ShallowItemInfo.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item_fusion/FusionBaseBackground.h"
#include "item_fusion/FusionBonusParam.h"
#include "item_fusion/FusionCost.h"
#include "item_fusion/grow/FusionGrowBaseItem.h"
#include "item_fusion/grow/FusionGrowExpGauge.h"

namespace jqv {

FusionExtendBaseItem* FusionExtendBaseItem::create(gui::Component* pParent, bool showPoro)
{
    auto* pPanel = new FusionExtendBaseItem();
    return engine::finishCreate(pPanel, pPanel->init(pParent, showPoro));
}

bool FusionExtendBaseItem::init(gui::Component* pParent, bool showPoro)
{
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    // The order of the tests matters: initComponent() reads the layout, so a null one has to stop
    // the check first.
    if (!pParent || !m_pLayout || !initComponent()) {
        log::push(log::Fusion, log::Error, "FusionExtendBaseItem: cannot build %s", kLayoutFile);
        return false;
    }
    m_pGauge = FusionGrowExpGauge::create(m_pGroupGauge);
    if (!m_pGauge) {
        return false;
    }
    // Attached only once the parts and the gauge exist, so a failed init leaves the parent
    // untouched.
    pParent->addChildComponent(m_pLayout.get());
    m_pImagePoro->setVisible(showPoro);
    return true;
}

bool FusionExtendBaseItem::initComponent()
{
    m_pGroupGauge = m_pLayout->findChildComponentByName<gui::Group>("groupGauge");
    m_pGroupEquipmentRecord = m_pLayout->findChildComponentByName<gui::Group>("groupEquipmentRecord");
    m_pTouchButton = m_pLayout->findChildComponentByName<gui::Button>("TouchButton");
    m_pLabelPoro = m_pLayout->findChildComponentByName<gui::Label>("labelPoro");
    m_pBoardBackground = m_pLayout->findChildComponentByName<gui::Image>("BoardBackground");
    m_pImageRarityRankUp = m_pLayout->findChildComponentByName<gui::Image>("imageRarityRankUp");
    m_pImageLevelCapUp = m_pLayout->findChildComponentByName<gui::Image>("imageLevelCapUp");
    m_pImagePowerRelease = m_pLayout->findChildComponentByName<gui::Image>("imagePowerRelease");
    m_pImagePoro = m_pLayout->findChildComponentByName<gui::Image>("imagePoro");
    return m_pGroupGauge && m_pGroupEquipmentRecord && m_pTouchButton && m_pLabelPoro && m_pBoardBackground &&
           m_pImageRarityRankUp && m_pImageLevelCapUp && m_pImagePowerRelease && m_pImagePoro;
}

void FusionExtendBaseItem::setupItemInfo(const ShallowItemInfo& info, const ItemStatusCalculator& calculator)
{
    const std::shared_ptr<ItemOne> pOwned = info.getItemOne();
    // Without an owned item the panel keeps the item and the price it had.
    if (!pOwned) {
        return;
    }
    m_itemUID = pOwned->getItemUID();
    m_level = pOwned->getLevel();
    m_rarity = pOwned->getRarity();
    // The board is built on the first item and refreshed for later ones. If it cannot be built,
    // the rest of the panel is still filled and the next call tries again.
    if (!m_pBoard) {
        m_pBoard = EquipmentBoardOneView::create();
        if (m_pBoard) {
            m_pGroupEquipmentRecord->addChildComponent(m_pBoard.get());
            if (const std::shared_ptr<EquipmentIcon>& pIcon = m_pBoard->getIcon();
                pIcon && pIcon->getView()) {
                // Only the top edge of the icon changes; the other edges keep their values.
                gui::Rect anchorRect = pIcon->getView()->getAnchorRect();
                anchorRect.top = FusionGrowBaseItem::kBoardIconTop;
                pIcon->getView()->setAnchorRect(anchorRect);
            }
        }
    }
    if (m_pBoard) {
        if (m_pBoard->getBackground()) {
            m_pBoard->getBackground()->setVisible(false);
        }
        m_pBoard->refresh(*pOwned, calculator, false, false, false, info.isProtected, false, false, 0, false,
                          nullptr);
    }
    fusion::setupBaseBackground(*m_pBoardBackground, m_rarity);
    m_pGauge->setupNowExp(*pOwned);
    // Sets the added part back to zero, so a gain shown for an earlier item does not carry over.
    m_pGauge->setupPlusExp(0);
    // Has to follow the level and rarity assignments above, which the price is calculated from.
    setupCost();
}

void FusionExtendBaseItem::setupCost()
{
    m_cost = fusion::calcExtendCost(FusionBonusParam::getInstance().extend, m_rarity, m_level);
    m_pLabelPoro->setText(formatting::Format("%u", m_cost));
}

void FusionExtendBaseItem::setupViewMode(EquipmentBoardOneView::ViewMode mode)
{
    // There is no board before the first successful setupItemInfo(), and a mode set earlier is
    // dropped, not remembered.
    if (m_pBoard) {
        m_pBoard->setViewMode(mode);
    }
}

} // namespace jqv
