#pragma once

namespace System {

// The CRC-32 of "System" as zlib computes it; the peer knows the contract by this id.
constexpr unsigned int SYSTEM_CONTRACT_ID = 0xcee114bd;

} // namespace System
