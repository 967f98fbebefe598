#pragma once

#include "protocol/item_fusion_garage/item_exp2level_table.h"

#include <cstdint>
#include <vector>

namespace jqv {

// The total experience at which an item reaches each level, as the server pushes it after login.
class ItemExpTable {
public:
    virtual ~ItemExpTable() = default;

    static ItemExpTable& getInstance();
    static bool initialize() { return true; }
    static bool terminate() { return true; }

    void setExpTable(const GmClProto::item_exp2level_table& table);
    const std::vector<std::uint32_t>& getExpTable() const { return m_expTable; }

private:
    ItemExpTable() = default;

    std::vector<std::uint32_t> m_expTable;
};

} // namespace jqv
