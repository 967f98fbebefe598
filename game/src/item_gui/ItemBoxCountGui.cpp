/*
 * Shows a count against a capacity and hides the whole component when the model or the label is
 * absent; the reset methods only store pointers, so refresh has to follow them.
 */
#include "item_gui/ItemBoxCountGui.h"

#include "gui/Component.h"
#include "gui/Group.h"
#include "gui/Label.h"
#include "gui/LabelTTF.h"
#include "sprite/color/JQVColor.h"

#include <cstdio>

namespace jqv {

void ItemBoxCountGui::resetComponent(const std::shared_ptr<gui::Component>& pComponent,
                                     const std::shared_ptr<gui::Label>& pLabel)
{
    m_pComponent = pComponent;
    m_pLabel = pLabel;
}

void ItemBoxCountGui::resetModel(const std::shared_ptr<Model>& pModel)
{
    m_pModel = pModel;
}

void ItemBoxCountGui::refresh()
{
    if (!m_pComponent) {
        afterRefresh();
        return;
    }
    if (!m_pModel || !m_pLabel) {
        m_pComponent->setVisible(false);
        return;
    }
    m_pComponent->setVisible(true);
    // Two ten-digit numbers, the separator and the terminator take 24 bytes, which fits.
    char text[32];
    std::snprintf(text, sizeof(text), "%u / %u", m_pModel->count, m_pModel->capacity);
    m_pLabel->setText(text);
    // Only a count above the capacity turns red: 101 of 100 does, 100 of 100 keeps the normal
    // colour.
    const engine::Color3B color =
        JQVColor::getColor(m_pModel->capacity < m_pModel->count ? "red" : "text_normal");
    // The type of the label decides which setter receives the colour.
    if (auto* pTrueType = dynamic_cast<gui::LabelTTF*>(m_pLabel.get())) {
        pTrueType->setFontFillColor(color);
    } else {
        m_pLabel->setColor(color);
    }
    afterRefresh();
}

void ItemBoxCountGui::afterRefresh()
{
    if (!m_pComponent) {
        return;
    }
    if (auto* pGroup = dynamic_cast<gui::Group*>(m_pComponent->getParentComponent())) {
        pGroup->setupAlign();
    }
}

} // namespace jqv
