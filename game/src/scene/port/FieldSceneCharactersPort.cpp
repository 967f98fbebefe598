/*
 * Stands in for the characters node with an empty layer, after logging.
 */
#include "scene/port/FieldSceneCharactersPort.h"

#include "engine/scene/Layer.h"

namespace jqv {

engine::Node* FieldSceneCharactersPort::getCharactersNode()
{
    FeaturePorts::logNotWired(kName, __func__);
    return engine::Layer::create();
}

} // namespace jqv
