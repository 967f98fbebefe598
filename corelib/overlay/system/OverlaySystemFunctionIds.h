#pragma once

namespace OverlaySystem {

// The procedure ids of the OverlaySystem contract's binary form, the same on both sides.
struct OverlaySystemFunctionIds {
    static constexpr unsigned int INVALID_FUNCTION_ID = 0;
    static constexpr unsigned int FUNCTION_ID_joinNetwork = 0xfc3dfddf;
    static constexpr unsigned int FUNCTION_ID_changeState = 0x5e79fd05;
};

} // namespace OverlaySystem
