#pragma once

#include "hud/port/ItemTablesPort.h"

#include <boost/signals2/connection.hpp>

#include <map>

namespace jqv {

// The HUD's item tables: the category table of the item model, the PvP equipment set table and the
// job dictionary.
class HudItemTables final : public ItemTablesPort {
public:
    ~HudItemTables() override;

    void waitForCategoryTable(const std::function<void(int status)>& callback) override;
    // The slot listens to the reset event of the table current at the call.
    int connectPvPSetChanged(SetChangedSlot slot) override;
    void disconnectPvPSetChanged(int id) override;
    void loadPvPSetsFromServer() override;
    int getPvPSetLoadState() const override;
    std::optional<int> findJobLevel(int jobID) const override;

private:
    int m_lastSlotID = 0;
    std::map<int, boost::signals2::connection> m_connections;
};

} // namespace jqv
