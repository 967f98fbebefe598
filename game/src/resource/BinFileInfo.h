#pragma once

#include <string>
#include <vector>

namespace jqv::resource::internal {

// One line of a pack list: the pack's path and the names of its members.
struct BinFileInfo {
    std::string path;
    std::vector<std::string> names;
};

} // namespace jqv::resource::internal
