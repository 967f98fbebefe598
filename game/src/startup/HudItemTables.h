#pragma once

#include "hud/port/ItemTablesPort.h"

namespace jqv {

// The HUD's item tables: the category table of the item model; the PvP sets and the job dictionary
// keep the seam's defaults until they are built.
class HudItemTables final : public ItemTablesPort {
public:
    void waitForCategoryTable(const std::function<void(int status)>& callback) override;
};

} // namespace jqv
