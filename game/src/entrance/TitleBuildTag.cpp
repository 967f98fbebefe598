/*
 * Builds a window as large as the design area that shows the store version in its lower right
 * corner, over a stretched plate.
 */
#include "entrance/TitleBuildTag.h"

#include "base/platform/Application.h"
#include "gui/Gui.h"

namespace jqv {

namespace {

constexpr float kFontSize = 28.0f;
constexpr float kRightMargin = 30.0f;
constexpr float kBottomMargin = 15.0f;
constexpr int kBackdropZ = 0;
constexpr int kLabelZ = 5;
const engine::Size kBackdropPadding(25.0f, 10.0f);

} // namespace

TitleBuildTag* TitleBuildTag::create()
{
    auto* pTag = new TitleBuildTag();
    return engine::finishCreate(pTag, pTag->init());
}

bool TitleBuildTag::init()
{
    return Window::init() && initLabel();
}

bool TitleBuildTag::initLabel()
{
    const engine::Size& design = gui::GetDefaultDesignSize();
    setContentSize(design);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pLabel = gui::LabelEdge::create(application::GetStoreVersion(), "Arial", kFontSize);
    m_pBackdrop = gui::Image9Slice::create(kBackdropImage);
    // Both parts are required; without either, init fails.
    if (!m_pLabel || !m_pBackdrop) {
        return false;
    }
    m_pLabel->setFontFillColor(255, 255, 255);
    m_pLabel->enableEdge(25, 25, 25);
    const engine::Size labelSize = m_pLabel->getContentSize();
    // Half the label's size turns the margins into a centre point. A label 200 by 30 is centred
    // 130 from the right edge and 30 above the bottom, leaving margins of 30 and 15.
    const engine::Vec2 centre(design.width - labelSize.width / 2 - kRightMargin,
                              kBottomMargin + labelSize.height / 2);
    m_pLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pLabel->setPosition(centre);
    // The padding counts for both sides together: the plate extends 12.5 beyond the label left and
    // right, and 5 above and below.
    m_pBackdrop->set9SliceScaleSize(
        engine::Size(labelSize.width + kBackdropPadding.width, labelSize.height + kBackdropPadding.height));
    m_pBackdrop->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pBackdrop->setPosition(centre);
    // The lower order keeps the plate behind the text.
    addChildComponent(m_pBackdrop.get(), kBackdropZ);
    addChildComponent(m_pLabel.get(), kLabelZ);
    return true;
}

} // namespace jqv
