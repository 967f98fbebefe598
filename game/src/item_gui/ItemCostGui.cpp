/*
 * Loads a small cost panel and shows a set's total equip cost next to its limit. init finds the
 * group and both number labels, hangs the view on the parent if there is one, and ends with a
 * first setGroupCostView; later calls to that method redo the numbers. Success of init guarantees
 * the label and group pointers that the other methods use unchecked.
 */
#include "item_gui/ItemCostGui.h"

#include "base/logging/Log.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Group.h"
#include "gui/WindowFactory.h"
#include "item/ItemPaths.h"
#include "item/pvp/PvPEquipmentSet.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace jqv {

ItemCostGui* ItemCostGui::create(gui::Component* pParent, const std::shared_ptr<item::PvPEquipmentSet>& pSet)
{
    auto* pGui = new ItemCostGui();
    return engine::finishCreate(pGui, pGui->init(pParent, pSet));
}

bool ItemCostGui::init(gui::Component* pParent, const std::shared_ptr<item::PvPEquipmentSet>& pSet)
{
    if (!gui::Window::init()) {
        return false;
    }
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pView = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pView) {
        log::push(log::Item, log::Error, "[ItemCostGui]Failed to create window from file: %s", kLayoutFile);
        return false;
    }
    m_pCostGroup = m_pView->findChildComponentByName<gui::Group>("costGroup");
    if (!m_pCostGroup) {
        log::push(log::Item, log::Error, "[ItemCostGui]Failed to find componet rootWindow.");
        return false;
    }
    m_pTotalLabel = m_pCostGroup->findChildComponentByName<gui::BMFontLabelNumber>("label_total_equip_cost");
    m_pMaxTotalLabel =
        m_pCostGroup->findChildComponentByName<gui::BMFontLabelNumber>("label_max_total_equip_cost");
    if (!m_pTotalLabel || !m_pMaxTotalLabel) {
        log::push(log::Item, log::Error, "[ItemCostGui]Failed to find componet from costGroup.");
        return false;
    }
    if (pParent) {
        pParent->addChildComponent(m_pView.get());
    }
    // A replaced cost of 0 shows the plain total of the set.
    setGroupCostView(pSet, 0);
    return true;
}

void ItemCostGui::setGroupCostView(const std::shared_ptr<item::PvPEquipmentSet>& pSet, int replacedCost)
{
    // Without a set both numbers stay 0, which counts as within the limit.
    std::int64_t total = 0;
    std::int64_t limit = 0;
    if (pSet) {
        // Signed 64 bits: a replaced cost above the total gives 0, never a wrapped number.
        total =
            std::max<std::int64_t>(0, static_cast<std::int64_t>(pSet->getTotalEquipCost()) - replacedCost);
        limit = pSet->getMaxTotalEquipCost();
    }
    // With a total of 120, a replaced cost of 30 and a limit of 90, the total becomes 90 and keeps
    // the normal digits; a replaced cost of 20 gives 100 and the other sheet. The comparison uses
    // the full 64-bit values, before they are cut for display.
    m_pTotalLabel->setPlistBinaryFile(limit < total ? item::generateEquipTotalCostOverNumberLabelPath()
                                                    : item::generateEquipTotalCostNormalNumberLabelPath());
    // The labels take an int, so larger values are capped here instead of overflowing in the cast.
    constexpr std::int64_t kMaxShown = std::numeric_limits<int>::max();
    m_pTotalLabel->setNumber(static_cast<int>(std::min(total, kMaxShown)), true);
    m_pMaxTotalLabel->setNumber(static_cast<int>(std::min(limit, kMaxShown)), true);
    m_pCostGroup->setVisible(true);
}

void ItemCostGui::setGroupViewVisible(bool visible)
{
    m_pCostGroup->setVisible(visible);
}

} // namespace jqv
