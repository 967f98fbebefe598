#pragma once

#include "base/utility/EnumFlags.h"

namespace jqv::character {

// Which way a model faces, bit by bit.
enum class Orientation : int { NotMirrored = 1, Mirrored = 2, Front = 4, Rear = 8 };

using OrientationFlags = EnumFlags<Orientation, int>;

} // namespace jqv::character
