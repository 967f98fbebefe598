// The sixth sense's two costs that grow with the player's collection: routing N status answers (100
// and 1000) to their queries against the floor of one map from request id to query, and sorting a
// list of 2000 entries with four associated items each after a direction change against the floor
// of a stable sort of precomputed keys.
#include "sixth_sense/ItemRequest.h"
#include "sixth_sense/LevelSort.h"
#include "sixth_sense/ListItem.h"
#include "sixth_sense/SrcItem.h"

#include "network/NetworkManager.h"
#include "network/fusion/GetSixthSenseStatus_Response.h"

#include "protocol/item_fusion_garage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

using jqv::sixth_sense::ItemRequest;
using jqv::sixth_sense::ItemSet;
using jqv::sixth_sense::ListItem;

// One response object serves every dispatch, so creating messages is not part of the measured
// cost. The extra retain is not paired with a release, which keeps the object alive until the
// process ends.
jqv::GetSixthSenseStatus_Response& answer()
{
    static jqv::GetSixthSenseStatus_Response* s_pAnswer = [] {
        auto* pAnswer = jqv::GetSixthSenseStatus_Response::create();
        pAnswer->retain();
        return pAnswer;
    }();
    return *s_pAnswer;
}

// Measures the dispatch of one answer per outstanding query. Making and marking the queries
// happens with the timer paused, so their construction stays out of the result.
void statusRefresh(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    // Bound by reference, so the dispatches below go to the network manager's own event and reach
    // whatever is registered there.
    auto& event = jqv::NetworkManager::event[jqv::ReceiveEventType::C_GMCL_GET_SIXTH_SENSE_STATUS_Response];
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::shared_ptr<ItemRequest::Query>> queries;
        std::size_t answered = 0;
        for (std::size_t at = 0; at < count; ++at) {
            // The sets get the ids 1 to count, so no two queries of a pass ask for the same set.
            queries.push_back(std::make_shared<ItemRequest::Query>(std::make_shared<ItemSet>(at + 1)));
            queries.back()->markSent([&answered] { ++answered; });
        }
        state.ResumeTiming();
        for (const auto& pQuery : queries) {
            // The request id is the only field rewritten between dispatches; it ties the shared
            // answer to one query. Queries are answered in the order they were made.
            answer().requestId = pQuery->getRequestId();
            event.dispatch(&answer());
        }
        // Keeps the count observable, so the compiler cannot drop the work that leads to it.
        benchmark::DoNotOptimize(answered);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}

// The least work that routing by id can take: one hash lookup, one call and one erase per answer.
// Filling the map is untimed, like the making of the queries above.
void statusRefreshFloor(benchmark::State& state)
{
    const auto count = static_cast<std::uint32_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::size_t answered = 0;
        std::unordered_map<std::uint32_t, std::function<void()>> routes;
        for (std::uint32_t id = 1; id <= count; ++id) {
            routes.emplace(id, [&answered] { ++answered; });
        }
        state.ResumeTiming();
        for (std::uint32_t id = 1; id <= count; ++id) {
            const auto found = routes.find(id);
            if (found != routes.end()) {
                found->second();
                // Each route is used once, so the map shrinks with every answer and is empty at
                // the end of a pass.
                routes.erase(found);
            }
        }
        benchmark::DoNotOptimize(answered);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}

constexpr std::uint32_t kEntries = 2000;

// Builds the entries in id order, which is not level order, so the sort has real work to do. All
// of them share one ListSharedData, with rarity 3 and element 4.
std::vector<ListItem> listEntries()
{
    auto pShared = std::make_shared<jqv::sixth_sense::ListSharedData>();
    pShared->rarity = 3;
    pShared->element = 4;
    std::vector<ListItem> entries;
    for (std::uint32_t id = 1; id <= kEntries; ++id) {
        auto pSet = std::make_shared<ItemSet>(id);
        // Spreads the levels over 0 to 49 without a random source: ids 1, 2 and 3 get 19, 38 and
        // 7. Over 2000 ids each level occurs 40 times, so there are many ties. The largest
        // product, 15838000, fits in 32 bits.
        pSet->setLevel((id * 7919U) % 50U);
        GmClProto::sixth_sense_status_list list;
        GmClProto::sixth_sense_status_t status;
        // Names the associated item of rarity 3, the rarity chosen in the shared data. For id 7
        // the items made below are 71 to 74 and the status is for 73.
        status.id = static_cast<int>(id * 10 + 3);
        list.add(status);
        pSet->visit(list);
        GmClProto::sixth_sense_t record;
        record.id = id;
        for (std::uint32_t rarity = 1; rarity <= 4; ++rarity) {
            GmClProto::sixth_sense_associated_item_t item;
            item.id = id * 10 + rarity;
            item.rality = rarity;
            item.is_default_item = true;
            record.items.add(item);
        }
        ListItem entry(pSet);
        entry.join(jqv::sixth_sense::makeSrcItem(record), pShared);
        entries.push_back(entry);
    }
    return entries;
}

void listSort(benchmark::State& state)
{
    const std::vector<ListItem> entries = listEntries();
    jqv::sixth_sense::LevelSort sort;
    bool ascending = true;
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass sorts a fresh copy in the original order. Sorting the previous result again
        // would measure input that is already ordered or reversed.
        std::vector<ListItem> working = entries;
        ascending = !ascending;
        state.ResumeTiming();
        // Timed on purpose as part of a direction change: the sorter starts each pass from its
        // reset state and serves both directions, through less or greater.
        sort.reset();
        std::stable_sort(working.begin(), working.end(), [&](const ListItem& lhs, const ListItem& rhs) {
            return ascending ? sort.less(lhs, rhs) : sort.greater(lhs, rhs);
        });
        benchmark::DoNotOptimize(working.data());
    }
}

// Uses the same level formula, entry count and alternating direction as listSort, but compares
// plain integers. The difference between the two rows is the cost of LevelSort and of moving
// ListItem objects.
void listSortFloor(benchmark::State& state)
{
    std::vector<std::pair<std::uint64_t, std::uint32_t>> keys;
    for (std::uint32_t id = 1; id <= kEntries; ++id) {
        keys.emplace_back((id * 7919U) % 50U, id);
    }
    bool ascending = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto working = keys;
        ascending = !ascending;
        state.ResumeTiming();
        std::stable_sort(working.begin(), working.end(), [&](const auto& lhs, const auto& rhs) {
            // Descending swaps the operands instead of negating the result, so equal keys still
            // compare false both ways, as a strict weak ordering requires.
            return ascending ? lhs.first < rhs.first : rhs.first < lhs.first;
        });
        benchmark::DoNotOptimize(working.data());
    }
}

} // namespace

BENCHMARK(statusRefresh)->Arg(100)->Arg(1000);
BENCHMARK(statusRefreshFloor)->Arg(100)->Arg(1000);
BENCHMARK(listSort);
BENCHMARK(listSortFloor);

BENCHMARK_MAIN();
