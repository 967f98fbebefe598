/*
 * Shows one point number in a bitmap font label taken from a layout file. The number is set once
 * on creation and again on each setPoint, which a caller can use every frame to animate a count.
 */
#include "hud/pvp/PvPPointView.h"

#include "base/logging/Log.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/WindowFactory.h"

namespace jqv {

PvPPointView* PvPPointView::create(int point)
{
    auto* pView = new PvPPointView();
    return engine::finishCreate(pView, pView->init(point));
}

bool PvPPointView::init(int point)
{
    if (!gui::Component::init()) {
        return false;
    }
    gui::Component* pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!pLayout) {
        log::push(log::Hud, log::Error, "Failed to load [pvp point view] file. %s", kLayoutFile);
        return false;
    }
    addChildComponent(pLayout);
    // setPoint uses this pointer unchecked, so init fails without the label and sets the first
    // number only after finding it.
    m_pBmfontLabelPoint = pLayout->findChildComponentByName<gui::BMFontLabelNumber>("bmfontLabelPoint");
    if (!m_pBmfontLabelPoint) {
        log::push(log::Hud, log::Error, "Failed to get component [pvp point view].");
        return false;
    }
    setPoint(point);
    return true;
}

void PvPPointView::setPoint(int point)
{
    m_pBmfontLabelPoint->setNumber(point, true);
}

} // namespace jqv
