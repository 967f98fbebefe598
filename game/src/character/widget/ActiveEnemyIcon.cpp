/*
 * Shows at most one of two animations, chosen by the enemy's state. Both are requested at creation
 * and kept once loaded, so a state change only swaps which one is attached. Loading and state
 * changes can come in either order: whichever comes second puts the animation on show.
 */
#include "character/widget/ActiveEnemyIcon.h"

#include "character/widget/OverheadAnimation.h"
#include "flash/resource/FlashResource.h"
#include "gui/FlashAnimation.h"
#include "resource/ResourceManager.h"

namespace jqv {

namespace {

using State = GmClProto::e_ActiveEnemyState;

// Removing an animation from its parent does not destroy it, as the icon's own reference keeps it
// for the next showing.
void detach(gui::FlashAnimation* pAnimation)
{
    if (pAnimation && pAnimation->getParent()) {
        pAnimation->removeFromParentAndCleanup(true);
    }
}

} // namespace

ActiveEnemyIcon* ActiveEnemyIcon::create(const GmClProto::e_ActiveEnemyState& state)
{
    auto* pWidget = new ActiveEnemyIcon();
    return engine::finishCreate(pWidget, pWidget->init(state.value));
}

bool ActiveEnemyIcon::init(int state)
{
    if (!gui::Component::init()) {
        return false;
    }
    // The state is set before the requests because the load callback compares against it.
    m_state = state;
    return requestAnimation(kIdlingFile, State::IDLING) && requestAnimation(kTargetingFile, State::TARGETING);
}

bool ActiveEnemyIcon::requestAnimation(const char* path, int state)
{
    // The callback holds this reference, so the icon stays alive until the load has reported back.
    const engine::RefPtr<ActiveEnemyIcon> pKept(this);
    return ResourceManager::load<FlashResource>(path,
                                                [pKept, state](const std::shared_ptr<Resource>& pResource) {
                                                    pKept->onAnimationLoaded(pResource, state);
                                                });
}

void ActiveEnemyIcon::onAnimationLoaded(const std::shared_ptr<Resource>& pResource, int state)
{
    gui::FlashAnimation* pAnimation = makeOverheadAnimation(pResource);
    if (!pAnimation) {
        return;
    }
    (state == State::IDLING ? m_pIdling : m_pTargeting) = pAnimation;
    // An animation for another state is only stored; `changeActiveEnemyState` shows it when its
    // state comes.
    if (state != m_state) {
        return;
    }
    detach(state == State::IDLING ? m_pTargeting.get() : m_pIdling.get());
    showAnimation(pAnimation);
}

void ActiveEnemyIcon::showAnimation(gui::FlashAnimation* pAnimation)
{
    setContentSize(pAnimation->getContentSize());
    updateAlignment();
    // An animation that is already attached is taken off first, so that it is never added as a
    // child twice.
    detach(pAnimation);
    addChildComponent(pAnimation);
    pAnimation->play();
}

void ActiveEnemyIcon::changeActiveEnemyState(const GmClProto::e_ActiveEnemyState& state)
{
    // Repeating the current state returns early, which keeps the running animation from starting
    // over.
    if (state.value == m_state) {
        return;
    }
    m_state = state.value;
    if (m_state == State::IDLING && m_pIdling) {
        detach(m_pTargeting.get());
        showAnimation(m_pIdling.get());
    } else if (m_state == State::TARGETING && m_pTargeting) {
        detach(m_pIdling.get());
        showAnimation(m_pTargeting.get());
    } else {
        // Reached when the new state has no animation or its animation has not loaded. Going from
        // idling to targeting too early, for example, leaves the icon empty until
        // `onAnimationLoaded` fills it.
        if (m_state != State::TARGETING) {
            detach(m_pTargeting.get());
        }
        detach(m_pIdling.get());
    }
}

} // namespace jqv
