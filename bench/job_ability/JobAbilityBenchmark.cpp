// The job web API's two answers against a plain DOM parse with a stable sort, and the job ability
// item calculator against an array lookup with the same float arithmetic.
#include "item/job/JobAbilityDetailTable.h"
#include "item/job/JobAbilitySrcRequest.h"
#include "item/job/JobAbilitySrcTable.h"
#include "item/job/JobAbilityStatusChange.h"
#include "item/job/JobAbilityStatusChangeCalculator.h"
#include "item/job/JobAbilityStatusChangeTable.h"
#include "item/status/BasicStatusRatio.h"
#include "item/status/JobAbilityStatusCalculator.h"
#include "protocol/item_fusion_garage/t_arrJobAbilityItemStatusEnhancement.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Jobs 0 to 127 get table entries of their own. The value 128 itself serves as the job number from
// which the character's part is built, so it must stay outside the range of the loops over jobs.
constexpr int kJobs = 128;
constexpr int kCategories = 32;
constexpr std::uint64_t kOwner = 9;
constexpr int kCalls = 1000000;

// Builds a JSON array whose fields follow from the index alone, so each run parses the same bytes.
// Element 13 gets id 102947 % 100000 = 2947 and level 403 % 60 = 43. As 7919 shares no factor with
// 100000, ids don't repeat within the sizes used here, and neither ids nor levels arrive sorted.
// The jobs argument is a divisor and must not be zero.
std::string answer(int elements, int jobs)
{
    std::string text = "[";
    for (int i = 0; i < elements; ++i) {
        text += std::string(i == 0 ? "" : ",") + R"({"abilityid":)" + std::to_string((i * 7919) % 100000) +
                R"(,"job":)" + std::to_string(i % jobs) + R"(,"typename":"Type","name":"Ability","level":)" +
                std::to_string((i * 31) % 60) +
                R"(,"explain":"Raises the attack","inbattle":true,"typeiconid":7})";
    }
    return text + "]";
}

struct Element {
    int job;
    int level;
    std::uint32_t id;
};

// The floor: a DOM parse of the same bytes and one stable sort by (job, level, id).
void parseAndSort(const std::string& body)
{
    // The body must be an array whose objects all hold the three fields with integer values, as
    // answer() writes them; nothing here checks the parse result.
    rapidjson::Document document;
    document.Parse(body.c_str(), body.size());
    std::vector<Element> elements;
    elements.reserve(document.Size());
    for (const auto& value : document.GetArray()) {
        elements.push_back({value["job"].GetInt(), value["level"].GetInt(), value["abilityid"].GetUint()});
    }
    // std::tie compares field by field: the level decides only between equal jobs, and the id only
    // between equal levels.
    std::stable_sort(elements.begin(), elements.end(), [](const Element& lhs, const Element& rhs) {
        return std::tie(lhs.job, lhs.level, lhs.id) < std::tie(rhs.job, rhs.level, rhs.id);
    });
    // Makes the sorted data count as used, so the optimizer can't drop the work.
    benchmark::DoNotOptimize(elements.data());
}

void BM_AbilityAnswer(benchmark::State& state)
{
    // Built before the loop, so writing the text isn't timed. With 4096 elements over 50 jobs,
    // jobs 0 to 45 get 82 abilities and jobs 46 to 49 get 81.
    const std::string body = answer(4096, 50);
    for (auto _ : state) {
        // Setting up and tearing down the table happen inside the loop and count towards the
        // measured time. The answer must be handed over between the two calls.
        jqv::JobAbilitySrcTable::initialize();
        std::make_shared<jqv::JobAbilitySrcRequest>()->callbackWebAPI(200, body);
        benchmark::DoNotOptimize(jqv::JobAbilitySrcTable::instance().getLists().size());
        jqv::JobAbilitySrcTable::terminate();
    }
}
BENCHMARK(BM_AbilityAnswer);

void BM_AbilityAnswerFloor(benchmark::State& state)
{
    const std::string body = answer(4096, 50);
    for (auto _ : state) {
        parseAndSort(body);
    }
}
BENCHMARK(BM_AbilityAnswerFloor);

void BM_AbilityDetailAnswer(benchmark::State& state)
{
    // With one job, i % 1 is 0 for all 500 elements, so they all belong to job 0, the one looked
    // up in the loop.
    const std::string body = answer(500, 1);
    for (auto _ : state) {
        jqv::JobAbilityDetailTable::initialize();
        jqv::JobAbilityDetailTable::callbackAbilityDetailInfo(200, body);
        benchmark::DoNotOptimize(jqv::JobAbilityDetailTable::getInstance().findJobList(0));
        jqv::JobAbilityDetailTable::terminate();
    }
}
BENCHMARK(BM_AbilityDetailAnswer);

