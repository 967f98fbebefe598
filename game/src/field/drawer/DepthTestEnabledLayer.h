#pragma once

#include "engine/scene/Layer.h"

namespace jqv::field {

// Turns the depth test on before anything under it draws. Nothing turns it off at the layer's end:
// the structures and characters drawn after it rely on it staying on.
class DepthTestEnabledLayer : public engine::Layer {
public:
    static DepthTestEnabledLayer* create();

    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
               std::uint32_t parentFlags) override;

protected:
    DepthTestEnabledLayer() = default;
    ~DepthTestEnabledLayer() override = default;
};

} // namespace jqv::field
