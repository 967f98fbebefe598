#pragma once

// The game-server contract's type without the generated headers; code that calls its operations
// includes "network/GmClContractOperations.h".
namespace GmClProto {
template <class Receiver, class Sender, class Parser> class ClientGmClProtoContract;
template <class Generator> class ClientGmClProtoSender;
class ClientGmClProtoProcedureBinaryGenerator;
class ClientGmClProtoProcedureBinaryParser;
} // namespace GmClProto

namespace jqv {

class NetworkSession;

using GmClContract = GmClProto::ClientGmClProtoContract<
    NetworkSession, GmClProto::ClientGmClProtoSender<GmClProto::ClientGmClProtoProcedureBinaryGenerator>,
    GmClProto::ClientGmClProtoProcedureBinaryParser>;

} // namespace jqv
