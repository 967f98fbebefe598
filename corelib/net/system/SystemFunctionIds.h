#pragma once

namespace System {

// The procedure ids of the System contract's binary form, the same on both sides.
struct SystemFunctionIds {
    static constexpr unsigned int INVALID_FUNCTION_ID = 0;
    static constexpr unsigned int FUNCTION_ID_ping = 0x3a383006;
    static constexpr unsigned int FUNCTION_ID_ping_Response = 0x2177c9c4;
    static constexpr unsigned int FUNCTION_ID_completePreparation = 0xda557b49;
    static constexpr unsigned int FUNCTION_ID_terminate = 0xcd7b1cec;
};

} // namespace System
