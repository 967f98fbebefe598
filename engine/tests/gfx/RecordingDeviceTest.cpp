/*
 * Exercises a device that keeps a record of its draw calls, so that a test can read back the
 * vertices, indices and state each draw had. Bytes go in through bufferData, mapBuffer or
 * bufferSubData, a draw decodes them by its VertexLayout, and the result is found in draws(). A
 * buffer has to be filled, and not be mapped, when it is drawn. A refused call throws and leaves
 * no draw behind, while a lost context empties the device of textures and buffers.
 */
#include "engine/gfx/RecordingDevice.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Mat4;
using engine::gfx::BufferId;
using engine::gfx::BufferKind;
using engine::gfx::BufferUsage;
using engine::gfx::Primitive;
using engine::gfx::RecordingDevice;
using engine::gfx::Vertex;
using engine::gfx::VertexLayout;

// The radar chart's vertex: position 2 floats, colour 4 bytes, texture coordinates 2 floats.
struct ChartVertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
};
// Two floats, four bytes and two floats make 8 + 4 + 8 = 20 with no padding. The offsets in
// chartLayout() are written out by hand and hold only while this is true.
static_assert(sizeof(ChartVertex) == 20, "20-byte vertices");

// Describes ChartVertex to the device in bytes: the colour starts after two floats, at 8, and the
// texture coordinates after four more bytes, at 12. A change to the struct's fields must be
// matched here.
VertexLayout chartLayout()
{
    VertexLayout layout;
    layout.stride = sizeof(ChartVertex);
    layout.positionSize = 2;
    layout.positionOffset = 0;
    layout.colorOffset = 8;
    layout.texCoordOffset = 12;
    return layout;
}

TEST(RecordingDeviceTest, BufferDrawsReadTheirLayoutAndRecordCountsAndState)
{
    RecordingDevice device;
    device.beginFrame();
    const BufferId vertices = device.createBuffer(BufferKind::Vertex);
    const ChartVertex chart[4] = {{1, 2, 10, 20, 30, 40, 0, 0},
                                  {3, 4, 50, 60, 70, 80, 0, 0},
                                  {5, 6, 90, 100, 110, 120, 0, 0},
                                  {7, 8, 1, 2, 3, 4, 0.5f, 0.25f}};
    device.bufferData(vertices, chart, sizeof chart, BufferUsage::Stream);
    device.setProgram(engine::gfx::Program::PrimitiveDistance);
    device.setLineWidth(2.0f);
    // First vertex 1 and count 3 select chart[1] to chart[3], so the recorded vertex 0 is {3, 4,
    // 50, 60, ...} and the recorded vertex 2 is the one with u = 0.5.
    device.drawBuffer(Primitive::LineLoop, vertices, chartLayout(), 1, 3, Mat4::translation(5, 0));

    const BufferId indices = device.createBuffer(BufferKind::Index);
    // The first six indices differ from the last six, so a draw that ignored its first index of 6
    // would record the wrong list.
    const std::uint16_t quadIndices[12] = {0, 1, 2, 2, 1, 3, 3, 2, 1, 1, 2, 0};
    device.bufferData(indices, quadIndices, sizeof quadIndices, BufferUsage::Static);
    device.setBlendEquation(engine::gfx::BlendEquation::ReverseSubtract);
    device.setDepthWrite(false);
    device.drawBufferIndexed(Primitive::Triangles, vertices, chartLayout(), indices, 6, 6, Mat4());
    device.endFrame();

    ASSERT_EQ(device.draws().size(), 2u);
    const auto& loop = device.draws()[0];
    EXPECT_EQ(loop.primitive, Primitive::LineLoop);
    ASSERT_EQ(loop.vertices.size(), 3u);
    EXPECT_EQ(loop.getDrawnVertexCount(), 3u);
    EXPECT_FLOAT_EQ(loop.vertices[0].x, 3.0f);
    // The layout gives positions only two floats, so z has no bytes to come from and is expected
    // to be 0.
    EXPECT_FLOAT_EQ(loop.vertices[0].z, 0.0f);
    EXPECT_EQ(loop.vertices[0].g, 60);
    EXPECT_FLOAT_EQ(loop.vertices[2].u, 0.5f);
    // The state is the one in force when the draw was made. The blend equation and depth write set
    // later belong to the second draw alone.
    EXPECT_EQ(loop.state.program, engine::gfx::Program::PrimitiveDistance);
    EXPECT_FLOAT_EQ(loop.state.lineWidth, 2.0f);
    EXPECT_EQ(loop.transform, Mat4::translation(5, 0));
    EXPECT_EQ(loop.vertexBuffer, vertices);

    const auto& triangles = device.draws()[1];
    EXPECT_EQ(triangles.indices, (std::vector<std::uint16_t>{3, 2, 1, 1, 2, 0}));
    // An indexed draw records the buffer's four vertices once, but its drawn count is the number
    // of indices, 6, since vertices 1 and 2 are used twice.
    EXPECT_EQ(triangles.vertices.size(), 4u);
    EXPECT_EQ(triangles.getDrawnVertexCount(), 6u);
    EXPECT_EQ(triangles.state.blendEquation, engine::gfx::BlendEquation::ReverseSubtract);
    EXPECT_FALSE(triangles.state.depthWrite);
    EXPECT_EQ(triangles.indexBuffer, indices);
}

