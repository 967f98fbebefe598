#pragma once

#include "flash/resource/FlashResource.h"

#include "engine/gfx/BlendFunc.h"

#include <array>

namespace jqv {

// One link of a player's colour chain: its colour multiplies into every link below it, and the
// first non-zero blend type met from the top wins.
class FlashColorBlending {
public:
    using Color = std::array<float, 4>;

    FlashColorBlending() = default;
    explicit FlashColorBlending(FlashResource::BlendType blendType) : m_blendType(blendType) {}

    static FlashColorBlending createFrom(FlashResource::BlendType blendType);
    // The blend function the renderer draws a blend type with; types out of range blend as type 0.
    static engine::gfx::BlendFunc createBlendFunc(FlashResource::BlendType blendType);

    void updateColor();
    const Color& getMultiColor();
    float getMultiOpacity();
    void updateBlendMode();
    FlashResource::BlendType getMultiBlendMode();
    bool isDirty() const;

    FlashColorBlending* getParent() const { return m_pParent; }
    // Marks the link changed only when the parent differs.
    void setParent(FlashColorBlending* pParent);
    const Color& getColor() const { return m_color; }
    void setColor(const Color& color);
    void setAlpha(float alpha);
    float getAlpha() const { return m_color[3]; }
    FlashResource::BlendType getBlendType() const { return m_blendType; }
    void setBlendType(FlashResource::BlendType blendType);
    void setDirty() { m_dirty = true; }

private:
    FlashResource::BlendType m_blendType{};
    FlashResource::BlendType m_effectiveBlendType{};
    FlashColorBlending* m_pParent = nullptr;
    Color m_color{1.0f, 1.0f, 1.0f, 1.0f};
    Color m_multipliedColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool m_dirty = true;
};

} // namespace jqv
