#pragma once

#include "field_avatar/ShapeInfo.h"
#include "gui/port/FaceIconPort.h"

#include <memory>

namespace communitytest {

// The faces of the rows and popups, answered at once without a picture: the faces are not what the
// tests that install this look at.
class NoFaceIcons final : public jqv::FaceIconPort {
public:
    void requestFaceIcon(const jqv::ShapeInfo& shape, const Callback& callback) override
    {
        callback(std::make_shared<jqv::ShapeInfo>(shape), nullptr);
    }
};

} // namespace communitytest
