#pragma once

#include "engine/scene/Layer.h"

namespace jqv::field {

// Turns the depth test off before anything under it draws (the weather and everything after).
class DepthTestDisabledLayer : public engine::Layer {
public:
    static DepthTestDisabledLayer* create();

    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
               std::uint32_t parentFlags) override;

protected:
    DepthTestDisabledLayer() = default;
    ~DepthTestDisabledLayer() override = default;
};

} // namespace jqv::field
