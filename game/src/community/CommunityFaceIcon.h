#pragma once

#include "gui/Component.h"
#include "gui/FaceIcon.h"

namespace jqv::community_face {

// Makes the face icon in `group` on the first call; later calls show the new shape on the same icon.
inline void show(gui::FaceIcon*& pFaceIcon, gui::Component& group, const ShapeInfo& shape, float size)
{
    if (pFaceIcon) {
        pFaceIcon->setShapeInfo(shape);
        return;
    }
    pFaceIcon = gui::FaceIcon::create(shape, size, 0);
    if (pFaceIcon) {
        group.addChildComponent(pFaceIcon);
    }
}

} // namespace jqv::community_face
