#pragma once

#include "hud/port/ItemTablesPort.h"

namespace jqv {

// The HUD's item tables: the category table of the item model and the job dictionary; the PvP sets
// keep the seam's defaults until they are built.
class HudItemTables final : public ItemTablesPort {
public:
    void waitForCategoryTable(const std::function<void(int status)>& callback) override;
    std::optional<int> findJobLevel(int jobID) const override;
};

} // namespace jqv
