/*
 * Shows how a status changes between two states, with one row per status value that differs. A
 * fixed table ties each row to its three layout components and to the status field it displays.
 * `init` builds the layout, resolves the components of the table and then fills the rows through
 * `setInfo`, which can be called again with other values. Rows without a difference are hidden,
 * and the view takes its size from the group once the rows are settled.
 */
#include "item/fusion/FusionStatusView.h"

#include "gui/Group.h"
#include "gui/LabelTTF.h"
#include "gui/WindowFactory.h"
#include "item/equipment/detail/EquipmentDetailWindow.h"
#include "system/logging/Log.h"

#include <string>

namespace jqv {
namespace {

// The names of a row's components in the layout file and the status field, as a pointer to member,
// that both of its numbers are read from.
struct RowSpec {
    const char* group;
    const char* value;
    const char* diff;
    std::int32_t common::gmcl::BasicStatus::*field;
};

using common::gmcl::BasicStatus;

// The order of the rows in the view; energy points and the resistances are not shown.
const std::array<RowSpec, FusionStatusView::kRowCount> kRows = {{
    {"groupHPValue", "labelHPValue", "labelDiffHPValue", &BasicStatus::hitPoint},
    {"groupAttackValue", "labelAttackValue", "labelDiffAttackValue", &BasicStatus::attack},
    {"groupMagicAttackValue", "labelMagicAttackValue", "labelDiffMagicAttackValue",
     &BasicStatus::magicAttack},
    {"groupDefenseValue", "labelDefenseValue", "labelDiffDefenseValue", &BasicStatus::defense},
    {"groupMagicDefensePValue", "labelMagicDefenseValue", "labelDiffMagicDefenseValue",
     &BasicStatus::magicDefense},
    {"groupHitRateValue", "labelHitRateValue", "labelDiffHitRateValue", &BasicStatus::hitRate},
    {"groupAvoidRateValue", "labelAvoidRateValue", "labelDiffAvoidRateValue", &BasicStatus::avoidRate},
    {"groupCriticalRateValue", "labelCriticalRateValue", "labelDiffCriticalRateValue",
     &BasicStatus::criticalRate},
    {"groupFireValue", "labelFireValue", "labelDiffFireValue", &BasicStatus::fireAttack},
    {"groupWaterValue", "labelWaterValue", "labelDiffWaterValue", &BasicStatus::waterAttack},
    {"groupWindValue", "labelWindValue", "labelDiffWindValue", &BasicStatus::windAttack},
    {"groupEarthValue", "labelEarthValue", "labelDiffEarthValue", &BasicStatus::earthAttack},
    {"groupLightValue", "labelLightValue", "labelDiffLightValue", &BasicStatus::lightAttack},
    {"groupDarkValue", "labelDarkValue", "labelDiffDarkValue", &BasicStatus::darkAttack},
}};

} // namespace

FusionStatusView* FusionStatusView::create(const CreateParam& param)
{
    auto* pView = new FusionStatusView();
    return engine::finishCreate(pView, pView->init(param));
}

// The parts must be resolved before `setInfo`, which uses them without a null check.
bool FusionStatusView::init(const CreateParam& param)
{
    if (!Component::init()) {
        return false;
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot) {
        log::push(log::Fusion, log::Error, "FusionStatusView: cannot build %s", kLayoutFile);
        return false;
    }
    addChildComponent(m_pRoot.get());
    if (!setStatusComponent()) {
        log::push(log::Fusion, log::Error, "FusionStatusView: %s misses a part", kLayoutFile);
        return false;
    }
    setInfo(param.before, param.after);
    return true;
}

// Fails as soon as one component is missing or of another type. After success every row has its
// group and both labels.
bool FusionStatusView::setStatusComponent()
{
    m_pGroupStatus = m_pRoot->findChildComponentByName<gui::Group>("groupStatus");
    if (!m_pGroupStatus) {
        return false;
    }
    for (std::size_t i = 0; i < kRowCount; ++i) {
        StatusParam& row = m_rows[i];
        row.pGroup = m_pRoot->findChildComponentByName<gui::Group>(kRows[i].group);
        row.pValue = m_pRoot->findChildComponentByName<gui::LabelTTF>(kRows[i].value);
        row.pDiff = m_pRoot->findChildComponentByName<gui::LabelTTF>(kRows[i].diff);
        if (!row.pGroup || !row.pValue || !row.pDiff) {
            return false;
        }
    }
    return true;
}

// With 100 before and 130 after, the row shows 130 and 30 in the greater colour; with 130 before
// and 100 after it shows 100 and -30 in the other. A positive difference gets no plus sign.
void FusionStatusView::setInfo(const BasicStatus& before, const BasicStatus& after)
{
    m_hasChanges = false;
    for (std::size_t i = 0; i < kRowCount; ++i) {
        const StatusParam& row = m_rows[i];
        const std::int32_t value = after.*kRows[i].field;
        // In 64 bits: the difference of two 32-bit values may not fit in 32.
        const std::int64_t diff = static_cast<std::int64_t>(value) - before.*kRows[i].field;
        // Set on each call in both directions, so a row hidden by an earlier call returns when its
        // value differs again. The labels of a hidden row keep their old texts.
        row.pGroup->setVisible(diff != 0);
        if (diff == 0) {
            continue;
        }
        m_hasChanges = true;
        row.pValue->setText(std::to_string(value));
        row.pDiff->setText(std::to_string(diff));
        row.pDiff->setFontFillColor(diff > 0 ? EquipmentDetailWindow::s_diffGreaterColor
                                             : EquipmentDetailWindow::s_diffLessColor);
    }
    // Has to follow the visibility changes above. The group's size is then handed up to the layout
    // root and from there to this view, so the three lines depend on their order.
    m_pGroupStatus->setupAlign();
    m_pRoot->setContentSize(m_pGroupStatus->getContentSize());
    setContentSize(m_pRoot->getContentSize());
    setAnchorPoint(m_pRoot->getAnchorPoint());
    setAnchor(m_pRoot->getAnchor());
}

// The height as `setInfo` last left it; it changes with the number of visible rows.
float FusionStatusView::getStatusParamHegiht() const
{
    return m_pGroupStatus->getContentSize().height;
}

} // namespace jqv
