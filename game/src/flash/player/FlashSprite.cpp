/*
 * Turns an image path or a loaded texture into a coloured, textured quad and queues that quad for
 * drawing. The blocking and asynchronous creators, with or without a sprite sheet, all end in
 * onLoadedTexture, which stores the texture first, then lays out the vertices, then tints them.
 * Both later steps read the texture, so that order matters. Positions, texture coordinates and
 * colours live together in m_quad, which setters rewrite in place. draw binds a material on first
 * use and passes the renderer pointers to the sprite's own command and quad.
 */
#include "flash/player/FlashSprite.h"

#include "base/logging/Log.h"
#include "flash/engine/FlashEngine.h"
#include "flash/player/FlashPlayer.h"
#include "resource/FileSystem.h"
#include "resource/ResourceManager.h"
#include "resource/resources/SpriteSheetResource.h"
#include "resource/resources/TextureResource.h"
#include "sprite/Sprite.h"

#include "engine/loop/Director.h"
#include "engine/pictures/SpriteFrame.h"

#include <utility>

namespace jqv {

namespace {

// The values index m_quad directly, so they must keep the vertex order that FlashQuad defines.
enum Corner { kTopLeft = 0, kBottomLeft = 1, kTopRight = 2, kBottomRight = 3 };

// An all-zero rectangle is the loaders' signal for "use the whole texture", hence the exact
// comparison without a tolerance.
bool isZero(const engine::Rect& rect)
{
    return rect.origin.x == 0.0f && rect.origin.y == 0.0f && rect.size.width == 0.0f &&
           rect.size.height == 0.0f;
}

void logNotFound(const std::string& path)
{
    log::push(log::Channel::Flash, log::SeverityLevel::Warning, "not found storage. name:%s", path.c_str());
}

} // namespace

FlashSprite::FlashSprite(FlashPlayer* pPlayer) : m_pPlayer(pPlayer)
{
}

FlashSprite::~FlashSprite() = default;

std::shared_ptr<FlashSprite> FlashSprite::make(FlashPlayer* pPlayer)
{
    return flash::Engine::newSprite(pPlayer);
}

// A sprite sheet for the path wins over a plain texture. The sprite is returned even when its load
// fails: it then holds no texture and draw skips it, so a non-null result doesn't prove that there
// is a picture.
std::shared_ptr<FlashSprite> FlashSprite::create(FlashPlayer* pPlayer, const std::string& path)
{
    const std::string sheet = Sprite::createBSSFilePath(path);
    if (!sheet.empty()) {
        std::shared_ptr<FlashSprite> pSprite = make(pPlayer);
        if (pSprite) {
            onLoadedSpriteSheet(pSprite, ResourceManager::loadBlockWait<SpriteSheetResource>(sheet), false,
                                path);
        }
        return pSprite;
    }
    if (ResourceManager::isExist<TextureResource>(path)) {
        std::shared_ptr<FlashSprite> pSprite = make(pPlayer);
        if (pSprite) {
            onLoadedTexture(pSprite, ResourceManager::loadBlockWait<TextureResource>(path), engine::Rect(),
                            false, engine::Size());
        }
        return pSprite;
    }
    logNotFound(path);
    return nullptr;
}

std::shared_ptr<FlashSprite> FlashSprite::create(FlashPlayer* pPlayer,
                                                 const std::shared_ptr<TextureResource>& pTexture)
{
    if (!pTexture) {
        return nullptr;
    }
    std::shared_ptr<FlashSprite> pSprite = make(pPlayer);
    if (pSprite) {
        onLoadedTexture(pSprite, pTexture, engine::Rect(), false, engine::Size());
    }
    return pSprite;
}

std::shared_ptr<FlashSprite> FlashSprite::createAsync(FlashPlayer* pPlayer, const std::string& path,
                                                      LoadedCallback callback)
{
    const std::string sheet = Sprite::createBSSFilePath(path);
    // The texture is looked up only when no sheet was found, so below this check exactly one of
    // the two sources is in use.
    const bool hasTexture = sheet.empty() && ResourceManager::isExist<TextureResource>(path);
    if (sheet.empty() && !hasTexture) {
        logNotFound(path);
        return nullptr;
    }
    std::shared_ptr<FlashSprite> pSprite = make(pPlayer);
    if (!pSprite) {
        return nullptr;
    }
    // Stored before the load starts, so it is in place however early the completion arrives.
    pSprite->m_loadedCallback = std::move(callback);
    if (!sheet.empty()) {
        // The completion captures the sprite strongly, which keeps it alive until the load has
        // ended even if the caller drops it.
        ResourceManager::load<SpriteSheetResource>(
            sheet, [pSprite, path](const std::shared_ptr<Resource>& pResource) {
                onLoadedSpriteSheet(pSprite, pResource, true, path);
            });
    } else {
        ResourceManager::load<TextureResource>(path, [pSprite](const std::shared_ptr<Resource>& pResource) {
            onLoadedTexture(pSprite, pResource, engine::Rect(), false, engine::Size());
        });
    }
    return pSprite;
}

void FlashSprite::finishLoading(const std::shared_ptr<FlashSprite>& pSprite,
                                const std::shared_ptr<Resource>& pResource)
{
    if (pSprite->m_loadedCallback) {
        // Moved out and cleared before the call, so it can't run twice and whatever it captured is
        // released once it returns. The explicit null is needed because a moved-from std::function
        // has no specified content.
        LoadedCallback callback = std::move(pSprite->m_loadedCallback);
        pSprite->m_loadedCallback = nullptr;
        callback(pSprite, pResource);
    }
}

void FlashSprite::onLoadedTexture(const std::shared_ptr<FlashSprite>& pSprite,
                                  const std::shared_ptr<Resource>& pResource, engine::Rect rect, bool rotated,
                                  engine::Size untrimmedSize)
{
    if (!pSprite) {
        return;
    }
    pSprite->m_pTexture = std::dynamic_pointer_cast<TextureResource>(pResource);
    if (pSprite->m_pTexture && pSprite->m_pTexture->getTexture()) {
        // With no frame given, the rectangle spans the full content size and the untrimmed size
        // equals it, so the centring margin in setTextureRect becomes zero.
        if (isZero(rect)) {
            const engine::Size size = pSprite->m_pTexture->getTexture()->getContentSize();
            rect = engine::Rect(0.0f, 0.0f, size.width, size.height);
            untrimmedSize = size;
        }
        pSprite->setTextureRect(rect, rotated, untrimmedSize);
        pSprite->updateColor();
    } else {
        // A resource of another type or without an engine texture is dropped, so draw can test
        // m_pTexture alone. The callback still runs below and receives the resource as it came.
        pSprite->m_pTexture.reset();
        log::push(log::Channel::Flash, log::SeverityLevel::Error, "Failed to load texture.");
    }
    finishLoading(pSprite, pResource);
}

void FlashSprite::onLoadedSpriteSheet(const std::shared_ptr<FlashSprite>& pSprite,
                                      const std::shared_ptr<Resource>& pResource, bool async,
                                      const std::string& path)
{
    if (!pSprite) {
        return;
    }
    const auto pSheet = std::dynamic_pointer_cast<SpriteSheetResource>(pResource);
    if (!pSheet) {
        log::push(log::Channel::Flash, log::SeverityLevel::Error, "Failed to load sprite sheet.");
        finishLoading(pSprite, pResource);
        return;
    }
    const engine::SpriteFrame* pFrame =
        pSheet->getSpriteFrame(FileSystem::FileName(FileSystem::NormalizePath(path)));
    if (!pFrame) {
        log::push(log::Channel::Flash, log::SeverityLevel::Error, "Not found sprite frame. name:%s",
                  path.c_str());
        finishLoading(pSprite, pResource);
        return;
    }
    // Must be set before onLoadedTexture runs, because setTextureRect reads it to place the
    // vertices.
    pSprite->m_frameOffset = Eigen::Vector2f(pFrame->getOffset().x, pFrame->getOffset().y);
    // The frame's values are copied here so that the asynchronous completion doesn't depend on the
    // raw frame pointer.
    const engine::Rect rect = pFrame->getRect();
    const bool rotated = pFrame->isRotated();
    const engine::Size size = pFrame->getOriginalSize();
    if (async) {
        pSheet->loadTexture([pSprite, rect, rotated, size](const std::shared_ptr<Resource>& pTexture) {
            onLoadedTexture(pSprite, pTexture, rect, rotated, size);
        });
        // The loaded callback is left to onLoadedTexture, which reports once the sheet's texture
        // has arrived too.
        return;
    }
    if (!pSheet->getTextureResource()) {
        pSheet->loadTextureBlockWait();
    }
    onLoadedTexture(pSprite, pSheet->getTextureResource(), rect, rotated, size);
}

void FlashSprite::setColor(const Color& color)
{
    if (color != m_color) {
        m_color = color;
        updateColor();
    }
}

// m_color keeps the plain colour and only the vertices get the multiplied one, so repeated calls
// don't darken it. With premultiplied alpha, a red of 200 at alpha 128 becomes 200 * 128 / 255,
// cut to 100; alpha itself stays 128.
void FlashSprite::updateColor()
{
    Color color = m_color;
    const engine::Texture* pTexture = m_pTexture ? m_pTexture->getTexture() : nullptr;
    if (pTexture && pTexture->hasPremultipliedAlpha()) {
        const float alpha = static_cast<float>(color[3]) / 255.0f;
        for (std::size_t i = 0; i < 3; ++i) {
            color[i] = static_cast<std::uint8_t>(static_cast<float>(color[i]) * alpha);
        }
    }
    for (engine::gfx::Vertex& vertex : m_quad) {
        vertex.r = color[0];
        vertex.g = color[1];
        vertex.b = color[2];
        vertex.a = color[3];
    }
}

void FlashSprite::setBlendType(const FlashResource::BlendType& blendType)
{
    if (blendType != m_blendType) {
        m_blendType = blendType;
        // A material is identified by texture and blend type, so the cached id no longer fits; the
        // next draw binds again.
        m_materialId = kNoFlashMaterial;
    }
}

void FlashSprite::setFlippedX(bool flippedX)
{
    if (flippedX != m_flippedX) {
        m_flippedX = flippedX;
        const Eigen::Vector2f& size = getContentSize();
        // Mirroring changes both the trimmed offset and the texture coordinates, so the whole
        // layout is redone from the stored rectangle and size.
        setTextureRect(m_vertexRect, m_rotated, engine::Size(size.x(), size.y()));
    }
}

void FlashSprite::setTextureRect(const engine::Rect& rect, bool rotated, const engine::Size& untrimmedSize)
{
    if (!m_pTexture) {
        return;
    }
    // Set before setTextureCoords, which chooses its corner mapping from this flag.
    m_rotated = rotated;
    setContentSize(Eigen::Vector2f(untrimmedSize.width, untrimmedSize.height));
    m_vertexRect = rect;
    setTextureCoords(rect);

    Eigen::Vector2f offset = m_frameOffset;
    if (m_flippedX) {
        offset.x() = -offset.x();
    }
    const float w = rect.size.width;
    const float h = rect.size.height;
    // The frame offset is measured between centres, so half the trimmed margin turns it into a
    // lower-left corner. An 80 wide frame in a 100 wide picture with offset 5 starts at 5 + 10 =
    // 15 and ends at 95; flipped, it starts at -5 + 10 = 5 and ends at 85, its exact mirror.
    offset += (getContentSize() - Eigen::Vector2f(w, h)) / 2.0f;
    const auto place = [this](Corner corner, float x, float y) {
        m_quad[corner].x = x;
        m_quad[corner].y = y;
        m_quad[corner].z = 0.0f;
    };
    place(kBottomLeft, offset.x(), offset.y());
    place(kBottomRight, offset.x() + w, offset.y());
    place(kTopLeft, offset.x(), offset.y() + h);
    place(kTopRight, offset.x() + w, offset.y() + h);
}

void FlashSprite::setTextureCoords(const engine::Rect& rect)
{
    if (!m_pTexture) {
        return;
    }
    // The rectangle is in points while the texture is measured in pixels: x = 10 at scale 2 in a
    // 100 pixel wide texture gives u = 0.2.
    const float scale = engine::Director::getInstance().getContentScaleFactor();
    const float x = rect.origin.x * scale;
    const float y = rect.origin.y * scale;
    const float w = rect.size.width * scale;
    const float h = rect.size.height * scale;
    const engine::Texture* pTexture = m_pTexture->getTexture();
    const float textureWidth = pTexture ? static_cast<float>(pTexture->getPixelsWide()) : w;
    const float textureHeight = pTexture ? static_cast<float>(pTexture->getPixelsHigh()) : h;
    const auto setUv = [this](Corner corner, float u, float v) {
        m_quad[corner].u = u;
        m_quad[corner].v = v;
    };
    if (!m_rotated) {
        float left = x / textureWidth;
        float right = (x + w) / textureWidth;
        const float top = y / textureHeight;
        const float bottom = (y + h) / textureHeight;
        if (m_flippedX) {
            std::swap(left, right);
        }
        setUv(kBottomLeft, left, bottom);
        setUv(kBottomRight, right, bottom);
        setUv(kTopLeft, left, top);
        setUv(kTopRight, right, top);
        return;
    }
    // A rotated frame lies in the texture turned a quarter clockwise, so its width and height
    // trade places: a 30 by 10 frame covers 10 across and 30 down. The sprite's bottom-left corner
    // therefore samples the region's top-left.
    const float left = x / textureWidth;
    const float right = (x + h) / textureWidth;
    float top = y / textureHeight;
    float bottom = (y + w) / textureHeight;
    if (m_flippedX) {
        // The sprite's horizontal axis runs along v here, so a horizontal flip swaps top and
        // bottom instead of left and right.
        std::swap(top, bottom);
    }
    setUv(kBottomLeft, left, top);
    setUv(kBottomRight, left, bottom);
    setUv(kTopLeft, right, top);
    setUv(kTopRight, right, bottom);
}

void FlashSprite::draw(const Transform& parent, DrawFlags)
{
    if (!isVisible() || !m_pTexture || !m_pPlayer) {
        return;
    }
    // Binding waits until the first draw because an asynchronous sprite has no texture earlier;
    // the id is then reused by later draws.
    if (m_materialId == kNoFlashMaterial) {
        m_materialId = m_pPlayer->getMaterials().bind(m_pTexture, m_blendType);
        if (m_materialId == kNoFlashMaterial) {
            return;
        }
    }
    transform();
    m_command.setup(parent * getTransform(), &m_quad, m_materialId);
    // Only a pointer is queued. The command and quad must stay alive until the queue is rendered,
    // and vertex changes made before then will show.
    m_pPlayer->getRenderer().addCommand(&m_command);
}

} // namespace jqv
