// The status of the favourite list's 63 rows, each set with lists of 50 ids, over owned boxes of
// 3 000 items, against one hash lookup per id with the same calculators and sums.
#include "item/EquipmentBuilder.h"
#include "item/ItemAuxiliaryStatusCalculator.h"
#include "item/ItemBoxManager.h"
#include "item/ItemInfoDevideSendParam.h"
#include "item/ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"
#include "item/favorite/FavoriteEquipments.h"

#include "protocol/item_fusion_garage/fav_sets.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <unordered_map>
#include <vector>

namespace {

// Compares the favourites' own status calculation with a hand-written sum over the same stored
// sets. A fixture fills the static item boxes and the static favourites, then keeps its own copies
// of the items with an index by uid. The first benchmark asks the favourites for each row's
// status, while the second reads the sets once and adds the items up through the index. Both go
// through all rows in one iteration, so a reported time is for 63 rows and not for one.
constexpr std::uint64_t kOwner = 7;
constexpr std::size_t kItems = 3000;
constexpr unsigned kRows = 63;
constexpr std::size_t kListLength = 50;
constexpr jqv::uidItemUID kFirstUid = 100000;
constexpr int kJob = 3;

std::vector<std::shared_ptr<jqv::ItemOne>> items(jqv::uidItemUID first, std::size_t count)
{
    std::vector<std::shared_ptr<jqv::ItemOne>> made;
    for (std::size_t at = 0; at < count; ++at) {
        auto pSrc = std::make_shared<jqv::ItemSrcOne>();
        pSrc->category = 101;
        pSrc->job = 0xFFFFFFFFU;
        auto pItem = std::make_shared<jqv::ItemOne>(pSrc);
        pItem->itemUID = first + at;
        pItem->stackCount = 1;
        // The remainders are taken on the position within this call, so every batch of 100 repeats
        // the same values: positions 97 to 99 get attack 0 to 2 again, and 89 to 99 get defense 0
        // to 10.
        pItem->status.attack = static_cast<std::int32_t>(at % 97);
        pItem->status.defense = static_cast<std::int32_t>(at % 89);
        pItem->coreInfo.uniformBonus = 1.0F;
        made.push_back(pItem);
    }
    return made;
}

GmClProto::fav_items ids(unsigned row, std::size_t list)
{
    GmClProto::fav_items uids;
    for (std::size_t at = 0; at < kListLength; ++at) {
        // The step 61 shares no factor with 3000, so the 50 ids of a list are distinct, and the
        // remainder keeps each one among the owned items. Row 1, list 2 starts at 131 + 1954 =
        // 2085 and ends at 5074 % 3000 = 2074.
        const std::size_t index = (row * 131 + list * 977 + at * 61) % kItems;
        uids.add(jqv::toProtocolItemUID(kFirstUid + index));
    }
    return uids;
}

// Owned boxes with the items in the inventory and 63 stored sets of 50 ids in each of their
// weapon, protector and three auxiliary lists.
class Favourites {
public:
    Favourites()
    {
        jqv::ItemBoxManager::initialize();
        jqv::ItemBoxManager::receiveItemBoxInfo(kOwner, jqv::s_equipCheckBoxTypes);
        jqv::ItemBoxManager::receiveItemBoxCapacity(jqv::ITEM_BOX_TYPE_INVENTORY, 5000, 5000);
        // 30 messages of 100 items give the uids 100000 to 102999 without a gap, the range that
        // ids() draws from and ownedItems() walks.
        for (std::size_t sent = 0; sent < kItems; sent += 100) {
            jqv::ItemBoxManager::receiveItemInfo(kOwner, jqv::ITEM_BOX_TYPE_INVENTORY,
                                                 items(kFirstUid + sent, 100));
        }
        GmClProto::fav_sets sets;
        for (unsigned row = 1; row <= kRows; ++row) {
            GmClProto::fav_set set;
            set.index = row;
            set.job = kJob;
            set.weapons = ids(row, 0);
            set.items = ids(row, 1);
            set.auxiliaries = ids(row, 2);
            set.auxiliaries_for_protectors = ids(row, 3);
            set.auxiliaries_for_accessories = ids(row, 4);
            sets.add(set);
        }
        jqv::FavoriteEquipments::initialize();
        jqv::FavoriteEquipments::receiveFavorites(GmClProto::fav_result(), kRows + 1, sets);
        // The boxes must be filled by now, since the copies are read back out of them.
        owned = ownedItems();
        for (const auto& pItem : owned) {
            // The index holds plain pointers into the copies in owned, so that vector has to keep
            // its items for as long as the index is used.
            byUid.emplace(pItem->itemUID, pItem.get());
        }
    }

