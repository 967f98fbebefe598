// The community model's two costs that grow with outside data: reading the friend answer (10, 100 and
// 500 rows) against the floor of parsing the same body alone, with the allocations per row; and the
// black list's lookup over its 100 entries against the floor of a hash set.
#include "base/json11/Json.h"
#include "community_model/BlackListMgr.h"
#include "community_model/FriendManager.h"

#include "protocol/login_social_field/t_BlackList.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <unordered_set>

namespace {

// Raised by the replaced operator new below, from whichever thread allocates, hence atomic. Its
// constant initial value is in place before dynamic initialisation, so allocations made before
// main are counted correctly too.
std::atomic<std::uint64_t> s_allocations{0};

// Builds the body with ids rising from 100000 and every third row a favourite: 10 rows give ids
// 100000 to 100009, with rows 0, 3, 6 and 9 marked.
std::string friendAnswer(int rows)
{
    std::string body =
        R"({"header":{"result":1,"cuid":"21474836487"},"ownerinfo":{"cuid":"21474836487","name":"Me"},)"
        R"("list":{"header":{"listmax":500},"body":[)";
    for (int i = 0; i < rows; ++i) {
        // The comma goes in front of each row but the first, so the array stays valid JSON for any
        // count, zero included.
        body += std::string(i == 0 ? "" : ",") + R"({"unique":{"partysize":2,"friendship":)" +
                std::to_string(i) +
                R"(,"lastactivetime":1700000000,"entrytime":1690000000},"base":{"cuid":")" +
                std::to_string(100000 + i) + R"(","jobid":12,"joblevel":30,"name":"Friend)" +
                std::to_string(i) + R"(","logintime":1700000100,"logouttime":1700000000,"overallpower":)" +
                std::to_string(900 + i) + R"(,"favorite_friend":)" + std::to_string(i % 3 == 0 ? 1 : 0) +
                R"(,"profile":"A short profile comment","appearinfo":{"sex":0,"body":1,"hair":2},)"
                R"("quest":[{"issueduid":"4294967297","id":7}]}})";
    }
    return body + "]}}";
}

void BM_FriendAnswerParseFloor(benchmark::State& state)
{
    // Built before the loop, so making the text is not timed.
    const std::string body = friendAnswer(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(json11::Json::parse(body, error));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FriendAnswer(benchmark::State& state)
{
    const auto rows = static_cast<int>(state.range(0));
    const std::string body = friendAnswer(rows);
    jqv::FriendManager& manager = *jqv::FriendManager::getInstance();
    manager.initialize();
    // Read after the body is built and the manager initialised, which keeps their allocations out
    // of the difference.
    const std::uint64_t before = s_allocations.load();
    for (auto _ : state) {
        manager.responseOwnFriendInfo(200, body);
        benchmark::DoNotOptimize(manager.getOwnFriendTotal());
    }
    const double allocations = static_cast<double>(s_allocations.load() - before);
    // Divides by answers, then by rows: 50000 allocations over 10 answers of 100 rows give 50.
    // Costs paid once per answer are spread over the rows too, so they weigh more at 10 rows than
    // at 500.
    state.counters["allocations_per_row"] =
        allocations / static_cast<double>(state.iterations()) / static_cast<double>(rows);
    state.SetItemsProcessed(state.iterations() * rows);
    // Pairs with initialize above, as this function runs anew for each row count.
    manager.terminate();
}

constexpr int kBlackListEntries = 100;

void BM_BlackListIsExist(benchmark::State& state)
{
    GmClProto::t_BlackList list;
    for (int i = 0; i < kBlackListEntries; ++i) {
        // Entry 3 is the pair (1, 21); the loop below asks for the same id as one number, 1 in the
        // upper 32 bits and 21 in the lower.
        list.add(GmClProto::t_Black(GmClProto::t_CUID(1, i * 7), "Blocked"));
    }
    jqv::BlackListMgr& manager = *jqv::BlackListMgr::getInstance();
    manager.recvGmClBlackListHave(list);
    // Question 99 asks for 693, the last entry; 100 asks for 700, which is absent; 200 wraps round
    // to 0.
    std::uint64_t id = 0;
    for (auto _ : state) {
        // The first hundred of every two hundred questions hit, spread over the whole list.
        const std::uint64_t asked = (std::uint64_t{1} << 32U) | ((id % (2 * kBlackListEntries)) * 7);
        benchmark::DoNotOptimize(manager.isExist(asked));
        ++id;
    }
    manager.terminate();
}

void BM_BlackListHashSetFloor(benchmark::State& state)
{
    std::unordered_set<std::uint64_t> set;
    for (int i = 0; i < kBlackListEntries; ++i) {
        // The same packed ids as the manager's list, so both benchmarks answer the same questions.
        set.insert((std::uint64_t{1} << 32U) | static_cast<std::uint64_t>(i * 7));
    }
    std::uint64_t id = 0;
    for (auto _ : state) {
        const std::uint64_t asked = (std::uint64_t{1} << 32U) | ((id % (2 * kBlackListEntries)) * 7);
        benchmark::DoNotOptimize(set.count(asked));
        ++id;
    }
}

BENCHMARK(BM_FriendAnswerParseFloor)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FriendAnswer)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
// The fixed count is 500 full rounds of 200 questions, so hits and misses come out at exactly
// 50000 each.
BENCHMARK(BM_BlackListIsExist)->Iterations(100000);
BENCHMARK(BM_BlackListHashSetFloor)->Iterations(100000);

} // namespace

// Every allocation of the process is counted, so the friend answer's allocations per row show. The
// replacements pair malloc with free themselves, which the compiler cannot see through.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size)
{
    // Relaxed order is enough, since only the total matters and no other data is published through
    // it.
    s_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for zero bytes, which would look like a failure here, so at least one
    // byte is requested.
    if (void* pMemory = std::malloc(size == 0 ? 1 : size)) {
        return pMemory;
    }
    throw std::bad_alloc();
}

void operator delete(void* pMemory) noexcept
{
    std::free(pMemory);
}

// The sized form must be replaced along with the plain one, as the compiler may call either for
// memory that came from malloc above.
void operator delete(void* pMemory, std::size_t) noexcept
{
    std::free(pMemory);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

BENCHMARK_MAIN();
