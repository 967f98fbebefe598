/*
 * Passes face icon requests, shape and callback unchanged, to the characters' icon manager.
 */
#include "startup/adapters/gui/GuiFaceIcons.h"

#include "character/FaceIconManager.h"

namespace jqv {

void GuiFaceIcons::requestFaceIcon(const ShapeInfo& shape, const Callback& callback)
{
    FaceIconManager::requestFaceIcon(shape, callback);
}

} // namespace jqv
