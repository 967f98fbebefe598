/*
 * Fills the component's area with copies of a pattern sprite, cut at the edges and shifted by an
 * offset given as a fraction of the pattern. Changing the pattern or the size only marks the
 * layout as stale, and the next visit rebuilds it before drawing. The tiles are child sprites kept
 * in a list that grows on demand: each layout hides them all, then reuses them from the front. The
 * pattern itself serves as the source of texture, colour and opacity and is not added as a child
 * here.
 */
#include "gui/TiledImage.h"

#include "base/object/CCMakeShared.h"
#include "gui/GUIType.h"
#include "resource/resources/TextureResource.h"
#include "sprite/Sprite.h"

#include <algorithm>
#include <cmath>

namespace jqv::gui {

namespace {

// An offset of a whole pattern or more, or a negative one, would read outside the pattern (or
// never advance): it wraps into the pattern, where it shows the same wallpaper.
float wrapped(float offset, float length)
{
    // The remainder keeps the sign of the offset, so a negative one is moved up by a length: with
    // length 64, 150 gives 22 and -10 gives 54. The length must be above zero, which layoutTiles
    // checks first.
    const float inside = std::fmod(offset, length);
    return inside < 0 ? inside + length : inside;
}

} // namespace

TiledImage::TiledImage() = default;

TiledImage::~TiledImage() = default;

TiledImage* TiledImage::create()
{
    auto* pImage = new TiledImage();
    return engine::finishCreate(pImage, pImage->init());
}

TiledImage* TiledImage::create(const std::string& path)
{
    auto* pImage = new TiledImage();
    return engine::finishCreate(pImage, pImage->initWithFile(path));
}

TiledImage* TiledImage::create(const std::string& path, const engine::Vec2& ratio)
{
    auto* pImage = new TiledImage();
    return engine::finishCreate(pImage, pImage->initWithFile(path, ratio));
}

TiledImage* TiledImage::create(Sprite* pSprite)
{
    auto* pImage = new TiledImage();
    return engine::finishCreate(pImage, pImage->initWithSprite(pSprite));
}

TiledImage* TiledImage::create(Sprite* pSprite, const engine::Vec2& ratio)
{
    auto* pImage = new TiledImage();
    return engine::finishCreate(pImage, pImage->initWithSprite(pSprite, ratio));
}

bool TiledImage::init()
{
    if (!Component::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setEnabled(false);
    return true;
}

// A null sprite does not fail: the image is created and shows no tiles until it gets a pattern.
bool TiledImage::initWithSprite(Sprite* pSprite)
{
    if (!init()) {
        return false;
    }
    setOriginalSprite(pSprite);
    return true;
}

bool TiledImage::initWithSprite(Sprite* pSprite, const engine::Vec2& ratio)
{
    if (!initWithSprite(pSprite)) {
        return false;
    }
    // Set after the sprite, yet in time, because the ratio is read only when the tiles are laid
    // out.
    m_offsetRatio = ratio;
    return true;
}

bool TiledImage::initWithFile(const std::string& path)
{
    if (!init()) {
        return false;
    }
    if (m_pPattern) {
        if (!m_pPattern->initWithFile(path)) {
            return false;
        }
        // Needed because the pattern is reloaded in place: setOriginalSprite sees the same pointer
        // below and returns without marking the layout.
        needsLayout();
        return initWithSprite(m_pPattern.get());
    }
    Sprite* pSprite = Sprite::create(path);
    return pSprite && initWithSprite(pSprite);
}

bool TiledImage::initWithFile(const std::string& path, const engine::Vec2& ratio)
{
    if (!initWithFile(path)) {
        return false;
    }
    m_offsetRatio = ratio;
    return true;
}

int TiledImage::getGUIType() const
{
    return kGUI_TiledImage;
}

void TiledImage::visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
                       std::uint32_t parentFlags)
{
    // Waiting until here lets several changes between two visits cost one layout, and new tiles
    // are still drawn in this same visit.
    if (m_layoutNeeded) {
        layoutTiles();
        m_layoutNeeded = false;
    }
    Component::visit(renderer, parentTransform, parentFlags);
}

void TiledImage::setContentSize(const engine::Size& size)
{
    // Compared before the base call, after which the old size would be gone.
    if (size != getContentSize()) {
        needsLayout();
    }
    Component::setContentSize(size);
}

void TiledImage::needsLayout()
{
    m_layoutNeeded = true;
}

void TiledImage::setOriginalSprite(Sprite* pSprite)
{
    if (pSprite == m_pPattern.get()) {
        return;
    }
    m_pPattern = cc_make_shared(pSprite);
    needsLayout();
}

// Gives the offset before wrapping: a pattern of 64 by 32 with ratio (0.5, 0.25) yields (32, 8).
// Without a pattern it is zero.
engine::Vec2 TiledImage::getOffsetPoint() const
{
    if (!m_pPattern) {
        return engine::Vec2();
    }
    const engine::Size& size = m_pPattern->getContentSize();
    return engine::Vec2(size.width * m_offsetRatio.x, size.height * m_offsetRatio.y);
}

std::string TiledImage::getResourcePath() const
{
    if (!m_pPattern || !m_pPattern->getTextureResource()) {
        return std::string();
    }
    return m_pPattern->getTextureResource()->getPath();
}

// Walks the area row by row from (0, 0). Only the first row and the first column start inside the
// pattern; the others start at its edge. For width 100, pattern width 40 and offset 10, the tiles
// are 30, 40 and 30 wide at x 0, 30 and 70.
void TiledImage::layoutTiles()
{
    // A smaller area needs fewer tiles than an earlier layout made, and the spare ones must not
    // show. The early returns below therefore leave an empty image.
    for (const std::shared_ptr<Sprite>& pTile : m_tiles) {
        pTile->setVisible(false);
    }
    const engine::Size& size = getContentSize();
    if (!m_pPattern || size == engine::Size()) {
        return;
    }
    const engine::Rect& pattern = m_pPattern->getTextureRect();
    // A pattern without area would never advance.
    if (pattern.size.width <= 0 || pattern.size.height <= 0) {
        return;
    }
    const engine::Vec2 offset = getOffsetPoint();
    const float startX = wrapped(offset.x, pattern.size.width);
    float offsetY = wrapped(offset.y, pattern.size.height);
    std::size_t index = 0;
    for (float y = 0; y < size.height;) {
        const float remainingHeight = size.height - y;
        float tileHeight = pattern.size.height - offsetY;
        float textureY = pattern.origin.y;
        if (tileHeight > remainingHeight) {
            // Texture y is taken to run opposite to position y, so a row cut at the far edge loses
            // the low end of the texture. With pattern height 40, no offset and 30 left, it starts
            // 10 into the pattern and is 30 high.
            textureY = pattern.origin.y + pattern.size.height - offsetY - remainingHeight;
            tileHeight = remainingHeight;
        }
        float offsetX = startX;
        for (float x = 0; x < size.width;) {
            const float tileWidth = std::min(pattern.size.width - offsetX, size.width - x);
            Sprite* pTile = nextTile(index++);
            // Everything is set anew for a reused tile, since the pattern may have changed. Colour
            // and opacity are copied, so a later change to the pattern's shows at the next layout.
            pTile->setTexture(m_pPattern->getTexture());
            pTile->setTextureRect(engine::Rect(pattern.origin.x + offsetX, textureY, tileWidth, tileHeight));
            pTile->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
            pTile->setPosition(x, y);
            pTile->setVisible(true);
            pTile->setColor(m_pPattern->getColor());
            pTile->setOpacity(m_pPattern->getOpacity());
            pTile->setCascadeColorEnabled(true);
            pTile->setCascadeOpacityEnabled(true);
            // Steps by the uncut width, which ends the loop once the last tile reaches or passes
            // the edge.
            x += pattern.size.width - offsetX;
            offsetX = 0;
        }
        y += pattern.size.height - offsetY;
        offsetY = 0;
    }
}

// Indices must come in order from 0, since a missing tile is appended at the end of the list. The
// index is also the new tile's z-order.
Sprite* TiledImage::nextTile(std::size_t index)
{
    if (index < m_tiles.size()) {
        return m_tiles[index].get();
    }
    const std::shared_ptr<Sprite> pTile = cc_make_shared(Sprite::create());
    m_tiles.push_back(pTile);
    addChild(pTile.get(), static_cast<int>(index));
    return pTile.get();
}

} // namespace jqv::gui
