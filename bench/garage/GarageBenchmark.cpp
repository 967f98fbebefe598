// The garage's costs that grow with the stored kinds: applying a snapshot of 1000 kinds in 50 blocks
// against the floor of 1000 item conversions and plain hash-map inserts; 1000 count notices on random
// kinds with a working box registered against the same notices with no handler; the board list's
// refresh of 100, 1000 and 5000 kinds through filter and sort against sorting as many (key, rarity)
// records and building their models; and one take-out tap over 1000 boards with 100 selected against
// one pass over the boards with a hash set of the selected keys.
#include "garage/FilterByFunction.h"
#include "garage/GarageItemFilterTable.h"
#include "garage/GarageItemSortTable.h"
#include "garage/GarageManager.h"
#include "garage/WorkingGarageItemBox.h"
#include "garage/accomplished/AccomplishedItemGarage.h"
#include "garage/accomplished/ItemList.h"
#include "garage/gui/list/board/GarageItemBoardList.h"
#include "item/NetworkClient.h"
#include "network/NetworkManager.h"
#include "network/port/LoginPort.h"

#include "engine/testing/Harness.h"
#include "game/testing/login/SessionPorts.h"
#include "game/testing/port/ScopedPort.h"
#include "protocol/item_fusion_garage.h"
#include "testing/peer/ScriptedPeer.h"

#include "bench/support/SharedStage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// Times four garage operations, with a floor beside each that does only the unavoidable work. The
// garage benchmarks share one Connected stage and the single GarageManager behind it, so the copy
// of the kinds passes from one benchmark to the next; the fillReady overloads reload it only when
// it is not ready or its number of kinds differs. A load has a fixed order: sizes, sync, the
// create answer, one fetch answer per block and the delete answer. These answers are handed
// straight to the manager, so no network round trip is timed. The floors for the list and the tap
// use plain vectors and sets and never touch the stage.
constexpr unsigned kKinds = 1000;
constexpr unsigned kBlockSize = 20;
// The division must leave no remainder: 1000 / 20 gives 50 blocks. With 1010 kinds it would still
// give 50, and kind 1000 would index block 50, one past the end of the vector in blocks().
constexpr unsigned kBlocks = kKinds / kBlockSize;
constexpr unsigned kNotices = 1000;

using testkit::StartedLogin;

// The network logged in to a scripted game server on loopback, which takes the snapshot requests.
struct Connected {
    // The two waits are in order: first the game client object has to exist, then the scripted
    // server must have received at least one game procedure. Only then is the garage manager
    // created, so it starts with a session already in use.
    Connected()
    {
        pNetwork->initialize();
        pNetwork->accountLogin("127.0.0.1", peer.port(), "A1", "S1");
        harness.runUntil([] { return jqv::NetworkManager::getGmCl() != nullptr; });
        harness.runUntil([&] { return !peer.receivedGameProcedures().empty(); });
        jqv::garage::GarageManager::initialize();
    }

    // Members are built from top to bottom and destroyed from bottom to top. The harness therefore
    // exists before the login port is replaced and the peer opens, and it outlives both of them.
    engine::testing::Harness harness;
    testkit::ScopedPort<jqv::LoginPort> login{std::make_unique<StartedLogin>()};
    testkit::ScriptedPeer peer;
    std::shared_ptr<jqv::NetworkManager> pNetwork = jqv::NetworkManager::getInstance();
};

