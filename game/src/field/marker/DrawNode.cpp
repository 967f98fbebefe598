/*
 * Attaches a node to a target with the same signature string, tested before the cast; a target
 * with another signature is left as it was.
 */
#include "field/marker/DrawNode.h"

namespace jqv::field {

const std::string DrawNode::s_signature = "Node";

DrawNode* DrawNode::create()
{
    auto* pNode = new DrawNode;
    return engine::finishCreate(pNode, pNode->init());
}

void DrawNode::draw(IDrawable& target)
{
    if (target.signature() != signature()) {
        return;
    }
    if (auto* pNode = dynamic_cast<engine::Node*>(&target)) {
        pNode->addChild(this);
    }
}

} // namespace jqv::field
