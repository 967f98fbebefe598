/*
 * Leads through four steps on the UI layer, each with its own arrow tag and some with a mask that
 * leaves a hole over the target. startStep checks the step and target, beginStep closes the arrows
 * of the other steps, and the step's method then moves its arrow or starts it. m_active records
 * that a step has begun, so that close undoes arrows and mask once. finish sends the done flag and
 * queues two messages in a row.
 */
#include "tutorial/player/TutorialPlayerEquip.h"

#include "quest/tutorial/TutorialManager.h"
#include "tutorial/overlay/TutorialArrow.h"
#include "tutorial/overlay/TutorialHUD.h"

#include "engine/loop/Director.h"

namespace jqv {

namespace {

constexpr const char* kTexts = "equip_tutorial_texts";
const engine::Size kEquipPadding(30, 15);
constexpr float kSlotBandPadding = 150.0F;
constexpr float kSlotBandShift = 2.5F;
constexpr float kArrowDrop = 50.0F;

} // namespace

void TutorialPlayerEquip::startStep(int step, engine::Node* pTarget)
{
    // Indexed by the step itself, so the order must match the step constants; the range check has
    // to come before the lookup.
    static constexpr int kTags[] = {kMenuTag, kEquipTag, kSlotTag, kWeaponTag};
    if (step < TutorialManager::kEquipToMenu || step > TutorialManager::kEquipToWeapon ||
        !beginStep(kTags[step])) {
        return;
    }
    // Handled before the null check because toSlot gives a missing slot a meaning of its own.
    if (step == TutorialManager::kEquipToSlot) {
        toSlot(pTarget);
        return;
    }
    if (!pTarget) {
        return;
    }
    if (step == TutorialManager::kEquipToMenu) {
        toMenu(*pTarget);
    } else if (step == TutorialManager::kEquipToEquip) {
        toEquip(*pTarget);
    } else {
        toWeapon(*pTarget);
    }
}

bool TutorialPlayerEquip::beginStep(int tag)
{
    if (!m_canShow || isTutorialOver()) {
        close();
        return false;
    }
    closeAllBut(kMenuTag, kWeaponTag, tag);
    m_active = true;
    // The step methods use uiLayer() without a check and rely on this result.
    return uiLayer() != nullptr;
}

void TutorialPlayerEquip::toMenu(engine::Node& button)
{
    if (!getTutorialArrow(uiLayer(), kMenuTag)) {
        uiLayer()->startTutorial(0.5F, TutorialArrow::kDirectionUp, 3, worldPositionOf(button),
                                 engine::Vec2(-5, 45), kMenuTag);
        maskOff();
    }
}

void TutorialPlayerEquip::toEquip(engine::Node& button)
{
    const engine::Vec2 scale = ancestorScale(button);
    const engine::Size normal = normalSizeOf(button);
    // The padding is added before scaling: a normal part of 100 x 45 under ancestors scaled by 0.5
    // gives (130 * 0.5, 60 * 0.5) = (65, 30).
    const engine::Size size((normal.width + kEquipPadding.width) * scale.x,
                            (normal.height + kEquipPadding.height) * scale.y);
    const engine::Vec2 world = worldPositionOf(button);
    const engine::Vec2 centre = world + engine::Vec2(size.width / 2, size.height / 2);
    // The hole sits over the button, so that touches reach it.
    const engine::Rect hole(centre - engine::Vec2(size.width / 2, size.height / 2), size);
    if (TutorialArrow* pArrow = getTutorialArrow(uiLayer(), kEquipTag)) {
        pArrow->setPosition(centre + engine::Vec2(5, 45));
        // The hole moves along with the arrow, so it stays on a button that changes its place
        // between calls.
        setMaskRect(hole);
        return;
    }
    uiLayer()->startTutorial(0.5F, TutorialArrow::kDirectionUp, 4, world, engine::Vec2(5, 45), kEquipTag);
    maskOn(hole);
}

void TutorialPlayerEquip::toSlot(engine::Node* pSlot)
{
    // Without a slot there is nothing to point at, so the darkening is lifted rather than left
    // over the whole screen.
    if (!pSlot) {
        maskOff();
        if (TutorialArrow* pArrow = getLiveTutorialArrow(uiLayer(), kEquipTag)) {
            pArrow->close();
        }
        return;
    }
    const engine::Size& size = pSlot->getContentSize();
    engine::Vec2 offset(size.width * 0.5F * pSlot->getScale(), size.height * 0.5F * pSlot->getScale());
    // For a slot 100 high under ancestors scaled by 0.8 the band is (100 + 150) * 0.8 = 200. The
    // hole then starts 200 / 2.5 = 80 below the slot's origin, ends 120 above it and spans the
    // window's full width.
    float band = size.height + kSlotBandPadding;
    for (const engine::Node* pAncestor = pSlot->getParent(); pAncestor; pAncestor = pAncestor->getParent()) {
        offset = offset * pAncestor->getScale();
        band *= pAncestor->getScale();
    }
    // Subtracted after scaling, so the arrow drops by the same 50 at any scale.
    offset.y -= kArrowDrop;
    const engine::Vec2 world = worldPositionOf(*pSlot);
    const engine::Rect hole(0, world.y - band / kSlotBandShift,
                            engine::Director::getInstance().getWinSize().width, band);
    if (TutorialArrow* pArrow = getTutorialArrow(uiLayer(), kSlotTag)) {
        pArrow->setPosition(world + offset);
        setMaskRect(hole);
        return;
    }
    uiLayer()->startTutorial(0.0F, TutorialArrow::kDirectionDown, 5, world, offset, kSlotTag);
    maskOn(hole);
}

void TutorialPlayerEquip::toWeapon(engine::Node& button)
{
    const engine::Size& size = button.getContentSize();
    const engine::Vec2 scale = ancestorScale(button);
    engine::Vec2 offset(size.width * 0.5F * button.getScaleX() * scale.x,
                        size.height * 0.5F * button.getScaleY() * scale.y);
    offset.y -= kArrowDrop;
    const engine::Vec2 world = worldPositionOf(button);
    if (TutorialArrow* pArrow = getTutorialArrow(uiLayer(), kWeaponTag)) {
        pArrow->setPosition(world + offset);
        return;
    }
    uiLayer()->startTutorial(0.0F, TutorialArrow::kDirectionDown, 6, world, offset, kWeaponTag);
    maskOff();
}

void TutorialPlayerEquip::close()
{
    // The mask is shared through the UI layer, so a call while no step has begun must not switch
    // off one that another topic set.
    if (!m_active) {
        return;
    }
    closeAllBut(kMenuTag, kWeaponTag, kCloseWholeRange);
    maskOff();
    m_active = false;
}

void TutorialPlayerEquip::finish()
{
    sendFlag(kFlagDone, true);
    TutorialManager::closeEquipTutorial();
    const std::string second = localText(kTexts, "equip_tutorial_texts.tutorial_finish_2");
    // The second message is queued only when the first is dismissed. Its text is captured by
    // value, as the local string is gone by then.
    queueMessage(localText(kTexts, "equip_tutorial_texts.tutorial_finish_1"),
                 [second] { queueMessage(second); });
}

} // namespace jqv
