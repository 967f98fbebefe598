#pragma once

namespace jqv::character {

// The motion a field character shows.
enum class Motion : int { Stand = 0, Run = 1, None = 2 };

} // namespace jqv::character
