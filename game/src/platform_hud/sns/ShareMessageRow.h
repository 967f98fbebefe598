#pragma once

#include "gui/StlScrollDataContainer.h"

#include <string>
#include <vector>

namespace jqv::sns {

// One message of the share list: the text shown and sent, and the footer appended when sent.
struct ShareMessageRow {
    std::string message;
    std::string footer;
};

using ShareMessageRowContainer = StlScrollDataContainer<std::vector<ShareMessageRow>>;

} // namespace jqv::sns
