/*
 * Stands in for a graphics device by keeping what it is told. Setters change one current state,
 * and each draw is checked, copied out of the caller's memory or the device's buffers, stamped
 * with that state, passed to onDraw and stored. Buffers keep their real bytes because draws decode
 * vertices from them, while textures keep only size, format and filter. Draws and clears stay
 * readable after endFrame until the next beginFrame, which also takes back their storage for
 * reuse.
 */
#include "engine/gfx/RecordingDevice.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace engine::gfx {

namespace {

std::string bufferName(BufferId buffer)
{
    return "buffer " + std::to_string(buffer);
}

// Copied bytewise, since the offset in a buffer need not be aligned for a float.
float readFloat(const std::uint8_t* at)
{
    float value = 0.0f;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// Attributes the layout lacks keep the defaults of Vertex. The caller must have made sure that the
// whole vertex lies inside the buffer.
Vertex readVertex(const std::uint8_t* at, const VertexLayout& layout)
{
    Vertex vertex;
    vertex.x = readFloat(at + layout.positionOffset);
    vertex.y = readFloat(at + layout.positionOffset + sizeof(float));
    if (layout.positionSize >= 3) {
        vertex.z = readFloat(at + layout.positionOffset + 2 * sizeof(float));
    }
    if (layout.colorOffset) {
        const std::uint8_t* color = at + *layout.colorOffset;
        vertex.r = color[0];
        vertex.g = color[1];
        vertex.b = color[2];
        vertex.a = color[3];
    }
    if (layout.texCoordOffset) {
        vertex.u = readFloat(at + *layout.texCoordOffset);
        vertex.v = readFloat(at + *layout.texCoordOffset + sizeof(float));
    }
    return vertex;
}

// The whole vertices a buffer of `bytes` holds under the layout.
std::size_t vertexCapacity(std::size_t bytes, const VertexLayout& layout)
{
    // The last vertex needs only its extent, not a full stride: with extent 20 and stride 24, 44
    // bytes hold (44 - 20) / 24 + 1 = 2. The size test below also keeps the unsigned subtraction
    // from wrapping.
    const std::size_t extent = layout.extent();
    if (layout.stride == 0 || bytes < extent) {
        return 0;
    }
    return (bytes - extent) / layout.stride + 1;
}

// Runs before a layout is used, as reading relies on 2 or 3 position floats and vertices would all
// coincide with stride 0.
void checkLayout(const VertexLayout& layout)
{
    if (layout.positionSize != 2 && layout.positionSize != 3) {
        throw std::invalid_argument("positions have 2 or 3 floats, not " +
                                    std::to_string(layout.positionSize));
    }
    if (layout.stride == 0) {
        throw std::invalid_argument("vertex stride 0");
    }
}

// Stops at the first bad index. Whoever reads the recorded draw can then look up vertices by index
// without a check.
void checkIndices(const std::uint16_t* indices, std::size_t indexCount, std::size_t vertexCount)
{
    for (std::size_t i = 0; i < indexCount; ++i) {
        if (indices[i] >= vertexCount) {
            throw std::out_of_range("draw index " + std::to_string(indices[i]) + " at position " +
                                    std::to_string(i) + " is past the " + std::to_string(vertexCount) +
                                    " vertices");
        }
    }
}

} // namespace

void RecordingDevice::setScreenSize(int width, int height)
{
    m_screenWidth = width;
    m_screenHeight = height;
}

void RecordingDevice::beginFrame()
{
    // The last frame's vertex and index storage is handed out again, in the same order.
    for (auto draw = m_draws.rbegin(); draw != m_draws.rend(); ++draw) {
        // The spares are taken from the back, so the last draw is pushed first: after draws A and
        // B, A's storage lies on top for the next frame's first draw. Similar frames thus find
        // vectors that are already large enough.
        m_spareVertices.push_back(std::move(draw->vertices));
        m_spareIndices.push_back(std::move(draw->indices));
    }
    m_draws.clear();
    m_clears.clear();
    m_inFrame = true;
}

void RecordingDevice::endFrame()
{
    // Only an end that matches a beginFrame counts; a second endFrame adds nothing.
    if (m_inFrame) {
        ++m_framesDrawn;
    }
    m_inFrame = false;
}

void RecordingDevice::uploadTexture(TextureId texture, const TextureImage& image)
{
    if (texture == 0) {
        throw std::invalid_argument("texture name 0 is no texture");
    }
    // Creates the entry on the first upload. A later upload replaces format and size but keeps the
    // filter set before.
    RecordedTexture& recorded = m_textures[texture];
    recorded.format = image.format;
    recorded.width = image.width;
    recorded.height = image.height;
}

void RecordingDevice::setTextureFilter(TextureId texture, TextureFilter filter)
{
    const auto found = m_textures.find(texture);
    // A filter for a texture that is not held is ignored, not remembered for a later upload.
    if (found != m_textures.end()) {
        found->second.filter = filter;
    }
}

void RecordingDevice::deleteTexture(TextureId texture)
{
    m_textures.erase(texture);
}

const RecordedTexture* RecordingDevice::findTexture(TextureId texture) const
{
    const auto found = m_textures.find(texture);
    return found == m_textures.end() ? nullptr : &found->second;
}

BufferId RecordingDevice::createBuffer(BufferKind kind)
{
    // Counting starts at 1, which leaves 0 to mean memory in a recorded draw. The counter is not
    // reset by deleteBuffer or loseContext, so an old name is reported as unknown instead of
    // reaching a newer buffer.
    const BufferId buffer = ++m_lastBuffer;
    m_buffers[buffer].kind = kind;
    return buffer;
}

// The operation's name goes into the message, as in "mapBuffer of unknown buffer 7". The reference
// holds until the buffer is deleted or the context lost.
RecordingDevice::Buffer& RecordingDevice::findBuffer(BufferId buffer, const char* operation)
{
    const auto found = m_buffers.find(buffer);
    if (found == m_buffers.end()) {
        throw std::invalid_argument(std::string(operation) + " of unknown " + bufferName(buffer));
    }
    return found->second;
}

void RecordingDevice::bufferData(BufferId buffer, const void* data, std::size_t bytes, BufferUsage usage)
{
    Buffer& target = findBuffer(buffer, "bufferData");
    target.usage = usage;
    // New storage ends a mapping, and a pointer from mapBuffer must not be used after this.
    target.mapped = false;
    // Sets the new size and zeroes the contents, which is what remains when data is null.
    target.bytes.assign(bytes, 0);
    if (data && bytes > 0) {
        std::memcpy(target.bytes.data(), data, bytes);
    }
}

void RecordingDevice::bufferSubData(BufferId buffer, std::size_t offset, const void* data, std::size_t bytes)
{
    Buffer& target = findBuffer(buffer, "bufferSubData");
    // Subtracting after the first test avoids the overflow that offset + bytes could have: in a
    // buffer of 16, offset 12 leaves 4, so 8 bytes are refused.
    if (offset > target.bytes.size() || bytes > target.bytes.size() - offset) {
        throw std::out_of_range("bufferSubData of " + std::to_string(bytes) + " bytes at " +
                                std::to_string(offset) + " is past the end of " + bufferName(buffer));
    }
    if (bytes > 0) {
        std::memcpy(target.bytes.data() + offset, data, bytes);
    }
}

// Hands out the buffer's own bytes, so writes take effect at once. The mark makes draws from the
// buffer throw until unmapBuffer or bufferData clears it.
void* RecordingDevice::mapBuffer(BufferId buffer)
{
    Buffer& target = findBuffer(buffer, "mapBuffer");
    target.mapped = true;
    return target.bytes.data();
}

void RecordingDevice::unmapBuffer(BufferId buffer)
{
    findBuffer(buffer, "unmapBuffer").mapped = false;
}

void RecordingDevice::deleteBuffer(BufferId buffer)
{
    m_buffers.erase(buffer);
}

const RecordingDevice::Buffer& RecordingDevice::drawableBuffer(BufferId buffer, BufferKind kind) const
{
    const auto found = m_buffers.find(buffer);
    if (found == m_buffers.end()) {
        throw std::invalid_argument("draw from unknown " + bufferName(buffer));
    }
    if (found->second.kind != kind) {
        throw std::invalid_argument("draw from " + bufferName(buffer) + " of the other kind");
    }
    if (found->second.mapped) {
        throw std::invalid_argument("draw from " + bufferName(buffer) + " while it is mapped");
    }
    return found->second;
}

void RecordingDevice::setScissor(bool enabled, const Rect& box)
{
    m_state.scissorEnabled = enabled;
    m_state.scissorBox = box;
}

void RecordingDevice::clear(const Color4F& color, float depth)
{
    // The target and scissor are copied, so later state changes do not alter the record.
    const RecordedClear recorded{m_state.renderTarget, color, depth, m_state.scissorEnabled,
                                 m_state.scissorBox};
    // Stored before the hook runs, so onClear already finds it in clears(); a draw is stored after
    // its hook.
    m_clears.push_back(recorded);
    onClear(recorded);
}

// Clears what the context held and resets the state to its defaults. The recorded draws and
// clears, the screen size and the frame count remain.
void RecordingDevice::loseContext()
{
    m_textures.clear();
    m_buffers.clear();
    m_state = DrawState();
    ++m_contextsLost;
}

RecordedDraw RecordingDevice::newDraw(Primitive primitive, const Mat4& transform)
{
    RecordedDraw draw;
    draw.primitive = primitive;
    draw.transform = transform;
    if (!m_spareVertices.empty()) {
        draw.vertices = std::move(m_spareVertices.back());
        // Clearing drops the old elements but keeps the capacity, which is the reason for reusing
        // the vector.
        draw.vertices.clear();
        m_spareVertices.pop_back();
    }
    if (!m_spareIndices.empty()) {
        draw.indices = std::move(m_spareIndices.back());
        draw.indices.clear();
        m_spareIndices.pop_back();
    }
    return draw;
}

void RecordingDevice::record(RecordedDraw draw)
{
    draw.state = m_state;
    // Settled at the time of the draw, because the texture may be deleted or uploaded later in the
    // frame.
    draw.state.textureResident = m_state.texture != 0 && hasTexture(m_state.texture);
    // The hook sees the finished draw, state included, before it is moved into the list; if the
    // hook throws, the draw is not kept.
    onDraw(draw);
    m_draws.push_back(std::move(draw));
}

void RecordingDevice::drawArrays(Primitive primitive, const Vertex* vertices, std::size_t vertexCount,
                                 const Mat4& transform)
{
    RecordedDraw draw = newDraw(primitive, transform);
    draw.vertices.assign(vertices, vertices + vertexCount);
    record(std::move(draw));
}

void RecordingDevice::drawIndexed(Primitive primitive, const Vertex* vertices, std::size_t vertexCount,
                                  const std::uint16_t* indices, std::size_t indexCount, const Mat4& transform)
{
    // Checked first, so a refused draw neither takes spare storage nor leaves a record.
    checkIndices(indices, indexCount, vertexCount);
    RecordedDraw draw = newDraw(primitive, transform);
    draw.vertices.assign(vertices, vertices + vertexCount);
    draw.indices.assign(indices, indices + indexCount);
    record(std::move(draw));
}

void RecordingDevice::drawBuffer(Primitive primitive, BufferId vertices, const VertexLayout& layout,
                                 std::size_t first, std::size_t count, const Mat4& transform)
{
    checkLayout(layout);
    const Buffer& buffer = drawableBuffer(vertices, BufferKind::Vertex);
    const std::size_t capacity = vertexCapacity(buffer.bytes.size(), layout);
    // Tested in two steps so that first + count cannot overflow: with a capacity of 10, first 8
    // and count 3 fail because only 2 are left.
    if (first > capacity || count > capacity - first) {
        throw std::out_of_range("draw of " + std::to_string(count) + " vertices from " +
                                std::to_string(first) + " is past the " + std::to_string(capacity) +
                                " vertices of " + bufferName(vertices));
    }
    RecordedDraw draw = newDraw(primitive, transform);
    draw.vertices.reserve(count);
    // The range is renumbered from 0: first 4 and count 6 become vertices 0 to 5 of the draw.
    for (std::size_t i = first; i < first + count; ++i) {
        draw.vertices.push_back(readVertex(buffer.bytes.data() + i * layout.stride, layout));
    }
    draw.vertexBuffer = vertices;
    record(std::move(draw));
}

void RecordingDevice::drawBufferIndexed(Primitive primitive, BufferId vertices, const VertexLayout& layout,
                                        BufferId indices, std::size_t firstIndex, std::size_t count,
                                        const Mat4& transform)
{
    checkLayout(layout);
    const Buffer& vertexBuffer = drawableBuffer(vertices, BufferKind::Vertex);
    const Buffer& indexBuffer = drawableBuffer(indices, BufferKind::Index);
    // Rounds down, so an odd last byte is not counted as an index.
    const std::size_t indexCapacity = indexBuffer.bytes.size() / sizeof(std::uint16_t);
    if (firstIndex > indexCapacity || count > indexCapacity - firstIndex) {
        throw std::out_of_range("draw of " + std::to_string(count) + " indices from " +
                                std::to_string(firstIndex) + " is past the " + std::to_string(indexCapacity) +
                                " indices of " + bufferName(indices));
    }
    RecordedDraw draw = newDraw(primitive, transform);
    draw.indices.resize(count);
    if (count > 0) {
        // The buffer holds plain bytes; copying them gives properly typed indices that
        // checkIndices can read.
        std::memcpy(draw.indices.data(), indexBuffer.bytes.data() + firstIndex * sizeof(std::uint16_t),
                    count * sizeof(std::uint16_t));
    }
    const std::size_t capacity = vertexCapacity(vertexBuffer.bytes.size(), layout);
    // Only the drawn indices are checked, against the vertices that fit in the buffer; others in
    // the index buffer may point anywhere.
    checkIndices(draw.indices.data(), count, capacity);
    draw.vertices.reserve(capacity);
    // The whole buffer is decoded, even for a few indices, so that the indices stay valid without
    // renumbering.
    for (std::size_t i = 0; i < capacity; ++i) {
        draw.vertices.push_back(readVertex(vertexBuffer.bytes.data() + i * layout.stride, layout));
    }
    draw.vertexBuffer = vertices;
    draw.indexBuffer = indices;
    record(std::move(draw));
}

// Empty like onClear, so a subclass overrides only the hook it needs and recording works without
// either.
void RecordingDevice::onDraw(const RecordedDraw&)
{
}

void RecordingDevice::onClear(const RecordedClear&)
{
}

} // namespace engine::gfx
