#include "resource/resources/DefaultImageImpl.h"

#include "engine/pictures/Image.h"
#include "engine/pictures/Texture.h"

namespace jqv::texture_resource_detail {

void DefaultImageImpl::ImageRelease::operator()(engine::Image* image) const
{
    image->release();
}

// Made with `new`, not autoreleased: the loader thread decodes into it.
DefaultImageImpl::DefaultImageImpl() : m_image(new engine::Image)
{
}

bool DefaultImageImpl::loadImageData(std::vector<unsigned char>& bytes, float)
{
    return m_image->initWithImageData(bytes.data(), bytes.size());
}

bool DefaultImageImpl::bindTexture(engine::Texture* texture)
{
    return texture && texture->initWithImage(m_image.get());
}

} // namespace jqv::texture_resource_detail
