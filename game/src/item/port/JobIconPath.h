#pragma once

#include <string>

namespace jqv::job::gui {

// The picture of the job's icon; empty for no job (-1).
std::string generatePathFromJobID(int job);

// The scale of the selected job's icon.
inline constexpr float s_selectedJobIconScale = 0.7F;

} // namespace jqv::job::gui
