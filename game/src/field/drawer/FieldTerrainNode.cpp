/*
 * Packs convex polygons into triangle strips and draws them with one sheet texture. create starts
 * the texture load and ties the node to the renderer-recreated event. Polygons may be added before
 * the texture arrives, since draw queues nothing until it is there. draw itself only queues a
 * command, and onDraw issues the strips when the renderer runs it.
 */
#include "field/drawer/FieldTerrainNode.h"

#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"

#include "engine/input/CustomEventListener.h"
#include "engine/loop/Director.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/Renderer.h"

namespace jqv::field {

// The shared cell holds the node's address and goes when the node does, so a load callback can
// test for the node without keeping it alive.
FieldTerrainNode::FieldTerrainNode() : m_pAlive(std::make_shared<FieldTerrainNode*>(this))
{
}

// The node's own destructor removes the renderer-recreated listener with the node's others.
FieldTerrainNode::~FieldTerrainNode() = default;

engine::RefPtr<FieldTerrainNode> FieldTerrainNode::create(const std::string& textureName)
{
    auto* pCreated = new FieldTerrainNode;
    engine::RefPtr<FieldTerrainNode> pNode(engine::finishCreate(pCreated, pCreated->init()));
    if (!pNode) {
        return pNode;
    }
    // A cached texture is set straight away, so the node need not wait for the completion below to
    // have something to draw.
    if (ResourceManager::isCached(textureName)) {
        pNode->setTexture(ResourceManager::loadBlockWait<TextureResource>(textureName));
    }
    const std::weak_ptr<FieldTerrainNode*> pAlive = pNode->m_pAlive;
    const bool started = ResourceManager::load<TextureResource>(
        textureName, [pAlive](const std::shared_ptr<Resource>& pLoaded) {
            const auto pSelf = pAlive.lock();
            if (pSelf) {
                (*pSelf)->setTexture(resourceCast<TextureResource>(pLoaded));
            }
        });
    if (!started) {
        return engine::RefPtr<FieldTerrainNode>();
    }
    pNode->setupShader();
    // The listener captures a raw pointer because a counted one would keep the node alive, and the
    // node's destructor is what removes the listener.
    auto* pListener = engine::CustomEventListener::create(
        engine::Director::kEventRendererRecreated,
        [pRaw = pNode.get()](engine::CustomEvent* pEvent) { pRaw->onComeToForeground(pEvent); });
    engine::Director::getInstance().getEventDispatcher().addListenerWithSceneGraphPriority(pListener,
                                                                                           pNode.get());
    return pNode;
}

void FieldTerrainNode::setTexture(std::shared_ptr<TextureResource> pTexture)
{
    // A failed load keeps the texture the node already has.
    if (pTexture) {
        m_pTexture = std::move(pTexture);
    }
}

bool FieldTerrainNode::addConvexhullVertecies(const std::vector<FieldVertex>& vertices, float z)
{
    const std::size_t count = vertices.size();
    if (count == 0) {
        return true;
    }
    if (count > kMaximumBatchVertices) {
        return false;
    }
    // The 2 stands for the joining vertices: a batch of 65530 has no room for a quad, as 65530 + 4
    // + 2 is 65536, one over the limit. A new batch needs no join, so a polygon of exactly 65535
    // still fits.
    if (m_batches.empty() || m_batches.back().size() + count + 2 > kMaximumBatchVertices) {
        m_batches.emplace_back();
    }
    std::vector<engine::gfx::Vertex>& batch = m_batches.back();
    const auto vertexOf = [z](const FieldVertex& vertex) {
        engine::gfx::Vertex out;
        out.x = vertex.position.x;
        out.y = vertex.position.y;
        out.z = z;
        out.u = vertex.texCoord.x;
        out.v = vertex.texCoord.y;
        return out;
    };
    // Repeating the last vertex and the new first one makes triangles without area, which join the
    // polygons invisibly; two quads take 4 + 2 + 4 = 10 vertices.
    if (!batch.empty()) {
        const engine::gfx::Vertex last = batch.back();
        batch.push_back(last);
        batch.push_back(vertexOf(vertices[0]));
    }
    batch.push_back(vertexOf(vertices[0]));
    // Zigzags between both ends of the outline, so the vertices must be listed in order round the
    // polygon: five come out as 0, 4, 1, 3, 2, giving the triangles 0-4-1, 4-1-3 and 1-3-2.
    std::size_t low = 1;
    std::size_t high = count - 1;
    bool fromHigh = true;
    while (low <= high && high > 0) {
        batch.push_back(vertexOf(vertices[fromHigh ? high-- : low++]));
        fromHigh = !fromHigh;
    }
    return true;
}

void FieldTerrainNode::setupShader()
{
    m_program = engine::gfx::Program::TextureAlphaDiscard;
    m_alphaThreshold = kAlphaThreshold;
    ++m_shaderSetups;
}

void FieldTerrainNode::onComeToForeground(engine::CustomEvent*)
{
    setupShader();
}

void FieldTerrainNode::draw(engine::Renderer& renderer, const engine::Mat4& transform, std::uint32_t)
{
    if (m_batches.empty() || !m_pTexture || !m_pTexture->getTexture()) {
        return;
    }
    // The command runs after draw has returned, so it holds a counted reference to the node and
    // its own copy of the transform; the renderer is captured by reference and must outlive the
    // command.
    engine::RefPtr<FieldTerrainNode> pSelf(this);
    renderer.addCommand(std::make_unique<engine::CustomCommand>(
        getGlobalZOrder(), [pSelf, &renderer, transform](engine::gfx::Device& device) {
            pSelf->onDraw(device, renderer, transform);
        }));
}

void FieldTerrainNode::onDraw(engine::gfx::Device& device, engine::Renderer& renderer,
                              const engine::Mat4& transform)
{
    device.setBlendFunc(engine::gfx::BlendFunc::kPremultipliedAlpha);
    device.setProgram(m_program);
    device.setAlphaThreshold(m_alphaThreshold);
    // draw has tested m_pTexture, and setTexture never replaces it with null before the command
    // runs.
    const engine::gfx::TextureId texture = m_pTexture->getTexture()->getName();
    device.setTexture(texture);
    // Nearest reads a single texel, so neighbouring pictures on the sheet are not blended in at a
    // polygon's edge.
    device.setTextureFilter(texture, engine::gfx::TextureFilter::Nearest);
    for (const std::vector<engine::gfx::Vertex>& batch : m_batches) {
        device.drawArrays(engine::gfx::Primitive::TriangleStrip, batch.data(), batch.size(), transform);
        renderer.addDrawnBatches(1);
        renderer.addDrawnVertices(batch.size());
    }
}

} // namespace jqv::field
