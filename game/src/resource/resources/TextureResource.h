#pragma once

#include "resource/Resource.h"
#include "resource/resources/ImageImpl.h"

#include "engine/base/RefPtr.h"
#include "engine/pictures/Texture.h"

#include <memory>
#include <string>

namespace jqv {

// A picture as an engine texture: decoded on the loader thread, uploaded on the main thread. A
// DDS file replaces a picture of the same name wherever both exist, and may be down-scaled as the
// texture settings ask. A file that cannot be decoded still loads, with a texture holding no image.
class TextureResource final : public Resource {
public:
    enum ImageKind { kImageKindEngine = 0, kImageKindDds = 1 };

    TextureResource(StorageType storageType, std::string name, std::string path);
    ~TextureResource() override;

    // The name with ".dds" for its extension when some storage holds that file, else the name.
    static std::string createFilePath(const std::string& name);

    void initialize() override;
    int getType() const override { return 3; }
    void onLoadComplete(std::vector<unsigned char>& data) override;
    void onLoadingAsync(std::vector<unsigned char>& data) override;
    // Reads the file again into the existing texture, so every holder of it sees the new pixels.
    void reloadWhenGLDeviceLost() override;
    bool needReloadWhenGLDeviceLost() const override { return true; }

    // Null until the load has completed.
    engine::Texture* getTexture() const { return m_pTexture.get(); }
    ImageKind getImageKind() const { return m_imageKind; }
    float getScale() const { return m_scale; }

private:
    std::unique_ptr<texture_resource_detail::ImageImpl> createImageLoader() const;
    bool decode(std::vector<unsigned char>& bytes);
    void bind();

    engine::RefPtr<engine::Texture> m_pTexture;
    ImageKind m_imageKind = kImageKindEngine;
    std::unique_ptr<texture_resource_detail::ImageImpl> m_pImage;
    float m_scale = 1.0f;
};

} // namespace jqv
