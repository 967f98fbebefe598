#pragma once

#include "item/EquipmentBuilderDataSet.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"

#include <memory>
#include <vector>

namespace jqv {
class EquipmentIcon;
namespace gui {
class Component;
}

// The equipment select screen's page of the five appearance slots: upper and lower body, head, arm
// and leg, drawn from the normal data set's shape box.
class SelectShapePage : public engine::Ref {
public:
    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_select_shape.lua";
    static constexpr std::size_t kShapeCount = 5;
    static constexpr float kReservedHeight = 680.0f;

    // Autoreleased; null when a part is missing.
    static SelectShapePage* create(gui::Component* pParent, const engine::Size& size,
                                   const std::shared_ptr<EquipmentBuilder::DataSet>& pDataSet);

    void refresh();
    void setTouchEnabled(bool enabled);
    bool setupShapeIcons(gui::Component* pRoot);

    gui::Component* getRoot() const { return m_pRoot.get(); }
    const std::vector<std::shared_ptr<EquipmentIcon>>& getShapeIcons() const { return m_shapeIcons; }

protected:
    SelectShapePage();
    ~SelectShapePage() override;

private:
    bool init(gui::Component* pParent, const engine::Size& size,
              const std::shared_ptr<EquipmentBuilder::DataSet>& pDataSet);

    std::shared_ptr<EquipmentBuilder::DataSet> m_pDataSet;
    engine::RefPtr<gui::Component> m_pRoot;
    std::vector<std::shared_ptr<EquipmentIcon>> m_shapeIcons;
};

} // namespace jqv
