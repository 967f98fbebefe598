#pragma once

#include "item/port/PvPEquipmentSet.h"
#include "item/port/PvPEquipmentSetData.h"
#include "system/port/FeaturePorts.h"

#include "engine/base/MainThreadQueue.h"
#include "engine/math/Rect.h"

#include <functional>
#include <memory>
#include <optional>

namespace jqv {

// The PvP equipment set table, which a later subsystem keeps; until then it holds no set, the set
// edited is empty and the PvP favourite list reports no choice in the next frame.
class PvPSetsPort {
public:
    static constexpr const char* kName = "PvPSetsPort";

    // The set chosen in the PvP favourite list; empty when none was.
    using ListClosed = std::function<void(const std::shared_ptr<item::PvPEquipmentSet>& pSet)>;

    virtual ~PvPSetsPort() = default;

    virtual bool isAvailable() const { return false; }
    // Makes a new table (the module's start and reload).
    virtual void initializeTable() { FeaturePorts::logNotWired(kName, __func__); }
    virtual void terminateTable() {}
    // The data of the set with that id; none while the set does not exist.
    virtual std::optional<PvPEquipmentSetData> findSet(int id) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return std::nullopt;
    }
    // The set the equipment screen edits: set 0 of the table.
    virtual std::shared_ptr<item::PvPEquipmentSet> createEditedSet()
    {
        return std::make_shared<item::PvPEquipmentSet>(findSet(0).value_or(PvPEquipmentSetData{}));
    }
    virtual void openPvPFavoriteList(const engine::Rect& /*rect*/, const ListClosed& closed)
    {
        FeaturePorts::logNotWired(kName, __func__);
        engine::MainThreadQueue::instance().post([closed] {
            if (closed) {
                closed(nullptr);
            }
        });
    }
    // Closes the PvP favourite list and its operation windows when they are open.
    virtual void closeWindows() {}
};

} // namespace jqv
