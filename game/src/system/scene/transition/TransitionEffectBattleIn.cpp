#include "system/scene/transition/TransitionEffectBattleIn.h"

#include "flash/sprite/Sprite.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"
#include "system/scene/transition/ResourceLoadDelegate.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/loop/Director.h"
#include "engine/pictures/Texture.h"
#include "engine/scene/ColorLayer.h"

namespace jqv {

std::shared_ptr<TextureResource> TransitionEffectBattleIn::s_pTransitionTextureRes;

bool TransitionEffectBattleIn::requestTexture(std::function<void(std::shared_ptr<Resource>)> callback)
{
    return ResourceManager::load<TextureResource>(kTexturePath, std::move(callback));
}

engine::Texture* TransitionEffectBattleIn::getTransitionTexture()
{
    return s_pTransitionTextureRes ? s_pTransitionTextureRes->getTexture() : nullptr;
}

TransitionEffectBattleIn* TransitionEffectBattleIn::create()
{
    auto* effect = new TransitionEffectBattleIn();
    return engine::finishCreate(effect, effect->init());
}

void TransitionEffectBattleIn::initializeTransitionResource()
{
    engine::RefPtr<ResourceLoadDelegate> pDelegate = ResourceLoadDelegate::create();
    const bool requested =
        requestTexture([pReceiver = pDelegate.get()](const std::shared_ptr<Resource>& pResource) {
            pReceiver->onLoadResource(pResource);
        });
    if (requested) {
        // The delegate lets this reference go itself, once the answer has come.
        pDelegate.detach();
    }
}

void TransitionEffectBattleIn::terminateTransitionResource()
{
    s_pTransitionTextureRes.reset();
}

bool TransitionEffectBattleIn::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    Sprite* edge = createEdge();
    if (!edge) {
        return false;
    }
    addChild(edge, 0, kEdgeTag);
    const engine::Size visibleSize = engine::Director::getInstance().getVisibleSize();
    engine::ColorLayer* cover =
        engine::ColorLayer::create(engine::Color4B(0, 0, 0, 255), visibleSize.width, visibleSize.height);
    if (!cover) {
        return false;
    }
    cover->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    cover->setPositionY(0.0f);
    addChild(cover, 0, kCoverTag);
    return true;
}

Sprite* TransitionEffectBattleIn::createEdge()
{
    if (Sprite* edge = s_pTransitionTextureRes ? Sprite::create(s_pTransitionTextureRes) : nullptr) {
        return edge;
    }
    if (Sprite* edge =
            Sprite::create(kTexturePath, this,
                           static_cast<Sprite::LoadCallback>(&TransitionEffectBattleIn::onLoadComplete))) {
        return edge;
    }
    m_textureMissing = true;
    return Sprite::create();
}

// The sprite hands the resource over by value.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void TransitionEffectBattleIn::onLoadComplete(Sprite* sprite, std::shared_ptr<Resource> resource)
{
    if (!resource || !sprite->getTexture()) {
        m_textureMissing = true;
    }
    if (m_running) {
        startAction();
    }
}

void TransitionEffectBattleIn::initializeIn(const std::shared_ptr<Scene>&)
{
}

void TransitionEffectBattleIn::initializeOut(const std::shared_ptr<Scene>&)
{
}

void TransitionEffectBattleIn::startIn(const std::shared_ptr<Scene>&)
{
    start(kWipeIn);
}

void TransitionEffectBattleIn::startOut(const std::shared_ptr<Scene>&)
{
    start(kWipeOut);
}

void TransitionEffectBattleIn::start(WipeType type)
{
    m_wipeType = type;
    const engine::Director& director = engine::Director::getInstance();
    engine::Vec2 position = director.getVisibleOrigin();
    if (type == kWipeOut) {
        position.x += director.getVisibleSize().width;
    }
    setPosition(position);
    m_ended = false;
    m_running = true;
    if (canMove()) {
        startAction();
    }
}

bool TransitionEffectBattleIn::canMove() const
{
    return getEdge()->getTexture() || m_textureMissing;
}

void TransitionEffectBattleIn::startAction()
{
    const engine::Director& director = engine::Director::getInstance();
    const engine::Vec2 origin = director.getVisibleOrigin();
    const engine::Size visibleSize = director.getVisibleSize();
    Sprite* edge = getEdge();
    edge->setScaleX(kEdgeScaleX);
    edge->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    const engine::Texture* texture = edge->getTexture();
    const float edgeWidth = texture ? texture->getPixelsWide() * edge->getScaleX() : 0.0f;
    if (texture && texture->getPixelsHigh() > 0) {
        setScaleY(visibleSize.height / texture->getPixelsHigh());
    }

    engine::Sequence* sequence = nullptr;
    const auto finish = engine::Call::create([this] { onActionFinish(); });
    if (m_wipeType == kWipeOut) {
        edge->setFlippedX(false);
        edge->setPositionX(0.0f);
        getCover()->setPositionX(edgeWidth);
        sequence = engine::Sequence::create(
            {engine::Delay::create(kStartDelay),
             engine::MoveTo::create(kMoveDuration, engine::Vec2(origin.x - edgeWidth, 0.0f)), finish});
    } else {
        edge->setFlippedX(true);
        edge->setPositionX(origin.x + visibleSize.width);
        getCover()->setPositionX(0.0f);
        sequence = engine::Sequence::create(
            {engine::Delay::create(kStartDelay),
             engine::MoveTo::create(kMoveDuration,
                                    engine::Vec2(origin.x - visibleSize.width - edgeWidth, 0.0f)),
             engine::Delay::create(kHoldAfterWayIn), finish});
    }
    setVisible(true);
    stopAllActions();
    runAction(sequence);
}

void TransitionEffectBattleIn::onActionFinish()
{
    m_running = false;
    m_ended = true;
}

Sprite* TransitionEffectBattleIn::getEdge() const
{
    return static_cast<Sprite*>(getChildByTag(kEdgeTag));
}

engine::ColorLayer* TransitionEffectBattleIn::getCover() const
{
    return static_cast<engine::ColorLayer*>(getChildByTag(kCoverTag));
}

} // namespace jqv
