#pragma once

namespace GmClProto {

// The game protocol's contract on the game-server connection: the CRC-32 of its name.
constexpr const char* GMCLPROTO_CONTRACT_NAME = "GmClProto";
constexpr unsigned int GMCLPROTO_CONTRACT_ID = 0x31318435u;

} // namespace GmClProto
