#pragma once

#include "base/indicator/IndicatorPictures.h"

namespace jqv::gui {

// The network and patch indicators' pictures drawn with the toolkit: their letters are images and
// their emblem a flip animation of the indicator's sprite sheet.
class IndicatorPictureMaker : public indicator::IndicatorPictures {
public:
    engine::Node* createImage(const std::string& path) override;
    std::shared_ptr<FlipAnimation> createFlipAnimation(const std::string& path,
                                                       float secondsPerFrame) override;
};

} // namespace jqv::gui
