#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace jqv::item {

// The index of one PvP equipment set on the server; set 0 is the equipment in use.
struct PvPEquipmentSetDataID {
    std::uint32_t m_index = 0;

    friend bool operator==(PvPEquipmentSetDataID lhs, PvPEquipmentSetDataID rhs)
    {
        return lhs.m_index == rhs.m_index;
    }
    friend bool operator!=(PvPEquipmentSetDataID lhs, PvPEquipmentSetDataID rhs) { return !(lhs == rhs); }
    friend bool operator<(PvPEquipmentSetDataID lhs, PvPEquipmentSetDataID rhs)
    {
        return lhs.m_index < rhs.m_index;
    }
};

struct PvPEquipmentSetDataIDHasher {
    std::size_t operator()(PvPEquipmentSetDataID id) const { return std::hash<std::uint32_t>()(id.m_index); }
};

} // namespace jqv::item
