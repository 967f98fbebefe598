/*
 * Turns a queue of quad commands into indexed triangle draws. render() copies quads into a fixed
 * array, transforms them there, and hands each full or final batch to drawBatchedQuads(), which
 * uploads it and draws it run by run. m_count tells the helpers how many quads wait in the array
 * and m_pLastMaterial which material the device is set up for, so both must be cleared once their
 * batch or queue is done. The GPU buffers follow the device: a different device or a recreated
 * renderer leads through setupBuffer() again.
 */
#include "flash/renderer/FlashRendererImpl.h"

#include "base/logging/Log.h"
#include "flash/engine/FlashColorBlending.h"
#include "flash/renderer/FlashMaterialList.h"
#include "resource/resources/TextureResource.h"

#include "engine/input/EventDispatcher.h"
#include "engine/loop/Director.h"
#include "engine/render/Renderer.h"

#include <boost/format.hpp>

#include <cstring>

namespace jqv {

namespace {

using engine::gfx::Device;

constexpr std::size_t kQuadBytes = sizeof(FlashQuad);
constexpr std::size_t kIndicesPerQuad = 6;
constexpr int kReverseSubtractBlendType = 10;

// Quads go to the vertex buffer as raw bytes, so a vertex that changes size has to stop the build
// here.
static_assert(kQuadBytes == 96, "a quad is four 24-byte vertices");

} // namespace

FlashRenderer::RendererImpl::RendererImpl()
{
    // Quad i owns vertices 4i to 4i+3, and its two triangles share the edge between the second and
    // third. Quad 2 gets 8, 9, 10 and 11, 10, 9. The last index is 127 * 4 + 3 = 511, which fits
    // 16 bits.
    for (std::size_t i = 0; i < kQuadsPerBatch; ++i) {
        const auto first = static_cast<std::uint16_t>(i * 4);
        const std::array<std::uint16_t, kIndicesPerQuad> quad{
            first,
            static_cast<std::uint16_t>(first + 1),
            static_cast<std::uint16_t>(first + 2),
            static_cast<std::uint16_t>(first + 3),
            static_cast<std::uint16_t>(first + 2),
            static_cast<std::uint16_t>(first + 1),
        };
        std::copy(quad.begin(), quad.end(),
                  m_indices.begin() + static_cast<std::ptrdiff_t>(i * kIndicesPerQuad));
    }
}

FlashRenderer::RendererImpl::~RendererImpl()
{
    // The listener's callback holds this object's address, so it must not stay registered after
    // the object is gone.
    if (m_pRecreatedListener && m_pRecreatedListener->isRegistered() && engine::Director::hasInstance()) {
        engine::Director::getInstance().getEventDispatcher().removeListener(m_pRecreatedListener.get());
    }
}

// Only a director's renderer loses its context; renders outside one never listen. A director that
// went has dropped the listener, so the next one gets a new one.
void FlashRenderer::RendererImpl::listenForRecreation()
{
    // A listener that is still registered is kept, so repeated calls from setupBuffer() do not
    // register a second one.
    if ((m_pRecreatedListener && m_pRecreatedListener->isRegistered()) || !engine::Director::hasInstance()) {
        return;
    }
    m_pRecreatedListener = engine::CustomEventListener::create(
        engine::Director::kEventRendererRecreated, [this](engine::CustomEvent*) { onRendererRecreated(); });
    engine::Director::getInstance().getEventDispatcher().addListenerWithFixedPriority(
        m_pRecreatedListener.get(), engine::EventDispatcher::kCustomListenerPriority);
}

void FlashRenderer::RendererImpl::onRendererRecreated()
{
    // Quads still waiting are dropped, and the forgotten material makes the next batch set
    // texture, blending and program again. The old buffer ids are overwritten, since the buffers
    // went with the lost context.
    m_count = 0;
    m_pLastMaterial = nullptr;
    setupBuffer(engine::Director::getInstance().getDevice());
}

void FlashRenderer::RendererImpl::setupBuffer(Device& device)
{
    listenForRecreation();
    // render() compares this address to notice a change of device. The flag read next also decides
    // how upload() writes the vertices.
    m_pDevice = &device;
    m_vertexArrays = device.supportsVertexArrays();
    if (m_vertexArrays) {
        setupVBOAndVAO(device);
        return;
    }
    m_vertexBuffer = device.createBuffer(engine::gfx::BufferKind::Vertex);
    device.bufferData(m_vertexBuffer, m_quads.data(), sizeof(m_quads), engine::gfx::BufferUsage::Dynamic);
    m_indexBuffer = device.createBuffer(engine::gfx::BufferKind::Index);
    device.bufferData(m_indexBuffer, m_indices.data(), sizeof(m_indices), engine::gfx::BufferUsage::Dynamic);
}

void FlashRenderer::RendererImpl::setupVBOAndVAO(Device& device)
{
    m_vertexBuffer = device.createBuffer(engine::gfx::BufferKind::Vertex);
    device.bufferData(m_vertexBuffer, m_quads.data(), sizeof(m_quads), engine::gfx::BufferUsage::Dynamic);
    m_indexBuffer = device.createBuffer(engine::gfx::BufferKind::Index);
    device.bufferData(m_indexBuffer, m_indices.data(), sizeof(m_indices), engine::gfx::BufferUsage::Static);
}

void FlashRenderer::RendererImpl::render(FlashRenderer& renderer, Device& device,
                                         engine::Renderer* pEngineRenderer,
                                         const std::vector<FlashQuadCommand*>& queue, float depth)
{
    if (m_pDevice != &device) {
        setupBuffer(device);
    }
    std::size_t first = 0;
    for (std::size_t c = 0; c < queue.size(); ++c) {
        // Tested before a quad is added, so 128 commands still go out in the one final call. With
        // 300 commands the early draws come at c = 128 and c = 256, and the last call draws the
        // remaining 44.
        if (m_count == kQuadsPerBatch) {
            log::push(log::Channel::Flash, log::SeverityLevel::Debug,
                      boost::format("It will draw ahead. queue_size:%1%, buffer_size:%2%") % queue.size() %
                          kQuadsPerBatch);
            drawBatchedQuads(renderer, device, pEngineRenderer, queue, first, c);
            first = c;
        }
        const FlashQuadCommand& command = *queue[c];
        const std::size_t n = m_count;
        FlashQuad& quad = m_quads[n];
        // Works on a copy, so the command's own quad stays untransformed.
        quad = *command.getQuad();
        const Transform::MatrixType& m = command.getTransform().matrix();
        for (engine::gfx::Vertex& vertex : quad) {
            // Both inputs are saved first, because the new y still needs the old x.
            const float x = vertex.x;
            const float y = vertex.y;
            vertex.x = m(0, 0) * x + m(0, 1) * y + m(0, 2);
            vertex.y = m(1, 0) * x + m(1, 1) * y + m(1, 2);
            // Later slots of the batch get a slightly greater z: with depth 0, slot 5 lies at
            // 0.0005 and slot 127 at 0.0127.
            vertex.z = depth + static_cast<float>(n) * kDepthStep;
        }
        m_count = n + 1;
    }
    drawBatchedQuads(renderer, device, pEngineRenderer, queue, first, queue.size());
    // The pointer belongs to this renderer's material list. Another player's list may use the same
    // id for another material, so the next queue must start with a fresh bind.
    m_pLastMaterial = nullptr;
}

void FlashRenderer::RendererImpl::upload(Device& device)
{
    if (m_vertexArrays) {
        // Asks for new storage of just the used size, 288 bytes for three quads, and fills it
        // through the mapping.
        device.bufferData(m_vertexBuffer, nullptr, m_count * kQuadBytes, engine::gfx::BufferUsage::Dynamic);
        void* pMapped = device.mapBuffer(m_vertexBuffer);
        std::memcpy(pMapped, m_quads.data(), m_count * kQuadBytes);
        device.unmapBuffer(m_vertexBuffer);
        return;
    }
    device.bufferData(m_vertexBuffer, m_quads.data(), m_count * kQuadBytes,
                      engine::gfx::BufferUsage::Dynamic);
}

void FlashRenderer::RendererImpl::drawBatchedQuads(FlashRenderer& renderer, Device& device,
                                                   engine::Renderer* pEngineRenderer,
                                                   const std::vector<FlashQuadCommand*>& queue,
                                                   std::size_t first, std::size_t last)
{
    // An empty queue ends here. Otherwise m_count equals last - first, so the quad of queue[first]
    // sits in slot 0.
    if (m_count == 0) {
        return;
    }
    upload(device);
    std::size_t inBatch = 0;
    std::size_t batchStart = 0;
    for (std::size_t c = first; c < last; ++c) {
        const FlashMaterialID id = queue[c]->getMaterialId();
        // After an early draw the material may still be bound from the previous batch; the run
        // then goes on with no new bind. For ids 7, 7, 9 the calls are flush(0, 2) and flush(2,
        // 1).
        if (m_pLastMaterial && id == m_pLastMaterial->id) {
            ++inBatch;
            continue;
        }
        // The finished run must be drawn before the next material is looked up and bound, because
        // flush() reads m_pLastMaterial and uses the current device state.
        if (inBatch > 0) {
            flush(device, pEngineRenderer, batchStart, inBatch);
            batchStart += inBatch;
        }
        m_pLastMaterial = renderer.getMaterials().find(id);
        if (m_pLastMaterial) {
            bindMaterial(device, *m_pLastMaterial);
        }
        inBatch = 1;
    }
    if (inBatch > 0) {
        flush(device, pEngineRenderer, batchStart, inBatch);
    }
    // Lets render() fill the array from slot 0 again.
    m_count = 0;
}

void FlashRenderer::RendererImpl::flush(Device& device, engine::Renderer* pEngineRenderer,
                                        std::size_t firstQuad, std::size_t quadCount)
{
    // The blend equation is changed only around this one draw and put back to Add, so later draws
    // do not inherit it.
    const bool reverse =
        m_pLastMaterial && static_cast<int>(m_pLastMaterial->blendType) == kReverseSubtractBlendType;
    if (reverse) {
        device.setBlendEquation(engine::gfx::BlendEquation::ReverseSubtract);
    }
    // Offset and length count indices: flush(2, 1) passes 12 and 6. The corners were already
    // transformed in render(), so a default matrix is enough.
    device.drawBufferIndexed(engine::gfx::Primitive::Triangles, m_vertexBuffer,
                             engine::gfx::VertexLayout::standard(), m_indexBuffer,
                             firstQuad * kIndicesPerQuad, quadCount * kIndicesPerQuad, engine::Mat4());
    if (reverse) {
        device.setBlendEquation(engine::gfx::BlendEquation::Add);
    }
    // The statistics are optional, and a quad counts as six vertices, one for each index, not
    // four.
    if (pEngineRenderer) {
        pEngineRenderer->addDrawnBatches(1);
        pEngineRenderer->addDrawnVertices(quadCount * kIndicesPerQuad);
    }
}

void FlashRenderer::RendererImpl::bindMaterial(Device& device, const FlashMaterial& material)
{
    // The resource or its texture may be missing; texture name 0 is set then.
    const engine::Texture* pTexture = material.texture ? material.texture->getTexture() : nullptr;
    device.setTexture(pTexture ? pTexture->getName() : 0);
    // Type 0 on a texture of premultiplied alpha adds the colour as it is.
    const bool premultiplied =
        static_cast<int>(material.blendType) == 0 && pTexture && pTexture->hasPremultipliedAlpha();
    device.setBlendFunc(premultiplied ? engine::gfx::BlendFunc::kPremultipliedAlpha
                                      : FlashColorBlending::createBlendFunc(material.blendType));
    device.setProgram(engine::gfx::Program::TextureColorNoMvp);
}

} // namespace jqv
