#pragma once

#include "field/entity/FieldVertex.h"

#include "engine/base/RefPtr.h"
#include "engine/gfx/Device.h"
#include "engine/gfx/Vertex.h"
#include "engine/scene/Node.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class CustomEvent;
} // namespace engine

namespace jqv {
class TextureResource;
} // namespace jqv

namespace jqv::field {

// Draws convex polygons from one sheet texture as triangle-strip batches, one draw each, with a
// depth value per polygon; transparent texels are discarded so they write no depth.
class FieldTerrainNode : public engine::Node {
public:
    // The most vertices one strip draw takes.
    static constexpr std::size_t kMaximumBatchVertices = 65535;
    static constexpr float kAlphaThreshold = 0.2f;

    // Null when the texture's load could not start.
    static engine::RefPtr<FieldTerrainNode> create(const std::string& textureName);

    // Appends one polygon, joined to the last batch by degenerate triangles. False, with nothing
    // added, for a polygon of more vertices than a batch holds.
    bool addConvexhullVertecies(const std::vector<FieldVertex>& vertices, float z);
    // Picks the node's program; run again when the renderer is recreated.
    void setupShader();
    void onComeToForeground(engine::CustomEvent* pEvent);
    void draw(engine::Renderer& renderer, const engine::Mat4& transform, std::uint32_t flags) override;

    const std::vector<std::vector<engine::gfx::Vertex>>& getBatches() const { return m_batches; }
    const std::shared_ptr<TextureResource>& getTexture() const { return m_pTexture; }
    std::size_t getShaderSetupCount() const { return m_shaderSetups; }

protected:
    FieldTerrainNode();
    ~FieldTerrainNode() override;

private:
    void setTexture(std::shared_ptr<TextureResource> pTexture);
    void onDraw(engine::gfx::Device& device, engine::Renderer& renderer, const engine::Mat4& transform);

    std::shared_ptr<TextureResource> m_pTexture;
    std::vector<std::vector<engine::gfx::Vertex>> m_batches;
    engine::gfx::Program m_program = engine::gfx::Program::TextureColor;
    float m_alphaThreshold = kAlphaThreshold;
    std::size_t m_shaderSetups = 0;
    // Load completions hold it weakly, so one arriving after the node is gone does nothing.
    std::shared_ptr<FieldTerrainNode*> m_pAlive;
};

} // namespace jqv::field
