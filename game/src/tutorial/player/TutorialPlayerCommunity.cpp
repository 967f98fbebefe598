/*
 * Starts one arrow on the UI layer for the given button and closes it again. The position is
 * worked out once in start, so the arrow does not follow a button that moves later.
 */
#include "tutorial/player/TutorialPlayerCommunity.h"

#include "tutorial/overlay/TutorialArrow.h"
#include "tutorial/overlay/TutorialHUD.h"

namespace jqv {

void TutorialPlayerCommunity::start(engine::Node* pButton)
{
    TutorialHUD* pLayer = uiLayer();
    // An arrow that is still closing also stops a new start.
    if (!pLayer || !pButton || getTutorialArrow(pLayer, kTag)) {
        return;
    }
    const engine::Vec2 world = worldPositionOf(*pButton);
    const engine::Size& size = pButton->getContentSize();
    const engine::Vec2 position((world.x + size.width / 2) * pButton->getScaleX(),
                                (world.y + size.height / 2) * pButton->getScaleY());
    pLayer->startTutorial(0.5F, TutorialArrow::kDirectionDown, 8, position, engine::Vec2(0, -45), kTag);
    maskOff();
}

void TutorialPlayerCommunity::close()
{
    if (TutorialArrow* pArrow = getLiveTutorialArrow(uiLayer(), kTag)) {
        pArrow->close();
    }
}

} // namespace jqv
