#pragma once

#include "engine/base/RefPtr.h"
#include "engine/gfx/BlendFunc.h"
#include "engine/gfx/Vertex.h"
#include "engine/pictures/Texture.h"
#include "engine/scene/Node.h"

#include <cstddef>
#include <vector>

namespace engine {

class Sprite;

// Sprites of one texture drawn in one draw: the batch's children must be sprites showing its
// texture (others are refused with a failed check), and its visit queues every visible child
// sprite and their visible sprite children, in drawing order, as one quad command with the batch's
// blend function at the batch's global z order. The capacity only reserves room.
class SpriteBatch : public Node {
public:
    static constexpr std::size_t kDefaultCapacity = 29;

    // Null for a null texture.
    static SpriteBatch* create(Texture* texture, std::size_t capacity = kDefaultCapacity);

    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    using Node::addChild;

    Texture* getTexture() const { return m_pTexture.get(); }
    std::size_t getCapacity() const { return m_capacity; }
    void setBlendFunc(const gfx::BlendFunc& blend) { m_blend = blend; }
    const gfx::BlendFunc& getBlendFunc() const { return m_blend; }

    void visit(Renderer& renderer, const Mat4& parentTransform, std::uint32_t parentFlags) override;

protected:
    SpriteBatch() = default;

private:
    bool initWithTexture(Texture* texture, std::size_t capacity);
    bool accepts(Node* child) const;
    // The quads of a node of the batch and its subtree in drawing order; `transform` is the node's.
    void collect(Node& node, const Mat4& transform, std::vector<gfx::Vertex>& vertices) const;

    RefPtr<Texture> m_pTexture;
    std::size_t m_capacity = kDefaultCapacity;
    gfx::BlendFunc m_blend;
    // The vertices gathered by the last visit, kept for their storage.
    std::vector<gfx::Vertex> m_vertices;
};

} // namespace engine
