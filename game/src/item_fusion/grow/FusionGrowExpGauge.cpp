/*
 * Draws an item's progress within its level and forecasts the level it reaches with added
 * experience. setupNowExp stores the item's figures and draws the first bar; setupPlusExp must
 * follow it, since it adds to those figures, draws the second bar and works out the level. The
 * forecast walks the shared experience table and is then limited by the item's level cap. The
 * level frame appears only if the result is above the present level.
 */
#include "item_fusion/grow/FusionGrowExpGauge.h"

#include "base/logging/Log.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/WindowFactory.h"
#include "item/ItemExpTable.h"
#include "item/ItemOne.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace jqv {

FusionGrowExpGauge* FusionGrowExpGauge::create(gui::Component* pParent)
{
    auto* pGauge = new FusionGrowExpGauge();
    return engine::finishCreate(pGauge, pGauge->init(pParent));
}

// The layout joins the parent last, so a failed init leaves nothing behind in it.
bool FusionGrowExpGauge::init(gui::Component* pParent)
{
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!pParent || !m_pLayout || !initComponent()) {
        log::push(log::Fusion, log::Error, "FusionGrowExpGauge: cannot build %s", kLayoutFile);
        return false;
    }
    m_pParent = pParent;
    m_pParent->addChildComponent(m_pLayout.get());
    return true;
}

bool FusionGrowExpGauge::initComponent()
{
    m_pImageExp = m_pLayout->findChildComponentByName<gui::Image>("imageExp");
    m_pImageExpPlus = m_pLayout->findChildComponentByName<gui::Image>("imageExpPlus");
    m_pLabelExpRemain = m_pLayout->findChildComponentByName<gui::Label>("labelExpRemain");
    m_pLabelExpPlus = m_pLayout->findChildComponentByName<gui::Label>("labelExpPlus");
    m_pGroupExpValue = m_pLayout->findChildComponentByName<gui::Group>("groupExpValue");
    m_pLabelLvNow = m_pLayout->findChildComponentByName<gui::Label>("labelLvNow");
    m_pLabelLvNext = m_pLayout->findChildComponentByName<gui::Label>("labelLvNext");
    m_pGroupLvFrame = m_pLayout->findChildComponentByName<gui::Group>("groupLvFrame");
    m_pImageLvBG = m_pLayout->findChildComponentByName<gui::Image>("imageLvBG");
    return m_pImageExp && m_pImageExpPlus && m_pLabelExpRemain && m_pLabelExpPlus && m_pGroupExpValue &&
           m_pLabelLvNow && m_pLabelLvNext && m_pGroupLvFrame && m_pImageLvBG;
}

// For example, 75 of 100 gives 0.75, while 180 of 100 is held at 1 so the bar does not run out of
// its frame.
float FusionGrowExpGauge::barScale(double numerator, int denominator)
{
    if (denominator <= 0) {
        return 1.0F;
    }
    const float scale = static_cast<float>(numerator) / static_cast<float>(denominator);
    return std::clamp(scale, 0.0F, 1.0F);
}

void FusionGrowExpGauge::setupNowExp(const ItemOne& item)
{
    m_currentExp = static_cast<int>(item.getExp());
    m_requiredExp = static_cast<int>(item.getNextLevelRequiredExp());
    m_level = item.getLevel();
    m_predictedLevel = 0;
    m_levelCap = static_cast<int>(item.getLevelCap());
    // A required amount of 0 or less shows 0 remaining, matching the full bar that barScale gives
    // for it. Otherwise 30 of 100 leaves 70.
    const std::int64_t remain =
        m_requiredExp > 0 ? static_cast<std::int64_t>(m_requiredExp) - m_currentExp : std::int64_t{0};
    m_pLabelExpRemain->setText(std::to_string(remain));
    m_pGroupExpValue->setupAlign();
    m_pImageExp->setScaleX(barScale(m_currentExp, m_requiredExp));
}

void FusionGrowExpGauge::setupPlusExp(int added)
{
    m_addedExp = added;
    m_pLabelExpPlus->setText(std::to_string(m_requiredExp > 0 ? added : 0));
    // The sum is made in double because two large int values could overflow before the division.
    m_pImageExpPlus->setScaleX(barScale(static_cast<double>(m_currentExp) + added, m_requiredExp));
    if (auto* pPlusGroup = dynamic_cast<gui::Group*>(m_pLabelExpPlus->getParentComponent())) {
        pPlusGroup->setVisible(added > 0);
        pPlusGroup->setupAlign();
    }
    m_pGroupExpValue->setupAlign();
    // A forecast of 43 with a cap of 40 becomes 40. An item already at level 40 then has nothing
    // higher to show, and the frame stays hidden.
    m_predictedLevel = std::min(predictLevel(), m_levelCap);
    m_pGroupLvFrame->setVisible(m_level < m_predictedLevel);
    if (m_pGroupLvFrame->isVisible()) {
        showLevels();
    }
}

// Turns experience within a level into a running total and finds the last level whose table entry
// it reaches. Take entries 0, 0, 100, 300, 600 for levels 0 to 4: level 1 with 50 plus 300 gives
// 350, which passes 100 and 300 but not 600, so the answer is 3. A level outside the table is
// returned unchanged.
int FusionGrowExpGauge::predictLevel() const
{
    const std::vector<std::uint32_t>& table = ItemExpTable::getInstance().getExpTable();
    int predicted = m_level;
    if (m_level < 0 || static_cast<std::size_t>(m_level) >= table.size()) {
        return predicted;
    }
    // The server's unsigned 32-bit total: a sum that wraps predicts nothing.
    const std::uint64_t sum = std::uint64_t{table[static_cast<std::size_t>(m_level)]} +
                              static_cast<std::uint32_t>(m_currentExp) +
                              static_cast<std::uint32_t>(m_addedExp);
    if (sum > std::numeric_limits<std::uint32_t>::max()) {
        return predicted;
    }
    // The size test comes first, so the walk stops at the last entry instead of reading past it.
    while (static_cast<std::size_t>(predicted) + 1 < table.size() &&
           table[static_cast<std::size_t>(predicted) + 1] <= sum) {
        ++predicted;
    }
    return predicted;
}

void FusionGrowExpGauge::showLevels()
{
    m_pLabelLvNow->setText(std::to_string(m_level));
    m_pLabelLvNext->setText(std::to_string(m_predictedLevel));
    auto* pLevelGroup = dynamic_cast<gui::Group*>(m_pLabelLvNow->getParentComponent());
    if (!pLevelGroup) {
        return;
    }
    // The new texts must be aligned before the group's width is read below.
    pLevelGroup->setupAlign();
    const float backgroundWidth = m_pImageLvBG->getContentSize().width;
    if (backgroundWidth > 0.0F) {
        // Counts the right margin twice, once for each side. A group 90 wide with a margin of 15
        // needs 120; a picture 80 wide is stretched by 1.5. The check above keeps a width of 0 out
        // of the division.
        const float width = pLevelGroup->getContentSize().width + 2.0F * pLevelGroup->getAnchorRect().right;
        m_pImageLvBG->setScaleX(width / backgroundWidth);
    }
}

} // namespace jqv
