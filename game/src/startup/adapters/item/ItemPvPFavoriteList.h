#pragma once

#include "item/port/PvPSetsPort.h"

namespace jqv {

// The equipment screen's way to the PvP favourite list and its operation windows.
class ItemPvPFavoriteList final : public PvPSetsPort {
public:
    void openPvPFavoriteList(const engine::Rect& rect,
                             const std::shared_ptr<EquipmentBuilder::DataSet>& pDataSet,
                             const ListClosed& closed) override;
    void closeWindows() override;
};

} // namespace jqv
