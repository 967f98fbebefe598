/*
 * Shows a rectangle of a texture as a quad of four vertices. The creates and setters only record
 * the texture, rectangle, trim offset, flips and blend. `draw` then has getQuad build positions,
 * texture coordinates and colours afresh, maps the positions by the transform and hands the quad
 * to the renderer. The defaults for blending and premultiplying are also worked out on each call,
 * so a new texture can change them unless they were set explicitly.
 */
#include "engine/pictures/Sprite.h"

#include "engine/render/Renderer.h"

#include <utility>

namespace engine {

namespace {

// Measured in pixels, because getQuad divides the rectangle by the texture's size in pixels.
Rect wholeTexture(const Texture* texture)
{
    return Rect(0, 0, static_cast<float>(texture->getPixelsWide()),
                static_cast<float>(texture->getPixelsHigh()));
}

} // namespace

Sprite::Sprite()
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Sprite* Sprite::create()
{
    auto* sprite = new Sprite;
    return finishCreate(sprite, sprite->init());
}

Sprite* Sprite::createWithTexture(Texture* texture)
{
    auto* sprite = new Sprite;
    return finishCreate(sprite, sprite->initWithTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated)
{
    auto* sprite = new Sprite;
    return finishCreate(sprite, sprite->initWithTexture(texture, rect, rotated));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    auto* sprite = new Sprite;
    return finishCreate(sprite, sprite->initWithSpriteFrame(frame));
}

bool Sprite::initWithTexture(Texture* texture)
{
    // The null check comes first because wholeTexture reads from the texture.
    return texture && initWithTexture(texture, wholeTexture(texture));
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated)
{
    if (!texture || !init()) {
        return false;
    }
    m_pTexture = texture;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame || !init()) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(Texture* texture)
{
    const bool hadTexture = static_cast<bool>(m_pTexture);
    m_pTexture = texture;
    // A rectangle chosen before the first texture arrives is kept; only an empty one is replaced
    // by the whole texture.
    if (texture && !hadTexture && m_rect.size == Size()) {
        setTextureRect(wholeTexture(texture));
    }
}

void Sprite::setTextureRect(const Rect& rect)
{
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize)
{
    m_rect = rect;
    m_rectRotated = rotated;
    // Drops the trim offset of an earlier frame. This is why setSpriteFrame stores its own offset
    // only after calling here.
    m_frameOffset = Vec2();
    setContentSize(untrimmedSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    if (!frame) {
        return;
    }
    m_pFrame = frame;
    m_pTexture = frame->getTexture();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    m_frameOffset = frame->getOffset();
}

// The bottom-left corner of the trimmed rectangle within the content: the margin when centred,
// plus the trim offset. Content of 100 x 80, a rectangle of 60 x 40 and an offset of (5, -10) give
// (5 + 20, -10 + 20) = (25, 10).
Vec2 Sprite::getOffsetPosition() const
{
    const Size& content = getContentSize();
    return Vec2(m_frameOffset.x + (content.width - m_rect.size.width) / 2,
                m_frameOffset.y + (content.height - m_rect.size.height) / 2);
}

void Sprite::setBlendFunc(const gfx::BlendFunc& blend)
{
    m_blend = blend;
    m_blendSet = true;
}

gfx::BlendFunc Sprite::getBlendFunc() const
{
    if (m_blendSet) {
        return m_blend;
    }
    return m_pTexture && m_pTexture->hasPremultipliedAlpha() ? gfx::BlendFunc::kPremultipliedAlpha
                                                             : gfx::BlendFunc::kStraightAlpha;
}

std::array<gfx::Vertex, 4> Sprite::getQuad() const
{
    const Size& content = getContentSize();
    Vec2 origin = getOffsetPosition();
    if (m_flippedX) {
        // The margins swap sides along with the picture: content 100 wide, a rectangle 60 wide and
        // an origin of 25 give 100 - 25 - 60 = 15.
        origin.x = content.width - origin.x - m_rect.size.width;
    }
    if (m_flippedY) {
        origin.y = content.height - origin.y - m_rect.size.height;
    }
    const float left = origin.x;
    const float bottom = origin.y;
    const float right = origin.x + m_rect.size.width;
    const float top = origin.y + m_rect.size.height;

    // Without a texture, a size of 1 keeps the divisions below from dividing by zero.
    const float width = m_pTexture ? static_cast<float>(m_pTexture->getPixelsWide()) : 1.0f;
    const float height = m_pTexture ? static_cast<float>(m_pTexture->getPixelsHigh()) : 1.0f;
    // Texture v runs down from the picture's top row.
    const float extentU = m_rectRotated ? m_rect.size.height : m_rect.size.width;
    // The rectangle's size is that of the upright picture, so a rotated one of 60 x 40 covers 40
    // pixels along u and 60 along v.
    const float extentV = m_rectRotated ? m_rect.size.width : m_rect.size.height;
    const float u0 = m_rect.origin.x / width;
    const float u1 = (m_rect.origin.x + extentU) / width;
    const float v0 = m_rect.origin.y / height;
    const float v1 = (m_rect.origin.y + extentV) / height;
    std::array<std::pair<float, float>, 4> uv;
    if (m_rectRotated) {
        // A rotated picture lies turned clockwise in the texture: its top edge is at u1 and its
        // left edge at v0.
        uv = {{{u0, v0}, {u0, v1}, {u1, v0}, {u1, v1}}};
    } else {
        uv = {{{u0, v1}, {u1, v1}, {u0, v0}, {u1, v0}}};
    }
    // `uv` is indexed by the corner of the quad, so swapping left with right, or bottom with top,
    // mirrors upright and rotated pictures alike. The positions keep their order.
    if (m_flippedX) {
        std::swap(uv[0], uv[1]);
        std::swap(uv[2], uv[3]);
    }
    if (m_flippedY) {
        std::swap(uv[0], uv[2]);
        std::swap(uv[1], uv[3]);
    }

    const Color3B& color = getDisplayedColor();
    const std::uint8_t alpha = getDisplayedOpacity();
    const bool premultiply = isOpacityModifyRGB();
    // The product is computed as int and cannot overflow: a value of 200 at alpha 128 gives 25600
    // / 255 = 100, rounded down.
    const auto channel = [&](std::uint8_t value) {
        return premultiply ? static_cast<std::uint8_t>(value * alpha / 255) : value;
    };
    const float xs[4] = {left, right, left, right};
    const float ys[4] = {bottom, bottom, top, top};
    std::array<gfx::Vertex, 4> quad;
    for (int i = 0; i < 4; ++i) {
        quad[i] =
            gfx::Vertex{xs[i], ys[i],       0.0f,        channel(color.r), channel(color.g), channel(color.b),
                        alpha, uv[i].first, uv[i].second};
    }
    return quad;
}

void Sprite::setOpacityModifyRGB(bool modify)
{
    m_opacityModifyRGB = modify;
    m_opacityModifyRGBSet = true;
}

bool Sprite::isOpacityModifyRGB() const
{
    if (m_opacityModifyRGBSet) {
        return m_opacityModifyRGB;
    }
    // A blend that adds the source colour whole expects it premultiplied, so that a fade dims it.
    const gfx::BlendFunc blend = getBlendFunc();
    // One with Zero overwrites the destination instead of adding to it, so that pair does not
    // count by itself.
    const bool takesSourceWhole = blend.src == gfx::BlendFactor::One && blend.dst != gfx::BlendFactor::Zero;
    return takesSourceWhole || (m_pTexture && m_pTexture->hasPremultipliedAlpha());
}

// The transform is applied to the vertices here and not passed to the renderer, so sprites with
// different transforms can still share a batch.
std::array<gfx::Vertex, 4> Sprite::getQuad(const Mat4& transform) const
{
    std::array<gfx::Vertex, 4> quad = getQuad();
    for (gfx::Vertex& vertex : quad) {
        const Vec3 world = transform.transformPoint(Vec3(vertex.x, vertex.y, vertex.z));
        vertex.x = world.x;
        vertex.y = world.y;
        vertex.z = world.z;
    }
    return quad;
}

void Sprite::draw(Renderer& renderer, const Mat4& transform, std::uint32_t)
{
    if (!m_pTexture) {
        return;
    }
    renderer.addQuad(getGlobalZOrder(), m_program, m_pTexture->getName(), getBlendFunc(), getQuad(transform));
}

} // namespace engine
