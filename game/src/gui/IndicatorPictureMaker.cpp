#include "gui/IndicatorPictureMaker.h"

#include "gui/Image.h"

namespace jqv::gui {

engine::Node* IndicatorPictureMaker::createImage(const std::string& path)
{
    return Image::create(path);
}

std::shared_ptr<IndicatorPictureMaker::FlipAnimation>
IndicatorPictureMaker::createFlipAnimation(const std::string& path, float secondsPerFrame)
{
    static_cast<void>(path);
    static_cast<void>(secondsPerFrame);
    return nullptr;
}

} // namespace jqv::gui
