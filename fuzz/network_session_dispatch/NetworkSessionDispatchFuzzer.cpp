// Arbitrary bytes as one received message of the game protocol, through the dispatcher into the
// game's real session with the quest model behind its quest ports, the item model behind the item
// port (with a listening working inventory), the chat behind the chat port, the stamp table behind
// the stamp port, the gacha requests behind the gacha port and every other feature at its default.
#include "chat/ChatSystem.h"
#include "chat/stamp/StampManager.h"
#include "gacha/BoxGachaItemGroupListTable.h"
#include "gacha/GachaRpcOperation.h"
#include "item/ImaginaryItemCache.h"
#include "item/ItemBoxManager.h"
#include "item/ItemReturnStatusCalculator.h"
#include "item/WorkingItemInventory.h"
#include "network/NetworkSession.h"
#include "quest/QuestManager.h"
#include "startup/ChatNetworkReceiver.h"
#include "startup/ChatStampReceiver.h"
#include "startup/ItemPortReceiver.h"

#include "engine/testing/Harness.h"
#include "fuzz/support/ReceivedProcedure.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (fuzzsupport::isWarp(data, size)) {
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
    // The stamp table behind the stamp port, as after a game session's preparation.
    static const bool s_stampWired = [] {
        jqv::FeaturePorts::install<jqv::StampPort>(std::make_unique<jqv::ChatStampReceiver>());
        jqv::stamp::StampManager::initialize();
        std::atexit([] { jqv::stamp::StampManager::terminate(); });
        return true;
    }();
    (void)s_stampWired;
    fuzzsupport::dispatch(session, data, size);
    harness.step();
    return 0;
}
