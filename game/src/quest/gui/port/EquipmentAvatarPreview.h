#pragma once

#include "field/avatar/AvatarTrippleID.h"

#include <memory>
#include <vector>

namespace jqv {
class ShapeInfo;
namespace gui {
class Component;
}

// A character's avatar standing inside a layout part, as the screens below the equipment screens
// show it. This one shows nothing: the equipment screens give the real view.
class EquipmentAvatarPreview {
public:
    virtual ~EquipmentAvatarPreview() = default;

    // The part holds "AvatarContent" for the avatar and "AvatarFrame", the button that turns it.
    virtual void setRootComponent(const std::shared_ptr<gui::Component>& /*pRoot*/) {}
    virtual void setParent(gui::Component* /*pParent*/) {}
    virtual void setVisible(bool /*visible*/) {}
    virtual void applyShape(const ShapeInfo& /*shape*/) {}
    virtual void applyShapeMotionObject(int /*motionObject*/) {}
    virtual void applyShapeSites(const std::vector<AvatarTrippleID>& /*sites*/) {}
    // Shows the avatar in its current shape and facing.
    virtual void refresh() {}
};

} // namespace jqv