// Derives a stored kind from its number, so that equal numbers give equal entries. Kind 8 gets id
// 0x01000008, a stack of 1 + 8 % 7 = 2 and rarity 8. Stacks run from 1 to 7 and rarities from 0 to
// 9, which gives the rarity sort many ties.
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
    // Built once, on the first call, and handed out by reference afterwards, so snapshotApply, its
    // floor and the fill of 1000 kinds read the same messages.
    static const std::vector<GmClProto::imaginary_items_with_result> s_blocks = [] {
        std::vector<GmClProto::imaginary_items_with_result> all(kBlocks);
        for (unsigned kind = 0; kind < kKinds; ++kind) {
            // Integer division picks the block: kinds 0 to 19 go to block 0, and kind 999 goes to
            // block 49.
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
    // The last argument announces how many blocks will follow, so it has to match the number of
    // receiveFetchSnapshot calls the caller makes.
    garage.receiveCreateSnapshot(0, GmClProto::item_result(0), 7, kBlocks);
}

// Measures just the 50 receiveFetchSnapshot calls of an exchange. The loop ends without
// receiveDeleteSnapshot, the step with which fillReady closes a load.
void snapshotApply(benchmark::State& state)
{
    benchsupport::SharedStage<Connected>::get();
    jqv::garage::GarageManager& garage = *jqv::garage::GarageManager::getInstance();
    for (auto _ : state) {
        // Each iteration needs a newly started exchange to receive the blocks, and the paused
        // timer keeps that start out of the result.
        state.PauseTiming();
        startExchange(garage);
        state.ResumeTiming();
        for (const auto& block : blocks()) {
            garage.receiveFetchSnapshot(0, GmClProto::item_result(0), block);
        }
        benchmark::DoNotOptimize(garage.getUniqueItemCount());
    }
    // Counts kinds rather than iterations, so the reported rate can be compared with the floor's,
    // which uses the same factor.
    state.SetItemsProcessed(state.iterations() * kKinds);
}

// Converts the same 1000 entries and puts them in a map that is new in each iteration. The map has
// no reserved size and dies at the end of the loop body, so its rehashes and the release of the
// items are part of the time.
void snapshotApplyFloor(benchmark::State& state)
{
    for (auto _ : state) {
        std::unordered_map<std::uint64_t, std::shared_ptr<jqv::ItemOne>> items;
        for (const auto& block : blocks()) {
            for (const auto& entry : block.get()) {
                auto pItem = std::make_shared<jqv::ItemOne>(jqv::item::NetworkClient::toItemOne(entry.item));
                // The id fills the upper 32 bits and the level cap step goes into the lower ones:
                // id 0x01000002 with step 0 gives 0x0100000200000000. The id is widened before the
                // shift, because a 32-bit value cannot be shifted by 32. The key is computed ahead
                // of the emplace, which moves pItem away.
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
    // A copy left by an earlier benchmark is reused only if it is ready and has exactly 1000
    // kinds; a copy of 100 or 5000 kinds is loaded anew.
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
        // The fixed seed makes the sequence the same in each run, with and without handlers. The
        // remainder lies between 0 and 999, so each id belongs to a kind that entryOf created; a
        // kind may be drawn more than once.
        std::mt19937 random(7);
        std::vector<unsigned> kinds;
        for (unsigned at = 0; at < kNotices; ++at) {
            kinds.push_back(0x01000000U + random() % kKinds);
        }
        return kinds;
    }();
    return s_kinds;
}

// Sends the same notices with or without listeners. The fill comes before the box and the list are
// built, so they take no part in the load, and both are destroyed on return, so a later run
// without handlers does not find them.
void notices(benchmark::State& state, bool withHandlers)
{
    benchsupport::SharedStage<Connected>::get();
    jqv::garage::GarageManager& garage = *jqv::garage::GarageManager::getInstance();
    fillReady(garage);
    std::unique_ptr<jqv::garage::WorkingGarageItemBox> pBox;
    std::unique_ptr<jqv::accomplished_item_garage::ItemList> pList;
    if (withHandlers) {
        pBox = std::make_unique<jqv::garage::WorkingGarageItemBox>();
        pList = std::make_unique<jqv::accomplished_item_garage::ItemList>();
    }
    // Goes up by one per iteration, so a kind is told a different count than in the iteration
    // before. A kind drawn twice within one iteration gets the same count both times.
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

// A ready copy of `kinds` kinds in blocks of 20.
void fillReady(jqv::garage::GarageManager& garage, unsigned kinds)
{
    // The sizes 100, 1000 and 5000 follow each other on one manager, so the number of kinds
    // decides whether the copy must be replaced.
    if (garage.isReady() && garage.getUniqueItemCount() == kinds) {
        return;
    }
    // The session answers the server's pings only while frames run.
    benchsupport::SharedStage<Connected>::get().harness.step();
    // Rounds up, so that a partly filled last block is counted too: 100 kinds need 5 blocks, 5000
    // need 250, and 30 would need 2.
    const unsigned blockCount = (kinds + kBlockSize - 1) / kBlockSize;
    garage.receiveMaxGarageSize(kinds, 99, kinds, 99);
    garage.syncItemListWithServer();
    garage.receiveCreateSnapshot(0, GmClProto::item_result(0), 7, blockCount);
    for (unsigned block = 0; block < blockCount; ++block) {
        GmClProto::imaginary_items_with_result entries;
        // The smaller bound cuts the last block short: with 30 kinds, block 1 holds kinds 20 to 29
        // instead of running on to 39.
        for (unsigned kind = block * kBlockSize; kind < std::min(kinds, (block + 1) * kBlockSize); ++kind) {
            entries.add(entryOf(kind));
        }
        garage.receiveFetchSnapshot(0, GmClProto::item_result(0), entries);
    }
    garage.receiveDeleteSnapshot(0, GmClProto::item_result(0));
}

using BoardList = jqv::garage::GarageItemBoardList;
using WorkingItem = jqv::garage::WorkingGarageItemOne;

engine::RefPtr<BoardList> boardList()
{
    engine::RefPtr<BoardList> pList(BoardList::create());
    return pList;
}

// Filter "all", sort by rarity and the rebuild of the boards, as the list window refreshes.
void boardListRefresh(benchmark::State& state)
{
    benchsupport::SharedStage<Connected>::get();
    const auto kinds = static_cast<unsigned>(state.range(0));
    jqv::garage::GarageManager& garage = *jqv::garage::GarageManager::getInstance();
    fillReady(garage, kinds);
    // Created after the fill, so that it finds the finished copy; the check below confirms that it
    // sees all the kinds.
    jqv::garage::WorkingGarageItemBox box;
    const engine::RefPtr<BoardList> pList = boardList();
    const auto pFilter =
        jqv::garage::GarageItemFilterTable::getFilter(jqv::garage::GarageItemFilterTable::kAll, {});
    // Without this check a short or empty copy would still be timed and reported under the full
    // number of kinds.
    if (box.selectItems().size() != kinds) {
        state.SkipWithError("the garage copy was not filled");
        return;
    }
    for (auto _ : state) {
        pList->setDisplayItems(box.selectItems(pFilter.get()));
        // The order of the three calls matters: the items are set, then the list's own display
        // items are sorted, and refresh comes last so that the boards follow the sorted order.
        jqv::garage::GarageItemSortTable::sortItems(jqv::garage::GarageItemSortTable::kRarityLess,
                                                    pList->getDisplayItems());
        pList->refresh();
        benchmark::DoNotOptimize(pList->getBoards().size());
    }
    state.SetItemsProcessed(state.iterations() * kinds);
}

struct KeyAndRarity {
    std::uint64_t key;
    int rarity;
};

// Serves both floors: the refresh floor fills in the key, and the tap floor uses the key and the
// grey flag.
struct PlainModel {
    std::uint64_t key = 0;
    bool gray = false;
    bool selected = false;
};

void boardListRefreshFloor(benchmark::State& state)
{
    const auto kinds = static_cast<unsigned>(state.range(0));
    std::vector<KeyAndRarity> records;
    for (unsigned kind = 0; kind < kinds; ++kind) {
        records.push_back({std::uint64_t{0x01000000U + kind} << 32U, entryOf(kind).item.iRarelity});
    }
    for (auto _ : state) {
        // Sorts a copy, because sorting the records themselves would hand an already sorted vector
        // to the second and later iterations.
        std::vector<KeyAndRarity> sorted = records;
        // Equal rarities keep their id order: kinds 0, 10, 20 and so on come first, followed by 1,
        // 11, 21.
        std::stable_sort(
            sorted.begin(), sorted.end(),
            [](const KeyAndRarity& left, const KeyAndRarity& right) { return left.rarity < right.rarity; });
        std::vector<std::shared_ptr<PlainModel>> models;
        // The final size is known, so the vector does not grow inside the loop; each model still
        // costs one allocation.
        models.reserve(sorted.size());
        for (const KeyAndRarity& record : sorted) {
            auto pModel = std::make_shared<PlainModel>();
            pModel->key = record.key;
            models.push_back(std::move(pModel));
        }
        benchmark::DoNotOptimize(models.data());
    }
    state.SetItemsProcessed(state.iterations() * kinds);
}

constexpr unsigned kTakeOutBoards = 1000;
constexpr unsigned kTakeOutSelected = 100;

// 1000 boards, the first 100 selected; a tap selects or drops the 101st and the boards that are
// not selected take their grey flag again, as the take-out window does after each tap.
void takeOutTap(benchmark::State& state)
{
    benchsupport::SharedStage<Connected>::get();
    jqv::garage::GarageManager& garage = *jqv::garage::GarageManager::getInstance();
    fillReady(garage, kTakeOutBoards);
    jqv::garage::WorkingGarageItemBox box;
    const engine::RefPtr<BoardList> pList = boardList();
    std::unordered_set<jqv::garage::GarageItemID, jqv::garage::GarageItemID::Hash> selectedKeys;
    // The filter holds a reference to selectedKeys, not a copy, so it sees the keys that the loop
    // puts there on each tap. The set is still empty when the first refresh runs.
    pList->setGrayScaleFilter(std::make_shared<jqv::garage::FilterByFunction>(
        [&selectedKeys](const WorkingItem* pItem) { return selectedKeys.count(pItem->id) != 0; }, nullptr));
    pList->setDisplayItems(box.selectItems());
    pList->refresh();
    // Also protects the indexing below, which reads display items 0 to 100.
    if (pList->getBoards().size() != kTakeOutBoards) {
        state.SkipWithError("the garage copy was not filled");
        return;
    }
    std::vector<BoardList::SelectedInfo> selection;
    for (unsigned at = 0; at < kTakeOutSelected; ++at) {
        selection.push_back({pList->getDisplayItems()[at]->id, true, 1});
    }
    pList->setSelectedItems(selection);
    // Index 100 is the first item outside the selection. Its id is kept as a value, so the loop
    // does not depend on the position of the item.
    const jqv::garage::GarageItemID tapped = pList->getDisplayItems()[kTakeOutSelected]->id;
    bool tappedSelected = false;
    for (auto _ : state) {
        // Taps alternate: the first selects the item and leaves 899 unselected, the second drops
        // it and leaves 900.
        tappedSelected = !tappedSelected;
        pList->setSelectedItem({tapped, tappedSelected, 1});
        // The set is rebuilt from the fixed selection on each tap, to 100 keys or to 101 with the
        // tapped one. This work is inside the measured time.
        selectedKeys.clear();
        for (const auto& info : selection) {
            selectedKeys.insert(info.id);
        }
        if (tappedSelected) {
            selectedKeys.insert(tapped);
        }
        std::vector<jqv::garage::GarageItemID> unselected;
        for (const auto& pItem : pList->getDisplayItems()) {
            if (selectedKeys.count(pItem->id) == 0) {
                unselected.push_back(pItem->id);
            }
        }
        pList->setGraySceledItems(unselected);
        benchmark::DoNotOptimize(unselected.data());
    }
}

// One hash look-up and one flag per board. The set stays at the first 100 keys, so each pass marks
// the same 900 boards grey.
void takeOutTapFloor(benchmark::State& state)
{
    std::vector<PlainModel> boards(kTakeOutBoards);
    std::unordered_set<std::uint64_t> selectedKeys;
    for (unsigned at = 0; at < kTakeOutBoards; ++at) {
        boards[at].key = std::uint64_t{0x01000000U + at} << 32U;
        if (at < kTakeOutSelected) {
            selectedKeys.insert(boards[at].key);
        }
    }
    for (auto _ : state) {
        for (PlainModel& board : boards) {
            board.gray = selectedKeys.count(board.key) == 0;
        }
        benchmark::DoNotOptimize(boards.data());
    }
}

} // namespace

BENCHMARK(snapshotApply)->Unit(benchmark::kMicrosecond);
BENCHMARK(snapshotApplyFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(workingBoxUpkeep)->Unit(benchmark::kMicrosecond);
BENCHMARK(workingBoxUpkeepFloor)->Unit(benchmark::kMicrosecond);
// Each Arg arrives as state.range(0). The floor is registered with the same sizes, so the results
// can be compared pair by pair.
BENCHMARK(boardListRefresh)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(boardListRefreshFloor)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(takeOutTap)->Unit(benchmark::kMicrosecond);
BENCHMARK(takeOutTapFloor)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return benchsupport::runBenchmarks(argc, argv);
}
