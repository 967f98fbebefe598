#include "resource/resources/DefaultImageImpl.h"

#include "engine/pictures/Texture.h"

namespace jqv::texture_resource_detail {

// Made with `new`, not autoreleased: the loader thread decodes into it.
DefaultImageImpl::DefaultImageImpl() : m_pImage(engine::RefPtr<engine::Image>::adopt(new engine::Image))
{
}

bool DefaultImageImpl::loadImageData(std::vector<unsigned char>& bytes, float)
{
    return m_pImage->initWithImageData(bytes.data(), bytes.size());
}

bool DefaultImageImpl::bindTexture(engine::Texture* pTexture)
{
    return pTexture && pTexture->initWithImage(m_pImage.get());
}

} // namespace jqv::texture_resource_detail
