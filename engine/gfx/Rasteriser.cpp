/*
 * Draws triangles and lines into a pixel surface on the CPU. A draw projects its vertices to
 * target pixels, assembles them into triangles (a line becomes two), steps the interpolated values
 * over the covered pixel centres and takes each pixel through depth test, program and blending.
 * The constructor fixes the clip rectangle, and the per-pixel code indexes the target without
 * further bounds checks because the loops stay inside it. Target, texture and state are held by
 * reference or pointer, so they must outlive the object, and the target must keep its size
 * meanwhile.
 */
#include "engine/gfx/Rasteriser.h"

#include <algorithm>
#include <cmath>

namespace engine::gfx {

namespace {

// Span of projected z that fits into depth 0 to 1: z 1024 gives 0, z 0 gives 0.5 and z -1024 gives
// 1, so a larger z is nearer.
constexpr float kDepthRange = 2048.0f;
constexpr float kByteToUnit = 1.0f / 255.0f;

// Twice the signed area of a, b, p, positive when p lies left of the way from a to b with y up:
// (0, 0), (4, 0), (0, 3) gives 12.
float edge(const float ax, const float ay, const float bx, const float by, const float px, const float py)
{
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// Edges whose points count as inside, for counter-clockwise triangles with y up.
bool isTopLeft(float ax, float ay, float bx, float by)
{
    // The inside lies to the left of the direction of travel, so a side running down is a left
    // side and a level one running towards smaller x is a top side.
    return by < ay || (by == ay && bx < ax);
}

// A side of a counter-clockwise triangle, from `from` to `to`. Two triangles that share a side see it
// from opposite ends; its line is measured from the same end for both, so a pixel centre lies inside
// exactly one of them, and a centre on the line goes to the one whose side is top or left.
class SharedEdge {
public:
    // The start is the end with the smaller y, or the smaller x on a level side, whichever way the
    // side runs.
    SharedEdge(float fromX, float fromY, float toX, float toY)
        : m_forward(fromY < toY || (fromY == toY && fromX < toX)), m_startX(m_forward ? fromX : toX),
          m_startY(m_forward ? fromY : toY), m_dx((m_forward ? toX : fromX) - m_startX),
          m_dy((m_forward ? toY : fromY) - m_startY), m_holdsLine(isTopLeft(fromX, fromY, toX, toY))
    {
    }

    bool holds(float x, float y) const
    {
        // Both triangles compute the same number here and only the sign differs, so rounding
        // cannot leave a gap or an overlap. For (0, 0) to (4, 0) the point (1, 0.5) gives 2, and
        // -2 from the other side.
        const double fromStart = m_dx * (y - m_startY) - m_dy * (x - m_startX);
        const double value = m_forward ? fromStart : -fromStart;
        return value > 0.0 || (value == 0.0 && m_holdsLine);
    }

private:
    // The constructor's initialisers run in this order and read m_forward and the start, so these
    // must stay declared before the deltas.
    bool m_forward;
    double m_startX;
    double m_startY;
    double m_dx;
    double m_dy;
    bool m_holdsLine;
};

// NaN becomes 0: the comparison in std::max fails and its first argument is kept.
float clampUnit(float value)
{
    return std::min(1.0f, std::max(0.0f, value));
}

std::uint8_t toByte(float value)
{
    const float unit = clampUnit(value);
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is never negative, so this rounds half up.
    return static_cast<std::uint8_t>(unit * 255.0f + 0.5f);
}

float factor(BlendFactor kind, float source, float sourceAlpha, float destination, float destinationAlpha)
{
    switch (kind) {
    case BlendFactor::Zero:
        return 0.0f;
    case BlendFactor::One:
        return 1.0f;
    case BlendFactor::SrcColor:
        return source;
    case BlendFactor::OneMinusSrcColor:
        return 1.0f - source;
    case BlendFactor::SrcAlpha:
        return sourceAlpha;
    case BlendFactor::OneMinusSrcAlpha:
        return 1.0f - sourceAlpha;
    case BlendFactor::DstAlpha:
        return destinationAlpha;
    case BlendFactor::OneMinusDstAlpha:
        return 1.0f - destinationAlpha;
    case BlendFactor::DstColor:
        return destination;
    case BlendFactor::OneMinusDstColor:
        return 1.0f - destination;
    }
    return 1.0f;
}

// The ceiling of value, held to [low, high]. The limits are compared as floats before the cast,
// because converting a float that int cannot hold is undefined; NaN fails the first test and gives
// low.
int clampedCeil(float value, int low, int high)
{
    if (!(value > static_cast<float>(low))) {
        return low;
    }
    if (value >= static_cast<float>(high)) {
        return high;
    }
    return static_cast<int>(std::ceil(value));
}

} // namespace

Rasteriser::Rasteriser(PixelSurface& target, const PixelSurface* texture, const DrawState& state)
    : m_target(target), m_pTexture(texture), m_state(state), m_x1(target.width), m_y1(target.height)
{
    // Both ends are rounded alike, so the low edge is included and the high one is not: a box from
    // x 1.5 to 4 gives 1 and 4, hence pixels 1 to 3. A box beside the target leaves an empty
    // range.
    if (state.scissorEnabled) {
        const Rect& box = state.scissorBox;
        // A pixel is inside when its centre is.
        m_x0 = std::max(m_x0, clampedCeil(box.getMinX() - 0.5f, 0, target.width));
        m_y0 = std::max(m_y0, clampedCeil(box.getMinY() - 0.5f, 0, target.height));
        m_x1 = std::min(m_x1, clampedCeil(box.getMaxX() - 0.5f, 0, target.width));
        m_y1 = std::min(m_y1, clampedCeil(box.getMaxY() - 0.5f, 0, target.height));
    }
}

void Rasteriser::clear(const Color4F& color, float depth)
{
    const std::uint8_t bytes[4] = {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    // Depth is written whatever depthTest and depthWrite say, so its storage must exist before the
    // loop.
    m_target.ensureDepth();
    const float clearDepth = clampUnit(depth);
    for (int y = m_y0; y < m_y1; ++y) {
        for (int x = m_x0; x < m_x1; ++x) {
            const std::size_t index = static_cast<std::size_t>(y) * static_cast<std::size_t>(m_target.width) +
                                      static_cast<std::size_t>(x);
            std::copy(bytes, bytes + 4, &m_target.rgba[index * 4]);
            m_target.depth[index] = clearDepth;
        }
    }
}

// The matrix is column-major and must lead straight to target pixels, as no viewport step follows.
// Colours and texture coordinates are not divided by w, so they vary linearly across the target. A
// w of 0 puts the corner at (0, 0) with depth 0.5.
Rasteriser::Corner Rasteriser::project(const Vertex& vertex, const Mat4& matrix) const
{
    const auto& m = matrix.m;
    const float x = m[0] * vertex.x + m[4] * vertex.y + m[8] * vertex.z + m[12];
    const float y = m[1] * vertex.x + m[5] * vertex.y + m[9] * vertex.z + m[13];
    const float z = m[2] * vertex.x + m[6] * vertex.y + m[10] * vertex.z + m[14];
    const float w = m[3] * vertex.x + m[7] * vertex.y + m[11] * vertex.z + m[15];
    const float inverseW = w != 0.0f ? 1.0f / w : 0.0f;
    Corner corner;
    corner.x = x * inverseW;
    corner.y = y * inverseW;
    corner.attributes = {0.5f - z * inverseW / kDepthRange,
                         vertex.r / 255.0f,
                         vertex.g / 255.0f,
                         vertex.b / 255.0f,
                         vertex.a / 255.0f,
                         vertex.u,
                         vertex.v};
    return corner;
}

void Rasteriser::draw(const RecordedDraw& draw)
{
    if (m_x0 >= m_x1 || m_y0 >= m_y1) {
        return;
    }
    // shade() reads the depth of a pixel without checking that it exists.
    if (m_state.depthTest) {
        m_target.ensureDepth();
    }
    const Mat4 matrix = m_state.program == Program::TextureColorNoMvp ? m_state.projection
                                                                      : m_state.projection * draw.transform;
    std::vector<Corner> corners;
    const std::size_t count = draw.getDrawnVertexCount();
    corners.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Corners are laid out in drawing order, so the cases below need no indices. The indices
        // must already be within the vertices.
        corners.push_back(project(draw.vertices[draw.indices.empty() ? i : draw.indices[i]], matrix));
    }
    switch (draw.primitive) {
    case Primitive::Triangles:
        // Leftover corners are dropped: 7 make two triangles. Adding to i avoids the wrap that
        // count - 2 would have for a small count.
        for (std::size_t i = 0; i + 2 < count; i += 3) {
            triangle(corners[i], corners[i + 1], corners[i + 2]);
        }
        return;
    case Primitive::TriangleStrip:
        // Every second triangle of a strip winds the other way, which triangle() evens out.
        for (std::size_t i = 0; i + 2 < count; ++i) {
            triangle(corners[i], corners[i + 1], corners[i + 2]);
        }
        return;
    case Primitive::Lines:
        for (std::size_t i = 0; i + 1 < count; i += 2) {
            line(corners[i], corners[i + 1]);
        }
        return;
    case Primitive::LineLoop:
        for (std::size_t i = 0; i + 1 < count; ++i) {
            line(corners[i], corners[i + 1]);
        }
        // With two corners the closing line would cover the first one again and blend it twice.
        if (count > 2) {
            line(corners[count - 1], corners[0]);
        }
        return;
    }
}

// Builds a quad around the line, half the width to each side and flat at the ends. From (0, 0) to
// (10, 0) with width 2 the corners are (0, 1), (0, -1), (10, -1) and (10, 1).
void Rasteriser::line(const Corner& from, const Corner& to)
{
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::hypot(dx, dy);
    // A line without length has no direction to divide by; the negated test also catches NaN.
    if (!(length > 0.0f) || !std::isfinite(length)) {
        return;
    }
    const float half = std::max(m_state.lineWidth, 0.0f) * 0.5f;
    const float nx = -dy / length * half;
    const float ny = dx / length * half;
    Corner a = from, b = from, c = to, d = to;
    a.x += nx;
    a.y += ny;
    b.x -= nx;
    b.y -= ny;
    c.x -= nx;
    c.y -= ny;
    d.x += nx;
    d.y += ny;
    // The two share the diagonal from a to c, whose pixels go to just one of them, so a
    // translucent line is not blended twice there.
    triangle(a, b, c);
    triangle(a, c, d);
}

void Rasteriser::triangle(const Corner& first, const Corner& second, const Corner& third)
{
    const Corner* p0 = &first;
    const Corner* p1 = &second;
    const Corner* p2 = &third;
    float area = edge(p0->x, p0->y, p1->x, p1->y, p2->x, p2->y);
    // The area is a divisor below, so flat triangles and those with unusable corners end here.
    if (!std::isfinite(area) || area == 0.0f) {
        return;
    }
    // Neither winding is culled. Swapping two corners makes the triangle counter-clockwise, as
    // SharedEdge requires, and the area must change sign with it.
    if (area < 0.0f) {
        std::swap(p1, p2);
        area = -area;
    }
    const float minX = std::min({p0->x, p1->x, p2->x});
    const float maxX = std::max({p0->x, p1->x, p2->x});
    const float minY = std::min({p0->y, p1->y, p2->y});
    const float maxY = std::max({p0->y, p1->y, p2->y});
    // Pixels whose centres lie within the bounds, the end exclusive. For x from 2.2 to 5.5 this
    // gives 2 and 6: centre 5.5 sits on the bound and is left for the edge rule to decide.
    const int x0 = std::max(m_x0, clampedCeil(minX - 0.5f, m_x0, m_x1));
    const int y0 = std::max(m_y0, clampedCeil(minY - 0.5f, m_y0, m_y1));
    const int x1 = std::min(m_x1, clampedCeil(maxX - 0.5f, m_x0, m_x1) + 1);
    const int y1 = std::min(m_y1, clampedCeil(maxY - 0.5f, m_y0, m_y1) + 1);
    if (x0 >= x1 || y0 >= y1) {
        return;
    }

    // Plane of each attribute over the target: value = base + dx * x + dy * y.
    std::array<float, 7> base{}, stepX{}, stepY{};
    const float ex1 = p1->x - p0->x, ey1 = p1->y - p0->y;
    const float ex2 = p2->x - p0->x, ey2 = p2->y - p0->y;
    // Solves for the plane through the three corners. With values 0, 1, 0 at (0, 0), (4, 0), (0,
    // 2) the area is 8, stepX is 1 * 2 / 8 = 0.25 and stepY is 0, so x 2 gives 0.5.
    for (std::size_t k = 0; k < base.size(); ++k) {
        const float d1 = p1->attributes[k] - p0->attributes[k];
        const float d2 = p2->attributes[k] - p0->attributes[k];
        stepX[k] = (d1 * ey2 - d2 * ey1) / area;
        stepY[k] = (d2 * ex1 - d1 * ex2) / area;
        base[k] = p0->attributes[k] - stepX[k] * p0->x - stepY[k] * p0->y;
    }
    const SharedEdge edges[3] = {SharedEdge(p1->x, p1->y, p2->x, p2->y),
                                 SharedEdge(p2->x, p2->y, p0->x, p0->y),
                                 SharedEdge(p0->x, p0->y, p1->x, p1->y)};

    // Attributes stepped along each row from its first pixel centre.
    std::array<float, 7> attributes{};
    for (int y = y0; y < y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        const float px0 = static_cast<float>(x0) + 0.5f;
        // Each row starts from the plane again, so the rounding of the steps does not build up
        // from row to row.
        for (std::size_t k = 0; k < attributes.size(); ++k) {
            attributes[k] = base[k] + stepX[k] * px0 + stepY[k] * py;
        }
        for (int x = x0; x < x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            if (edges[0].holds(px, py) && edges[1].holds(px, py) && edges[2].holds(px, py)) {
                shade(x, y, attributes);
            }
            // The step is taken for pixels outside too, or the values would lag behind x.
            for (std::size_t k = 0; k < attributes.size(); ++k) {
                attributes[k] += stepX[k];
            }
        }
    }
}

void Rasteriser::shade(int x, int y, const std::array<float, 7>& attributes)
{
    const float depth = attributes[kDepth];
    // Depth out of range drops the pixel instead of being clamped; NaN is dropped as well.
    if (!(depth >= 0.0f && depth <= 1.0f)) {
        return;
    }
    const std::size_t index =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(m_target.width) + static_cast<std::size_t>(x);
    // Equal depth passes, so of two draws at the same depth the later one lands on top.
    if (m_state.depthTest && depth > m_target.depth[index]) {
        return;
    }
    Fragment fragment{};
    // A discarded fragment must leave before both writes, so that it does not hide later draws.
    if (!fragmentColor(attributes, fragment)) {
        return;
    }
    blend(&m_target.rgba[index * 4], fragment);
    // As in OpenGL, depth is written only while the test is on.
    if (m_state.depthTest && m_state.depthWrite) {
        m_target.depth[index] = depth;
    }
}

bool Rasteriser::fragmentColor(const std::array<float, 7>& attributes, Fragment& out) const
{
    const Fragment color{attributes[kRed], attributes[kRed + 1], attributes[kRed + 2], attributes[kRed + 3]};
    const float u = attributes[kU];
    const float v = attributes[kU + 1];
    switch (m_state.program) {
    case Program::TextureColor:
    case Program::TextureColorNoMvp: {
        const Fragment texel = sample(u, v);
        out = {texel.r * color.r, texel.g * color.g, texel.b * color.b, texel.a * color.a};
        return true;
    }
    case Program::Color:
        out = color;
        return true;
    case Program::PrimitiveDistance:
        // The texture coordinates serve as a position around (0, 0), and what lies beyond distance
        // 1 is cut off: (0.5, 0.5) gives 0.5 and stays, (0.8, 0.8) gives 1.28 and goes. The colour
        // that stays is multiplied by its alpha.
        if (u * u + v * v > 1.0f) {
            return false;
        }
        out = {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
        return true;
    case Program::TextureAlphaDiscard:
        // The vertex colour plays no part here, and an alpha equal to the threshold is discarded.
        out = sample(u, v);
        return out.a > m_state.alphaThreshold;
    case Program::TextureGrey: {
        const Fragment texel = sample(u, v);
        // The weights add up to 1, so white stays white.
        const float grey =
            0.299f * texel.r * color.r + 0.587f * texel.g * color.g + 0.114f * texel.b * color.b;
        out = {grey, grey, grey, texel.a * color.a};
        return true;
    }
    }
    return false;
}

Rasteriser::Fragment Rasteriser::sample(float u, float v) const
{
    if (!m_pTexture || m_pTexture->width <= 0 || m_pTexture->height <= 0) {
        return {0.0f, 0.0f, 0.0f, 1.0f};
    }
    const PixelSurface& texture = *m_pTexture;
    // Columns and rows outside the texture fall back to its border, which lets the code below ask
    // for -1 or width.
    const auto column = [&texture](int x) {
        return static_cast<std::size_t>(std::min(std::max(x, 0), texture.width - 1)) * 4;
    };
    const auto row = [&texture](int y) {
        return &texture.rgba[static_cast<std::size_t>(std::min(std::max(y, 0), texture.height - 1)) *
                             static_cast<std::size_t>(texture.width) * 4];
    };
    const float fx = clampUnit(u) * static_cast<float>(texture.width);
    const float fy = clampUnit(v) * static_cast<float>(texture.height);
    if (texture.filter == TextureFilter::Nearest) {
        // At u 1 fx equals the width, which column() brings back to the last texel.
        const std::uint8_t* at = row(static_cast<int>(fy)) + column(static_cast<int>(fx));
        return {at[0] * kByteToUnit, at[1] * kByteToUnit, at[2] * kByteToUnit, at[3] * kByteToUnit};
    }
    // Texel centres lie at halves. With width 4 and u 0.5, sx is 1.5, so columns 1 and 2 mix
    // equally.
    const float sx = fx - 0.5f;
    const float sy = fy - 0.5f;
    // A cast alone would round -0.5 up to 0 and make the weight negative; floor gives -1 and a
    // weight of 0.5.
    const float floorX = std::floor(sx);
    const float floorY = std::floor(sy);
    const float wx = sx - floorX;
    const float wy = sy - floorY;
    const int x0 = static_cast<int>(floorX);
    const int y0 = static_cast<int>(floorY);
    const std::size_t left = column(x0);
    const std::size_t right = column(x0 + 1);
    const std::uint8_t* upper = row(y0);
    const std::uint8_t* lower = row(y0 + 1);
    float channels[4];
    for (std::size_t k = 0; k < 4; ++k) {
        const float top = upper[left + k] + (upper[right + k] - upper[left + k]) * wx;
        const float bottom = lower[left + k] + (lower[right + k] - lower[left + k]) * wx;
        channels[k] = (top + (bottom - top) * wy) * kByteToUnit;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

void Rasteriser::blend(std::uint8_t* pixel, const Fragment& source) const
{
    // All four channels are read before any is overwritten, since the factors may need the old
    // alpha.
    const float destination[4] = {pixel[0] * kByteToUnit, pixel[1] * kByteToUnit, pixel[2] * kByteToUnit,
                                  pixel[3] * kByteToUnit};
    const float sourceChannels[4] = {clampUnit(source.r), clampUnit(source.g), clampUnit(source.b),
                                     clampUnit(source.a)};
    const float sourceAlpha = sourceChannels[3];
    const float destinationAlpha = destination[3];
    for (int k = 0; k < 4; ++k) {
        // With factors One and OneMinusSrcAlpha, a source of 0.5 at alpha 0.5 over 1 gives 0.5 + 1
        // * 0.5 = 1.
        const float s = sourceChannels[k] * factor(m_state.blend.src, sourceChannels[k], sourceAlpha,
                                                   destination[k], destinationAlpha);
        const float d = destination[k] * factor(m_state.blend.dst, sourceChannels[k], sourceAlpha,
                                                destination[k], destinationAlpha);
        float result = s + d;
        if (m_state.blendEquation == BlendEquation::Subtract) {
            result = s - d;
        } else if (m_state.blendEquation == BlendEquation::ReverseSubtract) {
            result = d - s;
        }
        // Sums above 1 and negative differences are clamped here.
        pixel[k] = toByte(result);
    }
}

} // namespace engine::gfx
