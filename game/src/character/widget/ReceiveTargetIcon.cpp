/*
 * Loads an animation and plays it on request, facing either side. Loading and starting may come in
 * either order: a start before the animation is there is remembered and carried out once it
 * arrives. The widget has no size until the animation starts, and none again after
 * deleteAnimation.
 */
#include "character/widget/ReceiveTargetIcon.h"

#include "character/widget/OverheadAnimation.h"
#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "gui/FlashAnimation.h"
#include "resource/ResourceManager.h"

namespace jqv {

ReceiveTargetIcon* ReceiveTargetIcon::create()
{
    auto* pWidget = new ReceiveTargetIcon();
    return engine::finishCreate(pWidget, pWidget->init());
}

bool ReceiveTargetIcon::init()
{
    if (!gui::Component::init()) {
        return false;
    }
    setContentSize(engine::Size());
    updateAlignment();
    // The callback holds this reference, so the widget outlives a load that is still going on.
    const engine::RefPtr<ReceiveTargetIcon> pKept(this);
    return ResourceManager::load<FlashResource>(
        kFile, [pKept](const std::shared_ptr<Resource>& pResource) { pKept->onAnimationLoaded(pResource); });
}

void ReceiveTargetIcon::onAnimationLoaded(const std::shared_ptr<Resource>& pResource)
{
    m_pAnimation = makeOverheadAnimation(pResource);
    if (!m_pAnimation) {
        return;
    }
    m_pAnimation->setPlayMode(gui::FlashAnimation::PlayManual);
    m_pAnimation->stop();
    addChildComponent(m_pAnimation.get());
    if (m_startPending) {
        m_startPending = false;
        startAnimation();
    }
}

void ReceiveTargetIcon::changeSide(bool side)
{
    // The side is stored even without an animation; startAnimation applies it later.
    m_side = side;
    if (!m_pAnimation) {
        return;
    }
    // A negative x scale mirrors the animation for the other side.
    m_pAnimation->setScaleX(side ? 1.0f : -1.0f);
    setAlignmentFlags(side ? kRightSideFlags : kLeftSideFlags);
    updateAlignment();
}

void ReceiveTargetIcon::startAnimation()
{
    if (!m_pAnimation) {
        m_startPending = true;
        return;
    }
    setContentSize(m_pAnimation->getContentSize());
    m_pAnimation->applyToTransformFromAnchor();
    changeSide(m_side);
    m_pAnimation->play();
    updateAlignmentRecursive();
}

bool ReceiveTargetIcon::isPlaying() const
{
    return m_pAnimation && m_pAnimation->getPlayer()->getState() == FlashPlayer::kStatePlaying;
}

void ReceiveTargetIcon::deleteAnimation()
{
    // A start still waiting is dropped, so an animation that loads later stays still. A loaded one
    // is stopped but kept, and startAnimation can play it again.
    m_startPending = false;
    if (m_pAnimation) {
        m_pAnimation->getPlayer()->setRepeatCallback(nullptr, nullptr);
        m_pAnimation->stop();
    }
    setContentSize(engine::Size());
    updateAlignmentRecursive();
}

} // namespace jqv
