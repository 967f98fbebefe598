/*
 * Builds a node with the sky tint and an effect layer, and swaps the effect shown in that layer. A
 * weather record becomes an effect name, the name a path, and ResourceManager loads the path; the
 * completion ends in onLoadedWeatherResournce, which wipes the old effect and adds a player for
 * the new one. The current effect is found by its tag, which wipeWeather takes off a player that
 * is leaving. The scale worked out for an effect is kept for setWeatherNodeTransform.
 */
#include "field/weather/WeatherDecorator.h"

#include "base/utility/MultiID.h"
#include "field/weather/SkyColorBlender.h"
#include "field/weather/WeatherInfoOne.h"
#include "field/weather/WeatherLayer.h"
#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "resource/ResourceManager.h"

#include "engine/actions/Call.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/loop/Director.h"

namespace jqv {

WeatherDecorator::WeatherDecorator() : m_pAlive(std::make_shared<WeatherDecorator*>(this))
{
}

WeatherDecorator::~WeatherDecorator() = default;

engine::RefPtr<WeatherDecorator> WeatherDecorator::create()
{
    auto* pCreated = new WeatherDecorator;
    return engine::RefPtr<WeatherDecorator>(engine::finishCreate(pCreated, pCreated->init()));
}

bool WeatherDecorator::init()
{
    m_pWeatherNode = engine::Node::create();
    if (!m_pWeatherNode) {
        return false;
    }
    engine::Node* pSkyColorNode = engine::Node::create();
    if (!pSkyColorNode) {
        return false;
    }
    m_pBlender = SkyColorBlender::create(pSkyColorNode);
    if (!m_pBlender) {
        return false;
    }
    // The tint lies below the effect layer (5 against 10), so it colours what is under it but not
    // the effects.
    m_pWeatherNode->addChild(pSkyColorNode, kSkyColorZOrder);
    WeatherLayer* pLayer = WeatherLayer::create();
    if (!pLayer) {
        return false;
    }
    m_pWeatherNode->addChild(pLayer, kWeatherLayerZOrder, kWeatherLayerTag);
    return true;
}

void WeatherDecorator::decorateWeatherLayer(const WeatherInfoOne* pInfo, bool fade, float speed)
{
    if (!pInfo) {
        wipeWeather(fade);
        return;
    }
    const MultiID effect(static_cast<std::uint32_t>(pInfo->getFieldEffectID()));
    decorateWeatherLayer(effect.toString(), fade, speed);
}

void WeatherDecorator::decorateWeatherLayer(const std::string& effectName, bool fade, float speed)
{
    // An effect named "fog" would give "weather/effect/fog.qxan".
    const std::string path = kEffectDirectory + effectName + kEffectExtension;
    const std::weak_ptr<WeatherDecorator*> pAlive = m_pAlive;
    const bool started = ResourceManager::load<FlashResource>(
        path, [pAlive, speed, fade](const std::shared_ptr<Resource>& pLoaded) {
            const auto pSelf = pAlive.lock();
            if (pSelf) {
                (*pSelf)->onLoadedWeatherResournce(pLoaded, speed, fade);
            }
        });
    // Once a load has started, the old effect stays until the new one is there; when none starts
    // it is wiped here, so the former weather does not linger.
    if (!started) {
        wipeWeather(fade);
    }
}

void WeatherDecorator::onLoadedWeatherResournce(const std::shared_ptr<Resource>& pResource, float speed,
                                                bool fade)
{
    WeatherLayer* pLayer = getWeatherLayer();
    if (!pLayer) {
        return;
    }
    // Must come before addChild, as the old and the new player use the same tag. It also takes the
    // old effect away when the resource turns out null or not a flash one.
    wipeWeather(fade);
    const auto pFlash = std::dynamic_pointer_cast<FlashResource>(pResource);
    if (!pFlash) {
        return;
    }
    FlashPlayer* pPlayer = FlashPlayer::create(pFlash);
    if (!pPlayer) {
        return;
    }
    // The effect is fitted to the window's height: a window 640 high and an effect 1280 high give
    // 0.5. The width takes the same factor, so the proportions hold.
    const engine::Size window = engine::Director::getInstance().getWinSize();
    const float contentHeight = pPlayer->getContentSize().height;
    // An effect without a height (damaged data) keeps its own size rather than an infinite one.
    const float scale = contentHeight > 0.0f ? window.height / contentHeight : 1.0f;
    pPlayer->setScale(scale);
    m_effectBaseScale = scale;
    pLayer->addChild(pPlayer, 0, WeatherLayer::kCurrentEffectTag);
    pLayer->setPosition(engine::Vec2(window.width * 0.5f, window.height * 0.5f));
    pPlayer->play();
    if (fade) {
        pPlayer->stopAllActions();
        // Without starting at 0 the effect could show at full opacity before the fade-in takes
        // hold.
        pPlayer->setOpacity(std::uint8_t{0});
        pPlayer->runAction(engine::FadeIn::create(kFadeDuration));
    }
    pPlayer->setPlayMotionSpeed(speed);
}

void WeatherDecorator::wipeWeather(bool fade)
{
    WeatherLayer* pLayer = getWeatherLayer();
    if (!pLayer) {
        return;
    }
    auto* pPlayer = dynamic_cast<FlashPlayer*>(pLayer->getChildByTag(WeatherLayer::kCurrentEffectTag));
    if (!pPlayer) {
        return;
    }
    // With the tag gone, a second wipe does not find this player again, and a new effect can take
    // the tag while this one is still fading.
    pPlayer->setTag(0);
    if (!fade) {
        pPlayer->removeFromParent(true);
        return;
    }
    // A fade-in still running would work against the fade-out on the same opacity.
    pPlayer->stopAllActions();
    // The callback shares ownership, so the player is not destroyed by its removal from the parent
    // while its own action is still running.
    const engine::RefPtr<FlashPlayer> pHeld(pPlayer);
    pPlayer->runAction(
        engine::Sequence::create({engine::FadeOut::create(kFadeDuration),
                                  engine::Call::create([pHeld] { pHeld->removeFromParent(true); })}));
}

void WeatherDecorator::decorateSkyColorLayer(const SkyColor& color)
{
    if (m_pBlender) {
        m_pBlender->blendColor(color);
    }
}

WeatherLayer* WeatherDecorator::getWeatherLayer() const
{
    if (!m_pWeatherNode) {
        return nullptr;
    }
    return dynamic_cast<WeatherLayer*>(m_pWeatherNode->getChildByTag(kWeatherLayerTag));
}

void WeatherDecorator::setWeatherNodeTransform(const engine::Vec2& position, float zoom)
{
    if (!m_pWeatherNode) {
        return;
    }
    m_pWeatherNode->setPosition(position);
    // Cancels the camera's zoom, a zoom of 2 giving 0.5; the zoom must not be 0.
    m_pWeatherNode->setScale(1.0f / zoom);
    WeatherLayer* pLayer = getWeatherLayer();
    if (pLayer) {
        // Adds 0.4 for each unit of zoom above 0.5: with a base scale of 1, a zoom of 0.5 gives 1
        // and a zoom of 3 gives 2.
        pLayer->setScale((zoom - 0.5f) / 2.5f + m_effectBaseScale);
    }
}

} // namespace jqv
