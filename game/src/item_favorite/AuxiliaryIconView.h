#pragma once

#include "item/equipment/icon/EquipmentIcon.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"

#include <memory>
#include <vector>

namespace jqv::gui {
class Component;
}

namespace jqv {

// The icon grid of one auxiliary box in the favourite set operation window: six icons a row, one
// "IconFrame%u" group per row.
class AuxiliaryIconView {
public:
    static constexpr unsigned kColumns = 6;
    // Capacities from the server make no more icons than this.
    static constexpr unsigned kMaxAuxiliaryIconCount = 300;

    virtual ~AuxiliaryIconView() = default;

    // The icon count for a box: the capacity raised to a full row and rounded up to whole rows, then
    // lowered to the maximum capacity, at most `kMaxAuxiliaryIconCount`.
    static unsigned iconCount(unsigned capacity, unsigned maxCapacity);

    // false for a missing root, a missing row group or an icon that cannot be made.
    bool init(EquipmentIcon::EmptyIconType type, gui::Component* pRoot, unsigned capacity,
              unsigned maxCapacity);

    EquipmentIcon::EmptyIconType getType() const { return m_type; }
    gui::Component* getRoot() const { return m_pRoot.get(); }
    const std::vector<std::shared_ptr<EquipmentIcon>>& getIcons() const { return m_icons; }
    const engine::Size& getBuiltSize() const { return m_builtSize; }

private:
    EquipmentIcon::EmptyIconType m_type = EquipmentIcon::kEmptyAuxiliary;
    engine::RefPtr<gui::Component> m_pRoot;
    std::vector<std::shared_ptr<EquipmentIcon>> m_icons;
    engine::Size m_builtSize;
};

} // namespace jqv
