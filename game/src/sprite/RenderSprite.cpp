/*
 * Draws a node into a render texture and shows the result as a sprite. renderTexture prepares the
 * texture and queues the drawing through addRenderCommand; the renderer later runs onBegin, the
 * node's own commands, onEnd and onTerminate in that order. The node and the render texture are
 * held from the request until onEnd, and these two members tell whether a drawing is pending.
 */
#include "sprite/RenderSprite.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "base/utility/ReleaseObjectPool.h"

#include "engine/base/RefPtr.h"
#include "engine/loop/Director.h"
#include "engine/pictures/RenderTexture.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace jqv {

namespace {

constexpr std::uint32_t kVisitFlags = 1;
const engine::Color4F kTransparent(0.0f, 0.0f, 0.0f, 0.0f);
constexpr float kClearDepth = 1.0f;

void logRenderFailure(const engine::Node& node)
{
    log::push(log::Channel::Graphics, log::SeverityLevel::Error,
              "RenderSprite::renderTexture() failed, target name is %s", node.getName().c_str());
}

} // namespace

RenderSprite* RenderSprite::create()
{
    auto* pSprite = new RenderSprite;
    return engine::finishCreate(pSprite, pSprite->init());
}

RenderSprite* RenderSprite::create(engine::Node* pNode, const engine::Size& size,
                                   const engine::Mat4& transform)
{
    RenderSprite* pSprite = create();
    if (pSprite) {
        pSprite->renderTexture(pNode, size, transform);
    }
    return pSprite;
}

std::shared_ptr<engine::RenderTexture>
RenderSprite::renderTexture(engine::Node* pNode, const engine::Size& size, const engine::Mat4& transform)
{
    // Asking again for a node whose drawing is pending queues nothing more. Once onEnd has let the
    // node go, the same node can be drawn afresh.
    if (!pNode || pNode == m_pTargetNode.get()) {
        return m_pRenderTexture;
    }
    const engine::Size textureSize = size == engine::Size() ? pNode->getContentSize() : size;
    if (textureSize == engine::Size()) {
        logRenderFailure(*pNode);
        return {};
    }
    auto pRenderTexture = cc_make_shared(engine::RenderTexture::create(textureSize));
    if (!pRenderTexture) {
        logRenderFailure(*pNode);
        return {};
    }
    // The members change only after both checks have passed, so a failed call leaves the former
    // snapshot as it was.
    m_pRenderTexture = pRenderTexture;
    m_pTargetNode = cc_make_shared(pNode);
    m_transform = transform;

    setTexture(pRenderTexture->getTexture());
    setTextureRect(pRenderTexture->getRect());
    setFlippedY(true);

    addRenderCommand();
    return pRenderTexture;
}

void RenderSprite::addRenderCommand()
{
    if (!m_pRenderTexture || !m_pTargetNode) {
        return;
    }
    engine::Renderer& renderer = engine::Director::getInstance().getRenderer();
    const float depth = getGlobalZOrder();
    // The begin call and the custom commands share one depth, the sprite's global z order, and are
    // queued in the order they must run.
    m_pRenderTexture->begin(kTransparent, kClearDepth, depth);
    renderer.addCommand(
        std::make_unique<engine::CustomCommand>(depth, [this](engine::gfx::Device&) { onBegin(); }));
    const engine::Node* pParent = m_pTargetNode->getParent();
    // The node is visited under its parent's world transform, as in the scene; onBegin takes that
    // placing out again.
    m_pTargetNode->visit(renderer, pParent ? pParent->getNodeToWorldTransform() : engine::Mat4(),
                         kVisitFlags);
    renderer.addCommand(
        std::make_unique<engine::CustomCommand>(depth, [this](engine::gfx::Device&) { onEnd(); }));
    m_pRenderTexture->end();
    // The last of the three commands holds the sprite, so it outlives the two that run before it.
    const engine::RefPtr<RenderSprite> pSelf(this);
    renderer.addCommand(std::make_unique<engine::CustomCommand>(
        depth, [pSelf](engine::gfx::Device&) { pSelf->onTerminate(); }));
}

void RenderSprite::onBegin()
{
    engine::Director& director = engine::Director::getInstance();
    // Pushed even without a target, because onEnd pops in either case and the two must balance.
    director.pushProjectionMatrix();
    if (m_pTargetNode) {
        director.multiplyProjectionMatrix(m_transform);
        // Cancels the node's place in the scene: a node moved to x 300 draws at 300, the inverse
        // takes the 300 off, and the picture starts at 0 in the texture. m_transform is multiplied
        // in first, so it acts on the node's own coordinates.
        director.multiplyProjectionMatrix(m_pTargetNode->getWorldToNodeTransform());
    }
}

void RenderSprite::onEnd()
{
    engine::Director::getInstance().popProjectionMatrix();
    // The sprite goes on with the texture given to setTexture. From here getRenderTexture is
    // empty, and addRenderCommand returns at once until renderTexture sets both members again.
    m_pTargetNode.reset();
    m_pRenderTexture.reset();
}

// Held by nothing but the command running this, the sprite goes through the release pool to the
// next frame instead of going with the command.
void RenderSprite::onTerminate()
{
    if (getReferenceCount() == 1) {
        utility::ReleaseObjectPool::push(this);
    }
}

} // namespace jqv
