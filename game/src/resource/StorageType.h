#pragma once

namespace jqv {

// Where a file was found; the storages are asked in the order MicroBinCache, Patch, Package.
enum class StorageType : unsigned {
    Package = 1,
    Patch = 2,
    MicroBinCache = 3,
};

} // namespace jqv
