#pragma once

#include "engine/scene/Layer.h"

namespace jqv {

// The backdrop picture behind the field's map, centred in the window and scaled up to cover it.
class FieldLayerBackGround : public engine::Layer {
public:
    static constexpr const char* kPicturePath = "map/background/bg_test_001.png";

    static FieldLayerBackGround* create();

    void onEnter() override;
    void onExit() override;

protected:
    FieldLayerBackGround() = default;
    ~FieldLayerBackGround() override = default;

private:
    void addBackdrop();
};

} // namespace jqv
