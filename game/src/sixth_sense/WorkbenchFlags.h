#pragma once

#include <cstddef>

namespace jqv::sixth_sense {

// What changed on a workbench since the last frame.
enum class WorkbenchFlags : int {
    ListReady = 0,
    InventoryChanged = 1,
    EquippedChanged = 2,
    GroupChanged = 3,
    SettingChanged = 4,
    // The container created or updated sets: a level change can pass the list's filter now.
    ItemSetsChanged = 5,
};

struct WorkbenchFlagsHasher {
    std::size_t operator()(WorkbenchFlags flag) const { return static_cast<std::size_t>(flag); }
};

} // namespace jqv::sixth_sense
