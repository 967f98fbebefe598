// The extend base select's list: every owned item that is offered for fusion and can be extended
// (a free partner of its fusion group or a fitting extend material in the bag), highest rarity first,
// against a floor that groups the bag once by fusion group and by (kind, element) and then filters.
#include "item/FilterFusion.h"
#include "item/FilterItemState.h"
#include "item/FilterLogical.h"
#include "item/FilterParam.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemFilterInfoTable.h"
#include "item/ItemOne.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemSortInfoTable.h"
#include "item/ItemSorts.h"
#include "item/ItemSrcOne.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemInventory.h"
#include "item/category/CategoryTable.h"
#include "item_fusion/FusionRules.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace {

using InfoPtr = std::shared_ptr<jqv::ShallowItemInfo>;

constexpr jqv::item::category::ID kSword = 101;
constexpr jqv::item::category::ID kWeaponExtend = 905;
constexpr std::uint32_t kWeaponMask = 512;
constexpr int kElements = 4;
// The sort the extend base select starts with: rarity view order, highest first.
constexpr int kSortType = 3;

// The bag of n weapons: one in ten in a fusion group of three, one in twenty an extend material.
class ExtendStage {
public:
    explicit ExtendStage(int items)
    {
        jqv::item::category::CategoryTable::readJson(
            R"([{"id": 101, "attributes": ["weapon", "equipable"], "caption": "Sword"},
                {"id": 905, "attributes": ["weapon", "fusion_material_extend"], "caption": "Weapon extend"}])");
        jqv::item::category::CategoryTable::disposeCallbacks(jqv::item::category::Ready);
        std::vector<std::shared_ptr<jqv::ItemOne>> owned;
        for (int at = 1; at <= items; ++at) {
            const bool material = at % 20 == 0;
            auto pSrc = std::make_shared<jqv::ItemSrcOne>();
            pSrc->id = jqv::MultiID(static_cast<std::uint32_t>(1002000 + at % 50));
            pSrc->category = material ? kWeaponExtend : kSword;
            pSrc->rarity = at % 7;
            pSrc->raritySortPriority = at % 7;
            pSrc->element = at % kElements;
            pSrc->equipRegion = 9;
            pSrc->job = 1;
            auto pItem = std::make_shared<jqv::ItemOne>(pSrc);
            pItem->itemUID = static_cast<jqv::uidItemUID>(at);
            pItem->stackCount = 1;
            pItem->level = 1 + at % 30;
            pItem->levelCap = 50;
            pItem->availableForFusionTarget = at % 13 != 0;
            pItem->fusionGroupID = !material && at % 10 == 1 ? static_cast<std::uint32_t>(1 + at / 30) : 0;
            owned.push_back(pItem);
        }
        jqv::ItemBoxManager::initialize();
        jqv::ItemBoxManager::receiveItemBoxInfo(1, {jqv::ITEM_BOX_TYPE_INVENTORY});
        jqv::ItemBoxManager::getItemBox(jqv::ITEM_BOX_TYPE_INVENTORY)->receiveInfo(std::move(owned));
        inventory = std::make_shared<jqv::WorkingItemInventory>(
            std::make_shared<jqv::ItemPassiveSkillEnhancementStatusCalculator>());
    }

    ~ExtendStage()
    {
        inventory.reset();
        jqv::ItemBoxManager::terminate();
        jqv::item::category::CategoryTable::terminate();
    }

    ExtendStage(const ExtendStage&) = delete;
    ExtendStage& operator=(const ExtendStage&) = delete;

    std::shared_ptr<jqv::WorkingItemInventory> inventory;
};

bool inWeaponTab(const jqv::ShallowItemInfo& info)
{
    return info.equipRegion < 32U && ((1U << info.equipRegion) & kWeaponMask) != 0 && info.jobMask != 0;
}

