#pragma once

#include <cstdint>

namespace tavol {

// The published initial P-array and S-boxes: the hexadecimal digits of pi's fraction.
extern const std::uint32_t kBlowfishInitialP[18];
extern const std::uint32_t kBlowfishInitialS[4][256];

} // namespace tavol
