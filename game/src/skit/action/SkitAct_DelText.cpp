/*
 * Clears the text area, the name and the next mark in a single step, with no wait and no state of
 * its own.
 */
#include "skit/action/SkitAct_DelText.h"

#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "skit/SkitEventPlayer.h"

namespace jqv {

bool SkitAct_DelText::initialize(SkitEventPlayer* pPlayer, const std::string& /*arguments*/)
{
    return isPlayerReady(pPlayer);
}

bool SkitAct_DelText::execute(SkitEventPlayer* pPlayer)
{
    SkitEventPlayer::SkitEventUIParam& ui = pPlayer->getUIParam();
    ui.pTextArea->removeAllChildComponents();
    // The text animation is added as a plain child node, so clearing the components is followed by
    // clearing the nodes.
    ui.pTextArea->removeAllChildren();
    ui.pNamePlate->setVisible(false);
    ui.pNextMark->setVisible(false);
    ui.pNameLabel->setText("");
    return true;
}

} // namespace jqv
