/*
 * Loads a marker's animation in the background and fades it in and out. `show` and `hide` record
 * the wanted state in `m_showing` even while there is no player yet, and `onLoadCompleteResource`
 * applies that state once the animation arrives. Fades run on the player, while visibility is
 * switched on the marker itself, at the start of `show` and in `onFadeOut`.
 */
#include "field/marker/Marker.h"

#include "base/logging/Log.h"
#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/WeakRef.h"

namespace jqv::field {

namespace {

constexpr float kArrivalFadeIn = 0.1f;
constexpr float kBlinkHold = 0.5f;
constexpr float kBlinkFadeOut = 0.2f;

} // namespace

Marker* Marker::create(MarkerType type)
{
    auto* pMarker = new Marker(type);
    return engine::finishCreate(pMarker, pMarker->init());
}

Marker::~Marker() = default;

std::string Marker::getResourcePath(MarkerType type)
{
    // The substitute kind shares its animation with the no-movement kind; only the destination has
    // its own.
    return std::string("map/common/") + (type == kMarkerDestination ? "marker000" : "marker001") + ".qxan";
}

bool Marker::initialize()
{
    // The strong reference keeps the marker alive for as long as the loader holds the callback,
    // even if its owner lets go first.
    const engine::RefPtr<Marker> pSelf(this);
    ResourceManager::load<FlashResource>(
        getResourcePath(m_type),
        [pSelf](const std::shared_ptr<Resource>& pResource) { pSelf->onLoadCompleteResource(pResource); });
    return true;
}

void Marker::onLoadCompleteResource(const std::shared_ptr<Resource>& pResource)
{
    const auto pFlash = resourceCast<FlashResource>(pResource);
    FlashPlayer* pPlayer = pFlash ? FlashPlayer::create(pFlash) : nullptr;
    // After a failure `m_pPlayer` stays null, so later calls to `show` and `hide` still work but
    // have nothing to animate.
    if (!pPlayer) {
        log::push(log::Field, log::Error, "Marker: cannot play %s", getResourcePath(m_type).c_str());
        return;
    }
    m_pPlayer = pPlayer;
    m_pPlayer->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    addChild(m_pPlayer.get());
    // A marker erased before its animation arrived stays hidden.
    if (m_showing) {
        show(kArrivalFadeIn);
    } else {
        onFadeOut();
    }
}

void Marker::show(float fadeIn)
{
    m_showing = true;
    setVisible(true);
    if (!m_pPlayer) {
        return;
    }
    // A fade-out still running would otherwise end in `onFadeOut` and hide the marker that was
    // just shown again.
    m_pPlayer->stopAllActions();
    if (m_type == kMarkerNoMovement) {
        // With a fade-in of 0.1 the blink takes 0.1 + 0.5 + 0.2 = 0.8 seconds before the node is
        // hidden. The callback is weak because the marker owns the player and the player runs the
        // action, so a strong one would close a reference cycle.
        m_pPlayer->runAction(
            engine::Sequence::create({engine::FadeIn::create(fadeIn), engine::Delay::create(kBlinkHold),
                                      engine::FadeTo::create(kBlinkFadeOut, 0),
                                      engine::Call::create(engine::weakCallback(this, &Marker::onFadeOut))}));
    } else {
        m_pPlayer->runAction(engine::FadeIn::create(fadeIn));
    }
    m_pPlayer->play();
}

void Marker::hide(float fadeOut)
{
    m_showing = false;
    if (!m_pPlayer) {
        return;
    }
    m_pPlayer->stopAllActions();
    m_pPlayer->runAction(
        engine::Sequence::create({engine::FadeTo::create(fadeOut, 0),
                                  engine::Call::create(engine::weakCallback(this, &Marker::onFadeOut))}));
}

void Marker::onFadeOut()
{
    setVisible(false);
}

} // namespace jqv::field