    ~Favourites()
    {
        // Torn down in the reverse order of the constructor, with the favourites ending while the
        // item boxes still exist.
        jqv::FavoriteEquipments::terminate();
        jqv::ItemBoxManager::terminate();
    }

    static std::vector<std::shared_ptr<jqv::ItemOne>> ownedItems()
    {
        std::vector<std::shared_ptr<jqv::ItemOne>> owned;
        const jqv::ItemBox* pBox = jqv::ItemBoxManager::getItemBox(jqv::ITEM_BOX_TYPE_INVENTORY);
        for (jqv::uidItemUID uid = kFirstUid; uid < kFirstUid + kItems; ++uid) {
            // A uid the box doesn't hold is left out, which makes the result shorter than kItems;
            // the benchmarks check for that through the size of byUid.
            if (const jqv::ItemOne* pItem = pBox->findItem(uid)) {
                owned.push_back(std::make_shared<jqv::ItemOne>(*pItem));
            }
        }
        return owned;
    }

    std::vector<std::shared_ptr<jqv::ItemOne>> owned;
    std::unordered_map<jqv::uidItemUID, const jqv::ItemOne*> byUid;
};

common::gmcl::BasicStatus sum(const std::unordered_map<jqv::uidItemUID, const jqv::ItemOne*>& byUid,
                              const std::vector<jqv::uidItemUID>& uids,
                              const jqv::ItemStatusCalculator& calculator)
{
    common::gmcl::BasicStatus total;
    for (const jqv::uidItemUID uid : uids) {
        const auto found = byUid.find(uid);
        // An id without an owned item adds nothing to the total. An id listed twice would be added
        // twice.
        if (found == byUid.end()) {
            continue;
        }
        const jqv::ItemOne& item = *found->second;
        total += calculator.calculate(item.src->baseStatus, item.getStatus(), item.coreInfo,
                                      item.getAuxiliaryRatio(), item.getPassiveSkillStatusEnhancement(),
                                      item.src->category);
    }
    return total;
}

void BM_FavoriteRowStatus(benchmark::State& state)
{
    const Favourites favourites;
    // With fewer items the sums would cover fewer ids and the two timings would no longer be
    // comparable, so the run is reported as an error.
    if (favourites.byUid.size() != kItems) {
        state.SkipWithError("the owned items are missing");
        return;
    }
    for (auto _ : state) {
        for (unsigned row = 1; row <= kRows; ++row) {
            benchmark::DoNotOptimize(jqv::FavoriteEquipments::calculatorStatus(row));
        }
    }
}
BENCHMARK(BM_FavoriteRowStatus)->Unit(benchmark::kMicrosecond);

// The floor: the same sums with one hash lookup per id.
void BM_FavoriteRowStatusFloor(benchmark::State& state)
{
    const Favourites favourites;
    if (favourites.byUid.size() != kItems) {
        state.SkipWithError("the owned items are missing");
        return;
    }
    std::vector<jqv::FavoriteSet> sets;
    for (unsigned row = 1; row <= kRows; ++row) {
        // The sets are fetched before the timed loop, so the floor pays for lookups and sums but
        // not for reading the favourites: 63 rows of 5 lists of 50 ids, 15750 lookups per
        // iteration.
        sets.push_back(jqv::FavoriteEquipments::getSet(row));
    }
    for (auto _ : state) {
        for (const jqv::FavoriteSet& set : sets) {
            // The calculator depends on the set's job, so it is made anew for each set within the
            // timed part. Weapons and protectors use it, the three auxiliary lists use the other
            // one.
            const jqv::ItemJobAbilityAndPassiveSkillEnhancementStatusCalculator job(set.job);
            const jqv::ItemAuxiliaryStatusCalculator auxiliary;
            common::gmcl::BasicStatus total = sum(favourites.byUid, set.weapons, job);
            total += sum(favourites.byUid, set.protectors, job);
            total += sum(favourites.byUid, set.auxiliaries, auxiliary);
            total += sum(favourites.byUid, set.auxiliariesForProtectors, auxiliary);
            total += sum(favourites.byUid, set.auxiliariesForAccessories, auxiliary);
            benchmark::DoNotOptimize(total);
        }
    }
}
BENCHMARK(BM_FavoriteRowStatusFloor)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
