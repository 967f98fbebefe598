/*
 * Lays out a scroller's first screen on the spot and starts the entrance action on single views;
 * both run overloads end in runWith and differ only in whether a delay, printed as text, goes
 * along as the action's argument.
 */
#include "sixth_sense/ui/layout/stage_in.h"

#include "gui/ActionFactory.h"
#include "gui/Component.h"
#include "gui/IActionSpawner.h"
#include "gui/Scroller.h"

#include "engine/actions/Action.h"

#include <array>
#include <cstdio>
#include <string>

namespace jqv::sixth_sense::stage_in {
namespace {

void runWith(gui::Component& view, const gui::IActionSpawner::Arguments* pArguments)
{
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner(kActionName);
    engine::FiniteTimeAction* pAction = pSpawner ? pSpawner->createAction(kDuration, pArguments) : nullptr;
    // Earlier actions are stopped before the view is hidden, so a fade left from a previous run
    // cannot go on changing the opacity set here.
    view.stopAllActions();
    view.setVisible(false);
    view.setOpacity(0);
    if (pAction) {
        view.runAction(pAction);
    }
}

} // namespace

void layOutFirstScreen(gui::Scroller& scroller)
{
    const bool visible = scroller.isVisible();
    scroller.setVisible(true);
    scroller.setFocusIndex(0, 0.0f);
    scroller.update(0.0f);
    scroller.updateLayout();
    scroller.applyToTransformFromAnchorRecursive();
    scroller.setVisible(visible);
}

void run(gui::Component& view, float delay)
{
    std::array<char, 32> text{};
    // A delay of 0.25 is passed as the text "0.250000".
    std::snprintf(text.data(), text.size(), "%f", static_cast<double>(delay));
    const gui::IActionSpawner::Arguments arguments{text.data()};
    runWith(view, &arguments);
}

void run(gui::Component& view)
{
    runWith(view, nullptr);
}

} // namespace jqv::sixth_sense::stage_in
