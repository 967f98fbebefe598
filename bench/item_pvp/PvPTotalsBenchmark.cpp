// The cost and status totals of a PvP set of 50 weapons over owned boxes of 3 000 items, 1 000 times
// each, against one hash lookup per id with the same sums.
#include "item/EquipmentBuilder.h"
#include "item/ItemBoxManager.h"
#include "item/ItemOne.h"
#include "item/ItemPvPEquipmentStatusCalculator.h"
#include "item/ItemSrcOne.h"
#include "item/pvp/PvPEquipmentSetData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

constexpr std::uint64_t kOwner = 7;
// The fixture sends the items in messages of 100, so this has to stay a multiple of 100.
constexpr std::size_t kItems = 3000;
constexpr std::size_t kWeapons = 50;
constexpr int kRounds = 1000;
// The ids are contiguous, 100000 to 102999, so an item can be named by its offset alone.
constexpr jqv::uidItemUID kFirstUid = 100000;
constexpr int kJob = 3;

std::vector<std::shared_ptr<jqv::ItemOne>> items(jqv::uidItemUID first, std::size_t count)
{
    std::vector<std::shared_ptr<jqv::ItemOne>> made;
    // The values depend on the place within one call, so they repeat with every message of 100.
    // Place 99 gets cost 99 % 13 = 8, attack 99 % 97 = 2 and defense 99 % 89 = 10.
    for (std::size_t at = 0; at < count; ++at) {
        auto pSrc = std::make_shared<jqv::ItemSrcOne>();
        pSrc->category = 101;
        pSrc->job = 0xFFFFFFFFU;
        pSrc->cost = static_cast<std::uint32_t>(at % 13);
        pSrc->baseStatus.attack = static_cast<std::int32_t>(at % 97);
        pSrc->baseStatus.defense = static_cast<std::int32_t>(at % 89);
        auto pItem = std::make_shared<jqv::ItemOne>(pSrc);
        pItem->itemUID = first + at;
        pItem->stackCount = 1;
        made.push_back(pItem);
    }
    return made;
}

// Owned items in the inventory box and a set of 50 of them spread over the box.
class PvPSet {
public:
    PvPSet()
    {
        jqv::ItemBoxManager::initialize();
        jqv::ItemBoxManager::receiveItemBoxInfo(kOwner, jqv::s_equipCheckBoxTypes);
        // The capacity is raised above the 3 000 items before the first of them arrives.
        jqv::ItemBoxManager::receiveItemBoxCapacity(jqv::ITEM_BOX_TYPE_INVENTORY, 5000, 5000);
        for (std::size_t sent = 0; sent < kItems; sent += 100) {
            jqv::ItemBoxManager::receiveItemInfo(kOwner, jqv::ITEM_BOX_TYPE_INVENTORY,
                                                 items(kFirstUid + sent, 100));
        }
        std::vector<jqv::uidItemUID> weapons;
        for (std::size_t at = 0; at < kWeapons; ++at) {
            // A stride of 61 spreads the weapons over the box. The last offset is 49 * 61 = 2989,
            // still below 3000, so nothing wraps and the 50 ids differ. With more weapons the
            // remainder would wrap, and the ids would have to be checked again.
            weapons.push_back(kFirstUid + (at * 61) % kItems);
        }
        data.m_jobID = kJob;
        data.createItemBox(jqv::ITEM_BOX_TYPE_WEAPON, weapons);
        const jqv::ItemBox* pBox = jqv::ItemBoxManager::getItemBox(jqv::ITEM_BOX_TYPE_INVENTORY);
        // The map is filled from the box itself, so the floor works on the same item objects. An
        // item the box does not hold is left out, which the size check in the benchmark then
        // notices.
        for (jqv::uidItemUID uid = kFirstUid; uid < kFirstUid + kItems; ++uid) {
            if (auto pItem = pBox->getItemByUID(uid)) {
                byUid.emplace(uid, pItem);
            }
        }
    }

    ~PvPSet() { jqv::ItemBoxManager::terminate(); }

    jqv::item::PvPEquipmentSetData data;
    std::unordered_map<jqv::uidItemUID, std::shared_ptr<jqv::ItemOne>> byUid;
};

void BM_PvPSetTotals(benchmark::State& state)
{
    const PvPSet set;
    // With items missing, the totals would run over fewer weapons and look faster than they are,
    // so the benchmark is given up.
    if (set.byUid.size() != kItems) {
        state.SkipWithError("the owned items are missing");
        return;
    }
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            // Handing the results to DoNotOptimize keeps the compiler from dropping calls whose
            // values are not used.
            benchmark::DoNotOptimize(set.data.getTotalEquipCost());
            benchmark::DoNotOptimize(set.data.getTotalStatus());
        }
    }
}
BENCHMARK(BM_PvPSetTotals)->Unit(benchmark::kMillisecond);

// The floor: one hash lookup per id, the same saturated cost sum and the same calculator.
void BM_PvPSetTotalsFloor(benchmark::State& state)
{
    const PvPSet set;
    // The ids are read from the weapon box that the constructor created, so both benchmarks total
    // the same set. The reference stays valid because the set outlives the loop.
    const std::vector<jqv::uidItemUID>& uids = set.data.getItemBox(jqv::ITEM_BOX_TYPE_WEAPON)->m_uids;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            // The sum is kept in 64 bits and limited only at the end, so it cannot wrap on the
            // way: a sum of 5000000000 would come out as 4294967295.
            std::uint64_t cost = 0;
            for (const jqv::uidItemUID uid : uids) {
                const auto found = set.byUid.find(uid);
                if (found != set.byUid.end()) {
                    cost += found->second->getEquipCost();
                }
            }
            benchmark::DoNotOptimize(
                std::min<std::uint64_t>(cost, std::numeric_limits<std::uint32_t>::max()));
            // The calculator is made anew in each round, so its construction is part of the floor.
            const jqv::ItemPvPEquipmentStatusCalculator calculator(kJob);
            common::gmcl::BasicStatus total;
            for (const jqv::uidItemUID uid : uids) {
                // The ids are looked up a second time on purpose of comparison: cost and status
                // are two separate totals, as they are two calls in the benchmark above.
                const auto found = set.byUid.find(uid);
                if (found == set.byUid.end()) {
                    continue;
                }
                const jqv::ItemOne& item = *found->second;
                total += calculator.calculate(item.src->baseStatus, item.getStatus(), item.coreInfo,
                                              item.getAuxiliaryRatio(),
                                              item.getPassiveSkillStatusEnhancement(), item.src->category);
            }
            benchmark::DoNotOptimize(total);
        }
    }
}
// One pass holds 1 000 rounds, so the milliseconds printed can be read as microseconds for one
// pair of totals.
BENCHMARK(BM_PvPSetTotalsFloor)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
