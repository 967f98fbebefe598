/*
 * Builds the streak label from a Lua layout and keeps its number, size and visibility in step.
 * init loads the layout, finds the label and its group, and only then calls setCount, which uses
 * both without a null test. Later changes go through setCount alone.
 */
#include "hud/pvp/PvPWinningStreakCountView.h"

#include "base/logging/Log.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Group.h"
#include "gui/WindowFactory.h"

namespace jqv {

namespace {

// Counts of 0 and 1 keep the view hidden; 2 is the first that shows.
constexpr int kFewestShownCount = 2;

} // namespace

PvPWinningStreakCountView* PvPWinningStreakCountView::create(int count)
{
    auto* pView = new PvPWinningStreakCountView();
    return engine::finishCreate(pView, pView->init(count));
}

bool PvPWinningStreakCountView::init(int count)
{
    if (!gui::Component::init()) {
        return false;
    }
    gui::Component* pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!pLayout) {
        log::push(log::Hud, log::Error, "Failed to load [pvp winning streak count view] file. %s",
                  kLayoutFile);
        return false;
    }
    addChildComponent(pLayout);
    setAnchorPoint(pLayout->getAnchorPoint());
    m_pBmfontLabelCount = pLayout->findChildComponentByName<gui::BMFontLabelNumber>("bmfontLabelCount");
    m_pGroupContent = pLayout->findChildComponentByName<gui::Group>("groupContent");
    if (!m_pBmfontLabelCount || !m_pGroupContent) {
        log::push(log::Hud, log::Error, "Failed to get component [pvp winning streak count view].");
        return false;
    }
    setCount(count);
    return true;
}

void PvPWinningStreakCountView::setCount(int count)
{
    // The number goes in first because it can change the label's width; the group is then aligned
    // to it, and the group's size becomes this view's size.
    m_pBmfontLabelCount->setNumber(count, true);
    m_pGroupContent->setupAlign();
    setContentSize(m_pGroupContent->getContentSize());
    setVisible(count >= kFewestShownCount);
}

} // namespace jqv
