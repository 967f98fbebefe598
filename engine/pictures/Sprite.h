#pragma once

#include "engine/base/RefPtr.h"
#include "engine/gfx/BlendFunc.h"
#include "engine/gfx/Device.h"
#include "engine/gfx/Vertex.h"
#include "engine/pictures/SpriteFrame.h"
#include "engine/pictures/Texture.h"
#include "engine/scene/Node.h"

#include <array>

namespace engine {

// A node showing a rectangle of a texture. Its content size is the untrimmed size; the trimmed
// rectangle sits inside it at the trim offset (measured from the centre). Anchor (0.5, 0.5).
// Flipping mirrors the picture within the content. The blend function and whether the opacity
// multiplies the colour follow the texture's alpha kind unless set. A sprite without a texture
// draws nothing; it draws one quad command of the 24-byte vertices, which the renderer batches
// with neighbouring sprites of the same texture and blend function.
class Sprite : public Node {
public:
    static Sprite* create();
    // The whole texture.
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
    // Null when the frame is null.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    // The steps of the creates, for subclasses; each fails on a null texture or frame.
    bool initWithTexture(Texture* texture);
    bool initWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Keeps the texture rectangle; a sprite that had no texture takes the whole new texture.
    virtual void setTexture(Texture* texture);
    Texture* getTexture() const { return m_pTexture.get(); }
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rectRotated; }
    // Takes the frame's texture, rectangle, rotation, offset and untrimmed size.
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return m_pFrame.get(); }
    Vec2 getOffsetPosition() const;

    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedY() const { return m_flippedY; }
    void setBlendFunc(const gfx::BlendFunc& blend);
    gfx::BlendFunc getBlendFunc() const;
    // The program the quad is drawn with; the texture times the vertex colour unless set.
    void setProgram(gfx::Program program) { m_program = program; }
    gfx::Program getProgram() const { return m_program; }
    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() const override;

    // The four vertices, bottom-left, bottom-right, top-left, top-right, in node space.
    std::array<gfx::Vertex, 4> getQuad() const;
    // The same mapped by a model-view transform, z included.
    std::array<gfx::Vertex, 4> getQuad(const Mat4& transform) const;

    void draw(Renderer& renderer, const Mat4& transform, std::uint32_t flags) override;

protected:
    Sprite();

private:
    RefPtr<Texture> m_pTexture;
    RefPtr<SpriteFrame> m_pFrame;
    Rect m_rect;
    bool m_rectRotated = false;
    Vec2 m_frameOffset;
    bool m_flippedX = false;
    bool m_flippedY = false;
    bool m_blendSet = false;
    gfx::BlendFunc m_blend;
    gfx::Program m_program = gfx::Program::TextureColor;
    bool m_opacityModifyRGBSet = false;
    bool m_opacityModifyRGB = false;
};

} // namespace engine
