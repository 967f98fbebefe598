#pragma once

#include "flash/renderer/FlashRenderer.h"

#include "engine/base/RefPtr.h"
#include "engine/gfx/Device.h"
#include "engine/input/CustomEventListener.h"

#include <array>
#include <cstdint>
#include <vector>

namespace jqv {

struct FlashMaterial;

// The buffers every player's renderer shares: 128 quads of vertices and the static indices of
// their two triangles each, made on the first device that renders and made again on the director's
// device when a lost context has taken them.
class FlashRenderer::RendererImpl {
public:
    static constexpr std::size_t kIndexCount = kQuadsPerBatch * 6;

    RendererImpl();
    RendererImpl(const RendererImpl&) = delete;
    RendererImpl& operator=(const RendererImpl&) = delete;
    ~RendererImpl();

    void render(FlashRenderer& renderer, engine::gfx::Device& device, engine::Renderer* pEngineRenderer,
                const std::vector<FlashQuadCommand*>& queue, float depth);

    // What the renderer-recreated event runs.
    void onRendererRecreated();

private:
    void listenForRecreation();
    void setupBuffer(engine::gfx::Device& device);
    void setupVBOAndVAO(engine::gfx::Device& device);
    void upload(engine::gfx::Device& device);
    void drawBatchedQuads(FlashRenderer& renderer, engine::gfx::Device& device,
                          engine::Renderer* pEngineRenderer, const std::vector<FlashQuadCommand*>& queue,
                          std::size_t first, std::size_t last);
    void flush(engine::gfx::Device& device, engine::Renderer* pEngineRenderer, std::size_t firstQuad,
               std::size_t quadCount);
    void bindMaterial(engine::gfx::Device& device, const FlashMaterial& material);

    std::size_t m_count = 0;
    std::array<FlashQuad, kQuadsPerBatch> m_quads{};
    std::array<std::uint16_t, kIndexCount> m_indices{};
    engine::gfx::Device* m_pDevice = nullptr;
    bool m_vertexArrays = false;
    engine::gfx::BufferId m_vertexBuffer = 0;
    engine::gfx::BufferId m_indexBuffer = 0;
    const FlashMaterial* m_pLastMaterial = nullptr;
    engine::RefPtr<engine::CustomEventListener> m_pRecreatedListener;
};

} // namespace jqv
