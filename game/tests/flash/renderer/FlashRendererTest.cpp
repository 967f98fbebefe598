/*
 * Queues quads on the flash renderer and checks the draws that come out on a recording device.
 * Commands go into the renderer's queue, draw() turns that queue into work for the engine's
 * renderer, and the device sees it when the engine renders. Quads are joined while the material
 * stays the same and the buffer has room, so the tests count quads per draw. Blend state, vertex
 * mapping and repeated draw() calls in one frame are checked the same way.
 */
#include "../../system/LogCapture.h"

#include "flash/renderer/FlashMaterialList.h"
#include "flash/renderer/FlashRenderer.h"
#include "resource/resources/TextureResource.h"

#include "engine/gfx/RecordingDevice.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace {

// Sets the level to debug so that the renderer's debug lines reach the capture, where a test
// counts them.
jqv::log::LogOptions debugLog()
{
    jqv::log::LogOptions options;
    options.filterLogLevel = "debug";
    return options;
}

using engine::gfx::BlendEquation;
using engine::gfx::RecordingDevice;
using jqv::FlashMaterialID;
using jqv::FlashQuad;
using jqv::FlashQuadCommand;
using jqv::FlashRenderer;
using jqv::FlashResource;

// A unit square at the origin, in the sprite's vertex order.
FlashQuad unitQuad()
{
    // Starts zeroed, so vertex 1, the bottom-left, needs no assignment; 0 is the top-left, 2 the
    // top-right and 3 the bottom-right.
    FlashQuad quad{};
    quad[0].y = 1.0f;
    quad[2].x = 1.0f;
    quad[2].y = 1.0f;
    quad[3].x = 1.0f;
    return quad;
}

class FlashRendererTest : public ::testing::Test {
protected:
    FlashRendererTest()
    {
        for (const char* name : {"a.png", "b.png"}) {
            m_textures.push_back(
                std::make_shared<jqv::TextureResource>(jqv::StorageType::Package, name, name));
        }
    }
    ~FlashRendererTest() override { FlashRenderer::terminate(); }

    FlashMaterialID material(std::size_t texture, int blendType = 0)
    {
        // Binding the same texture and blend type again gives the same id, so tests can call this
        // for each quad.
        return m_materials.bind(m_textures[texture], static_cast<FlashResource::BlendType>(blendType));
    }

    void queue(FlashMaterialID id, const jqv::Transform& transform = jqv::Transform::Identity())
    {
        // The command is stored first and queued by address, so it has to stay in place until the
        // queue is drawn.
        m_commands.emplace_back();
        m_commands.back().setup(transform, &m_quad, id);
        m_renderer.addCommand(&m_commands.back());
    }

    void render(const engine::Mat4& modelView = engine::Mat4())
    {
        // Hands the queue over to the engine's renderer; the device records nothing until render()
        // below.
        m_renderer.draw(m_engineRenderer, modelView);
        m_device.beginFrame();
        m_engineRenderer.render(m_device);
        m_device.endFrame();
    }

    std::vector<std::size_t> drawnQuads() const
    {
        std::vector<std::size_t> quads;
        for (const auto& draw : m_device.draws()) {
            // Each quad is two triangles, six indices.
            quads.push_back(draw.getDrawnVertexCount() / 6);
        }
        return quads;
    }

    LogCapture m_log{debugLog()};
    std::vector<std::shared_ptr<jqv::TextureResource>> m_textures;
    jqv::FlashMaterialList m_materials;
    // Built from m_materials, so it must be declared after it: members are initialised in order of
    // declaration.
    FlashRenderer m_renderer{m_materials};
    FlashQuad m_quad = unitQuad();
    // A deque does not move its elements when it grows at the end, so the addresses given to the
    // renderer stay valid. A vector would move them.
    std::deque<FlashQuadCommand> m_commands;
    engine::Renderer m_engineRenderer;
    RecordingDevice m_device;
};

TEST_F(FlashRendererTest, QueuesLongerThanTheBufferDrawInSlices)
{
    const FlashMaterialID id = material(0);
    for (int i = 0; i < 300; ++i) {
        queue(id);
    }
    render();
    // 300 quads through a buffer of 128: two full slices and 300 - 256 = 44.
    EXPECT_EQ(drawnQuads(), (std::vector<std::size_t>{128, 128, 44}));
    std::size_t ahead = 0;
    for (const std::string& line : m_log.lines()) {
        ahead +=
            line.find("It will draw ahead. queue_size:300, buffer_size:128") != std::string::npos ? 1 : 0;
    }
    // One line for each slice drawn before the last; the final 44 are not drawn ahead.
    EXPECT_EQ(ahead, 2u);
    EXPECT_EQ(m_engineRenderer.getDrawnBatches(), 3u);
    EXPECT_EQ(m_engineRenderer.getDrawnVertices(), 1800u);
}

