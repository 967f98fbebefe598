/*
 * Builds a text label on a grey, half-transparent plate, sized either by the caller or from the
 * measured text plus a margin. Both factories create the text first, because initPlate styles it
 * as soon as the plate is initialised. The text is positioned and attached only when both parts
 * succeeded, and finishCreate receives the outcome either way. Later text changes go straight to
 * the label and leave the plate's size alone.
 */
#include "entrance/EntranceLabel.h"

namespace jqv {

namespace {

constexpr const char* kFont = "Arial";
constexpr std::uint8_t kPlateShade = 48;
constexpr std::uint8_t kPlateOpacity = 128;
constexpr std::uint8_t kTextShade = 192;
const engine::Size kMargin(40.0f, 20.0f);

} // namespace

EntranceLabel* EntranceLabel::create(const std::string& text, float fontSize, const engine::Size& size)
{
    auto* pLabel = new EntranceLabel();
    pLabel->m_pLabel = gui::LabelTTF::create(text, kFont, fontSize, size, gui::kTextHorizontalAlignmentCenter,
                                             gui::kTextVerticalAlignmentCenter);
    const bool made = pLabel->m_pLabel && pLabel->initPlate(size);
    if (made) {
        // The label was created with the plate's full size as its text box, so putting its left
        // edge at 0 makes the two coincide; the centring comes from the alignment flags.
        pLabel->m_pLabel->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        pLabel->m_pLabel->setPosition(0.0f, size.height / 2);
        pLabel->addChild(pLabel->m_pLabel.get());
    }
    return engine::finishCreate(pLabel, made);
}

EntranceLabel* EntranceLabel::create(const std::string& text, float fontSize)
{
    auto* pLabel = new EntranceLabel();
    pLabel->m_pLabel = gui::LabelTTF::create(text, kFont, fontSize);
    const engine::Size textSize = pLabel->m_pLabel ? pLabel->m_pLabel->getContentSize() : engine::Size();
    // Centring splits the margin between opposite sides: a 100 by 30 text gets a 140 by 50 plate,
    // with 20 spare left and right and 10 above and below.
    const engine::Size size(textSize.width + kMargin.width, textSize.height + kMargin.height);
    const bool made = pLabel->m_pLabel && pLabel->initPlate(size);
    if (made) {
        pLabel->m_pLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        pLabel->m_pLabel->setPosition(size.width / 2, size.height / 2);
        pLabel->addChildComponent(pLabel->m_pLabel.get());
    }
    return engine::finishCreate(pLabel, made);
}

bool EntranceLabel::initPlate(const engine::Size& size)
{
    if (!init(kPlateShade, kPlateShade, kPlateShade, kPlateOpacity, size)) {
        return false;
    }
    styleLabel();
    return true;
}

void EntranceLabel::styleLabel()
{
    m_pLabel->setFontFillColor(kTextShade, kTextShade, kTextShade);
    m_pLabel->setCascadeColorEnabled(false);
    m_pLabel->setCascadeOpacityEnabled(false);
}

void EntranceLabel::setText(const std::string& text)
{
    m_pLabel->setText(text);
}

void EntranceLabel::setFontColor(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    m_pLabel->setFontFillColor(r, g, b);
}

} // namespace jqv
