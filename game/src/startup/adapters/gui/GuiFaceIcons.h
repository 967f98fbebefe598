#pragma once

#include "gui/port/FaceIconPort.h"

namespace jqv {

// The GUI's face icons drawn by the characters' face icon manager.
class GuiFaceIcons final : public FaceIconPort {
public:
    void requestFaceIcon(const ShapeInfo& shape, const Callback& callback) override;
};

} // namespace jqv