// The list as the window builds it: the fusion target filter, the tab's filter (all) and the
// extension-base filter over the working inventory, then the tab's sort.
std::vector<InfoPtr> specifiedItems(const ExtendStage& stage)
{
    const jqv::FilterParam parameter({}, 0, stage.inventory, 0, 0, jqv::ItemElementType(0), {kSword}, 0,
                                     jqv::kFilterEquipedAny);
    const jqv::FilterLogicalAnd filter(
        std::make_shared<jqv::FilterLogicalAnd>(
            std::make_shared<jqv::FilterAvailableForFusionTarget>(),
            jqv::ItemFilterInfoTable::getFunc(jqv::ItemFilterInfoTable::kAll, parameter)),
        jqv::ItemFilterInfoTable::getFunc(jqv::ItemFilterInfoTable::kExtendBase, parameter));
    std::vector<InfoPtr> items;
    stage.inventory->selectItems(items, jqv::fusion::getSearchBoxTypes(), [&filter](const InfoPtr& pInfo) {
        return pInfo && inWeaponTab(*pInfo) && filter(pInfo);
    });
    std::stable_sort(items.begin(), items.end(), jqv::ItemSortInfoTable::getFunc(kSortType));
    return items;
}

// One pass to count the free members of each fusion group and the rarest extend material of each
// element, one to filter, and a sort on keys read once.
std::vector<InfoPtr> floorItems(const ExtendStage& stage)
{
    const auto pBox = stage.inventory->getWorkingItemBox(jqv::ITEM_BOX_TYPE_INVENTORY);
    std::map<std::int32_t, int> groups;
    std::map<std::int32_t, std::int32_t> rarestMaterial;
    for (const InfoPtr& pInfo : pBox->getInfos()) {
        if (pInfo->category == kWeaponExtend) {
            std::int32_t& rarest = rarestMaterial.emplace(pInfo->element, -1).first->second;
            rarest = std::max(rarest, pInfo->rarity);
        } else {
            ++groups[pInfo->fusionGroupID];
        }
    }
    std::vector<std::tuple<std::int32_t, std::uint32_t, std::int32_t, jqv::uidItemUID, InfoPtr>> keyed;
    for (const InfoPtr& pInfo : pBox->getInfos()) {
        if (pInfo->fusionGroupID == 0 || !pInfo->availableForFusionTarget || !inWeaponTab(*pInfo)) {
            continue;
        }
        const auto material = rarestMaterial.find(pInfo->element);
        const bool fits = groups[pInfo->fusionGroupID] >= 2 ||
                          (material != rarestMaterial.end() && material->second >= pInfo->rarity);
        if (fits) {
            keyed.emplace_back(jqv::RarityViewOrderSort::key(*pInfo), pInfo->id.getValue(),
                               pInfo->levelCapStep, pInfo->uid, pInfo);
        }
    }
    // Highest first on every key, as the window's descending sort.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(b), std::get<1>(b), std::get<2>(b), std::get<3>(b)) <
               std::tie(std::get<0>(a), std::get<1>(a), std::get<2>(a), std::get<3>(a));
    });
    std::vector<InfoPtr> items;
    items.reserve(keyed.size());
    for (auto& entry : keyed) {
        items.push_back(std::move(std::get<4>(entry)));
    }
    return items;
}

bool sameOrder(const std::vector<InfoPtr>& a, const std::vector<InfoPtr>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const InfoPtr& x, const InfoPtr& y) { return x->uid == y->uid; });
}

void BM_ExtendBaseList(benchmark::State& state)
{
    const ExtendStage stage(static_cast<int>(state.range(0)));
    std::vector<InfoPtr> items = specifiedItems(stage);
    if (items.empty() || !sameOrder(items, floorItems(stage))) {
        state.SkipWithError("the floor lists other items");
        return;
    }
    for (auto _ : state) {
        items = specifiedItems(stage);
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["rows"] = static_cast<double>(items.size());
}

void BM_ExtendBaseListFloor(benchmark::State& state)
{
    const ExtendStage stage(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<InfoPtr> items = floorItems(stage);
        benchmark::DoNotOptimize(items.data());
    }
}

} // namespace

BENCHMARK(BM_ExtendBaseList)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtendBaseListFloor)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
