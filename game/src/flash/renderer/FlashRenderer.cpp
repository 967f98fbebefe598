/*
 * Collects quad commands in queues and renders them later, when the engine runs the custom command
 * that draw submits. Queues are filled at m_writeIndex and consumed at m_drawIndex in the same
 * order. The rendering implementation is shared by all instances and created on demand.
 */
#include "flash/renderer/FlashRenderer.h"

#include "flash/renderer/FlashRendererImpl.h"

#include "engine/render/CustomCommand.h"
#include "engine/render/Renderer.h"

namespace jqv {

namespace {

std::unique_ptr<FlashRenderer::RendererImpl> s_impl;

} // namespace

FlashRenderer::FlashRenderer(const FlashMaterialList& materials)
    : m_materials(materials), m_queues(1), m_pAlive(std::make_shared<FlashRenderer*>(this))
{
    if (!s_impl) {
        initialize();
    }
}

// Submitted callbacks may outlive this object; clearing the shared pointer turns them into no-ops.
FlashRenderer::~FlashRenderer()
{
    *m_pAlive = nullptr;
}

void FlashRenderer::initialize()
{
    s_impl = std::make_unique<RendererImpl>();
}

void FlashRenderer::terminate()
{
    s_impl.reset();
}

bool FlashRenderer::isInitialized()
{
    return s_impl != nullptr;
}

void FlashRenderer::addCommand(FlashQuadCommand* pCommand)
{
    if (m_writeIndex >= m_queues.size()) {
        // Doubling leaves the index in range: index 2 with two queues grows the list to four.
        m_queues.resize(std::max<std::size_t>(1, m_writeIndex * 2));
    }
    m_queues[m_writeIndex].push_back(pCommand);
}

void FlashRenderer::draw(engine::Renderer& renderer, const engine::Mat4& modelView)
{
    if (m_writeIndex >= m_queues.size() || m_queues[m_writeIndex].empty()) {
        return;
    }
    m_pEngineRenderer = &renderer;
    const std::weak_ptr<FlashRenderer*> alive = m_pAlive;
    renderer.addCommand(std::make_unique<engine::CustomCommand>(0.0f, [alive](engine::gfx::Device& device) {
        if (const auto pSelf = alive.lock(); pSelf && *pSelf) {
            (*pSelf)->onDraw(device);
        }
    }));
    m_depth = modelView.m[14];
    moveNextQueue();
}

void FlashRenderer::onDraw(engine::gfx::Device& device)
{
    if (m_drawIndex < m_queues.size() && !m_queues[m_drawIndex].empty()) {
        if (!s_impl) {
            // terminate may have dropped the shared implementation since construction.
            initialize();
        }
        s_impl->render(*this, device, m_pEngineRenderer, m_queues[m_drawIndex], m_depth);
        m_queues[m_drawIndex].clear();
    }
    moveNextDrawingQueue();
}

void FlashRenderer::moveNextDrawingQueue()
{
    ++m_drawIndex;
    // Once drawing catches up, both indices restart at 0 and the queues are reused: with
    // m_writeIndex at 3, the third call resets them.
    if (m_drawIndex >= m_writeIndex) {
        m_drawIndex = 0;
        m_writeIndex = 0;
    }
}

} // namespace jqv
