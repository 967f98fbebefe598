#pragma once

#include "network/port/FeaturePorts.h"

#include "protocol/common.h"

#include <functional>

namespace jqv {

// The equipped items' share of the own status. Until the item boxes are wired every box is empty.
class EquippedItemStatusPort {
public:
    static constexpr const char* kName = "EquippedItemStatusPort";

    virtual ~EquippedItemStatusPort() = default;

    // The weapon and protector boxes through the job's item calculator, then the three auxiliary boxes.
    virtual GmClProto::t_GmBasicStatus sumEquippedStatus(int jobID)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return GmClProto::t_GmBasicStatus();
    }
    // `onChange` runs when an item of a watched box is added, removed or changed, including boxes
    // created later; order, capacity and state changes do not count.
    virtual void watchEquippedBoxes(const std::function<void()>& onChange)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void unwatchEquippedBoxes() { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
