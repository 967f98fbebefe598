/*
 * Creates a centred edged label and keeps the widget exactly as large as it. initLabel must
 * succeed before the other methods run, because they use the label directly.
 */
#include "character/widget/LabelWidget.h"

#include "gui/Anchor.h"
#include "gui/Gui.h"
#include "gui/LabelEdge.h"

namespace jqv {

bool LabelWidget::initLabel(const std::string& text, float fontSize)
{
    if (!gui::Component::init()) {
        return false;
    }
    m_pLabel = gui::LabelEdge::create(text, gui::GetDefaultFontType(), fontSize);
    if (!m_pLabel) {
        return false;
    }
    m_pLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pLabel->setAnchor(gui::Anchor::kCenter);
    addChildComponent(m_pLabel.get());
    fitToLabel();
    return true;
}

void LabelWidget::setLabelColor(const engine::Color3B& fill, const engine::Color3B& edge)
{
    m_pLabel->setFontFillColor(fill);
    m_pLabel->enableEdge(edge);
}

const std::string& LabelWidget::getText() const
{
    return m_pLabel->getText();
}

void LabelWidget::showText(const std::string& text)
{
    m_pLabel->setText(text);
    fitToLabel();
}

void LabelWidget::fitToLabel()
{
    // The order matters: the widget takes the new size, the label is centred in it, and then the
    // widget itself is realigned.
    setContentSize(m_pLabel->getContentSize());
    m_pLabel->applyToTransformFromAnchor();
    updateAlignment();
}

} // namespace jqv