TEST_F(FlashRendererTest, OneDrawPerRunOfOneMaterial)
{
    const FlashMaterialID a = material(0);
    const FlashMaterialID b = material(1);
    // Order is kept, so equal materials are joined only when adjacent: a, b, a, then three b, then
    // a.
    for (const FlashMaterialID id : {a, b, a, b, b, b, a}) {
        queue(id);
    }
    render();
    EXPECT_EQ(drawnQuads(), (std::vector<std::size_t>{1, 1, 1, 3, 1}));
    const auto& draws = m_device.draws();
    // Three quads of four vertices come before the fourth draw, so its first index is 12: the runs
    // share one vertex buffer.
    EXPECT_EQ(draws[3].indices.front(), 12u);
    EXPECT_EQ(draws[0].state.program, engine::gfx::Program::TextureColorNoMvp);
    EXPECT_EQ(draws[0].state.blend, engine::gfx::BlendFunc::kStraightAlpha);
}

TEST_F(FlashRendererTest, ReverseSubtractionForBlendTypeTenInTheMiddleAndAtTheEnd)
{
    const FlashMaterialID plain = material(0);
    const FlashMaterialID subtract = material(1, 10);
    // Ends on a subtracting quad, so the check of the device at the end shows that the equation is
    // set back even with no plain draw after it.
    for (const FlashMaterialID id : {plain, subtract, plain, subtract}) {
        queue(id);
    }
    render();
    const auto& draws = m_device.draws();
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(draws[0].state.blendEquation, BlendEquation::Add);
    EXPECT_EQ(draws[1].state.blendEquation, BlendEquation::ReverseSubtract);
    EXPECT_EQ(draws[2].state.blendEquation, BlendEquation::Add);
    EXPECT_EQ(draws[3].state.blendEquation, BlendEquation::ReverseSubtract);
    EXPECT_EQ(m_device.getBlendEquation(), BlendEquation::Add);
}

TEST_F(FlashRendererTest, VerticesAreMappedOnTheProcessorAndStackedInDepth)
{
    jqv::Transform transform = jqv::Transform::Identity();
    // The scale applies to the vertex first and the translation after it: (0, 1) becomes (0, 3)
    // and then (10, 23); (1, 0) becomes (12, 20).
    transform.translate(Eigen::Vector2f(10.0f, 20.0f));
    transform.scale(Eigen::Vector2f(2.0f, 3.0f));
    queue(material(0), transform);
    queue(material(0), transform);
    render(engine::Mat4::translation(0.0f, 0.0f, 5.0f));

    const auto& draws = m_device.draws();
    ASSERT_EQ(draws.size(), 1u);
    // The model-view is already in the vertices, so the draw itself carries the identity; applying
    // it again would move them twice.
    EXPECT_EQ(draws[0].transform, engine::Mat4());
    const auto& v = draws[0].vertices;
    EXPECT_FLOAT_EQ(v[0].x, 10.0f);
    EXPECT_FLOAT_EQ(v[0].y, 23.0f);
    EXPECT_FLOAT_EQ(v[3].x, 12.0f);
    EXPECT_FLOAT_EQ(v[3].y, 20.0f);
    EXPECT_FLOAT_EQ(v[0].z, 5.0f);
    // The second quad lies 0.0001 further along z than the first, on top of the 5 from the
    // model-view.
    EXPECT_FLOAT_EQ(v[4].z, 5.0001f);
    // The second triangle of a quad runs 3, 2, 1, and each further quad adds 4 to the indices.
    EXPECT_EQ(draws[0].indices, (std::vector<std::uint16_t>{0, 1, 2, 3, 2, 1, 4, 5, 6, 7, 6, 5}));
}

TEST_F(FlashRendererTest, AnEmptyQueueAddsNoCommand)
{
    m_renderer.draw(m_engineRenderer, engine::Mat4());
    EXPECT_EQ(m_engineRenderer.getCommandCount(), 0u);
}

TEST_F(FlashRendererTest, TwoVisitsInOneFrameDrawTheirQueuesInOrder)
{
    queue(material(0));
    // This takes the one quad queued so far, so the next draw() covers just the two added after
    // it.
    m_renderer.draw(m_engineRenderer, engine::Mat4());
    queue(material(0));
    queue(material(0));
    render();
    EXPECT_EQ(drawnQuads(), (std::vector<std::size_t>{1, 2}));
    queue(material(0));
    // Empties the engine's list but not the flash renderer's queue, so the quad queued above is
    // the one drawn.
    m_engineRenderer.clear();
    render();
    EXPECT_EQ(drawnQuads(), (std::vector<std::size_t>{1}));
}

} // namespace
