/*
 * Fills the status rows of the extend result from a before and an after status. create binds one
 * StatusParam to each entry of fusion::statusRows, and setupInfo uses the same index to read the
 * matching field, so widgets and values stay paired. The visibility of a row's group is the only
 * record of whether its value changed, so the line count is meaningful only after setupInfo.
 */
#include "item_fusion/extend/FusionExtendParam.h"

#include "gui/Group.h"
#include "gui/LabelTTF.h"
#include "gui/Window.h"
#include "item_gui/detail/EquipmentDetailWindow.h"

namespace jqv {

bool FusionExtendParam::StatusParam::setStatusComponent(gui::Window* pRoot, const std::string& groupName,
                                                        const std::string& valueName,
                                                        const std::string& diffName)
{
    if (pRoot == nullptr) {
        return false;
    }
    m_pGroup = pRoot->findChildComponentByName<gui::Group>(groupName);
    m_pValue = pRoot->findChildComponentByName<gui::LabelTTF>(valueName);
    m_pDiff = pRoot->findChildComponentByName<gui::LabelTTF>(diffName);
    return m_pGroup && m_pValue && m_pDiff;
}

// Needs a successful setStatusComponent first, as the widgets are used unchecked. From 100 to 130
// the row shows 130 and 30 in the greater colour; from 130 to 100 it shows 100 and -30 in the less
// colour. A rise gets no plus sign.
void FusionExtendParam::StatusParam::setStatusParam(std::int32_t value, std::int64_t difference)
{
    m_pGroup->setVisible(difference != 0);
    m_pValue->setText(std::to_string(value));
    m_pDiff->setText(std::to_string(difference));
    m_pDiff->setFontFillColor(difference > 0 ? EquipmentDetailWindow::s_diffGreaterColor
                                             : EquipmentDetailWindow::s_diffLessColor);
}

bool FusionExtendParam::StatusParam::isValid() const
{
    return m_pGroup && m_pGroup->isVisible();
}

float FusionExtendParam::StatusParam::getParamLabelHeight() const
{
    return m_pValue ? m_pValue->getContentSize().height : 0.0F;
}

// All or nothing: one row with a missing widget discards the whole object, so the other methods
// can rely on complete rows. A null root ends the same way.
std::shared_ptr<FusionExtendParam> FusionExtendParam::create(gui::Window* pRoot)
{
    auto pParam = std::make_shared<FusionExtendParam>();
    for (std::size_t i = 0; i < fusion::kStatusRowCount; ++i) {
        const fusion::StatusRow& row = fusion::statusRows()[i];
        if (!pParam->m_lines[i].setStatusComponent(pRoot, row.group, row.value, row.diff)) {
            return nullptr;
        }
    }
    return pParam;
}

void FusionExtendParam::setupInfo(const common::gmcl::BasicStatus& before,
                                  const common::gmcl::BasicStatus& after)
{
    for (std::size_t i = 0; i < fusion::kStatusRowCount; ++i) {
        const auto field = fusion::statusRows()[i].field;
        // In 64 bits: the difference of two 32-bit values may not fit in 32.
        m_lines[i].setStatusParam(after.*field, static_cast<std::int64_t>(after.*field) - before.*field);
    }
}

int FusionExtendParam::getParamLineCount() const
{
    int count = 0;
    for (const StatusParam& line : m_lines) {
        count += line.isValid() ? 1 : 0;
    }
    return count;
}

// The first row stands for all of them; FusionExtendResult multiplies this height by the line
// count to size its panel.
float FusionExtendParam::getParamLabelHeight() const
{
    return m_lines.front().getParamLabelHeight();
}

} // namespace jqv
