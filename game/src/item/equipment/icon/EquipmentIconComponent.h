#pragma once

#include "gui/Component.h"

#include <memory>

namespace jqv {

class EquipmentIcon;

// One equipment icon in a component of the icon's size, for layouts that need a component.
class EquipmentIconComponent : public gui::Component {
public:
    static EquipmentIconComponent* create();

    bool init() override;
    const std::shared_ptr<EquipmentIcon>& getEquipmentIcon() const { return m_pIcon; }

protected:
    EquipmentIconComponent() = default;
    ~EquipmentIconComponent() override = default;

private:
    std::shared_ptr<EquipmentIcon> m_pIcon;
};

} // namespace jqv
