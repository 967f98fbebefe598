#pragma once

#include "item/port/EquipmentAvatarPreview.h"

#include <memory>

namespace jqv {

class EquipmentAvatarView;

// The avatar preview of the screens below the equipment screens, drawn by the equipment avatar view.
class ItemAvatarPreviewView final : public EquipmentAvatarPreview {
public:
    ItemAvatarPreviewView();

    void setRootComponent(const std::shared_ptr<gui::Component>& pRoot) override;
    void setParent(gui::Component* pParent) override;
    void setVisible(bool visible) override;
    void applyShape(const ShapeInfo& shape) override;
    void applyShapeMotionObject(int motionObject) override;
    void applyShapeSites(const std::vector<AvatarTrippleID>& sites) override;
    void refresh() override;

    const std::shared_ptr<EquipmentAvatarView>& getView() const { return m_pView; }

private:
    std::shared_ptr<EquipmentAvatarView> m_pView;
};

} // namespace jqv
