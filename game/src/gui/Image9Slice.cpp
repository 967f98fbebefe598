/*
 * Lays out nine visible sprites that show pieces of the picture held by a tenth, hidden one. Both
 * the file and the sprite initialiser prepare the component, create the sprites, load the hidden
 * one and only then choose a centre, since that choice needs the picture's size. buildSlices cuts
 * the texture around the centre and goes back to the picture's size; stretch later moves and
 * scales the same pieces, using the centre buildSlices stored. Resizes from outside enter through
 * the setContentSize override, while the class records its own results through the base version.
 */
#include "gui/Image9Slice.h"

#include "gui/GUIType.h"
#include "resource/FileSystem.h"
#include "resource/ResourceManager.h"
#include "resource/resources/SliceInfoListResource.h"
#include "resource/resources/TextureResource.h"
#include "sprite/Sprite.h"

#include <algorithm>
#include <cmath>

namespace jqv::gui {

namespace {

struct SlicePlace {
    engine::Vec2 position;
    engine::Rect textureRect;
};

// An all-zero rectangle stands for "not given", both for a centre and for a part.
bool isZero(const engine::Rect& rect)
{
    return rect == engine::Rect();
}

} // namespace

Image9Slice::Image9Slice() = default;

Image9Slice::~Image9Slice() = default;

Image9Slice* Image9Slice::create()
{
    auto* pImage = new Image9Slice();
    return engine::finishCreate(pImage, pImage->init());
}

Image9Slice* Image9Slice::create(const std::string& path)
{
    return create(path, engine::Rect(), engine::Rect());
}

Image9Slice* Image9Slice::create(const std::string& path, const engine::Rect& centerRect)
{
    return create(path, centerRect, engine::Rect());
}

Image9Slice* Image9Slice::create(const std::string& path, const engine::Rect& centerRect,
                                 const engine::Rect& partRect)
{
    auto* pImage = new Image9Slice();
    return engine::finishCreate(pImage, pImage->initWithFile(path, centerRect, partRect));
}

Image9Slice* Image9Slice::create(const std::string& path, const engine::Vec2& partOrigin,
                                 const engine::Size& partSize)
{
    return create(path, engine::Rect(), engine::Rect(partOrigin, partSize));
}

Image9Slice* Image9Slice::create(Sprite* pSprite)
{
    return create(pSprite, engine::Rect(), engine::Rect());
}

Image9Slice* Image9Slice::create(Sprite* pSprite, const engine::Rect& centerRect)
{
    return create(pSprite, centerRect, engine::Rect());
}

Image9Slice* Image9Slice::create(Sprite* pSprite, const engine::Rect& centerRect,
                                 const engine::Rect& partRect)
{
    auto* pImage = new Image9Slice();
    return engine::finishCreate(pImage, pImage->initWithSprite(pSprite, centerRect, partRect));
}

Image9Slice* Image9Slice::create(Sprite* pSprite, const engine::Vec2& partOrigin,
                                 const engine::Size& partSize)
{
    return create(pSprite, engine::Rect(), engine::Rect(partOrigin, partSize));
}

bool Image9Slice::init()
{
    if (!initComponent()) {
        return false;
    }
    setEnabled(false);
    return true;
}

bool Image9Slice::initComponent()
{
    if (!Component::init()) {
        return false;
    }
    // The component's own zero size, which the stretching override would not take before the slices exist.
    Component::setContentSize(engine::Size());
    return true;
}

bool Image9Slice::initWithFile(const std::string& path, const engine::Rect& centerRect,
                               const engine::Rect& partRect)
{
    if (!initComponent()) {
        return false;
    }
    setupSprites();
    if (!loadOrigin(path, partRect)) {
        return false;
    }
    setEnabled(false);
    // Read after loadOrigin, because the conversion uses the loaded picture's height and width. A
    // centre from the slice info wins over the caller's.
    const engine::Rect fromSliceInfo = centerFromSliceInfo(path);
    return buildSlices(isZero(fromSliceInfo) ? centerRect : fromSliceInfo);
}

bool Image9Slice::initWithSprite(Sprite* pSprite, const engine::Rect& centerRect,
                                 const engine::Rect& partRect)
{
    if (!initComponent()) {
        return false;
    }
    setupSprites();
    if (!pSprite || !pSprite->getTextureResource()) {
        return false;
    }
    // The cache key of the sprite's picture, so that the slices share its texture.
    const std::string path = pSprite->getTextureResource()->getName();
    engine::Rect textureRect;
    if (!isZero(partRect)) {
        const engine::Vec2& shown = pSprite->getTextureRect().origin;
        // The part is relative to what the sprite shows: a sprite showing from (100, 50) and a
        // part at (4, 6) give (104, 56) in the texture. Without a part the rectangle stays zero,
        // and loadOrigin then opens the path without one.
        textureRect = engine::Rect(shown.x + partRect.origin.x, shown.y + partRect.origin.y,
                                   partRect.size.width, partRect.size.height);
    }
    if (!loadOrigin(path, textureRect)) {
        return false;
    }
    setEnabled(false);
    const engine::Rect fromSliceInfo = centerFromSliceInfo(path);
    return buildSlices(isZero(fromSliceInfo) ? centerRect : fromSliceInfo);
}

int Image9Slice::getGUIType() const
{
    return kGUI_Image9Slice;
}

void Image9Slice::set9SliceCenterRect(const engine::Rect& centerRect)
{
    // The comparison is with the centre in use, which legalCenter may have put in place of the one
    // last asked for.
    if (centerRect == m_centerRect) {
        return;
    }
    buildSlices(centerRect);
}

void Image9Slice::set9SliceScaleSize(const engine::Size& size)
{
    // m_scaledSize is the size after stretch raised it to the minimum, not necessarily the size
    // last requested.
    if (size == m_scaledSize) {
        return;
    }
    stretch(size);
}

void Image9Slice::setContentSize(const engine::Size& size)
{
    set9SliceScaleSize(size);
}

engine::Size Image9Slice::getOriginSize() const
{
    const Sprite* pOrigin = m_pSprites[kOriginSprite].get();
    return pOrigin ? pOrigin->getTextureRect().size : engine::Size();
}

void Image9Slice::setupSprites()
{
    // The origin is the last slot filled, so finding it set means all ten sprites exist; a
    // repeated initialisation reuses them instead of adding more children.
    if (m_pSprites[kOriginSprite]) {
        return;
    }
    for (engine::RefPtr<Sprite>& pSlot : m_pSprites) {
        Sprite* pSprite = Sprite::create();
        pSprite->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        addChild(pSprite);
        pSlot = pSprite;
    }
    // The origin only holds the source picture for the slices.
    m_pSprites[kOriginSprite]->setVisible(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
}

bool Image9Slice::loadOrigin(const std::string& path, const engine::Rect& textureRect)
{
    Sprite* pOrigin = m_pSprites[kOriginSprite].get();
    return isZero(textureRect) ? pOrigin->initWithFile(path) : pOrigin->initWithFile(path, textureRect);
}

engine::Rect Image9Slice::centerFromSliceInfo(const std::string& path) const
{
    const std::string imagePath = FileSystem::NormalizePath(path);
    const std::string listPath = SliceInfoListResource::generateResourcePath(imagePath);
    // Most directories have no slice info; asking for a missing one would log a load error.
    if (!ResourceManager::isExist<SliceInfoListResource>(listPath)) {
        return engine::Rect();
    }
    const auto pList = ResourceManager::loadBlockWait<SliceInfoListResource>(listPath);
    if (!pList) {
        return engine::Rect();
    }
    const auto pInfo = pList->findSliceInfo(SliceInfoListResource::generateFilename(imagePath));
    if (!pInfo) {
        return engine::Rect();
    }
    const engine::Size origin = getOriginSize();
    // Slice info measures top and bottom downwards from the picture's upper edge, while the centre
    // counts upwards from the lower one. For a 64x48 picture with left 20, right 44, top 10 and
    // bottom 30, x is 20, y is 48 - 30 = 18, the width 44 - 20 = 24 and the height 38 - 18 = 20.
    // The minimum of 1 keeps the left column and bottom row from being empty, which legalCenter
    // would reject.
    const float x = std::max(pInfo->left, 1.0f);
    const float y = std::max(origin.height - pInfo->bottom, 1.0f);
    return engine::Rect(x, y, std::min(origin.width, pInfo->right) - x,
                        std::min(origin.height, origin.height - pInfo->top) - y);
}

engine::Rect Image9Slice::legalCenter(const engine::Rect& requested) const
{
    const engine::Size origin = getOriginSize();
    const float x = requested.origin.x;
    const float y = requested.origin.y;
    const float width = requested.size.width;
    const float height = requested.size.height;
    // x + width - 1 is the centre's last pixel column. It must lie beyond x, so the width has to
    // exceed 1, and inside the picture, so the centre may reach the right edge and leave a right
    // column of width 0. The rows follow the same rule.
    const bool legal = width >= 1 && height >= 1 && x > 0 && x < x + width - 1 &&
                       x + width - 1 < origin.width && y > 0 && y < y + height - 1 &&
                       y + height - 1 < origin.height;
    if (legal) {
        return requested;
    }
    // Rounding down keeps the borders on whole pixels and gives the remainder to the centre: a
    // 32x32 picture yields borders of 10 and a centre of 12x12 at (10, 10).
    const float left = std::floor(origin.width / 3);
    const float bottom = std::floor(origin.height / 3);
    return engine::Rect(left, bottom, origin.width - 2 * left, origin.height - 2 * bottom);
}

bool Image9Slice::buildSlices(const engine::Rect& requested)
{
    Sprite* pOrigin = m_pSprites[kOriginSprite].get();
    if (!pOrigin || !pOrigin->getTextureResource() || !pOrigin->getTextureResource()->getTexture()) {
        return false;
    }
    const engine::Size origin = getOriginSize();
    const float w = origin.width;
    const float h = origin.height;
    const engine::Rect center = legalCenter(requested);
    const float cx = center.origin.x;
    const float cy = center.origin.y;
    const float cw = center.size.width;
    const float ch = center.size.height;
    // m is where the right column starts, rw its width and th the height of the top row. A 64x48
    // picture with centre (20, 18, 24, 20) gives m = 44, rw = 20 and th = 10. Its bottom row sits
    // at y 0 in the component but is read from y 30 in the picture, and its top row sits at y 38
    // and is read from y 0.
    const float m = cx + cw;
    const float rw = w - m;
    const float th = h - cy - ch;
    // Positions in the component (y up), texture rectangles in the picture (y down).
    const std::array<SlicePlace, kMaxSlices> places{{
        {{0, 0}, {0, h - cy, cx, cy}},
        {{cx, 0}, {cx, h - cy, cw, cy}},
        {{m, 0}, {m, h - cy, rw, cy}},
        {{0, cy}, {0, th, cx, ch}},
        {{cx, cy}, {cx, th, cw, ch}},
        {{m, cy}, {m, th, rw, ch}},
        {{0, cy + ch}, {0, 0, cx, th}},
        {{cx, cy + ch}, {cx, 0, cw, th}},
        {{m, cy + ch}, {m, 0, rw, th}},
    }};
    engine::Texture* pTexture = pOrigin->getTexture();
    const engine::Vec2& base = pOrigin->getTextureRect().origin;
    for (int slot = 0; slot < kMaxSlices; ++slot) {
        // The table's order must match the Slot values, since the same index picks both the place
        // and the sprite.
        const SlicePlace& place = places[static_cast<std::size_t>(slot)];
        Sprite* pSlice = m_pSprites[static_cast<std::size_t>(slot)].get();
        pSlice->setTexture(pTexture);
        // The table counts from the picture's corner; the base shifts it to where the origin's
        // part begins in the shared texture.
        pSlice->setTextureRect(engine::Rect(base.x + place.textureRect.origin.x,
                                            base.y + place.textureRect.origin.y, place.textureRect.size.width,
                                            place.textureRect.size.height));
        pSlice->setPosition(place.position);
        pSlice->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        // Clears the scale left by an earlier stretch, as the positions above are for the
        // unstretched picture.
        pSlice->setScale(1.0f);
    }
    m_centerRect = center;
    m_scaledSize = origin;
    m_scaledCenterSize = center.size;
    Component::setContentSize(origin);
    return true;
}

bool Image9Slice::stretch(const engine::Size& size)
{
    const Sprite* pOrigin = m_pSprites[kOriginSprite].get();
    if (!pOrigin || !pOrigin->getTextureResource()) {
        return false;
    }
    const engine::Size origin = getOriginSize();
    const float cx = m_centerRect.origin.x;
    const float cy = m_centerRect.origin.y;
    const float cw = m_centerRect.size.width;
    const float ch = m_centerRect.size.height;
    // The borders keep their size and the centre takes the rest. With the 64x48 picture and centre
    // (20, 18, 24, 20), the borders take 40 and 28; a request of 100x60 leaves d = 60 and e = 32,
    // so the scales become 60 / 24 = 2.5 and 32 / 20 = 1.6.
    const float fixedWidth = cx + (origin.width - (cx + cw));
    const float fixedHeight = cy + (origin.height - (cy + ch));
    engine::Size stretched = size;
    float d = stretched.width - fixedWidth;
    // The centre never gets less than one pixel: a requested width of 30 against borders of 40
    // becomes 41.
    if (d < 1) {
        d = 1;
        stretched.width = fixedWidth + 1;
    }
    float e = stretched.height - fixedHeight;
    if (e < 1) {
        e = 1;
        stretched.height = fixedHeight + 1;
    }
    // Only the slices to the right of or above the centre move; the left column and bottom row
    // keep their thickness, so the other four stay where buildSlices put them.
    m_pSprites[kBottomRight]->setPosition(cx + d, 0);
    m_pSprites[kRight]->setPosition(cx + d, cy);
    m_pSprites[kTopLeft]->setPosition(0, cy + e);
    m_pSprites[kTop]->setPosition(cx, cy + e);
    m_pSprites[kTopRight]->setPosition(cx + d, cy + e);
    // A picture too small for a centre of its own keeps its slices unscaled.
    const float scaleX = cw > 0 ? d / cw : 1.0f;
    const float scaleY = ch > 0 ? e / ch : 1.0f;
    // Edges stretch along their own direction and the centre along both, so the corners are left
    // out of both loops.
    for (const Slot slot : {kBottom, kTop, kCenter}) {
        m_pSprites[slot]->setScaleX(scaleX);
    }
    for (const Slot slot : {kLeft, kRight, kCenter}) {
        m_pSprites[slot]->setScaleY(scaleY);
    }
    m_scaledSize = stretched;
    m_scaledCenterSize = engine::Size(d, e);
    // The base version is called because the override would find this size already in m_scaledSize
    // and return without recording it.
    Component::setContentSize(stretched);
    return true;
}

} // namespace jqv::gui
