#pragma once

#include "item/port/PvPEquipmentSetData.h"
#include "system/port/FeaturePorts.h"

#include <optional>

namespace jqv {

// The PvP equipment set table, which a later subsystem keeps; until then it holds no set.
class PvPSetsPort {
public:
    static constexpr const char* kName = "PvPSetsPort";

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
};

} // namespace jqv
