/*
 * Covers or uncovers the screen by animating the opacity of one colour layer of the visible size.
 * An initialize call sets the opacity the fade begins from, and the matching start call queues a
 * delay, a fade and a final callback on the layer. That callback sets m_ended, which didEnded
 * reports, so initialize must come before start.
 */
#include "system/scene/transition/TransitionEffectFade.h"

#include "base/object/CCMakeShared.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/loop/Director.h"
#include "engine/scene/ColorLayer.h"

namespace jqv {

namespace {

constexpr std::uint8_t kTransparent = 0;
constexpr std::uint8_t kOpaque = 255;

} // namespace

TransitionEffectFade* TransitionEffectFade::create(const engine::Color3B& colour)
{
    auto* pEffect = new TransitionEffectFade();
    return engine::finishCreate(pEffect, pEffect->init(colour));
}

// The callback queued by start captures this; stopping the layer's actions keeps it from writing
// m_ended into a destroyed effect. The layer is null here when init failed before making it.
TransitionEffectFade::~TransitionEffectFade()
{
    if (m_pColorLayer) {
        m_pColorLayer->stopAllActions();
    }
}

bool TransitionEffectFade::init(const engine::Color3B& colour)
{
    if (!engine::Node::init()) {
        return false;
    }
    const engine::Size visibleSize = engine::Director::getInstance().getVisibleSize();
    m_pColorLayer = cc_make_shared(engine::ColorLayer::create(
        engine::Color4B(colour.r, colour.g, colour.b, kTransparent), visibleSize.width, visibleSize.height));
    if (!m_pColorLayer) {
        return false;
    }
    m_pColorLayer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pColorLayer->setPositionY(0.0f);
    addChild(m_pColorLayer.get());
    return true;
}

// The way in begins fully covered, so the new scene stays hidden through the start delay.
void TransitionEffectFade::initializeIn(const std::shared_ptr<Scene>&)
{
    m_pColorLayer->setOpacity(kOpaque);
}

void TransitionEffectFade::initializeOut(const std::shared_ptr<Scene>&)
{
    m_pColorLayer->setOpacity(kTransparent);
}

void TransitionEffectFade::startIn(const std::shared_ptr<Scene>&)
{
    start(kFadeIn);
}

void TransitionEffectFade::startOut(const std::shared_ptr<Scene>&)
{
    start(kFadeOut);
}

void TransitionEffectFade::start(FadeType type)
{
    m_fadeType = type;
    // An effect started again must not still report the end of its previous fade.
    m_ended = false;
    const std::uint8_t target = type == kFadeOut ? kOpaque : kTransparent;
    m_pColorLayer->runAction(engine::Sequence::create({
        engine::Delay::create(kStartDelay),
        engine::FadeTo::create(kFadeDuration, target),
        engine::Call::create([this] { m_ended = true; }),
    }));
}

} // namespace jqv
