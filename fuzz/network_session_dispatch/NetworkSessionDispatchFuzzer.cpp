// Arbitrary bytes as one received message of the game protocol, through the dispatcher into the
// game's real session with the quest model behind its quest ports, the item model behind the item
// port (with a listening working inventory), the chat behind the chat port, the gacha requests
// behind the gacha port and every other feature at its default.
#include "chat/ChatSystem.h"
#include "gacha/BoxGachaItemGroupListTable.h"
#include "gacha/GachaRpcOperation.h"
#include "item/ImaginaryItemCache.h"
#include "item/ItemBoxManager.h"
#include "item/ItemReturnStatusCalculator.h"
#include "item/WorkingItemInventory.h"
#include "network/NetworkSession.h"
#include "quest/QuestManager.h"
#include "startup/ChatNetworkReceiver.h"
#include "startup/ItemPortReceiver.h"

#include "corelib/buffer/Buffer.h"
#include "corelib/exception/Exceptions.h"
#include "engine/testing/Harness.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryParser.h"
#include "protocol/runtime/ProtocolExceptions.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// A warp to another address opens a real connection, which a fuzz run must not do; the field
// receiver tests cover it.
bool isWarp(const uint8_t* data, size_t size)
{
    if (size < 4) {
        return false;
    }
    const uint32_t id = static_cast<uint32_t>(data[0]) | static_cast<uint32_t>(data[1]) << 8 |
                        static_cast<uint32_t>(data[2]) << 16 | static_cast<uint32_t>(data[3]) << 24;
    return id == GmClProto::ClientGmClProtoProcedureBinaryGenerator::FUNCTION_ID_S_GMCL_WARP;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (isWarp(data, size)) {
        return 0;
    }
    // The engine gives the received messages their autorelease pool; a frame drains it.
    static engine::testing::Harness harness;
    static jqv::NetworkSession session(nullptr);
    static const bool s_questWired = jqv::QuestManager::getInstance().initialize();
    (void)s_questWired;
    static const bool s_gachaWired = [] {
        jqv::GachaRpcOperation::initialize();
        jqv::BoxGachaItemGroupListTable::initialize();
        return true;
    }();
    (void)s_gachaWired;
    static const std::shared_ptr<jqv::WorkingItemInventory> s_pInventory = [] {
        jqv::ItemBoxManager::initialize();
        jqv::ImaginaryItemCache::initialize();
        jqv::FeaturePorts::install<jqv::ItemPort>(std::make_unique<jqv::ItemPortReceiver>());
        return std::make_shared<jqv::WorkingItemInventory>(
            std::make_shared<jqv::ItemReturnStatusCalculator>(), true);
    }();
    // The chat system behind the chat port, as after a character login.
    static const bool s_chatWired = [] {
        jqv::FeaturePorts::install<jqv::ChatPort>(std::make_unique<jqv::ChatNetworkReceiver>());
        jqv::chat::ChatSystem::initialize(5);
        // Its logs and store hold each other until the chat ends, before the harness goes.
        std::atexit([] { jqv::chat::ChatSystem::terminate(); });
        return true;
    }();
    (void)s_chatWired;
    tavol::Buffer buffer(static_cast<unsigned int>(size));
    if (size > 0) {
        std::memcpy(buffer.getStorage().data(), data, size);
    }
    buffer.setUsedSize(static_cast<unsigned int>(size));
    // Only the dispatcher's three refusals and a value over its maximum refused where the receiver
    // stores it may leave it; the connection logs and drops those. Anything else stops the run.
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
