/*
 * Opens a skit with two fades, one after the other: the first `execute` starts them and shows both
 * nodes, and later calls report done once neither node has a running action.
 */
#include "skit/SkitAct_EventStart.h"

#include "gui/SolidColorRectangle.h"
#include "skit/SkitEventPlayer.h"

#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"

namespace jqv {

std::unique_ptr<ISkitAction> SkitAct_EventStart::create(SkitEventPlayer* pPlayer)
{
    auto pAction = std::make_unique<SkitAct_EventStart>();
    if (!pAction->initialize(pPlayer, std::string())) {
        return nullptr;
    }
    return pAction;
}

bool SkitAct_EventStart::initialize(SkitEventPlayer* pPlayer, const std::string& /*arguments*/)
{
    return pPlayer && pPlayer->isUIReady();
}

bool SkitAct_EventStart::execute(SkitEventPlayer* pPlayer)
{
    SkitEventPlayer::SkitEventUIParam& ui = pPlayer->getUIParam();
    if (m_firstRun) {
        // The repeat button restarts at the action behind this one, so the flag needs no `reset`.
        m_firstRun = false;
        const float fade = pPlayer->getFadeTime();
        ui.pBackdrop->stopAllActions();
        ui.pBackdrop->setOpacity(0);
        ui.pBackdrop->runAction(engine::FadeTo::create(fade, 128));
        ui.pWindow->stopAllActions();
        ui.pWindow->setOpacity(0);
        // The delay equals the backdrop's fade: with a fade time of 0.5 the window fades in from
        // 0.5 to 1.0.
        ui.pWindow->runAction(
            engine::Sequence::create({engine::Delay::create(fade), engine::FadeIn::create(fade)}));
        // Shown only after both opacities are 0, so neither node flashes up before its fade.
        ui.pBackdrop->setVisible(true);
        ui.pWindow->setVisible(true);
    }
    return ui.pWindow->getNumberOfRunningActions() == 0 && ui.pBackdrop->getNumberOfRunningActions() == 0;
}

} // namespace jqv
