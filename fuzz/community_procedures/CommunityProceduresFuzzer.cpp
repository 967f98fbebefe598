// Arbitrary bytes as one received message of the game protocol, through the dispatcher into the
// game's real session with the community managers behind its community port: party
// synchronisations and answers of unknown or repeated numbers, the black list and its answers, and
// the location answers, while a bonus search waits.
#include "community/model/BlackListMgr.h"
#include "community/model/CommunityReceiver.h"
#include "community/model/GpsInfoController.h"
#include "community/model/PartyManager.h"
#include "network/NetworkSession.h"
#include "network/port/FeaturePorts.h"

#include "corelib/buffer/Buffer.h"
#include "corelib/exception/Exceptions.h"
#include "engine/testing/Harness.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryParser.h"
#include "protocol/runtime/ProtocolExceptions.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace {

// A warp to another address opens a real connection, which a fuzz run must not do.
bool isWarp(const uint8_t* data, size_t size)
{
    if (size < 4) {
        return false;
    }
    const uint32_t id = static_cast<uint32_t>(data[0]) | static_cast<uint32_t>(data[1]) << 8 |
                        static_cast<uint32_t>(data[2]) << 16 | static_cast<uint32_t>(data[3]) << 24;
    return id == GmClProto::ClientGmClProtoProcedureBinaryGenerator::FUNCTION_ID_S_GMCL_WARP;
}

bool wireCommunity()
{
    jqv::PartyManager::getInstance()->initialize();
    jqv::BlackListMgr::getInstance()->initialize();
    jqv::FeaturePorts::install<jqv::CommunityPort>(std::make_unique<jqv::CommunityReceiver>());
    return true;
}

// Without a connection the search fails on the next frame; an answer within the frame finds it.
void keepASearchWaiting()
{
    jqv::GpsInfoController::requestSearchLocationBonus(1, [](jqv::GpsSearchLocationBonus_Response*) {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (isWarp(data, size)) {
        return 0;
    }
    static engine::testing::Harness harness;
    static jqv::NetworkSession session(nullptr);
    static const bool s_wired = wireCommunity();
    (void)s_wired;
    keepASearchWaiting();
    tavol::Buffer buffer(static_cast<unsigned int>(size));
    if (size > 0) {
        std::memcpy(buffer.getStorage().data(), data, size);
    }
    buffer.setUsedSize(static_cast<unsigned int>(size));
    try {
        GmClProto::ClientGmClProtoProcedureBinaryParser::callbackProcedures(&session, buffer);
    } catch (const tavol::BufferUsedSizeTooShortException&) {
    } catch (const tavol::UnknownProcedureCallException&) {
    } catch (const tavol::IProtocolParseFailedException&) {
    } catch (const tavol::ValidationErrorException&) {
    }
    harness.step();
    return 0;
}
