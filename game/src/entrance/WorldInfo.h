#pragma once

#include <string>

namespace jqv {

// One world as its card shows it, from the world's host in the host entry.
struct WorldInfo {
    int worldNumber = 0;
    std::string title;
    std::string caption;
    std::string createTime;
    bool canCreateNewAccount = true;
};

} // namespace jqv
