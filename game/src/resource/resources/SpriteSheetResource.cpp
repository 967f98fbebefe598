#include "resource/resources/SpriteSheetResource.h"

#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"
#include "system/object/CCMakeShared.h"

namespace jqv {

SpriteSheetResource::TextureLoadHandler*
SpriteSheetResource::TextureLoadHandler::create(SpriteSheetResource* sheet)
{
    return engine::finishCreate(new TextureLoadHandler(sheet), true);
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

void SpriteSheetResource::TextureLoadHandler::onLoadTexture(const std::shared_ptr<Resource>& resource)
{
    if (!m_pSheet) {
        return;
    }
    m_pSheet->applyTexture(resource);
    executeCallback(resource);
}

void SpriteSheetResource::TextureLoadHandler::executeCallback(const std::shared_ptr<Resource>& resource)
{
    const std::vector<Callback> callbacks = std::move(m_callbacks);
    m_callbacks.clear();
    for (const Callback& callback : callbacks) {
        callback(resource);
    }
}

SpriteSheetResource::~SpriteSheetResource()
{
    m_frames.clear();
    if (m_textureLoadHandler) {
        m_textureLoadHandler->cancel();
    }
}

void SpriteSheetResource::onLoadingAsync(std::vector<unsigned char>& data)
{
    std::string textureName;
    sprite_sheet::readFrameData(data, m_frames, textureName);
    const std::size_t slash = getName().rfind('/');
    const std::string directory = slash == std::string::npos ? std::string() : getName().substr(0, slash + 1);
    m_texturePath = directory + textureName;
}

void SpriteSheetResource::onLoadComplete(std::vector<unsigned char>&)
{
    sprite_sheet::buildSpriteFrameData(m_frames);
    releaseFileCache();
}

engine::SpriteFrame* SpriteSheetResource::getSpriteFrame(const std::string& name) const
{
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second.spriteFrame.get();
}

bool SpriteSheetResource::loadTexture(Callback callback)
{
    if (!m_textureLoadHandler) {
        m_textureLoadHandler = TextureLoadHandler::create(this);
    }
    m_textureLoadHandler->addCallback(std::move(callback));
    const std::shared_ptr<TextureLoadHandler> handler = cc_make_shared(m_textureLoadHandler.get());
    return ResourceManager::load<TextureResource>(
        m_texturePath,
        [handler](const std::shared_ptr<Resource>& resource) { handler->onLoadTexture(resource); });
}

void SpriteSheetResource::loadTextureBlockWait()
{
    const std::shared_ptr<Resource> texture = ResourceManager::loadBlockWait<TextureResource>(m_texturePath);
    TextureLoadHandler::create(this)->onLoadTexture(texture);
}

void SpriteSheetResource::applyTexture(const std::shared_ptr<Resource>& resource)
{
    if (m_textureApplied) {
        return;
    }
    m_textureResource = resource;
    if (const auto texture = std::dynamic_pointer_cast<TextureResource>(resource)) {
        for (auto& entry : m_frames) {
            if (entry.second.spriteFrame) {
                entry.second.spriteFrame->setTexture(texture->getTexture());
            }
        }
    }
    m_textureApplied = true;
}

} // namespace jqv