TEST(RecordingDeviceTest, MappedAndUpdatedBuffersHoldWhatWasWritten)
{
    RecordingDevice device;
    const BufferId buffer = device.createBuffer(BufferKind::Vertex);
    // Null data reserves room for three vertices without filling it. The mapping writes the first
    // two and bufferSubData the third.
    device.bufferData(buffer, nullptr, 3 * sizeof(Vertex), BufferUsage::Dynamic);
    Vertex written[2];
    written[0].x = 9.0f;
    written[1].y = 7.0f;
    std::memcpy(device.mapBuffer(buffer), written, sizeof written);
    // A buffer can't be drawn while it is mapped. The refusal must also record nothing, because
    // exactly one draw is expected further down.
    EXPECT_THROW(device.drawBuffer(Primitive::Triangles, buffer, VertexLayout::standard(), 0, 3, Mat4()),
                 std::invalid_argument);
    device.unmapBuffer(buffer);
    Vertex last;
    last.a = 3;
    // The offset is in bytes, so 2 * sizeof(Vertex) starts at the third vertex and leaves the two
    // written through the mapping as they were.
    device.bufferSubData(buffer, 2 * sizeof(Vertex), &last, sizeof last);
    device.drawBuffer(Primitive::Triangles, buffer, VertexLayout::standard(), 0, 3, Mat4());
    ASSERT_EQ(device.draws().size(), 1u);
    EXPECT_FLOAT_EQ(device.draws()[0].vertices[0].x, 9.0f);
    EXPECT_FLOAT_EQ(device.draws()[0].vertices[1].y, 7.0f);
    EXPECT_EQ(device.draws()[0].vertices[2].a, 3);
}

TEST(RecordingDeviceTest, MisuseOfBuffersIsRefused)
{
    RecordingDevice device;
    const BufferId vertices = device.createBuffer(BufferKind::Vertex);
    device.bufferData(vertices, nullptr, 4 * sizeof(Vertex), BufferUsage::Static);
    const BufferId indices = device.createBuffer(BufferKind::Index);
    // The four vertices are numbered 0 to 3, so the last index, 4, is the first one out of range.
    const std::uint16_t values[3] = {0, 1, 4};
    device.bufferData(indices, values, sizeof values, BufferUsage::Static);
    const VertexLayout layout = VertexLayout::standard();
    VertexLayout badLayout = layout;
    badLayout.positionSize = 4;

    struct Case {
        const char* what;
        std::function<void()> call;
        bool outOfRange;
    };
    // Ranges and offsets past the end throw out_of_range, while a wrong buffer or layout throws
    // invalid_argument. The ranges just overshoot: vertices 2 + 3 = 5 of 4, and indices 2 + 2 = 4
    // of 3.
    const Case cases[] = {
        {"range past the vertices",
         [&] { device.drawBuffer(Primitive::Triangles, vertices, layout, 2, 3, Mat4()); }, true},
        {"index past the vertices",
         [&] { device.drawBufferIndexed(Primitive::Triangles, vertices, layout, indices, 0, 3, Mat4()); },
         true},
        {"indices past the index buffer",
         [&] { device.drawBufferIndexed(Primitive::Triangles, vertices, layout, indices, 2, 2, Mat4()); },
         true},
        {"write past the end", [&] { device.bufferSubData(vertices, 90, values, 8); }, true},
        {"unknown buffer", [&] { device.drawBuffer(Primitive::Triangles, 99, layout, 0, 1, Mat4()); }, false},
        {"index buffer as vertices",
         [&] { device.drawBuffer(Primitive::Triangles, indices, layout, 0, 1, Mat4()); }, false},
        {"position of 4 floats",
         [&] { device.drawBuffer(Primitive::Triangles, vertices, badLayout, 0, 1, Mat4()); }, false},
        {"deleted buffer",
         [&] {
             // This deletes the buffer that the other cases draw from, so the case must stay last.
             device.deleteBuffer(vertices);
             device.drawBuffer(Primitive::Triangles, vertices, layout, 0, 1, Mat4());
         },
         false},
    };
    for (const Case& c : cases) {
        if (c.outOfRange) {
            EXPECT_THROW(c.call(), std::out_of_range) << c.what;
        } else {
            EXPECT_THROW(c.call(), std::invalid_argument) << c.what;
        }
    }
    EXPECT_TRUE(device.draws().empty());
}

