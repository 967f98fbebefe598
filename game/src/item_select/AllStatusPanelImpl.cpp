/*
 * Shows the character's status values as text in a panel built from a layout file. Creation loads
 * the layout once and fails without it. Each refresh pulls the content mode, job and data set from
 * the status window, sets the panel's visibility and then writes the labels by name. Nothing is
 * cached here, so the panel changes only when it is refreshed.
 */
#include "item_select/AllStatusPanelImpl.h"

#include "base/logging/Log.h"
#include "gui/Component.h"
#include "gui/WindowFactory.h"
#include "item/EquipmentBuilderDataSet.h"
#include "item_select/StatusPanelText.h"
#include "item_select/StatusWindow.h"

#include <algorithm>
#include <cstdio>

namespace jqv {

namespace {

// The hit rate shown is what exceeds the base of 1000; 64-bit so that no server value wraps.
std::int64_t shownHitRate(std::int32_t hitRate)
{
    constexpr std::int64_t kHitRateBase = 1000;
    // A rate of 1250 shows as 250, while 900 would give -100 and is held at 0.
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(hitRate) - kHitRateBase);
}

std::string levelText(std::uint32_t level)
{
    // The longest text, "Lv. 4294967295", takes 15 bytes with its terminator, so it fits.
    char text[32];
    std::snprintf(text, sizeof(text), "Lv. %u", level);
    return text;
}

} // namespace

AllStatusPanelImpl* AllStatusPanelImpl::create()
{
    auto* pPanel = new AllStatusPanelImpl();
    return engine::finishCreate(pPanel, pPanel->init());
}

AllStatusPanelImpl::AllStatusPanelImpl() = default;

AllStatusPanelImpl::~AllStatusPanelImpl() = default;

bool AllStatusPanelImpl::init()
{
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot) {
        log::push(log::Item, log::Error, "Failed to load view file. %s", kLayoutFile);
        return false;
    }
    return true;
}

void AllStatusPanelImpl::refresh(const StatusWindow& window)
{
    const bool shown = window.getContentMode() == StatusWindow::kContentAllStatus;
    // Visibility is set before the data set is checked: in its own content mode without a data set
    // the panel stays visible and its labels keep their earlier texts.
    m_pRoot->setVisible(shown);
    if (!shown || !window.getDataSet()) {
        return;
    }
    using status_panel::setLabelNumber;
    const common::gmcl::BasicStatus& status = window.getDataSet()->characterStatus;
    gui::Component& root = *m_pRoot;
    status_panel::setLabelText(root, "JobName", window.getJobName());
    status_panel::setLabelText(root, "JobLevel", levelText(window.getJobLevel()));
    setLabelNumber(root, "AllOverPowerValue", status.calcOverallPower());
    setLabelNumber(root, "HitPointValue", status.hitPoint);
    setLabelNumber(root, "AttackValue", status.attack);
    setLabelNumber(root, "DefenseValue", status.defense);
    setLabelNumber(root, "MagicAttackValue", status.magicAttack);
    setLabelNumber(root, "MagicDefenseValue", status.magicDefense);
    setLabelNumber(root, "HitRateValue", shownHitRate(status.hitRate));
    setLabelNumber(root, "CriticalRateValue", status.criticalRate);
    setLabelNumber(root, "AvoidRateValue", status.avoidRate);
    setLabelNumber(root, "LightValue", status.lightAttack);
    setLabelNumber(root, "DarkValue", status.darkAttack);
    setLabelNumber(root, "FireValue", status.fireAttack);
    setLabelNumber(root, "WaterValue", status.waterAttack);
    setLabelNumber(root, "WindValue", status.windAttack);
    setLabelNumber(root, "EarthValue", status.earthAttack);
}

} // namespace jqv
