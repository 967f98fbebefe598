#pragma once

#include <string>

namespace jqv::job::gui {

// The picture of the job's icon; empty for no job (-1).
std::string generatePathFromJobID(int job);

} // namespace jqv::job::gui
