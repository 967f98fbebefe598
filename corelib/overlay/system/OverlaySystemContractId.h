#pragma once

namespace OverlaySystem {

// The CRC-32 of "OverlaySystem" as zlib computes it, as the System contract's id is that of "System".
constexpr unsigned int OVERLAY_SYSTEM_CONTRACT_ID = 0x2D04BBA4;

} // namespace OverlaySystem
