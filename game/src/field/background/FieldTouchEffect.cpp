/*
 * Plays a marker that grows and fades from a stored base scale and then hides, ready to be
 * replayed on the same sprite.
 */
#include "field/background/FieldTouchEffect.h"

#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

namespace jqv {

FieldTouchEffect* FieldTouchEffect::create()
{
    auto* pEffect = new FieldTouchEffect;
    return engine::finishCreate(pEffect, pEffect->initWithFile(kPicturePath));
}

void FieldTouchEffect::onEnter()
{
    Sprite::onEnter();
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_baseScale = 1.0f;
}

void FieldTouchEffect::onExit()
{
    Sprite::onExit();
}

void FieldTouchEffect::setScale(float scale)
{
    Sprite::setScale(scale);
    m_baseScale = scale;
}

void FieldTouchEffect::setupAction()
{
    // A flash still running would go on changing scale and opacity, so it stops before both are
    // reset.
    stopAllActions();
    setVisible(true);
    setOpacity(255);
    Sprite::setScale(m_baseScale);
    // The fade ends at opacity 0 and Hide clears the visibility, which is why each replay restores
    // both first.
    runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::ScaleTo::create(kDuration, kGrowth * m_baseScale), engine::FadeOut::create(kDuration)}),
         engine::Hide::create()}));
}

} // namespace jqv
