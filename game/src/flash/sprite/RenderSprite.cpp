/*
 * Draws a node into a texture and shows that texture as a sprite. renderTexture sets up the
 * texture and the sprite, then addRenderCommand queues the drawing: onBegin, the node's own
 * commands, onEnd and finally onTerminate. The callbacks run only when the renderer executes the
 * queue, so the target node and the texture are kept as members until onEnd lets them go.
 */
#include "flash/sprite/RenderSprite.h"

#include "system/logging/Log.h"
#include "system/object/CCMakeShared.h"
#include "system/utility/ReleaseObjectPool.h"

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
    auto* sprite = new RenderSprite;
    return engine::finishCreate(sprite, sprite->init());
}

RenderSprite* RenderSprite::create(engine::Node* node, const engine::Size& size,
                                   const engine::Mat4& transform)
{
    RenderSprite* sprite = create();
    if (sprite) {
        // The result is not tested: the sprite is returned even when no texture could be made.
        sprite->renderTexture(node, size, transform);
    }
    return sprite;
}

std::shared_ptr<engine::RenderTexture>
RenderSprite::renderTexture(engine::Node* node, const engine::Size& size, const engine::Mat4& transform)
{
    // While a capture of the same node is still queued, its texture is handed back instead of
    // queuing a second one. For a null node the result may be empty.
    if (!node || node == m_targetNode.get()) {
        return m_renderTexture;
    }
    // A default-constructed size stands for the node's own content size.
    const engine::Size textureSize = size == engine::Size() ? node->getContentSize() : size;
    if (textureSize == engine::Size()) {
        logRenderFailure(*node);
        return {};
    }
    auto renderTexture = cc_make_shared(engine::RenderTexture::create(textureSize));
    if (!renderTexture) {
        logRenderFailure(*node);
        return {};
    }
    // The members change only once the new texture exists, so a failure above leaves the previous
    // state as it was.
    m_renderTexture = renderTexture;
    m_targetNode = cc_make_shared(node);
    m_transform = transform;

    setTexture(renderTexture->getTexture());
    setTextureRect(renderTexture->getRect());
    setFlippedY(true);

    addRenderCommand();
    return renderTexture;
}

void RenderSprite::addRenderCommand()
{
    if (!m_renderTexture || !m_targetNode) {
        return;
    }
    engine::Renderer& renderer = engine::Director::getInstance().getRenderer();
    // The begin call and the three custom commands share one depth, so the depth gives no reason
    // to part them.
    const float depth = getGlobalZOrder();
    m_renderTexture->begin(kTransparent, kClearDepth, depth);
    renderer.addCommand(
        std::make_unique<engine::CustomCommand>(depth, [this](engine::gfx::Device&) { onBegin(); }));
    const engine::Node* parent = m_targetNode->getParent();
    m_targetNode->visit(renderer, parent ? parent->getNodeToWorldTransform() : engine::Mat4(), kVisitFlags);
    renderer.addCommand(
        std::make_unique<engine::CustomCommand>(depth, [this](engine::gfx::Device&) { onEnd(); }));
    m_renderTexture->end();
    // The last of the three commands holds the sprite, so it outlives the two that run before it.
    const engine::RefPtr<RenderSprite> pSelf(this);
    renderer.addCommand(std::make_unique<engine::CustomCommand>(
        depth, [pSelf](engine::gfx::Device&) { pSelf->onTerminate(); }));
}

void RenderSprite::onBegin()
{
    engine::Director& director = engine::Director::getInstance();
    // The push happens even without a target, because onEnd pops unconditionally.
    director.pushProjectionMatrix();
    if (m_targetNode) {
        director.multiplyProjectionMatrix(m_transform);
        // The node is visited with its full world transform; the inverse here cancels that,
        // leaving the node in its own space with only m_transform applied.
        director.multiplyProjectionMatrix(m_targetNode->getWorldToNodeTransform());
    }
}

void RenderSprite::onEnd()
{
    engine::Director::getInstance().popProjectionMatrix();
    // With the target cleared, the same node can be captured again by a later renderTexture call.
    m_targetNode.reset();
    m_renderTexture.reset();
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
