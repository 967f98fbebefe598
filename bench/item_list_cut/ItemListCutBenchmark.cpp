// The list cut of the equipment list at N = 2 000 items: the sell filter over the working
// inventory, each of the 22 sort keys, and a recalculation with the job-ability calculator. The
// floors are a std::sort of N 32-bit keys and a loop calling the return calculator.
#include "item/FilterEquipment.h"
#include "item/ItemBoxManager.h"
#include "item/ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemReturnStatusCalculator.h"
#include "item/ItemSortInfoTable.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemInventory.h"

#include "bench/support/SharedStage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace {

// This has to be a multiple of kItemsPerMessage, because the fixture fills each message
// completely: 2000 / 10 gives 200 messages, while an uneven count would end in items beyond
// kItems.
constexpr std::size_t kItems = 2000;
constexpr std::size_t kItemsPerMessage = 10;

// A fixed inventory of kItems items with seeded values, behind one listening working inventory.
class ListFixture {
public:
    ListFixture()
    {
        jqv::ItemBoxManager::initialize();
        jqv::ItemBoxManager::receiveItemBoxInfo(7, {jqv::ITEM_BOX_TYPE_INVENTORY});
        jqv::ItemBoxManager::receiveItemBoxCapacity(jqv::ITEM_BOX_TYPE_INVENTORY, 10000, 10000);
        // The working inventory exists before the first item arrives, so it takes in the items
        // through the same messages as the box does.
        m_pInventory = std::make_shared<jqv::WorkingItemInventory>(
            std::make_shared<jqv::ItemReturnStatusCalculator>(), true);
        // The seed is fixed and this generator's sequence is set by the standard, so each run
        // sorts and filters the same data. Adding, removing or moving a call to random shifts all
        // the values drawn after it.
        std::mt19937 random(73);
        std::vector<std::shared_ptr<jqv::ItemSrcOne>> kinds;
        // The 2 000 items share 50 kinds, about 40 items each, so keys taken from the kind, such
        // as rarity, meet many equal values.
        for (std::uint32_t kind = 0; kind < 50; ++kind) {
            auto pSrc = std::make_shared<jqv::ItemSrcOne>();
            pSrc->id = jqv::MultiID(kind + 1);
            pSrc->rarity = static_cast<std::int32_t>(random() % 8);
            pSrc->raritySortPriority = static_cast<std::int32_t>(random() % 8);
            pSrc->category = 101;
            pSrc->cost = random() % 30;
            // About one kind in four gets a price of 0, and the others get 100.
            pSrc->npcShopBuy = random() % 4 == 0 ? 0 : 100;
            kinds.push_back(pSrc);
        }
        for (std::size_t first = 0; first < kItems; first += kItemsPerMessage) {
            std::vector<std::shared_ptr<jqv::ItemOne>> message;
            for (std::size_t at = first; at < first + kItemsPerMessage; ++at) {
                auto pItem = std::make_shared<jqv::ItemOne>(kinds[random() % kinds.size()]);
                // The ids run from 1 to 2000, so they are unique and none is 0.
                pItem->itemUID = at + 1;
                pItem->stackCount = 1;
                pItem->level = static_cast<std::int32_t>(random() % 50);
                pItem->lastUpdate = static_cast<std::int32_t>(random());
                pItem->isProtected = random() % 5 == 0;
                std::array<std::int32_t, common::gmcl::BasicStatus::kFieldCount> fields{};
                for (std::int32_t& field : fields) {
                    // The result lies between -500 and 1499. The cast comes before the
                    // subtraction, since in unsigned arithmetic a draw of 0 minus 500 would wrap
                    // round.
                    field = static_cast<std::int32_t>(random() % 2000) - 500;
                }
                pItem->status.setFields(fields);
                jqv::SkillOne skill;
                skill.skillID = jqv::MultiID(static_cast<std::uint32_t>(random() % 40));
                skill.level = static_cast<std::int32_t>(random() % 5);
                pItem->nativeSkills = {skill};
                message.push_back(std::move(pItem));
            }
            jqv::ItemBoxManager::receiveItemInfo(7, jqv::ITEM_BOX_TYPE_INVENTORY, std::move(message));
        }
        m_pInventory->selectItems(m_infos, {jqv::ITEM_BOX_TYPE_INVENTORY}, jqv::FilterBase());
        // The keys are the items' own lastUpdate values, one for each selected info, so the floor
        // sorts as many elements as the sort benchmark does.
        for (const auto& pInfo : m_infos) {
            m_keys.push_back(static_cast<std::uint32_t>(pInfo->lastUpdate));
        }
    }

