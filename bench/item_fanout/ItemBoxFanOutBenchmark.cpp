// A divided transfer of N items in messages of 10 into the inventory box, with K listening working
// inventories; K = 0 is the floor the listeners' cost is measured against.
#include "item/ItemBoxManager.h"
#include "item/ItemReturnStatusCalculator.h"
#include "item/WorkingItemInventory.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Times the manager's receive path by replaying one complete transfer per iteration: a begin
// notice, the item messages, an end notice. The manager is static state, so each run initializes
// it, sends the box info and capacity before the first item, and terminates it at the end.
// Building the messages happens inside the timed loop and is therefore part of every figure,
// including the one for zero listeners.
constexpr std::size_t kItemsPerMessage = 10;

std::vector<std::shared_ptr<jqv::ItemOne>> message(const std::shared_ptr<jqv::ItemSrcOne>& pSrc,
                                                   std::size_t first)
{
    std::vector<std::shared_ptr<jqv::ItemOne>> items;
    for (std::size_t i = 0; i < kItemsPerMessage; ++i) {
        auto pItem = std::make_shared<jqv::ItemOne>(pSrc);
        // Uids run on across messages and start at 1: the message with first = 10 carries 11 to
        // 20. Each iteration sends the same uids again.
        pItem->itemUID = first + i + 1;
        pItem->stackCount = 1;
        items.push_back(std::move(pItem));
    }
    return items;
}

void BM_DividedTransfer(benchmark::State& state)
{
    const auto items = static_cast<std::size_t>(state.range(0));
    const auto listeners = static_cast<int>(state.range(1));
    jqv::ItemBoxManager::initialize();
    jqv::ItemBoxManager::receiveItemBoxInfo(7, {jqv::ITEM_BOX_TYPE_INVENTORY});
    // The capacity equals the largest transfer in the argument list, 10000 items.
    jqv::ItemBoxManager::receiveItemBoxCapacity(jqv::ITEM_BOX_TYPE_INVENTORY, 10000, 10000);
    std::vector<std::unique_ptr<jqv::WorkingItemInventory>> inventories;
    inventories.reserve(static_cast<std::size_t>(listeners));
    for (int i = 0; i < listeners; ++i) {
        inventories.push_back(
            std::make_unique<jqv::WorkingItemInventory>(std::make_shared<jqv::ItemReturnStatusCalculator>()));
    }
    const auto pSrc = std::make_shared<jqv::ItemSrcOne>();
    for (auto _ : state) {
        jqv::ItemBoxManager::receiveDevideSendInfo(7, jqv::ITEM_BOX_TYPE_INVENTORY,
                                                   jqv::ItemInfoDevideSendParam::kBegin);
        for (std::size_t first = 0; first < items; first += kItemsPerMessage) {
            jqv::ItemBoxManager::receiveItemInfo(7, jqv::ITEM_BOX_TYPE_INVENTORY, message(pSrc, first));
        }
        jqv::ItemBoxManager::receiveDevideSendInfo(7, jqv::ITEM_BOX_TYPE_INVENTORY,
                                                   jqv::ItemInfoDevideSendParam::kEnd);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * items));
    // The inventories go before the manager is terminated, so none of them outlives the boxes it
    // was made over.
    inventories.clear();
    jqv::ItemBoxManager::terminate();
}

BENCHMARK(BM_DividedTransfer)->ArgsProduct({{200, 2000, 10000}, {0, 1, 3, 6}})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
