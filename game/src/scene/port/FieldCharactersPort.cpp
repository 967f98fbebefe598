/*
 * Logs that the port is not wired and returns an empty layer.
 */
#include "scene/port/FieldCharactersPort.h"

#include "engine/scene/Layer.h"

namespace jqv {

engine::Node* FieldCharactersPort::getCharactersNode()
{
    FeaturePorts::logNotWired(kName, __func__);
    return engine::Layer::create();
}

} // namespace jqv
