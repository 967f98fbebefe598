// The garage copy's two costs that grow with the stored kinds: applying a snapshot of 1000 kinds in
// 50 blocks against the floor of 1000 item conversions and plain hash-map inserts, and 1000 count
// notices on random kinds with a working box registered against the same notices with no handler.
#include "accomplished_item_garage/AccomplishedItemGarage.h"
#include "accomplished_item_garage/ItemList.h"
#include "garage/GarageManager.h"
#include "garage/WorkingGarageItemBox.h"
#include "item/NetworkClient.h"
#include "network/NetworkManager.h"
#include "network/port/LoginPort.h"

#include "engine/testing/Harness.h"
#include "protocol/item_fusion_garage.h"
#include "testing/peer/ScriptedPeer.h"
#include "testing/port/ScopedPort.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

namespace {

constexpr unsigned kKinds = 1000;
constexpr unsigned kBlockSize = 20;
constexpr unsigned kBlocks = kKinds / kBlockSize;
constexpr unsigned kNotices = 1000;

class StartedLogin : public jqv::LoginPort {
public:
    bool isStartedGame() const override { return true; }
};

// The network logged in to a scripted game server on loopback, which takes the snapshot requests.
struct Connected {
    Connected()
    {
        pNetwork->initialize();
        pNetwork->accountLogin("127.0.0.1", peer.port(), "A1", "S1");
        harness.runUntil([] { return jqv::NetworkManager::getGmCl() != nullptr; });
        harness.runUntil([&] { return !peer.receivedGameProcedures().empty(); });
        jqv::garage::GarageManager::initialize();
    }

    engine::testing::Harness harness;
    testkit::ScopedPort<jqv::LoginPort> login{std::make_unique<StartedLogin>()};
    testkit::ScriptedPeer peer;
    std::shared_ptr<jqv::NetworkManager> pNetwork = jqv::NetworkManager::getInstance();
};

Connected& connected()
{
    static Connected s_connected;
    return s_connected;
}

GmClProto::imaginary_item_with_result entryOf(unsigned kind)
{
    GmClProto::imaginary_item_with_result entry;
    entry.item.id = static_cast<int>(0x01000000U + kind);
    entry.item.ulStack = 1 + kind % 7;
    entry.item.iRarelity = static_cast<int>(kind % 10);
    entry.item.strName = "item";
    return entry;
}

const std::vector<GmClProto::imaginary_items_with_result>& blocks()
{
    static const std::vector<GmClProto::imaginary_items_with_result> s_blocks = [] {
        std::vector<GmClProto::imaginary_items_with_result> all(kBlocks);
        for (unsigned kind = 0; kind < kKinds; ++kind) {
            all[kind / kBlockSize].add(entryOf(kind));
        }
        return all;
    }();
    return s_blocks;
}

// Brings the copy to state 1 and starts an exchange of 50 blocks.
void startExchange(jqv::garage::GarageManager& garage)
{
    garage.receiveMaxGarageSize(kKinds, 99, kKinds, 99);
    garage.syncItemListWithServer();
    garage.receiveCreateSnapshot(0, GmClProto::item_result(0), 7, kBlocks);
}

void snapshotApply(benchmark::State& state)
{
    connected();
    jqv::garage::GarageManager& garage = *jqv::garage::GarageManager::getInstance();
    for (auto _ : state) {
        state.PauseTiming();
        startExchange(garage);
        state.ResumeTiming();
        for (const auto& block : blocks()) {
            garage.receiveFetchSnapshot(0, GmClProto::item_result(0), block);
        }
        benchmark::DoNotOptimize(garage.getUniqueItemCount());
    }
    state.SetItemsProcessed(state.iterations() * kKinds);
}

void snapshotApplyFloor(benchmark::State& state)
{
    for (auto _ : state) {
        std::unordered_map<std::uint64_t, std::shared_ptr<jqv::ItemOne>> items;
        for (const auto& block : blocks()) {
            for (const auto& entry : block.get()) {
                auto pItem = std::make_shared<jqv::ItemOne>(jqv::item::NetworkClient::toItemOne(entry.item));
                const std::uint64_t key =
                    std::uint64_t{pItem->src->id.getValue()} << 32U | pItem->levelCapStep;
                items.emplace(key, std::move(pItem));
            }
        }
        benchmark::DoNotOptimize(items.size());
    }
    state.SetItemsProcessed(state.iterations() * kKinds);
}

// A ready copy of the 1000 kinds.
void fillReady(jqv::garage::GarageManager& garage)
{
    if (garage.isReady() && garage.getUniqueItemCount() == kKinds) {
        return;
    }
    startExchange(garage);
    for (const auto& block : blocks()) {
        garage.receiveFetchSnapshot(0, GmClProto::item_result(0), block);
    }
    garage.receiveDeleteSnapshot(0, GmClProto::item_result(0));
}

const std::vector<unsigned>& noticeKinds()
{
    static const std::vector<unsigned> s_kinds = [] {
        std::mt19937 random(7);
        std::vector<unsigned> kinds;
        for (unsigned at = 0; at < kNotices; ++at) {
            kinds.push_back(0x01000000U + random() % kKinds);
        }
        return kinds;
    }();
    return s_kinds;
}

void notices(benchmark::State& state, bool withHandlers)
{
    connected();
    jqv::garage::GarageManager& garage = *jqv::garage::GarageManager::getInstance();
    fillReady(garage);
    std::unique_ptr<jqv::garage::WorkingGarageItemBox> pBox;
    std::unique_ptr<jqv::accomplished_item_garage::ItemList> pList;
    if (withHandlers) {
        pBox = std::make_unique<jqv::garage::WorkingGarageItemBox>();
        pList = std::make_unique<jqv::accomplished_item_garage::ItemList>();
    }
    unsigned count = 1;
    for (auto _ : state) {
        for (const unsigned kind : noticeKinds()) {
            garage.receiveNotifyGarageModified(kind, 0, count);
        }
        ++count;
    }
    state.SetItemsProcessed(state.iterations() * kNotices);
}

void workingBoxUpkeep(benchmark::State& state)
{
    notices(state, true);
}

void workingBoxUpkeepFloor(benchmark::State& state)
{
    notices(state, false);
}

} // namespace

BENCHMARK(snapshotApply)->Unit(benchmark::kMicrosecond);
BENCHMARK(snapshotApplyFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(workingBoxUpkeep)->Unit(benchmark::kMicrosecond);
BENCHMARK(workingBoxUpkeepFloor)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
