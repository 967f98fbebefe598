/*
 * Closes a skit with two fades, one after the other: the first `execute` clears the text and
 * starts them, later calls only poll, and both nodes are hidden once neither has a running action.
 */
#include "skit/SkitAct_EventFinish.h"

#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/SolidColorRectangle.h"
#include "skit/SkitEventPlayer.h"

#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"

namespace jqv {

std::unique_ptr<ISkitAction> SkitAct_EventFinish::create(SkitEventPlayer* pPlayer)
{
    auto pAction = std::make_unique<SkitAct_EventFinish>();
    if (!pAction->initialize(pPlayer, std::string())) {
        return nullptr;
    }
    return pAction;
}

bool SkitAct_EventFinish::initialize(SkitEventPlayer* pPlayer, const std::string& /*arguments*/)
{
    return pPlayer && pPlayer->isUIReady();
}

bool SkitAct_EventFinish::execute(SkitEventPlayer* pPlayer)
{
    SkitEventPlayer::SkitEventUIParam& ui = pPlayer->getUIParam();
    // `reset` is not overridden here, so the fades start once per action object.
    if (m_firstRun) {
        m_firstRun = false;
        const float fade = pPlayer->getFadeTime();
        ui.pTextArea->removeAllChildComponents();
        ui.pTextArea->removeAllChildren();
        ui.pNextMark->setVisible(false);
        ui.pWindow->stopAllActions();
        ui.pWindow->setOpacity(255);
        ui.pWindow->runAction(engine::FadeOut::create(fade));
        ui.pBackdrop->stopAllActions();
        // Picks up at 128, the opacity the opening fade ends on. With a fade time of 0.5 the
        // window is gone at 0.5 and the backdrop at 1.0.
        ui.pBackdrop->setOpacity(128);
        ui.pBackdrop->runAction(
            engine::Sequence::create({engine::Delay::create(fade), engine::FadeTo::create(fade, 0)}));
    }
    if (ui.pWindow->getNumberOfRunningActions() != 0 || ui.pBackdrop->getNumberOfRunningActions() != 0) {
        return false;
    }
    ui.pBackdrop->setVisible(false);
    ui.pWindow->setVisible(false);
    return true;
}

} // namespace jqv
