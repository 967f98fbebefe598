/*
 * Wipes the screen with a black cover that has a textured edge on one side, both children of one
 * node that moves left. For the way out the edge leads and the cover follows until it fills the
 * screen; for the way in the cover leaves with the edge behind it. The edge uses the shared static
 * texture when it is loaded and otherwise loads its own. A wipe started before its texture has
 * arrived waits, and onLoadComplete then sets it moving.
 */
#include "system/scene/transition/TransitionEffectBattleIn.h"

#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"
#include "sprite/Sprite.h"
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
    auto* pEffect = new TransitionEffectBattleIn();
    return engine::finishCreate(pEffect, pEffect->init());
}

void TransitionEffectBattleIn::initializeTransitionResource()
{
    // If the request is refused no answer will come to release the delegate, so this pointer drops
    // the reference on leaving the scope.
    engine::RefPtr<ResourceLoadDelegate> pDelegate = ResourceLoadDelegate::create();
    // The callback holds only a bare pointer; the reference detached below is what keeps the
    // delegate alive until the answer.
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
    // Effects created after this load the edge texture themselves, through createEdge.
    s_pTransitionTextureRes.reset();
}

bool TransitionEffectBattleIn::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    Sprite* pEdge = createEdge();
    if (!pEdge) {
        return false;
    }
    addChild(pEdge, 0, kEdgeTag);
    const engine::Size visibleSize = engine::Director::getInstance().getVisibleSize();
    engine::ColorLayer* pCover =
        engine::ColorLayer::create(engine::Color4B(0, 0, 0, 255), visibleSize.width, visibleSize.height);
    if (!pCover) {
        return false;
    }
    // With the anchor in the corner, the cover's x is its left side, which the arithmetic in
    // startAction relies on.
    pCover->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    pCover->setPositionY(0.0f);
    addChild(pCover, 0, kCoverTag);
    return true;
}

Sprite* TransitionEffectBattleIn::createEdge()
{
    // Three ways in turn: the shared texture, a load of its own that reports to onLoadComplete,
    // and last an empty sprite with m_textureMissing set, so that the wipe does not wait for a
    // texture that will not come.
    if (Sprite* pEdge = s_pTransitionTextureRes ? Sprite::create(s_pTransitionTextureRes) : nullptr) {
        return pEdge;
    }
    if (Sprite* pEdge =
            Sprite::create(kTexturePath, this,
                           static_cast<Sprite::LoadCallback>(&TransitionEffectBattleIn::onLoadComplete))) {
        return pEdge;
    }
    m_textureMissing = true;
    return Sprite::create();
}

// The sprite hands the resource over by value.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void TransitionEffectBattleIn::onLoadComplete(Sprite* pSprite, std::shared_ptr<Resource> pResource)
{
    // A failed load also counts as an answer: the wipe then runs as a bare cover with an edge
    // width of 0.
    if (!pResource || !pSprite->getTexture()) {
        m_textureMissing = true;
    }
    // When the answer comes before start, nothing moves yet; start will find through canMove that
    // it need not wait.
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
    // The way out starts one screen width to the right, out of view; the way in starts at the
    // origin, with the screen covered.
    if (type == kWipeOut) {
        position.x += director.getVisibleSize().width;
    }
    setPosition(position);
    m_ended = false;
    // Set before the test below, because a wipe that has to wait is started by onLoadComplete only
    // if this flag is on.
    m_running = true;
    if (canMove()) {
        startAction();
    }
}

bool TransitionEffectBattleIn::canMove() const
{
    // False only while the load is pending: there is no texture yet, and it is not known to be
    // missing.
    return getEdge()->getTexture() || m_textureMissing;
}

void TransitionEffectBattleIn::startAction()
{
    const engine::Director& director = engine::Director::getInstance();
    const engine::Vec2 origin = director.getVisibleOrigin();
    const engine::Size visibleSize = director.getVisibleSize();
    Sprite* pEdge = getEdge();
    pEdge->setScaleX(kEdgeScaleX);
    pEdge->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    const engine::Texture* pTexture = pEdge->getTexture();
    const float edgeWidth = pTexture ? pTexture->getPixelsWide() * pEdge->getScaleX() : 0.0f;
    // Stretches the node so that the edge is as high as the screen: a texture 320 high in a view
    // 640 high gives 2. The height test avoids a division by zero.
    if (pTexture && pTexture->getPixelsHigh() > 0) {
        setScaleY(visibleSize.height / pTexture->getPixelsHigh());
    }

    engine::Sequence* pSequence = nullptr;
    const auto pFinish = engine::Call::create([this] { onActionFinish(); });
    // With origin 0, a view 960 wide and an edge 100 wide, the node moves from 960 to -100. The
    // cover sits 100 to the right of the edge, so its left side stops at 0 and it fills the
    // screen.
    if (m_wipeType == kWipeOut) {
        pEdge->setFlippedX(false);
        pEdge->setPositionX(0.0f);
        getCover()->setPositionX(edgeWidth);
        pSequence = engine::Sequence::create(
            {engine::Delay::create(kStartDelay),
             engine::MoveTo::create(kMoveDuration, engine::Vec2(origin.x - edgeWidth, 0.0f)), pFinish});
    } else {
        // The edge is mirrored and placed behind the cover. With the same numbers the node moves
        // from 0 to -1060, which takes the edge from 960 to -100, just out of view on the left.
        // The finish is called only after the extra hold.
        pEdge->setFlippedX(true);
        pEdge->setPositionX(origin.x + visibleSize.width);
        getCover()->setPositionX(0.0f);
        pSequence = engine::Sequence::create(
            {engine::Delay::create(kStartDelay),
             engine::MoveTo::create(kMoveDuration,
                                    engine::Vec2(origin.x - visibleSize.width - edgeWidth, 0.0f)),
             engine::Delay::create(kHoldAfterWayIn), pFinish});
    }
    setVisible(true);
    // One effect can serve the way out and then the way in, so an action left from before is
    // stopped; otherwise it would go on moving the node and could call onActionFinish too early.
    stopAllActions();
    runAction(pSequence);
}

void TransitionEffectBattleIn::onActionFinish()
{
    // With this off, a texture that arrives later no longer starts a movement.
    m_running = false;
    m_ended = true;
}

Sprite* TransitionEffectBattleIn::getEdge() const
{
    // The casts here and in getCover rely on init having added these types under these tags.
    return static_cast<Sprite*>(getChildByTag(kEdgeTag));
}

engine::ColorLayer* TransitionEffectBattleIn::getCover() const
{
    return static_cast<engine::ColorLayer*>(getChildByTag(kCoverTag));
}

} // namespace jqv