TEST(RecordingDeviceTest, AStripOf65535VerticesIsOneDraw)
{
    RecordingDevice device;
    std::vector<Vertex> strip(65535);
    for (std::size_t i = 0; i < strip.size(); ++i) {
        // Two neighbouring vertices share a column, one at y 0 and one at y 1. The last, number
        // 65534, falls in column 32767, which a float holds exactly.
        const std::size_t column = i / 2;
        strip[i].x = static_cast<float>(column);
        strip[i].y = static_cast<float>(i % 2);
    }
    const BufferId buffer = device.createBuffer(BufferKind::Vertex);
    device.bufferData(buffer, strip.data(), strip.size() * sizeof(Vertex), BufferUsage::Static);
    device.drawBuffer(Primitive::TriangleStrip, buffer, VertexLayout::standard(), 0, strip.size(), Mat4());
    ASSERT_EQ(device.draws().size(), 1u);
    EXPECT_EQ(device.draws()[0].getDrawnVertexCount(), 65535u);
    EXPECT_FLOAT_EQ(device.draws()[0].vertices.back().x, 32767.0f);
}

TEST(RecordingDeviceTest, ALostContextDropsTexturesAndBuffersAndResetsTheState)
{
    RecordingDevice device;
    const std::uint8_t pixel[4] = {1, 2, 3, 4};
    device.uploadTexture(5, {engine::PixelFormat::RGBA8888, 1, 1, pixel});
    device.setTextureFilter(5, engine::gfx::TextureFilter::Nearest);
    ASSERT_NE(device.findTexture(5), nullptr);
    EXPECT_EQ(device.findTexture(5)->filter, engine::gfx::TextureFilter::Nearest);
    device.createBuffer(BufferKind::Vertex);
    device.setDepthTest(true);
    device.setScissor(true, engine::Rect(0, 0, 4, 4));
    device.setTexture(5);
    // The positions and colours keep their defaults, as only the state recorded with the draw is
    // checked.
    const Vertex triangle[3];
    device.drawArrays(Primitive::Triangles, triangle, 3, Mat4());
    EXPECT_TRUE(device.draws().back().state.textureResident);

    device.loseContext();
    EXPECT_EQ(device.contextsLost(), 1u);
    EXPECT_EQ(device.getTextureCount(), 0u);
    EXPECT_EQ(device.getBufferCount(), 0u);
    EXPECT_FALSE(device.isDepthTest());
    EXPECT_FALSE(device.isScissorEnabled());
    EXPECT_EQ(device.getTexture(), 0u);
    // The number 5 can still be set after its texture is gone. The draw is recorded all the same,
    // with textureResident telling that nothing stands behind the number.
    device.setTexture(5);
    device.drawArrays(Primitive::Triangles, triangle, 3, Mat4());
    EXPECT_FALSE(device.draws().back().state.textureResident);
}

} // namespace