void BM_AbilityDetailAnswerFloor(benchmark::State& state)
{
    const std::string body = answer(500, 1);
    for (auto _ : state) {
        parseAndSort(body);
    }
}
BENCHMARK(BM_AbilityDetailAnswerFloor);

// Gives both the table and its floor their values, so the two sums work on the same inputs. Job 13
// with category 7 gets an attack ratio of 1 + 0.01 * (3 + 2) = 1.05 and a defense of 20.
common::gmcl::JobAbilityStatusEnhancement enhancementOf(int job, int category)
{
    common::gmcl::JobAbilityStatusEnhancement enhancement;
    enhancement.statusRatio.attack = 1.0F + 0.01F * static_cast<float>(job % 10 + category % 5);
    enhancement.additionalStatus.defense = job + category;
    return enhancement;
}

GmClProto::t_arrJobAbilityItemStatusEnhancement itemsOf(int job)
{
    GmClProto::t_arrJobAbilityItemStatusEnhancement items;
    for (int category = 0; category < kCategories; ++category) {
        const common::gmcl::JobAbilityStatusEnhancement enhancement = enhancementOf(job, category);
        GmClProto::t_JobAbilityItemStatusEnhancement item;
        // Categories are stored as 100 to 131, and the lookups in BM_ItemStatusEnhancement add the
        // same 100.
        item.enhancedItemCategory = category + 100;
        item.statusEnhancement.additionalStatus = enhancement.additionalStatus.toProtocol();
        item.statusEnhancement.statusRatio = enhancement.statusRatio.toProtocol();
        items.add(item);
    }
    return items;
}

// Sets up the table under kOwner with one entry for each job and one for the character. The caller
// must terminate the table when it is done.
void fillTable()
{
    jqv::JobAbilityStatusChangeTable& table = jqv::JobAbilityStatusChangeTable::initialize(kOwner);
    GmClProto::t_JobAbilityStatusEnhancement character;
    character.statusRatio = common::gmcl::BasicStatusRatio().toProtocol();
    for (int job = 0; job < kJobs; ++job) {
        table.addJobAbilityStatusInfo(job, jqv::JobAbilityStatusChange(itemsOf(job), character));
    }
    // Built from job number kJobs, which gives the character's part the same values as the extra
    // last row of the floor's array.
    table.setCharacterAbilityStatusInfo(jqv::JobAbilityStatusChange(itemsOf(kJobs), character));
}

void BM_ItemStatusEnhancement(benchmark::State& state)
{
    fillTable();
    for (auto _ : state) {
        float sum = 0.0F;
        for (int i = 0; i < kCalls; ++i) {
            // Since 32 divides 128, the pair of job and category repeats every 128 calls: call 130
            // asks for job 2 and category 102, just as call 2 does.
            sum += jqv::JobAbilityStatusChangeCalculator::calcItemStatusEnhancement(
                       kOwner, i % kJobs, static_cast<std::uint32_t>(100 + i % kCategories))
                       .statusRatio.attack;
        }
        benchmark::DoNotOptimize(sum);
    }
    jqv::JobAbilityStatusChangeTable::terminate();
}
BENCHMARK(BM_ItemStatusEnhancement)->Unit(benchmark::kMillisecond);

void BM_ItemStatusEnhancementFloor(benchmark::State& state)
{
    // One row more than there are jobs: row kJobs holds the character's part.
    std::vector<std::array<common::gmcl::JobAbilityStatusEnhancement, kCategories>> table(kJobs + 1);
    for (int job = 0; job <= kJobs; ++job) {
        for (int category = 0; category < kCategories; ++category) {
            table[static_cast<std::size_t>(job)][static_cast<std::size_t>(category)] =
                enhancementOf(job, category);
        }
    }
    for (auto _ : state) {
        float sum = 0.0F;
        for (int i = 0; i < kCalls; ++i) {
            const auto category = static_cast<std::size_t>(i % kCategories);
            // The job's part is combined with a default enhancement first, and the character's
            // part is then applied to that result. Categories index the array directly, without
            // the offset of 100.
            const common::gmcl::JobAbilityStatusEnhancement jobPart =
                common::gmcl::JobAbilityStatusCalculator::calcEnhancement(
                    {}, table[static_cast<std::size_t>(i % kJobs)][category]);
            sum += common::gmcl::JobAbilityStatusCalculator::calcEnhancement(jobPart, table[kJobs][category])
                       .statusRatio.attack;
        }
        benchmark::DoNotOptimize(sum);
    }
}
// One iteration is a million lookups, hence milliseconds.
BENCHMARK(BM_ItemStatusEnhancementFloor)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
