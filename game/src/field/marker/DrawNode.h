#pragma once

#include "field/marker/IDrawable.h"

#include "engine/scene/Node.h"

#include <string>

namespace jqv::field {

// An engine node that draws itself into another draw node by becoming its child.
class DrawNode : public engine::Node, public IDrawable {
public:
    static const std::string s_signature;

    static DrawNode* create();

    const std::string& signature() const override { return s_signature; }
    // Adds this node to the target when the target is a draw node too.
    void draw(IDrawable& target) override;
    using engine::Node::draw;

protected:
    DrawNode() = default;
    ~DrawNode() override = default;
};

} // namespace jqv::field
