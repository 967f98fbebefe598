/*
 * Builds outlined text from five labels with the same text, font and size, of which the first is
 * the inner one and the rest are shifted copies behind it. init makes the labels, colours them and
 * takes the window's size from the inner one. The setters for text, font and size go to all five
 * and refit the window, so they need a finished init.
 */
#include "battle/ui/BoutTextLabel.h"

#include "gui/LabelTTF.h"

namespace jqv {

namespace {

constexpr const char* kFont = "Arial";
const engine::Color3B kDefaultOuter(40, 30, 5);
const engine::Color3B kDefaultInner(255, 255, 255);
// Same order as m_labels: the unshifted entry belongs to the inner label.
const std::array<engine::Vec2, 5> kOffsets{engine::Vec2(0.0f, 0.0f), engine::Vec2(1.0f, 1.0f),
                                           engine::Vec2(-1.0f, 1.0f), engine::Vec2(1.0f, -1.0f),
                                           engine::Vec2(-1.0f, -1.0f)};

} // namespace

BoutTextLabel* BoutTextLabel::create(const std::string& text)
{
    return create(text, kDefaultOuter, kDefaultInner);
}

BoutTextLabel* BoutTextLabel::create(const std::string& text, const engine::Color3B& outer,
                                     const engine::Color3B& inner)
{
    auto* pLabel = new BoutTextLabel();
    return engine::finishCreate(pLabel, pLabel->init(text, outer, inner));
}

bool BoutTextLabel::init(const std::string& text, const engine::Color3B& outer, const engine::Color3B& inner)
{
    if (!gui::Window::init()) {
        return false;
    }
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        m_labels[i] = gui::LabelTTF::create(text, kFont, kDefaultFontSize);
        if (!m_labels[i]) {
            return false;
        }
        m_labels[i]->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        m_labels[i]->setPosition(kOffsets[i]);
        // The inner label's higher order draws it over the four copies.
        addChildComponent(m_labels[i].get(), i == 0 ? 1 : 0, i == 0 ? kInnerTag : kOuterTag);
    }
    // The label's origin is where its texts are anchored, so that they align on the point it is placed at.
    gui::Window::setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    // setOuterColor also paints the inner label, so the inner colour has to follow it.
    setOuterColor(outer);
    setInnerColor(inner);
    fitToInnerLabel();
    return true;
}

void BoutTextLabel::setText(const std::string& text)
{
    for (const engine::RefPtr<gui::LabelTTF>& pLabel : m_labels) {
        pLabel->setText(text);
    }
    fitToInnerLabel();
}

void BoutTextLabel::setFont(const std::string& font)
{
    for (const engine::RefPtr<gui::LabelTTF>& pLabel : m_labels) {
        pLabel->setFontName(font);
    }
    fitToInnerLabel();
}

void BoutTextLabel::setFontSize(float size)
{
    for (const engine::RefPtr<gui::LabelTTF>& pLabel : m_labels) {
        pLabel->setFontSize(size);
    }
    fitToInnerLabel();
}

void BoutTextLabel::setAnchorPoint(const engine::Vec2& anchor)
{
    for (const engine::RefPtr<gui::LabelTTF>& pLabel : m_labels) {
        // Labels are missing if this runs before init has filled the array. The outline survives a
        // new anchor, since all five get the same one and keep their offsets.
        if (pLabel) {
            pLabel->setAnchorPoint(anchor);
        }
    }
}

void BoutTextLabel::setOuterColor(const engine::Color3B& color)
{
    for (const engine::RefPtr<gui::LabelTTF>& pLabel : m_labels) {
        pLabel->setFontFillColor(color);
    }
}

void BoutTextLabel::setInnerColor(const engine::Color3B& color)
{
    if (m_labels[0]) {
        m_labels[0]->setFontFillColor(color);
    }
}

std::string BoutTextLabel::getText() const
{
    return m_labels[0] ? m_labels[0]->getText() : std::string();
}

// Must follow each change that can alter the text's extent, or the content size would stay that of
// the old text.
void BoutTextLabel::fitToInnerLabel()
{
    setContentSize(m_labels[0] ? m_labels[0]->getContentSize() : engine::Size());
}

} // namespace jqv
