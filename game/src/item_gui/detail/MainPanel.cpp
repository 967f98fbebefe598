/*
 * Fills the named components of a detail layout with the data of one item or of two items being
 * compared. create() binds the layout once and builds one view model per row of kRows. After that,
 * updateParams() only copies values out of the items into members, and refresh() writes those
 * members to the components, so updateParams() must run first for new items to show. The view mode
 * given to refresh() decides whether the values come from the before status or the after status,
 * and whether differences are filled in.
 */
#include "item_gui/detail/MainPanel.h"

#include "base/debug/AssertLog.h"
#include "base/object/CCMakeShared.h"
#include "garage/gui/GarageStockCountView.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "item/ItemOne.h"
#include "item/ItemPaths.h"
#include "item/ItemStatusCalculator.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item_gui/detail/DiffParameterViewModel.h"
#include "item_gui/detail/EquipmentDetailDisplay.h"
#include "sprite/Sprite.h"

namespace jqv {
namespace {

using common::gmcl::BasicStatus;

// Ties one field of BasicStatus to the names of its components in the layout. A null frame name
// means that the row has no such frame.
struct StatusRow {
    std::int32_t BasicStatus::*field;
    const char* valueFrame;
    const char* diffFrame;
    const char* valueLabel;
    const char* diffLabel;
};

// A further status needs only a row here, as bindViewModels() walks the whole table. The order of
// the rows is also the order of getViewModels().
const StatusRow kRows[] = {
    {&BasicStatus::hitPoint, "HitPointValueFrame", "HitPointDiffFrame", "HitPointValue", "DiffHitPointValue"},
    {&BasicStatus::attack, nullptr, "AttackDiffFrame", "AttackValue", "DiffAttackValue"},
    {&BasicStatus::defense, nullptr, "DefenseDiffFrame", "DefenseValue", "DiffDefenseValue"},
    {&BasicStatus::magicAttack, nullptr, "MagicAttackDiffFrame", "MagicAttackValue", "DiffMagicAttackValue"},
    {&BasicStatus::magicDefense, nullptr, "MagicDefenseDiffFrame", "MagicDefenseValue",
     "DiffMagicDefenseValue"},
    {&BasicStatus::hitRate, nullptr, "HitDiffFrame", "HitValue", "DiffHitValue"},
    {&BasicStatus::avoidRate, nullptr, "AvoidanceDiffFrame", "AvoidanceValue", "DiffAvoidanceValue"},
    {&BasicStatus::criticalRate, nullptr, "CriticalDiffFrame", "CriticalValue", "DiffCriticalValue"},
    {&BasicStatus::lightAttack, nullptr, "LightDiffFrame", "LightValue", "DiffLightValue"},
    {&BasicStatus::darkAttack, nullptr, "DarkDiffFrame", "DarkValue", "DiffDarkValue"},
    {&BasicStatus::fireAttack, nullptr, "FireDiffFrame", "FireValue", "DiffFireValue"},
    {&BasicStatus::waterAttack, nullptr, "WaterDiffFrame", "WaterValue", "DiffWaterValue"},
    {&BasicStatus::windAttack, nullptr, "WindDiffFrame", "WindValue", "DiffWindValue"},
    {&BasicStatus::earthAttack, nullptr, "EarthDiffFrame", "EarthValue", "DiffEarthValue"},
};

// Finds a component for a view model, which takes shared pointers. A null name gives a null
// pointer without a search.
template <class T> std::shared_ptr<T> part(const gui::Component& root, const char* name)
{
    return name ? cc_make_shared(root.findChildComponentByName<T>(name)) : nullptr;
}

// Plain pointer for use within one call; the callers here that use the result directly test it
// first, since a layout may lack the part.
template <class T> T* child(const gui::Component* pRoot, const char* name)
{
    return getComponentInChildren<T>(pRoot, name);
}

} // namespace

MainPanel* MainPanel::create(gui::Component* pRoot)
{
    auto* pPanel = new MainPanel();
    return engine::finishCreate(pPanel, pPanel->init(pRoot));
}

MainPanel::~MainPanel() = default;

bool MainPanel::init(gui::Component* pRoot)
{
    if (pRoot == nullptr) {
        debug::logAssertFailure("It is necessary to set up a parent node.");
        return false;
    }
    // Must be set before bindViewModels(), which dereferences it to look up the labels.
    m_pRoot = pRoot;
    m_pIcon = EquipmentIcon::create(pRoot->findChildComponentByName(kIconFrame));
    if (!m_pIcon) {
        return false;
    }
    m_pIcon->setLocked(false);
    bindViewModels();
    auto* pFrame = pRoot->findChildComponentByName<gui::Group>(kGarageStockCountFrame);
    m_pStockCountView = garage::GarageStockCountView::create(0, false);
    // A missing frame or stock view makes init() fail, so finishCreate() is told that the panel is
    // not usable.
    if (pFrame == nullptr || !m_pStockCountView) {
        return false;
    }
    pFrame->addChildComponent(m_pStockCountView.get());
    return true;
}

void MainPanel::bindViewModels()
{
    for (const StatusRow& row : kRows) {
        // The member pointer is captured by value, so the getter kept by the model does not depend
        // on the loop variable.
        const auto field = row.field;
        auto pModel = std::make_shared<DiffParameterViewModel>(
            [field](const BasicStatus& status) { return status.*field; });
        pModel->bindComponents(
            part<gui::Group>(*m_pRoot, row.valueFrame), part<gui::Group>(*m_pRoot, row.diffFrame),
            part<gui::Label>(*m_pRoot, row.valueLabel), part<gui::Label>(*m_pRoot, row.diffLabel));
        // Only the hit point row has forceVisible set; the other thirteen get false.
        pModel->forceVisible = field == &BasicStatus::hitPoint;
        m_viewModels.push_back(pModel);
    }
}

void MainPanel::updateParams(const std::shared_ptr<ItemOne>& pBefore, const std::shared_ptr<ItemOne>& pAfter,
                             const ItemStatusCalculator* pCalculator, int iconSex, bool showGarageStock,
                             bool showEquipCost)
{
    // The after item wins when both are given, so in a comparison the name, level, cap and cost
    // are those of the after item.
    const std::shared_ptr<ItemOne>& pShown = pAfter ? pAfter : pBefore;
    if (pShown) {
        // Equip cost and level are switched in opposite directions, so just one of them is enabled
        // on the icon.
        m_pIcon->setEnabledEquipCost(showEquipCost);
        m_pIcon->setEnabledLevel(!showEquipCost);
        m_pIcon->setupIcon(iconSex, *pShown);
        m_level = static_cast<std::uint32_t>(pShown->getLevel());
        m_levelCap = pShown->getLevelCap();
        m_equipCost = pShown->getEquipCost();
        m_itemName = pShown->src ? pShown->src->name : std::string();
        m_category = pShown->src ? pShown->src->category : 0;
        // The cost frame depends on the PvP flag of the item's source data, not on showEquipCost,
        // which affects the icon only.
        m_showEquipCostFrame = pShown->src && pShown->src->availableForPvp;
    } else {
        m_level = 0;
        m_levelCap = 0;
        m_equipCost = 0;
        m_itemName = "none item";
        m_category = 0;
    }
    // Taken from the before item alone. With caps of 60 before and 80 after, m_levelCap is 80 and
    // the difference shown is 20; with a before item only, both are the same cap and the
    // difference is 0.
    m_beforeLevelCap = pBefore ? pBefore->getLevelCap() : 0;
    m_beforeStatus = calcStatus(pBefore, pCalculator);
    m_afterStatus = calcStatus(pAfter, pCalculator);
    m_showGarageStock = showGarageStock;
}

// Gives a default status when the item or the calculator is missing, so the caller can subtract
// without testing. An item without source data still counts with its own status, on a default base
// and category 0.
BasicStatus MainPanel::calcStatus(const std::shared_ptr<ItemOne>& pItem,
                                  const ItemStatusCalculator* pCalculator)
{
    if (!pItem || pCalculator == nullptr) {
        return BasicStatus();
    }
    const BasicStatus base = pItem->src ? pItem->src->baseStatus : BasicStatus();
    return pCalculator->calculate(base, pItem->getStatus(), pItem->coreInfo, pItem->getAuxiliaryRatio(),
                                  pItem->getPassiveSkillStatusEnhancement(),
                                  pItem->src ? pItem->src->category : 0);
}

void MainPanel::refresh(EquipmentDetailWindow::ViewMode mode)
{
    if (auto* pName = child<gui::Label>(m_pRoot.get(), "ItemName")) {
        pName->setText(m_itemName);
    }
    if (auto* pCategory = child<gui::Image>(m_pRoot.get(), "ItemCategoryIcon")) {
        const std::string path = item::generatePathFromItemCategory(m_category);
        // A category without a path clears the sprite, so the icon of the item shown before does
        // not remain.
        pCategory->setSprite(path.empty() ? nullptr : Sprite::create(path));
        pCategory->setVisible(true);
    }
    if (auto* pStock = child<gui::Component>(m_pRoot.get(), kGarageStockCountFrame)) {
        pStock->setVisible(m_showGarageStock);
    }
    // Aligned after the name and the icon are set, because their new sizes change the layout of
    // the groups.
    refreshGroupAlign(child<gui::Group>(m_pRoot.get(), "ItemCategoryIconFrame"));
    refreshGroupAlign(child<gui::Group>(m_pRoot.get(), "ItemInfoFrame"));

    StatusParameter parameter;
    // A single item is read from the before slot. If it were passed as pAfter alone, its name and
    // level would show, but the status values would be the defaults.
    if (mode == EquipmentDetailWindow::kViewMode_Single) {
        parameter.value = m_beforeStatus;
    } else if (mode == EquipmentDetailWindow::kViewMode_Compare ||
               mode == EquipmentDetailWindow::kViewMode_CompareLevelCap) {
        parameter.value = m_afterStatus;
        // Positive when the after item is better: attack 120 before and 150 after gives value 150
        // and difference 30. In single mode diff keeps its default.
        parameter.diff = m_afterStatus - m_beforeStatus;
    }
    refreshLevels(mode);
    for (const std::shared_ptr<IParameterViewModel>& pModel : m_viewModels) {
        pModel->refresh(parameter);
    }
}

void MainPanel::refreshLevels(EquipmentDetailWindow::ViewMode mode)
{
    refreshLabel(child<gui::Label>(m_pRoot.get(), "LevelValue"), m_level);
    refreshLabel(child<gui::Label>(m_pRoot.get(), "MaxLevelValue"), m_levelCap);
    // Through 64 bits: two caps far apart still give the right sign.
    const long long capDiff = static_cast<long long>(m_levelCap) - static_cast<long long>(m_beforeLevelCap);
    refreshDiffLabel(child<gui::Label>(m_pRoot.get(), "DiffMaxLevelValue"), static_cast<int>(capDiff));
    if (auto* pCapFrame = child<gui::Group>(m_pRoot.get(), "MaxLevelDiffFrame")) {
        pCapFrame->setupAlign();
        // The difference label is filled in every mode, but its frame is visible only when level
        // caps are being compared.
        pCapFrame->setVisible(mode == EquipmentDetailWindow::kViewMode_CompareLevelCap);
    }
    refreshGroupAlign(child<gui::Group>(m_pRoot.get(), "LevelValueFrame"));
    refreshLabel(child<gui::Label>(m_pRoot.get(), "CostValue"), m_equipCost);
    if (auto* pCostFrame = child<gui::Group>(m_pRoot.get(), "CostValueFrame")) {
        pCostFrame->setupAlign();
        pCostFrame->setVisible(m_showEquipCostFrame);
    }
}

} // namespace jqv
