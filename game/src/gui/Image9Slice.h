#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"

#include <array>
#include <string>

namespace jqv {
class Sprite;
}

namespace jqv::gui {

// An image cut into nine slices around a centre rectangle, so that it stretches to any size while
// its corners keep their pixels. Every resize of the component, the anchor layout's included,
// stretches the slices; a size below the borders plus one pixel takes the borders plus one pixel.
//
// The centre rectangle is in the picture's own pixels with the origin at its lower-left corner:
// x is the width of the left column, y the height of the bottom row. It comes from the slice info
// of the picture's directory when that names the picture, else from the rectangle asked for; an
// illegal one gives the default thirds. The part rectangle (texture pixels, origin top-left) picks
// a part of the picture; zero takes all of it. All slices share the source texture.
class Image9Slice : public Component {
public:
    enum Slot : int {
        kBottomLeft = 0,
        kBottom = 1,
        kBottomRight = 2,
        kLeft = 3,
        kCenter = 4,
        kRight = 5,
        kTopLeft = 6,
        kTop = 7,
        kTopRight = 8,
        kOriginSprite = 9,
    };
    static constexpr int kMaxSlices = 9;
    static constexpr int kTotalSprites = 10;

    // An empty image without slices.
    static Image9Slice* create();
    // Null when the picture cannot be loaded.
    static Image9Slice* create(const std::string& path);
    static Image9Slice* create(const std::string& path, const engine::Rect& centerRect);
    static Image9Slice* create(const std::string& path, const engine::Rect& centerRect,
                               const engine::Rect& partRect);
    static Image9Slice* create(const std::string& path, const engine::Vec2& partOrigin,
                               const engine::Size& partSize);
    // From the texture resource of the sprite, a part taken relative to what the sprite shows; null
    // for a sprite without a texture resource.
    static Image9Slice* create(Sprite* pSprite);
    static Image9Slice* create(Sprite* pSprite, const engine::Rect& centerRect);
    static Image9Slice* create(Sprite* pSprite, const engine::Rect& centerRect, const engine::Rect& partRect);
    static Image9Slice* create(Sprite* pSprite, const engine::Vec2& partOrigin, const engine::Size& partSize);

    bool init() override;
    virtual bool initWithFile(const std::string& path, const engine::Rect& centerRect,
                              const engine::Rect& partRect);
    virtual bool initWithSprite(Sprite* pSprite, const engine::Rect& centerRect,
                                const engine::Rect& partRect);
    int getGUIType() const override;

    // Rebuilds the slices around a new centre, back at the picture's size; an equal centre does nothing.
    void set9SliceCenterRect(const engine::Rect& centerRect);
    // Stretches the slices; the current size does nothing.
    void set9SliceScaleSize(const engine::Size& size);
    // Stretches the slices (nothing before they exist).
    void setContentSize(const engine::Size& size) override;

    engine::Size getOriginSize() const;
    const engine::Rect& getOriginCenterRect() const { return m_centerRect; }
    const engine::Size& getScaledSize() const { return m_scaledSize; }
    engine::Rect getScaledCenterRect() const { return engine::Rect(m_centerRect.origin, m_scaledCenterSize); }
    // Null before the slices are set up.
    Sprite* getSlice(int slot) const { return m_pSprites.at(static_cast<std::size_t>(slot)).get(); }

protected:
    Image9Slice();
    ~Image9Slice() override;

private:
    bool initComponent();
    void setupSprites();
    bool loadOrigin(const std::string& path, const engine::Rect& textureRect);
    // The centre named by the slice info of the picture's directory; zero when it names none.
    engine::Rect centerFromSliceInfo(const std::string& path) const;
    bool buildSlices(const engine::Rect& requested);
    bool stretch(const engine::Size& size);
    // The centre when its columns and rows all fit in the picture, else the default thirds.
    engine::Rect legalCenter(const engine::Rect& requested) const;

    engine::Size m_scaledSize;
    engine::Size m_scaledCenterSize;
    engine::Rect m_centerRect;
    std::array<engine::RefPtr<Sprite>, kTotalSprites> m_pSprites;
};

} // namespace jqv::gui
