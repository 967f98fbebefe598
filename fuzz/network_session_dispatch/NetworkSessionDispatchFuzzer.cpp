// Arbitrary bytes as one received message of the game protocol, through the dispatcher into the
// game's real session with every feature at its default.
#include "network/NetworkSession.h"

#include "corelib/buffer/Buffer.h"
#include "corelib/exception/Exceptions.h"
#include "engine/testing/Harness.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryParser.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The engine gives the received messages their autorelease pool; a frame drains it.
    static engine::testing::Harness harness;
    static jqv::NetworkSession session(nullptr);
    tavol::Buffer buffer(static_cast<unsigned int>(size));
    if (size > 0) {
        std::memcpy(buffer.getStorage().data(), data, size);
    }
    buffer.setUsedSize(static_cast<unsigned int>(size));
    // Only the dispatcher's three refusals may leave it; anything else escapes and stops the run.
    try {
        GmClProto::ClientGmClProtoProcedureBinaryParser::callbackProcedures(&session, buffer);
    } catch (const tavol::BufferUsedSizeTooShortException&) {
    } catch (const tavol::UnknownProcedureCallException&) {
    } catch (const tavol::IProtocolParseFailedException&) {
    }
    harness.step();
    return 0;
}
