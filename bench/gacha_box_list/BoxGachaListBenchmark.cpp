// The box gacha's item-group list: building it from an answer of 10, 100 and 1000 groups in 3 and 30
// categories against copying the records into a vector (each group counted as an item, so that the
// table gives the time per group: at 10 groups the list's own fixed cost leads), and the
// draw-result slot's work for 32 results on a 1000-group list against 32 hash look-ups.
#include "gacha/BoxGachaItemGroupList.h"

#include <benchmark/benchmark.h>

#include <climits>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {

GmClProto::box_gacha_item_groups_t answerOf(int groups, int categories)
{
    GmClProto::box_gacha_item_groups_t list;
    for (int at = 0; at < groups; ++at) {
        GmClProto::box_gacha_item_group_t group;
        group.index = static_cast<std::uint32_t>(at * 7 % groups);
        group.max_ = 5;
        // Never reaches zero however often a run draws it.
        group.left = INT_MAX;
        group.category = static_cast<std::uint32_t>(at % categories);
        group.order = static_cast<std::uint32_t>(at % 4);
        GmClProto::box_gacha_item_t item;
        item.item_id = 0x01000000U + static_cast<std::uint32_t>(at);
        group.item.add(item);
        list.add(group);
    }
    return list;
}

void BM_CreateList(benchmark::State& state)
{
    const GmClProto::box_gacha_item_groups_t answer =
        answerOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        auto pList = jqv::BoxGachaItemGroupList::create(9, answer);
        benchmark::DoNotOptimize(pList);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CopyRecordsFloor(benchmark::State& state)
{
    const GmClProto::box_gacha_item_groups_t answer =
        answerOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        std::vector<GmClProto::box_gacha_item_group_t> copy(answer.get().begin(), answer.get().end());
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_DrawResultOnList(benchmark::State& state)
{
    auto pList = jqv::BoxGachaItemGroupList::create(9, answerOf(1000, 30));
    std::vector<std::uint32_t> drawn;
    for (std::uint32_t at = 0; at < 32; ++at) {
        drawn.push_back(at * 31 % 1000);
    }
    for (auto _ : state) {
        for (const std::uint32_t index : drawn) {
            pList->acquiredItemGroup(index);
        }
        benchmark::DoNotOptimize(pList->getRemainCount());
    }
}

void BM_HashLookupsFloor(benchmark::State& state)
{
    std::unordered_map<std::uint32_t, int> table;
    for (std::uint32_t at = 0; at < 1000; ++at) {
        table.emplace(at, 1);
    }
    std::vector<std::uint32_t> drawn;
    for (std::uint32_t at = 0; at < 32; ++at) {
        drawn.push_back(at * 31 % 1000);
    }
    for (auto _ : state) {
        int sum = 0;
        for (const std::uint32_t index : drawn) {
            sum += table.find(index)->second;
        }
        benchmark::DoNotOptimize(sum);
    }
}

} // namespace

BENCHMARK(BM_CreateList)->ArgsProduct({{10, 100, 1000}, {3, 30}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyRecordsFloor)->ArgsProduct({{10, 100, 1000}, {3, 30}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawResultOnList)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_HashLookupsFloor)->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();
