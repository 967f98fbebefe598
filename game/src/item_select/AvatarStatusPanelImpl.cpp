/*
 * Shows the main character values in one of two layouts, ordinary or PvP, of which at most one is
 * visible after a refresh. Creation needs both layouts. A refresh picks the layout from the data
 * set's category, remembers it as the current one and fills only that one, so the other keeps its
 * older texts until it is chosen again.
 */
#include "item_select/AvatarStatusPanelImpl.h"

#include "base/logging/Log.h"
#include "gui/Component.h"
#include "gui/Image.h"
#include "gui/WindowFactory.h"
#include "item/EquipmentBuilderDataSet.h"
#include "item/ItemElement.h"
#include "item_select/StatusPanelText.h"
#include "item_select/StatusWindow.h"
#include "sprite/Sprite.h"

namespace jqv {

namespace {

gui::Component* loadLayout(const char* pPath)
{
    gui::Component* pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(pPath);
    if (!pRoot) {
        log::push(log::Item, log::Error, "Failed to load view file. %s", pPath);
    }
    return pRoot;
}

} // namespace

AvatarStatusPanelImpl* AvatarStatusPanelImpl::create()
{
    auto* pPanel = new AvatarStatusPanelImpl();
    return engine::finishCreate(pPanel, pPanel->init());
}

AvatarStatusPanelImpl::AvatarStatusPanelImpl() = default;

AvatarStatusPanelImpl::~AvatarStatusPanelImpl() = default;

bool AvatarStatusPanelImpl::init()
{
    // The factory must exist before the layouts are loaded, because the loader uses its instance
    // unchecked.
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pRoot = loadLayout(kLayoutFile);
    if (!m_pRoot) {
        return false;
    }
    m_pPvPRoot = loadLayout(kPvPLayoutFile);
    // Both roots are required because refresh uses them without a null check.
    return static_cast<bool>(m_pPvPRoot);
}

void AvatarStatusPanelImpl::refresh(const StatusWindow& window)
{
    const auto& pDataSet = window.getDataSet();
    if (window.getContentMode() != StatusWindow::kContentAvatar || !pDataSet) {
        // Both roots are hidden here, but the current layout is left as it was, so it can name a
        // hidden one.
        m_pRoot->setVisible(false);
        m_pPvPRoot->setVisible(false);
        return;
    }
    const bool pvp = pDataSet->category == EquipmentBuilder::DataSetCategory::kPvP;
    m_pPvPRoot->setVisible(pvp);
    m_pRoot->setVisible(!pvp);
    // Must be set before the fill, which writes into the current layout.
    m_pCurrent = pvp ? m_pPvPRoot : m_pRoot;
    fill(window);
}

void AvatarStatusPanelImpl::fill(const StatusWindow& window)
{
    using status_panel::setLabelNumber;
    const EquipmentBuilder::DataSet& dataSet = *window.getDataSet();
    const common::gmcl::BasicStatus& status = dataSet.characterStatus;
    gui::Component& root = *m_pCurrent;
    status_panel::setLabelText(root, "JobValue", window.getJobName());
    setLabelNumber(root, "AttackValue", status.attack);
    setLabelNumber(root, "DefenseValue", status.defense);
    setLabelNumber(root, "MagicAttackValue", status.magicAttack);
    setLabelNumber(root, "MagicDefenseValue", status.magicDefense);
    setLabelNumber(root, "OverallPowerValue", status.calcOverallPower());
    // Without a battle record the label shows 0.
    setLabelNumber(root, "BattlePointValue", dataSet.pvpBattleRecord ? dataSet.pvpBattleRecord->now : 0);
    if (auto* pElement = root.findChildComponentByName<gui::Image>("image_element")) {
        const std::string path = item::generateElementIconPath(dataSet.element);
        // An element without an icon path passes a null sprite, so the previous element's icon is
        // not kept.
        pElement->setSprite(path.empty() ? nullptr : Sprite::create(path));
    }
}

} // namespace jqv
