/*
 * Shows one tip in a layout loaded from file, scaling the label down when its text is larger than
 * the boundary. The first init loads the layout and later ones only change the text and its scale.
 */
#include "entrance/tips/TipsWindow.h"

#include "base/logging/Log.h"
#include "gui/Gui.h"
#include "gui/LabelTTF.h"
#include "gui/WindowFactory.h"

#include <algorithm>

namespace jqv {

namespace {

constexpr const char* kLabelName = "labelMessage";
constexpr const char* kBoundaryName = "groupLabelBoundary";

} // namespace

TipsWindow* TipsWindow::create(const std::string& text)
{
    auto* pWindow = new TipsWindow();
    return engine::finishCreate(pWindow, pWindow->init(text));
}

bool TipsWindow::init(const std::string& text)
{
    if (!m_pLayout && !initLayout()) {
        return false;
    }
    m_pLabel->setText(text);
    // The text is set before measuring, because the scale is worked out from the label's content
    // size.
    m_pLabel->setScale(1.0f);
    if (m_pBoundary) {
        const float scale = gui::CalcAdjustedScale(gui::kAdjustNodeSizeAspectFit, m_pLabel->getContentSize(),
                                                   m_pBoundary->getContentSize());
        // Text is only ever shrunk: a computed 0.6 is applied, while 1.8 is held at 1.
        m_pLabel->setScale(std::min(scale, 1.0f));
    }
    return true;
}

bool TipsWindow::initLayout()
{
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    engine::RefPtr<gui::Component> pLayout(
        gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile));
    if (!pLayout) {
        log::push(log::Tips, log::Error, "Failed to load [tips window] file. %s", kLayoutFile);
        return false;
    }
    m_pLabel = pLayout->findChildComponentByName<gui::LabelTTF>(kLabelName);
    if (!m_pLabel) {
        log::push(log::Tips, log::Error, "Failed to cast [tips label] component. %s", kLabelName);
        return false;
    }
    m_pBoundary = pLayout->findChildComponentByName(kBoundaryName);
    // The layout is stored only once the label is found, so after a failure the next init loads it
    // again. A missing boundary is accepted and just leaves the text unscaled.
    m_pLayout = pLayout;
    addChild(m_pLayout.get());
    gui::AdjustNodeSize(m_pLayout.get(), gui::kAdjustNodeSizeAspectFit, m_pLayout->getContentSize());
    return true;
}

} // namespace jqv
