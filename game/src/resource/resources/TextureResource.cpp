/*
 * Carries a picture from file bytes to an engine texture through a temporary image loader.
 * initialize picks the loader kind and scale, onLoadingAsync decodes into it, and onLoadComplete
 * uploads the result and drops the loader. A non-null m_pImage therefore marks a load in progress.
 * After a device loss the same decode and bind steps run in one go on the existing texture.
 */
#include "resource/resources/TextureResource.h"

#include "base/logging/Log.h"
#include "resource/FileSystem.h"
#include "resource/ResourceManager.h"
#include "resource/TextureSetting.h"
#include "resource/resources/BinaryResource.h"
#include "resource/resources/DdsImageImpl.h"
#include "resource/resources/DefaultImageImpl.h"

namespace jqv {

TextureResource::TextureResource(StorageType storageType, std::string name, std::string path)
    : Resource(storageType, std::move(name), std::move(path))
{
}

TextureResource::~TextureResource() = default;

std::string TextureResource::createFilePath(const std::string& name)
{
    const std::string dds = FileSystem::RemoveFileExtention(name) + ".dds";
    return ResourceManager::isExist<BinaryResource>(dds) ? dds : name;
}

void TextureResource::initialize()
{
    m_pTexture.reset();
    // The ".dds" test matches anywhere in the path, and only such pictures take the scale from the
    // settings; others stay at 1.
    if (getPath().find(".dds") != std::string::npos) {
        m_imageKind = kImageKindDds;
        if (TextureSetting::isNecessaryToResizeTexture(getPath())) {
            m_scale = TextureSetting::getScale();
        }
    } else {
        m_imageKind = kImageKindEngine;
    }
    m_pImage = createImageLoader();
}

void TextureResource::onLoadingAsync(std::vector<unsigned char>& data)
{
    if (m_pImage) {
        decode(data);
    }
    releaseFileCache();
}

void TextureResource::onLoadComplete(std::vector<unsigned char>&)
{
    if (!m_pImage) {
        return;
    }
    // The texture is made even if decoding failed, so getTexture is not null after completion.
    m_pTexture = engine::Texture::create();
    bind();
    m_pImage.reset();
}

void TextureResource::reloadWhenGLDeviceLost()
{
    // A loader still present means the first load has not completed; onLoadComplete will upload
    // its pixels, so reading again is needless.
    if (m_pImage) {
        return;
    }
    std::vector<unsigned char> bytes;
    if (!ResourceManager::loadDataDirect(bytes, getPath())) {
        return;
    }
    // The kind and scale chosen by initialize are reused, which keeps the reloaded picture at its
    // former size.
    m_pImage = createImageLoader();
    if (decode(bytes)) {
        bind();
    }
    m_pImage.reset();
}

std::unique_ptr<texture_resource_detail::ImageImpl> TextureResource::createImageLoader() const
{
    if (m_imageKind == kImageKindDds) {
        return std::make_unique<texture_resource_detail::DdsImageImpl>();
    }
    return std::make_unique<texture_resource_detail::DefaultImageImpl>();
}

bool TextureResource::decode(std::vector<unsigned char>& bytes)
{
    if (m_pImage->loadImageData(bytes, m_scale)) {
        return true;
    }
    log::push(log::Resource, log::Error, "[Texture Resource] Could'nt loadImageData. name:%s",
              getPath().c_str());
    return false;
}

void TextureResource::bind()
{
    if (!m_pImage->bindTexture(m_pTexture.get())) {
        log::push(log::Resource, log::Error, "[Texture Resource] Could'nt bindTexture. name:%s",
                  getPath().c_str());
    }
}

} // namespace jqv
