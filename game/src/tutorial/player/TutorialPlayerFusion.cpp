/*
 * Plays the fusion topic as one hint on a button and a run of text messages. startStep picks by
 * step, and only the icon step uses the target node or has anything for endStep to undo. The
 * player keeps no pointer to its hint: both methods look it up on the UI layer by kHintTag.
 */
#include "tutorial/player/TutorialPlayerFusion.h"

#include "quest/tutorial/TutorialManager.h"
#include "tutorial/overlay/TutorialHUD.h"
#include "tutorial/overlay/TutorialNewHint.h"

namespace jqv {

namespace {

constexpr const char* kTexts = "fusion_tutorial_texts";

} // namespace

void TutorialPlayerFusion::startStep(int step, engine::Node* pTarget)
{
    switch (step) {
    case TutorialManager::kFusionIconNew:
        if (pTarget && uiLayer()) {
            startIconNewHint(*pTarget);
        }
        break;
    case TutorialManager::kFusionChooseBaseEquip:
        queueMessage(localText(kTexts, "fusion_tutorial_texts.tutorial_1"));
        break;
    // The second text is queued from the first message's callback. The callback holds its own copy
    // of the string and captures no player, so it needs neither this stack frame nor this object
    // when it runs.
    case TutorialManager::kFusionChooseElemEquip: {
        const std::string after = localText(kTexts, "fusion_tutorial_texts.tutorial_3");
        queueMessage(localText(kTexts, "fusion_tutorial_texts.tutorial_2"), [after] { queueMessage(after); });
        break;
    }
    case TutorialManager::kFusionNeedPoro:
        queueMessage(localText(kTexts, "fusion_tutorial_texts.tutorial_4"));
        break;
    case TutorialManager::kFusionGrow:
        queueMessage(localText(kTexts, "fusion_tutorial_texts.tutorial_5"));
        sendFlag(kFlagDone, true);
        break;
    default:
        break;
    }
}

void TutorialPlayerFusion::startIconNewHint(engine::Node& button)
{
    const engine::Vec2 position = worldPositionOf(button);
    const engine::Size& size = button.getContentSize();
    const engine::Vec2 scale = ancestorScale(button);
    const engine::Vec2 offset((size.width * 0.5F - 50) * scale.x, size.height * scale.y);
    // A hint already up under the tag is moved, so repeated calls never stack a second one.
    if (TutorialNewHint* pHint = getTutorialNewHint(uiLayer(), kHintTag)) {
        pHint->setPosition(position + offset);
        return;
    }
    uiLayer()->startNewHint(position, engine::Vec2(), kHintTag);
}

void TutorialPlayerFusion::endStep(int step)
{
    if (step != TutorialManager::kFusionIconNew) {
        return;
    }
    TutorialNewHint* pHint = getTutorialNewHint(uiLayer(), kHintTag);
    // A hint that is already closing is left to finish and not ended twice.
    if (pHint && !pHint->isClosing()) {
        uiLayer()->endNewHint(pHint);
    }
}

} // namespace jqv
