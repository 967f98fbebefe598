#pragma once

#include "resource/resources/ImageImpl.h"

#include "engine/base/RefPtr.h"
#include "engine/pictures/Image.h"

namespace jqv::texture_resource_detail {

// A picture the engine's own decoder reads (PNG, JPEG); it is never scaled.
class DefaultImageImpl : public ImageImpl {
public:
    DefaultImageImpl();

    bool loadImageData(std::vector<unsigned char>& bytes, float scale) override;
    bool bindTexture(engine::Texture* pTexture) override;

private:
    engine::RefPtr<engine::Image> m_pImage;
};

} // namespace jqv::texture_resource_detail
