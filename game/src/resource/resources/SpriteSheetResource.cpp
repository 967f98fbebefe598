/*
 * Loads a sprite sheet in stages: onLoadingAsync parses the records and works out the texture
 * path, onLoadComplete builds the frames, and loadTexture or loadTextureBlockWait fetches the
 * texture afterwards. Both texture routes end in a TextureLoadHandler, which passes the result to
 * applyTexture and then runs its callbacks. The handler keeps a plain pointer to the sheet, which
 * the sheet's destructor clears through cancel.
 */
#include "resource/resources/SpriteSheetResource.h"

#include "base/object/CCMakeShared.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"

namespace jqv {

SpriteSheetResource::TextureLoadHandler*
SpriteSheetResource::TextureLoadHandler::create(SpriteSheetResource* pSheet)
{
    return engine::finishCreate(new TextureLoadHandler(pSheet), true);
}

void SpriteSheetResource::TextureLoadHandler::addCallback(Callback callback)
{
    if (callback) {
        m_callbacks.push_back(std::move(callback));
    }
}

void SpriteSheetResource::TextureLoadHandler::cancel()
{
    m_pSheet = nullptr;
    m_callbacks.clear();
}

void SpriteSheetResource::TextureLoadHandler::onLoadTexture(const std::shared_ptr<Resource>& pResource)
{
    // A null sheet means the handler was cancelled, so the plain pointer is not followed.
    if (!m_pSheet) {
        return;
    }
    m_pSheet->applyTexture(pResource);
    executeCallback(pResource);
}

void SpriteSheetResource::TextureLoadHandler::executeCallback(const std::shared_ptr<Resource>& pResource)
{
    // The list is moved out before the loop, so a callback that calls loadTexture again appends to
    // a fresh list instead of changing the one being walked.
    const std::vector<Callback> callbacks = std::move(m_callbacks);
    m_callbacks.clear();
    for (const Callback& callback : callbacks) {
        callback(pResource);
    }
}

SpriteSheetResource::~SpriteSheetResource()
{
    m_frames.clear();
    if (m_pTextureLoadHandler) {
        m_pTextureLoadHandler->cancel();
    }
}

void SpriteSheetResource::onLoadingAsync(std::vector<unsigned char>& data)
{
    std::string textureName;
    sprite_sheet::readFrameData(data, m_frames, textureName);
    // A sheet named "ui/a/menu.bss" with texture "menu.png" gives "ui/a/menu.png"; without a slash
    // the texture name stands alone.
    const std::size_t slash = getName().rfind('/');
    const std::string directory = slash == std::string::npos ? std::string() : getName().substr(0, slash + 1);
    m_texturePath = directory + textureName;
}

void SpriteSheetResource::onLoadComplete(std::vector<unsigned char>&)
{
    // Building comes before the release because the frames' data pointers still look into the file
    // data.
    sprite_sheet::buildSpriteFrameData(m_frames);
    releaseFileCache();
}

engine::SpriteFrame* SpriteSheetResource::getSpriteFrame(const std::string& name) const
{
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second.pSpriteFrame.get();
}

bool SpriteSheetResource::loadTexture(Callback callback)
{
    if (!m_pTextureLoadHandler) {
        m_pTextureLoadHandler = TextureLoadHandler::create(this);
    }
    m_pTextureLoadHandler->addCallback(std::move(callback));
    // The lambda holds the handler, not the sheet, so a load finishing after the sheet is gone
    // meets a cancelled handler.
    const std::shared_ptr<TextureLoadHandler> pHandler = cc_make_shared(m_pTextureLoadHandler.get());
    return ResourceManager::load<TextureResource>(
        m_texturePath,
        [pHandler](const std::shared_ptr<Resource>& pResource) { pHandler->onLoadTexture(pResource); });
}

void SpriteSheetResource::loadTextureBlockWait()
{
    const std::shared_ptr<Resource> pTexture = ResourceManager::loadBlockWait<TextureResource>(m_texturePath);
    // This separate handler has no callbacks; those queued by loadTexture wait for their own load.
    TextureLoadHandler::create(this)->onLoadTexture(pTexture);
}

void SpriteSheetResource::applyTexture(const std::shared_ptr<Resource>& pResource)
{
    if (m_textureApplied) {
        return;
    }
    m_pTextureResource = pResource;
    if (const auto pTexture = std::dynamic_pointer_cast<TextureResource>(pResource)) {
        for (auto& entry : m_frames) {
            if (entry.second.pSpriteFrame) {
                entry.second.pSpriteFrame->setTexture(pTexture->getTexture());
            }
        }
    }
    m_textureApplied = true;
}

} // namespace jqv
