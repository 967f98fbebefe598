/*
 * Creates avatar part sprites and loads their optional placement record and their image, either
 * blocking or by completion. In the asynchronous path the record comes first,
 * onLoadAvatarImageInfo starts the image it names, and onLoadAvatarImage sets the texture, the
 * anchor and the visibility. m_infoPath and m_imagePath hold the names being waited for, and a
 * resource with another name is ignored, so each path has to be set before its handler can run.
 * The completion leaves through complete, which empties the member before calling it.
 */
#include "field_avatar/AvatarSprite.h"

#include "base/debug/AssertLog.h"
#include "base/logging/Log.h"
#include "flash/engine/FlashEngine.h"
#include "resource/FileSystem.h"
#include "resource/ResourceManager.h"
#include "resource/resources/AvatarImageInfoResource.h"
#include "resource/resources/TextureResource.h"

#include <utility>

namespace jqv {

namespace {

constexpr const char* kInfoExtension = ".json";
constexpr const char* kImageExtension = ".png";

} // namespace

AvatarSprite::AvatarSprite(FlashPlayer* pPlayer) : FlashSprite(pPlayer)
{
}

AvatarSprite::~AvatarSprite() = default;

std::shared_ptr<AvatarSprite> AvatarSprite::create(FlashPlayer* pPlayer)
{
    return flash::Engine::newSprite<AvatarSprite>(pPlayer);
}

std::shared_ptr<AvatarSprite> AvatarSprite::make(FlashPlayer* pPlayer, const std::string& path)
{
    std::shared_ptr<AvatarSprite> pSprite = create(pPlayer);
    if (path.empty()) {
        // An empty path is only reported; the sprite is still returned and the callers go on to
        // look for its files.
        debug::logAssertFailure("Invalid filename for sprite");
    }
    return pSprite;
}

std::shared_ptr<AvatarSprite> AvatarSprite::createWithTrimming(FlashPlayer* pPlayer, const std::string& path)
{
    std::shared_ptr<AvatarSprite> pSprite = make(pPlayer, path);
    if (!pSprite) {
        return nullptr;
    }
    const std::string normalized = FileSystem::NormalizePath(path);
    const std::string infoPath = normalized + kInfoExtension;
    const std::string imagePath = normalized + kImageExtension;
    // The record is optional and here only affects the anchor; the image is the part's own ".png".
    if (ResourceManager::isExist<AvatarImageInfoResource>(infoPath)) {
        pSprite->m_pImageInfo = ResourceManager::loadBlockWait<AvatarImageInfoResource>(infoPath);
    }
    if (!ResourceManager::isExist<TextureResource>(imagePath)) {
        return nullptr;
    }
    const std::shared_ptr<TextureResource> pTexture =
        ResourceManager::loadBlockWait<TextureResource>(imagePath);
    if (!pTexture || !pTexture->getTexture()) {
        return nullptr;
    }
    // onLoadAvatarImage compares the resource name with this path and would return without setting
    // the texture if it were not set first.
    pSprite->m_imagePath = imagePath;
    onLoadAvatarImage(pSprite, pTexture);
    return pSprite;
}

std::shared_ptr<AvatarSprite>
AvatarSprite::createWithTrimmingAsync(FlashPlayer* pPlayer, const std::string& path, Completion completion)
{
    std::shared_ptr<AvatarSprite> pSprite = make(pPlayer, path);
    if (!pSprite) {
        return nullptr;
    }
    pSprite->m_completion = std::move(completion);
    const std::string normalized = FileSystem::NormalizePath(path);
    const std::string infoPath = normalized + kInfoExtension;
    // A cached record is handled on the spot, so with a cached image as well the completion runs
    // before this function returns.
    if (ResourceManager::isCached(infoPath)) {
        pSprite->m_infoPath = infoPath;
        onLoadAvatarImageInfo(pSprite, ResourceManager::loadBlockWait<AvatarImageInfoResource>(infoPath));
        return pSprite;
    }
    if (ResourceManager::isExist<AvatarImageInfoResource>(infoPath)) {
        pSprite->m_infoPath = infoPath;
        // The captured pointer keeps the sprite alive while the record loads, even if the caller
        // drops its own.
        const bool accepted = ResourceManager::load<AvatarImageInfoResource>(
            infoPath, [pSprite](const std::shared_ptr<Resource>& pResource) {
                onLoadAvatarImageInfo(pSprite, pResource);
            });
        return accepted ? pSprite : nullptr;
    }
    // Without a record the part's plain image is loaded and gets the default anchor.
    const std::string imagePath = normalized + kImageExtension;
    if (ResourceManager::isExist<TextureResource>(imagePath) && startImageLoad(pSprite, imagePath)) {
        return pSprite;
    }
    // Nothing was started, so the caller learns of it from the null result alone and the
    // completion is dropped without being run.
    pSprite->m_completion = nullptr;
    return nullptr;
}

// True means that the image handler has run or will run, not that a texture exists; a cached
// resource without one is reported through the completion.
bool AvatarSprite::startImageLoad(const std::shared_ptr<AvatarSprite>& pSprite, const std::string& imagePath)
{
    pSprite->m_imagePath = imagePath;
    if (ResourceManager::isCached(imagePath)) {
        onLoadAvatarImage(pSprite, ResourceManager::loadBlockWait<TextureResource>(imagePath));
        return true;
    }
    return ResourceManager::load<TextureResource>(
        imagePath,
        [pSprite](const std::shared_ptr<Resource>& pResource) { onLoadAvatarImage(pSprite, pResource); });
}

void AvatarSprite::onLoadAvatarImageInfo(const std::shared_ptr<AvatarSprite>& pSprite,
                                         const std::shared_ptr<Resource>& pResource)
{
    // A null resource passes this check on purpose: it stands for a failed load and has to reach
    // the completion below.
    if (!pSprite || (pResource && pResource->getName() != pSprite->m_infoPath)) {
        return;
    }
    pSprite->m_pImageInfo = std::dynamic_pointer_cast<AvatarImageInfoResource>(pResource);
    bool loading = false;
    if (pSprite->m_pImageInfo && !pSprite->m_pImageInfo->image.empty()) {
        const std::string imagePath = pSprite->m_pImageInfo->generateImagePath();
        loading = startImageLoad(pSprite, imagePath);
        if (!loading) {
            pSprite->m_imagePath.clear();
            log::push(log::Channel::Avatar, log::SeverityLevel::Error,
                      "[ERROR AVATAR] Failed to load image. name:%s (in %s)",
                      pSprite->m_pImageInfo->image.c_str(), pSprite->m_pImageInfo->getName().c_str());
        }
    }
    // Once an image load is under way the completion belongs to onLoadAvatarImage. It is run here
    // only when no image follows: no record, a record without an image name, or a load that did
    // not start.
    if (!loading) {
        complete(pSprite, nullptr);
    }
    // With the path cleared, a repeated record result no longer matches and is ignored.
    pSprite->m_infoPath.clear();
}

void AvatarSprite::onLoadAvatarImage(const std::shared_ptr<AvatarSprite>& pSprite,
                                     const std::shared_ptr<Resource>& pResource)
{
    if (!pSprite || (pResource && pResource->getName() != pSprite->m_imagePath)) {
        return;
    }
    onLoadedTexture(pSprite, pResource, engine::Rect(), false, engine::Size());
    if (pSprite->getTexture()) {
        complete(pSprite, pResource);
        // Anchor and visibility are set after the completion has run, so they replace whatever the
        // completion assigned to them.
        pSprite->setAnchorPoint(pSprite->placementAnchor());
        pSprite->setVisible(true);
    } else {
        complete(pSprite, nullptr);
        pSprite->setVisible(false);
    }
    pSprite->m_completion = nullptr;
    pSprite->m_imagePath.clear();
}

void AvatarSprite::complete(const std::shared_ptr<AvatarSprite>& pSprite,
                            const std::shared_ptr<Resource>& pResource)
{
    // Moved to a local and cleared before the call, so a nested complete finds nothing to run and
    // the sprite no longer holds what the completion captured. The explicit null is needed because
    // a moved-from std::function has an unspecified state.
    Completion completion = std::move(pSprite->m_completion);
    pSprite->m_completion = nullptr;
    if (completion) {
        completion(pSprite, pResource);
    }
}

Eigen::Vector2f AvatarSprite::placementAnchor() const
{
    const AvatarImageInfoResource* pInfo = m_pImageInfo.get();
    // A zero width or height would divide by zero below, so such a record gets the same anchor as
    // no record.
    if (!pInfo || pInfo->size.width == 0.0f || pInfo->size.height == 0.0f) {
        return Eigen::Vector2f(0.0f, 1.0f);
    }
    // The offset becomes a fraction of the image size, with x negated and y counted from 1. A 100
    // by 50 image with offset (-10, -20) gets the anchor (0.1, 0.6).
    return Eigen::Vector2f(-pInfo->offset.x / pInfo->size.width, pInfo->offset.y / pInfo->size.height + 1.0f);
}

} // namespace jqv
