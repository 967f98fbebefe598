// Arbitrary bytes as one received message of the game protocol, into the dispatcher and a
// receiver that keeps what it is given.
#include "corelib/buffer/Buffer.h"
#include "corelib/exception/Exceptions.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryParser.h"
#include "protocol/testing/ProcedureFactories.h"
#include "protocol/testing/RecordingReceiver.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {

const GmClProto::testing::ProcedureFactory& factoryOf(unsigned int procedureId)
{
    static const auto byId = [] {
        std::map<unsigned int, const GmClProto::testing::ProcedureFactory*> factories;
        for (const auto& factory : GmClProto::testing::receivedProcedureFactories()) {
            factories[factory.procedureId] = &factory;
        }
        return factories;
    }();
    return *byId.at(procedureId);
}

// Whatever was delivered, written again, is delivered with the same values.
void checkDeliveredAgain(const GmClProto::testing::RecordedCall& call)
{
    const GmClProto::testing::ProcedureFactory& factory = factoryOf(call.procedureId);
    tavol::Buffer again(0);
    factory.encode(again, call.arguments);
    GmClProto::testing::RecordingReceiver receiver;
    GmClProto::ClientGmClProtoProcedureBinaryParser::callbackProcedures(&receiver, again);
    if (receiver.calls.size() != 1 || !factory.sameArguments(call.arguments, receiver.calls[0].arguments)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tavol::Buffer buffer(static_cast<unsigned int>(size));
    if (size > 0) {
        std::memcpy(buffer.getStorage().data(), data, size);
    }
    buffer.setUsedSize(static_cast<unsigned int>(size));
    GmClProto::testing::RecordingReceiver receiver;
    bool refused = false;
    // Only the dispatcher's three failures may leave it; anything else escapes and stops the run.
    try {
        GmClProto::ClientGmClProtoProcedureBinaryParser::callbackProcedures(&receiver, buffer);
    } catch (const tavol::BufferUsedSizeTooShortException&) {
        refused = true;
    } catch (const tavol::UnknownProcedureCallException&) {
        refused = true;
    } catch (const tavol::IProtocolParseFailedException&) {
        refused = true;
    }
    // A message reaches exactly one operation, or none when it is refused.
    if (receiver.calls.size() != (refused ? 0u : 1u)) {
        std::abort();
    }
    if (!refused) {
        checkDeliveredAgain(receiver.calls[0]);
    }
    return 0;
}
