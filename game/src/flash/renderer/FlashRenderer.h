#pragma once

#include "flash/renderer/FlashQuadCommand.h"

#include "engine/math/Mat4.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {
class Renderer;
namespace gfx {
class Device;
}
} // namespace engine

namespace jqv {

class FlashMaterialList;

// Draws one player's queued quads: each visit that queued something adds one custom command to the
// engine renderer, which transforms the quads on the processor into the buffer shared by all
// players and draws each run of one material with one call, 128 quads at most a call.
class FlashRenderer {
public:
    class RendererImpl;

    static constexpr std::size_t kQuadsPerBatch = 128;
    static constexpr float kDepthStep = 0.0001f;

    explicit FlashRenderer(const FlashMaterialList& materials);
    FlashRenderer(const FlashRenderer&) = delete;
    FlashRenderer& operator=(const FlashRenderer&) = delete;
    ~FlashRenderer();

    static void initialize();
    static void terminate();
    static bool isInitialized();

    void addCommand(FlashQuadCommand* pCommand);
    // Hands the queue filled since the last call to the engine renderer.
    void draw(engine::Renderer& renderer, const engine::Mat4& modelView);
    void onDraw(engine::gfx::Device& device);
    void setDepth(float z) { m_depth = z; }
    float getDepth() const { return m_depth; }

    const FlashMaterialList& getMaterials() const { return m_materials; }
    std::size_t getQueueCount() const { return m_queues.size(); }

private:
    void moveNextQueue() { ++m_writeIndex; }
    void moveNextDrawingQueue();

    const FlashMaterialList& m_materials;
    engine::Renderer* m_pEngineRenderer = nullptr;
    float m_depth = 0.0f;
    std::vector<std::vector<FlashQuadCommand*>> m_queues;
    std::size_t m_writeIndex = 0;
    std::size_t m_drawIndex = 0;
    // Cleared when the renderer goes, so a command still queued in the engine draws nothing.
    std::shared_ptr<FlashRenderer*> m_pAlive;
};

} // namespace jqv
