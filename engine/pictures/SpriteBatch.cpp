/*
 * Draws a tree of sprites that share one texture with a single addQuads call. The addChild
 * overrides let in only sprites showing that texture. `visit` does not let the children draw
 * themselves: `collect` walks the subtree and gathers their transformed vertices in m_vertices.
 * Program, blend function and global z order come from the batch, so values set on a child have no
 * effect here.
 */
#include "engine/pictures/SpriteBatch.h"

#include "engine/log/Log.h"
#include "engine/pictures/Sprite.h"
#include "engine/render/Renderer.h"

namespace engine {

SpriteBatch* SpriteBatch::create(Texture* texture, std::size_t capacity)
{
    auto* batch = new SpriteBatch;
    return finishCreate(batch, batch->initWithTexture(texture, capacity));
}

bool SpriteBatch::initWithTexture(Texture* texture, std::size_t capacity)
{
    if (!texture || !init()) {
        return false;
    }
    m_pTexture = texture;
    m_capacity = capacity;
    // Chosen once from the texture's alpha kind; it stays until setBlendFunc replaces it.
    m_blend = texture->hasPremultipliedAlpha() ? gfx::BlendFunc::kPremultipliedAlpha
                                               : gfx::BlendFunc::kStraightAlpha;
    return true;
}

bool SpriteBatch::accepts(Node* child) const
{
    // The cast yields null for a null child as well, so that is refused too.
    const auto* sprite = dynamic_cast<Sprite*>(child);
    if (sprite && sprite->getTexture() == m_pTexture.get()) {
        return true;
    }
    log("Assert failed: %s", "SpriteBatch::addChild needs a sprite of the batch's texture");
    return false;
}

void SpriteBatch::addChild(Node* child, int localZOrder, int tag)
{
    if (accepts(child)) {
        Node::addChild(child, localZOrder, tag);
    }
}

void SpriteBatch::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (accepts(child)) {
        Node::addChild(child, localZOrder, name);
    }
}

// Goes depth first: children with a negative local z order, then the node's own quad, then the
// other children. Children at -1, 0 and 2 give the order -1, node, 0, 2. An invisible child leaves
// out its whole subtree.
void SpriteBatch::collect(Node& node, const Mat4& transform, std::vector<gfx::Vertex>& vertices) const
{
    // The loops below share one index and rely on sorted children: the first stops at the first z
    // order of 0 or more, and the second carries on from there.
    node.sortAllChildren();
    const auto& children = node.getChildren();
    std::size_t i = 0;
    const auto emit = [this, &transform, &vertices](Node* child) {
        if (child->isVisible()) {
            collect(*child, transform * child->getNodeToParentTransform(), vertices);
        }
    };
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        emit(children[i]);
    }
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    // The batch itself is not a Sprite and adds no quad. Deeper nodes were not checked by
    // `accepts`, so one with another texture is left out here, though its children are still
    // walked.
    if (sprite && sprite->getTexture() == m_pTexture.get()) {
        const auto quad = sprite->getQuad(transform);
        vertices.insert(vertices.end(), quad.begin(), quad.end());
    }
    for (; i < children.size(); ++i) {
        emit(children[i]);
    }
}

void SpriteBatch::visit(Renderer& renderer, const Mat4& parentTransform, std::uint32_t parentFlags)
{
    if (!isVisible()) {
        return;
    }
    processParentFlags(parentTransform, parentFlags);
    m_vertices.clear();
    // Four vertices per sprite: a capacity of 29 reserves room for 116, and the vector grows if
    // more are visible.
    m_vertices.reserve(m_capacity * 4);
    collect(*this, getModelViewTransform(), m_vertices);
    if (m_vertices.empty()) {
        return;
    }
    renderer.addQuads(getGlobalZOrder(), gfx::Program::TextureColor, m_pTexture->getName(), m_blend,
                      m_vertices.data(), m_vertices.size());
}

} // namespace engine
