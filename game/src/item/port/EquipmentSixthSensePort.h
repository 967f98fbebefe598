#pragma once

#include "gui/Component.h"
#include "item/status/BasicStatus.h"
#include "item/status/SixthSenseJobAbilityStatusEnhancement.h"
#include "network/port/FeaturePorts.h"

#include <memory>
#include <optional>
#include <vector>

namespace jqv::sixth_sense {
class Workbench;
}

namespace jqv {

// What the equipment edit reads of the sixth sense, which builds on the item model. Until it is
// wired a workbench is disabled and holds no list, and the equipped panel is an empty component.
class EquipmentSixthSensePort {
public:
    static constexpr const char* kName = "EquipmentSixthSensePort";

    // One entry of a workbench's list as the status reads it.
    struct Entry {
        common::gmcl::SixthSenseJobAbilityStatusEnhancement enhancement;
        // The entry is the workbench's equipped sixth sense.
        bool equipped = false;
        // The status of the entry's item, when it has one.
        std::optional<common::gmcl::BasicStatus> itemStatus;
    };

    virtual ~EquipmentSixthSensePort() = default;

    virtual bool isAvailable() const { return false; }
    // true when the workbench's sixth senses count for the status, false otherwise.
    virtual bool isEnabled(const sixth_sense::Workbench& /*workbench*/) const { return false; }
    // The workbench's list in list order; empty while it holds none.
    virtual std::vector<Entry> listEntries(const sixth_sense::Workbench& /*workbench*/) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return {};
    }
    // Rereads the sixth-sense items held in the working weapon box.
    virtual void visitItemInventory(sixth_sense::Workbench& /*workbench*/) {}
    // The panel of the equipped sixth sense, autoreleased; null when it cannot be built.
    virtual gui::Component* createEquippedItemLayout()
    {
        FeaturePorts::logNotWired(kName, __func__);
        return gui::Component::create();
    }
    // Shows the workbench's equipped sixth sense on a panel of `createEquippedItemLayout`.
    virtual void showEquipped(gui::Component& /*layout*/,
                              const std::shared_ptr<sixth_sense::Workbench>& /*pWorkbench*/)
    {
    }
};

} // namespace jqv
