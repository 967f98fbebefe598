#pragma once

#include <vector>

namespace engine {
class Texture;
}

namespace jqv::texture_resource_detail {

// Decodes a texture file on the loader thread and fills the engine texture on the main thread.
class ImageImpl {
public:
    virtual ~ImageImpl() = default;

    virtual bool loadImageData(std::vector<unsigned char>& bytes, float scale) = 0;
    virtual bool bindTexture(engine::Texture* pTexture) = 0;
};

} // namespace jqv::texture_resource_detail
