/*
 * Plays a named flash animation with an optional sound and reports when it has run through.
 * addTelop stores the request, the resource answer builds and starts the player, and the player's
 * repeat callback marks the end; a refused name, a failed load or a call to remove ends it early.
 * These ways out share finishTelop, which clears the request before running its callback. The
 * player itself stays after a normal end, holding its last frame until remove or the next telop
 * takes it down.
 */
#include "hud/effect/NoticeEffect.h"

#include "base/logging/Log.h"
#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "hud/effect/ResourceNameSegment.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"
#include "system/sound/SoundManager.h"

#include <utility>

namespace jqv {

namespace {

// Seeks just before the end, so that the last frame stays on screen.
constexpr float kLastFrameMargin = 0.001F;

} // namespace

void NoticeEffect::NoticeEffectInfo::clear()
{
    name.clear();
    sound = MultiID();
    callback = nullptr;
}

NoticeEffect* NoticeEffect::create(engine::Node* pParent)
{
    auto* pEffect = new NoticeEffect(pParent);
    return engine::finishCreate(pEffect, pEffect->init());
}

NoticeEffect::NoticeEffect(engine::Node* pParent) : m_pParent(pParent)
{
}

NoticeEffect::~NoticeEffect()
{
    // The parent may still hold the player, which must not call back into an effect that no longer
    // exists.
    if (m_pPlayer) {
        m_pPlayer->setRepeatCallback(nullptr, nullptr);
    }
}

void NoticeEffect::addTelop(const NoticeEffectInfo& info)
{
    if (info.name.empty()) {
        return;
    }
    m_info.clear();
    m_info = info;
    loadResource();
}

bool NoticeEffect::loadResource()
{
    if (m_info.name.empty()) {
        return true;
    }
    if (!isResourceNameSegment(m_info.name)) {
        log::push(log::Hud, log::Error, "NoticeEffect: refused the telop name \"%s\"", m_info.name.c_str());
        finishTelop();
        return false;
    }
    const unsigned serial = ++m_loadSerial;
    engine::RefPtr<NoticeEffect> pKept(this);
    const bool requested = ResourceManager::load<FlashResource>(
        animationPath(m_info.name), [pKept, serial](const std::shared_ptr<Resource>& pResource) {
            // An answer is used only if no later load or finish has advanced the serial: after
            // remove, a request numbered 1 finds 2 and is dropped.
            if (serial == pKept->m_loadSerial) {
                pKept->callbackResouce(pResource);
            }
        });
    if (!requested) {
        finishTelop();
    }
    return requested;
}

void NoticeEffect::callbackResouce(const std::shared_ptr<Resource>& pResource)
{
    if (m_info.name.empty()) {
        return;
    }
    // The previous telop's last frame goes only now, when the new resource has answered, so it
    // stays on screen during loading.
    removePlayer();
    const std::shared_ptr<FlashResource> pFlash = resourceCast<FlashResource>(pResource);
    FlashPlayer* pPlayer = pFlash ? FlashPlayer::create(pFlash) : nullptr;
    // An animation without length never reaches its end, so its telop would never report.
    if (!pPlayer || pPlayer->getDuration() <= 0) {
        log::push(log::Hud, log::Error, "NoticeEffect: the telop \"%s\" cannot be played",
                  m_info.name.c_str());
        finishTelop();
        return;
    }
    if (m_info.sound.isValid()) {
        SoundManager::playSound(m_info.sound);
    }
    m_pPlayer = pPlayer;
    m_pPlayer->setRepeatCallback(this,
                                 static_cast<FlashPlayer::RepeatFunction>(&NoticeEffect::onRepeateCallBack));
    if (m_pParent) {
        m_pParent->addChild(m_pPlayer.get());
    }
    m_pPlayer->setVisible(true);
    m_pPlayer->prepare();
    m_pPlayer->play();
}

void NoticeEffect::onRepeateCallBack(engine::Ref*)
{
    // The first repeat is taken as the end of the telop, so the animation is paused before it runs
    // a second time.
    if (m_pPlayer) {
        m_pPlayer->pauseAnimation();
        m_pPlayer->seek(m_pPlayer->getLength() - kLastFrameMargin);
        m_pPlayer->setVisible(true);
    }
    finishTelop();
}

void NoticeEffect::remove()
{
    // After a normal end only the held frame is left to take away; during loading or play,
    // finishTelop also runs the callback.
    removePlayer();
    finishTelop();
}

std::string NoticeEffect::animationPath(const std::string& name)
{
    return "motion/telop/telop_" + name + ".qxan";
}

void NoticeEffect::removePlayer()
{
    if (!m_pPlayer) {
        return;
    }
    m_pPlayer->setRepeatCallback(nullptr, nullptr);
    if (m_pParent) {
        m_pPlayer->removeFromParent(true);
    }
    m_pPlayer = nullptr;
}

void NoticeEffect::finishTelop()
{
    if (m_info.name.empty()) {
        return;
    }
    ++m_loadSerial;
    // Moving the request out first lets the callback call addTelop without its new request being
    // cleared afterwards.
    NoticeEffectInfo ending = std::move(m_info);
    m_info.clear();
    if (ending.callback) {
        ending.callback();
    }
}

} // namespace jqv
