/*
 * Wraps a streak view obtained through a feature port. The port creates the view and updates its
 * count; the widget holds it and copies its size after each change.
 */
#include "character/widget/PvPWinningStreakCount.h"

#include "character/port/WinningStreakCountViewPort.h"

namespace jqv {

PvPWinningStreakCount* PvPWinningStreakCount::create(int count)
{
    auto* pWidget = new PvPWinningStreakCount();
    return engine::finishCreate(pWidget, pWidget->init(count));
}

bool PvPWinningStreakCount::init(int count)
{
    if (!gui::Component::init()) {
        return false;
    }
    m_pView = FeaturePorts::get<WinningStreakCountViewPort>().createView(count);
    if (!m_pView) {
        return false;
    }
    addChildComponent(m_pView.get());
    updateLayout();
    return true;
}

void PvPWinningStreakCount::setCount(int count)
{
    FeaturePorts::get<WinningStreakCountViewPort>().setCount(m_pView.get(), count);
    updateLayout();
}

void PvPWinningStreakCount::updateLayout()
{
    // The view's visibility is read after the port has handled the count, so a view that is now
    // hidden gives an empty size.
    setContentSize(m_pView->isVisible() ? m_pView->getContentSize() : engine::Size());
    updateAlignmentRecursive();
}

} // namespace jqv
