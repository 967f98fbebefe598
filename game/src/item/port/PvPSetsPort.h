#pragma once

#include "base/port/FeaturePorts.h"
#include "item/pvp/PvPEquipmentSet.h"

#include "engine/base/MainThreadQueue.h"
#include "engine/math/Rect.h"

#include <functional>
#include <memory>

namespace jqv {

namespace EquipmentBuilder {
class DataSet;
} // namespace EquipmentBuilder

// The PvP favourite list and its operation windows, built above the equipment screens; until they
// are, the list reports no choice in the next frame.
class PvPSetsPort {
public:
    static constexpr const char* kName = "PvPSetsPort";

    // The set chosen in the PvP favourite list; empty when none was.
    using ListClosed = std::function<void(const std::shared_ptr<item::PvPEquipmentSet>& pSet)>;

    virtual ~PvPSetsPort() = default;

    // The list in the rectangle for the screen's PvP data set.
    virtual void openPvPFavoriteList(const engine::Rect& /*rect*/,
                                     const std::shared_ptr<EquipmentBuilder::DataSet>& /*pDataSet*/,
                                     const ListClosed& closed)
    {
        FeaturePorts::logNotWired(kName, __func__);
        engine::MainThreadQueue::instance().post([closed] {
            if (closed) {
                closed(nullptr);
            }
        });
    }
    // Closes the PvP favourite list and its operation windows when they are open.
    virtual void closeWindows() { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
