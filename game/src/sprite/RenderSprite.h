#pragma once

#include "sprite/Sprite.h"

#include "engine/math/Mat4.h"
#include "engine/math/Size.h"

#include <memory>

namespace engine {
class Node;
class RenderTexture;
namespace gfx {
class Device;
}
} // namespace engine

namespace jqv {

// A snapshot of an engine node: the node is drawn once into a render texture in the next frame,
// and the sprite shows that texture from then on.
class RenderSprite : public Sprite {
public:
    static RenderSprite* create();
    // The sprite is returned even when the rendering could not be set up.
    static RenderSprite* create(engine::Node* pNode, const engine::Size& size, const engine::Mat4& transform);

    // A zero size takes the node's content size. Empty when neither gives a size or no render
    // texture can be made; the current render texture for a null node or the node being rendered.
    std::shared_ptr<engine::RenderTexture> renderTexture(engine::Node* pNode, const engine::Size& size,
                                                         const engine::Mat4& transform);
    // Queues the drawing of the held node into the render texture; the sprite stays alive until
    // those commands have run.
    void addRenderCommand();

    void onBegin();
    void onEnd();
    void onTerminate();

    const std::shared_ptr<engine::RenderTexture>& getRenderTexture() const { return m_pRenderTexture; }
    const std::shared_ptr<engine::Node>& getTargetNode() const { return m_pTargetNode; }

protected:
    RenderSprite() = default;

private:
    std::shared_ptr<engine::RenderTexture> m_pRenderTexture;
    std::shared_ptr<engine::Node> m_pTargetNode;
    engine::Mat4 m_transform;
};

} // namespace jqv
