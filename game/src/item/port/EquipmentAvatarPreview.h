#pragma once

#include "base/port/FeaturePorts.h"
#include "field_avatar/AvatarTrippleID.h"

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
    virtual void setRootComponent(const std::shared_ptr<gui::Component>& /*pRoot*/)
    {
        FeaturePorts::logNotWired("EquipmentAvatarPreview", __func__);
    }
    virtual void setParent(gui::Component* /*pParent*/)
    {
        FeaturePorts::logNotWired("EquipmentAvatarPreview", __func__);
    }
    virtual void setVisible(bool /*visible*/)
    {
        FeaturePorts::logNotWired("EquipmentAvatarPreview", __func__);
    }
    virtual void applyShape(const ShapeInfo& /*shape*/)
    {
        FeaturePorts::logNotWired("EquipmentAvatarPreview", __func__);
    }
    virtual void applyShapeMotionObject(int /*motionObject*/)
    {
        FeaturePorts::logNotWired("EquipmentAvatarPreview", __func__);
    }
    virtual void applyShapeSites(const std::vector<AvatarTrippleID>& /*sites*/)
    {
        FeaturePorts::logNotWired("EquipmentAvatarPreview", __func__);
    }
    // Shows the avatar in its current shape and facing.
    virtual void refresh() { FeaturePorts::logNotWired("EquipmentAvatarPreview", __func__); }
};

} // namespace jqv
