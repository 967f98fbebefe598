/*
 * Logs the unwired port and returns an empty node, not null.
 */
#include "scene/port/LoadingTipsPort.h"

#include "engine/scene/Node.h"

namespace jqv {

engine::Node* LoadingTipsPort::createTipsWindow(const std::string&)
{
    FeaturePorts::logNotWired(kName, __func__);
    return engine::Node::create();
}

} // namespace jqv
