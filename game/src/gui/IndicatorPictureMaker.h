#pragma once

#include "system/indicator/IndicatorPictures.h"

namespace jqv::gui {

// The network and patch indicators' pictures drawn with the toolkit: their letters are images. The
// toolkit has no flip animation component yet, so no emblem can be made and the display goes
// without it.
class IndicatorPictureMaker : public indicator::IndicatorPictures {
public:
    engine::Node* createImage(const std::string& path) override;
    std::shared_ptr<FlipAnimation> createFlipAnimation(const std::string& path,
                                                       float secondsPerFrame) override;
};

} // namespace jqv::gui