    ~ListFixture()
    {
        // The working inventory is released before the manager whose boxes it follows.
        m_pInventory.reset();
        jqv::ItemBoxManager::terminate();
    }

    std::shared_ptr<jqv::WorkingItemInventory> m_pInventory;
    std::vector<std::shared_ptr<jqv::ShallowItemInfo>> m_infos;
    std::vector<std::uint32_t> m_keys;
};

void BM_SellFilter(benchmark::State& state)
{
    // The fixture is shared between the benchmarks and not rebuilt for each, so a benchmark that
    // changes it has to put it back.
    ListFixture& list = benchsupport::SharedStage<ListFixture>::get();
    const jqv::FilterSell filter;
    std::vector<std::shared_ptr<jqv::ShallowItemInfo>> selected;
    for (auto _ : state) {
        list.m_pInventory->selectItems(selected, {jqv::ITEM_BOX_TYPE_INVENTORY}, filter);
        benchmark::DoNotOptimize(selected.data());
    }
    state.counters["selected"] = static_cast<double>(selected.size());
}

void BM_Sort(benchmark::State& state)
{
    ListFixture& list = benchsupport::SharedStage<ListFixture>::get();
    // The benchmark's argument is used directly as the sort type, so the arguments registered
    // below have to be values of that enumeration.
    const auto type = static_cast<jqv::ItemSortInfoTable::SortType>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // The sort works in place, so each pass needs a copy in the original order. Otherwise all
        // passes after the first would sort a sorted list. The copy holds pointers to the same
        // infos and is made with the timer stopped.
        std::vector<std::shared_ptr<jqv::ShallowItemInfo>> infos = list.m_infos;
        state.ResumeTiming();
        jqv::ItemSortInfoTable::sort(infos, type);
        benchmark::DoNotOptimize(infos.data());
    }
}

void BM_SortFloor(benchmark::State& state)
{
    ListFixture& list = benchsupport::SharedStage<ListFixture>::get();
    for (auto _ : state) {
        state.PauseTiming();
        // As in BM_Sort, a new unsorted copy is made for each pass outside the measured time.
        std::vector<std::uint32_t> keys = list.m_keys;
        state.ResumeTiming();
        std::sort(keys.begin(), keys.end());
        benchmark::DoNotOptimize(keys.data());
    }
}

void BM_RecalculateJobAbility(benchmark::State& state)
{
    ListFixture& list = benchsupport::SharedStage<ListFixture>::get();
    // The calculator is exchanged before the loop, so only the recalculation itself is timed.
    list.m_pInventory->resetItemStatusCalculator(
        std::make_shared<jqv::ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator>(3));
    for (auto _ : state) {
        list.m_pInventory->calculateAllItemStatus();
    }
    // The return calculator is put back because the other benchmarks use the same inventory and
    // would otherwise run with the job-ability calculator.
    list.m_pInventory->resetItemStatusCalculator(std::make_shared<jqv::ItemReturnStatusCalculator>());
}

void BM_ReturnCalculatorFloor(benchmark::State& state)
{
    ListFixture& list = benchsupport::SharedStage<ListFixture>::get();
    const jqv::ItemReturnStatusCalculator calculator;
    for (auto _ : state) {
        for (const auto& pInfo : list.m_infos) {
            // The loop writes each result into its info, so the floor pays for reading the inputs
            // and storing the status but not for the inventory's own work around them.
            pInfo->calculatedStatus =
                calculator.calculate(pInfo->baseStatus, pInfo->status, pInfo->coreInfo, pInfo->auxiliaryRatio,
                                     pInfo->passiveSkillEnhancement, pInfo->category);
        }
        // This makes the compiler treat the stored statuses as read, so it cannot drop the writes.
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_SellFilter)->Unit(benchmark::kMicrosecond);
// The range runs over 0, 2, 4 and so on up to 42, which gives 42 / 2 + 1 = 22 keys. Odd values are
// not passed.
BENCHMARK(BM_Sort)->DenseRange(0, 42, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecalculateJobAbility)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReturnCalculatorFloor)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runBenchmarks(argc, argv);
}
