/*
 * Builds one fighter's plate from up to four parts and animates them as a staggered entrance and
 * exit. init places the parts at their resting positions, hidden, and scrollIn uses those
 * positions as the targets of its moves, so it has to run while the parts still rest there. Parts
 * are found by tag and a missing one is skipped. Both sides share the code, with a sign that
 * mirrors the horizontal distances.
 */
#include "battle/ui/pvp/PvPLobbyCharacterInfo.h"

#include "base/utility/Formatting.h"
#include "gui/FaceIcon.h"
#include "gui/Image.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/WeakRef.h"

namespace jqv::battlePvP {

namespace {

constexpr float kFaceSize = 56.0f;
// Distances from the plate's origin for the blue side; init negates them for the red side.
constexpr float kJobX = 150.0f;
constexpr float kElementX = 262.0f;
constexpr float kFadeOutDelay = 2.0f;
constexpr float kFadeOutShift = 25.0f;

// Small vertical corrections for single element images; other elements sit at 0.
float elementY(int element)
{
    switch (element) {
    case 2:
        return 2.0f;
    case 4:
        return 5.0f;
    case 6:
        return -1.0f;
    default:
        return 0.0f;
    }
}

engine::FiniteTimeAction* delayed(float delay, engine::FiniteTimeAction* pAction)
{
    return engine::Sequence::create({engine::Delay::create(delay), pAction});
}

} // namespace

PvPLobbyCharacterInfo* PvPLobbyCharacterInfo::create(int jobId, const ShapeInfo* pShape, int element,
                                                     bool blue)
{
    auto* pInfo = new PvPLobbyCharacterInfo();
    return engine::finishCreate(pInfo, pInfo->init(jobId, pShape, element, blue));
}

bool PvPLobbyCharacterInfo::init(int jobId, const ShapeInfo* pShape, int element, bool blue)
{
    // The shape is dereferenced for the face icon below, so a null one has to be refused here.
    if (!gui::Component::init() || !pShape) {
        return false;
    }
    m_blue = blue;
    const float side = blue ? 1.0f : -1.0f;
    // The anchor does the mirroring for the background: the blue one extends to the right from x
    // 0, the red one to the left.
    addPart(gui::Image::create(formatting::Format("gui/Battle/pvp/bat_pvp_parts%02d.dds", blue ? 1 : 2)),
            kBackgroundTag, engine::Vec2(blue ? 0.0f : 1.0f, 0.5f), engine::Vec2(0.0f, 0.0f));
    addPart(gui::Image::create(formatting::Format("gui/Battle/pvp/bat_pvp_job%02d.dds", jobId)), kJobTag,
            engine::Vec2(0.5f, 0.5f), engine::Vec2(kJobX * side, -15.0f));
    // The face is anchored at its corner, so changing the sign of x would not mirror it. With a
    // width of 56 the blue face covers 5 to 61 and the red one -61 to -5.
    addPart(gui::FaceIcon::create(*pShape, kFaceSize, blue ? 0 : 1), kFaceTag, engine::Vec2(0.0f, 0.0f),
            engine::Vec2(blue ? 5.0f : -61.0f, -30.0f));
    // Element 0 gets no icon, so such a plate has no child with the element tag.
    if (element != 0) {
        addPart(gui::Image::create(formatting::Format("gui/Battle/enemy_zokusei%02d.dds", element)),
                kElementTag, engine::Vec2(0.5f, 0.5f), engine::Vec2(kElementX * side, elementY(element)));
    }
    return true;
}

// A part that cannot be made is left out.
void PvPLobbyCharacterInfo::addPart(gui::Component* pPart, int tag, const engine::Vec2& anchor,
                                    const engine::Vec2& position)
{
    if (!pPart) {
        return;
    }
    pPart->setAnchorPoint(anchor);
    pPart->setPosition(position);
    pPart->setVisible(false);
    // The tag doubles as the z-order, which puts the background lowest, then job, face and
    // element.
    addChildComponent(pPart, tag, tag);
}

// The parts overlap in time: the background runs from 0 to 0.15 s, the face from 0.1 to 0.35 s,
// the job from 0.3 to 0.55 s and the element from 0.5 to 0.75 s.
void PvPLobbyCharacterInfo::scrollIn(bool fadeOutLater)
{
    const float side = m_blue ? 1.0f : -1.0f;
    if (engine::Node* pBackground = getChildByTag(kBackgroundTag)) {
        pBackground->setOpacity(std::uint8_t{0});
        // The background starts its own width outside: at a width of 300, blue starts at -300 and
        // red at 300, and both slide to 0.
        pBackground->setPositionX(-side * pBackground->getContentSize().width);
        pBackground->setVisible(true);
        pBackground->runAction(engine::Spawn::create(
            {engine::FadeTo::create(0.1f, std::uint8_t{255}),
             engine::Ease::create(engine::EaseKind::In, engine::MoveTo::create(0.15f, {0.0f, 0.0f}), 0.5f)}));
    }
    if (engine::Node* pFace = getChildByTag(kFaceTag)) {
        // The resting place has to be read before the position is changed below, as it is the
        // target of the move.
        const engine::Vec2 place = pFace->getPosition();
        pFace->setOpacity(std::uint8_t{0});
        // The face starts mirrored at double size. On the way from -2 to 1 its X scale passes
        // through zero, so it seems to turn over while it shrinks.
        pFace->setScaleX(-2.0f);
        pFace->setScaleY(2.0f);
        pFace->setPositionX(kFaceSize);
        pFace->setVisible(true);
        pFace->runAction(delayed(
            0.1f,
            engine::Ease::create(engine::EaseKind::Out,
                                 engine::Spawn::create({engine::MoveTo::create(0.25f, place),
                                                        engine::FadeTo::create(0.15f, std::uint8_t{255}),
                                                        engine::ScaleTo::create(0.25f, 1.0f)}),
                                 0.75f)));
    }
    if (engine::Node* pJob = getChildByTag(kJobTag)) {
        const engine::Vec2 place = pJob->getPosition();
        pJob->setOpacity(std::uint8_t{0});
        // The job starts its own width closer to the plate's origin. At a width of 100 blue moves
        // from 50 to 150, red from -50 to -150.
        pJob->setPositionX(kJobX * side - side * pJob->getContentSize().width);
        pJob->setVisible(true);
        pJob->runAction(delayed(
            0.3f,
            engine::Ease::create(engine::EaseKind::Out,
                                 engine::Spawn::create({engine::FadeTo::create(0.25f, std::uint8_t{255}),
                                                        engine::MoveTo::create(0.25f, place)}),
                                 0.5f)));
    }
    if (engine::Node* pElement = getChildByTag(kElementTag)) {
        pElement->setOpacity(std::uint8_t{0});
        pElement->setScale(2.0f);
        pElement->setVisible(true);
        pElement->runAction(
            delayed(0.5f, engine::Spawn::create({engine::FadeTo::create(0.25f, std::uint8_t{255}),
                                                 engine::ScaleTo::create(0.25f, 1.0f)})));
    }
    if (fadeOutLater) {
        // The wait runs on the plate itself, not on a part. It is longer than the 0.75 s entrance,
        // so the fade-out does not meet parts that are still moving in.
        runAction(delayed(kFadeOutDelay,
                          engine::Call::create(engine::weakCallback(this, &PvPLobbyCharacterInfo::fadeOut))));
    }
}

void PvPLobbyCharacterInfo::fadeOut()
{
    // Both sides leave towards the middle of the screen: blue to the right, red to the left.
    const float shift = m_blue ? kFadeOutShift : -kFadeOutShift;
    float delay = 0.0f;
    for (const int tag : {kBackgroundTag, kJobTag, kFaceTag, kElementTag}) {
        engine::Node* pPart = getChildByTag(tag);
        if (!pPart) {
            continue;
        }
        pPart->runAction(delayed(
            delay,
            engine::Ease::create(engine::EaseKind::Out,
                                 engine::Spawn::create({engine::MoveBy::create(0.25f, {shift, 0.0f}),
                                                        engine::FadeTo::create(0.25f, std::uint8_t{0})}),
                                 0.75f)));
        // Only parts that exist add to the delay, so a missing one leaves no gap. With all four
        // the last starts at 0.15 s and ends at 0.4 s.
        delay += 0.05f;
    }
}

} // namespace jqv::battlePvP
