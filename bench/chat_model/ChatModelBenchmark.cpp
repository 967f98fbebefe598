// The chat model's costs that grow with outside data, each next to its floor: merging 20 new
// messages into a log of 10^4; filing 10^5 messages over 200 addresses and collecting three
// categories; an "s" answer of 1000 messages against parsing it alone; queuing 1000 character
// look-ups against a hash map.
#include "base/json11/Json.h"
#include "chat/ChatMessageBox.h"
#include "chat/ChatWebApiRequester.h"
#include "chat/GroupChatLog.h"
#include "chat/NormalMessageOne.h"

#include "engine/base/AutoreleasePool.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using jqv::chat::ChatMessageBox;
using jqv::chat::ChatWebApiRequester;
using jqv::chat::Group;
using jqv::chat::MessageID;
using jqv::chat::MessageOne;
using jqv::chat::Range;

// Times four jobs of the chat model, each paired with a floor that does comparable work with
// standard containers or the JSON parser alone. The model is driven through its own entry points:
// messages go in through onRequestShow or a requester's onResponse, and results are read back from
// the log or the box. Where a job must start empty, box and requester are built anew in each
// iteration; the log merge keeps its box, so its log grows while it runs.
constexpr int kLogSize = 10000;
constexpr int kMerge = 20;
constexpr int kStored = 100000;
constexpr int kAddresses = 200;
constexpr int kAnswerMessages = 1000;
constexpr int kLookUps = 1000;

// The first number serves as both id and time, so ordering by either gives the same sequence.
std::shared_ptr<MessageOne> message(std::uint64_t first, const Group& to)
{
    return std::make_shared<jqv::chat::NormalMessageOne>(MessageID(first, 0), Group({1, 7}), to, first,
                                                         "text");
}

Group addressOf(int i)
{
    // 200 is a multiple of 4, so an address keeps one category: 5 and 205 both give {1, 5}. That
    // makes 200 distinct addresses, 50 in each category.
    const std::uint64_t categories[] = {8, 1, 32, 9};
    return Group({categories[i % 4], static_cast<std::uint64_t>(i % kAddresses)});
}

// `count` messages to `to` with the ids from `first` on.
std::vector<std::shared_ptr<MessageOne>> messagesTo(const Group& to, std::uint64_t first, int count)
{
    std::vector<std::shared_ptr<MessageOne>> messages;
    messages.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        messages.push_back(message(first + static_cast<std::uint64_t>(i), to));
    }
    return messages;
}

// The store's messages, spread over the four categories and their addresses.
std::vector<std::shared_ptr<MessageOne>> storedMessages()
{
    std::vector<std::shared_ptr<MessageOne>> messages;
    messages.reserve(kStored);
    for (int i = 0; i < kStored; ++i) {
        // Ids rise from 0 to 99999 while the address changes with each message, so neighbours in
        // the input are filed apart and each address ends with 500.
        messages.push_back(message(i, addressOf(i)));
    }
    return messages;
}

void BM_LogMerge(benchmark::State& state)
{
    const auto pBox = ChatMessageBox::create(5, nullptr);
    std::vector<std::shared_ptr<MessageOne>> seed = messagesTo(Group({32, 4}), 0, kLogSize);
    // The box is filled before the log is created over it, so the 10000 messages are there from
    // the start and do not arrive as an update.
    pBox->onRequestShow(Group(), Range(), seed);
    const auto pLog = jqv::chat::GroupChatLog::create(Group({32, 4}), pBox, nullptr, false);
    std::uint64_t next = kLogSize;
    for (auto _ : state) {
        // Each batch continues the ids, 10000 to 10019 and then 10020 to 10039, so nothing is a
        // duplicate and the log gains 20 entries per iteration. Making the messages is timed here
        // and in the floor alike.
        std::vector<std::shared_ptr<MessageOne>> batch = messagesTo(Group({32, 4}), next, kMerge);
        next += kMerge;
        pBox->onRequestShow(Group({32, 4}), Range(), batch);
        benchmark::DoNotOptimize(pLog->getDataCount());
    }
    pLog->terminate();
    engine::AutoreleasePool::getInstance().clear();
}

void BM_LogMergeFloor(benchmark::State& state)
{
    std::vector<std::shared_ptr<MessageOne>> held = messagesTo(Group({32, 4}), 0, kLogSize);
    std::uint64_t next = kLogSize;
    for (auto _ : state) {
        // Kept as an offset, not an iterator, because the reserve below may move the storage.
        const auto middle = static_cast<std::ptrdiff_t>(held.size());
        held.reserve(held.size() + kMerge);
        for (int i = 0; i < kMerge; ++i) {
            held.push_back(message(next++, Group({32, 4})));
        }
        // Both halves must already be sorted by id for this merge. They are: the seed and each
        // batch are made in rising order.
        std::inplace_merge(held.begin(), held.begin() + middle, held.end(),
                           [](const auto& a, const auto& b) { return a->id < b->id; });
        benchmark::DoNotOptimize(held.size());
    }
}

void BM_StoreFilingAndCollecting(benchmark::State& state)
{
    const std::vector<std::shared_ptr<MessageOne>> messages = storedMessages();
    for (auto _ : state) {
        // A new box each time, so filing starts from an empty store.
        const auto pBox = ChatMessageBox::create(5, nullptr);
        // The copy leaves the source list whole for the next iteration. It copies 100000 shared
        // pointers, not the messages, and that is part of the time.
        std::vector<std::shared_ptr<MessageOne>> answer = messages;
        pBox->onRequestShow(Group(), Range(), answer);
        // Three of the four categories are collected, 75000 of the 100000 messages; those under 9
        // are filed only.
        for (std::uint64_t category : {8, 1, 32}) {
            benchmark::DoNotOptimize(pBox->getMessage(Group({category})).size());
        }
        engine::AutoreleasePool::getInstance().clear();
    }
}

void BM_StoreFilingAndCollectingFloor(benchmark::State& state)
{
    const std::vector<std::shared_ptr<MessageOne>> messages = storedMessages();
    for (auto _ : state) {
        // The outer map is ordered by address and the inner one by id, so an id is held once per
        // address and each address reads out in id order.
        std::map<std::pair<std::uint64_t, std::uint64_t>, std::map<MessageID, std::shared_ptr<MessageOne>>>
            store;
        for (const auto& pMessage : messages) {
            store[{pMessage->to[0], pMessage->to[1]}].emplace(pMessage->id, pMessage);
        }
        for (std::uint64_t category : {8, 1, 32}) {
            std::vector<std::shared_ptr<MessageOne>> out;
            // Each category scans all 200 addresses and takes 50 of them. The result runs address
            // by address, not in one overall id order.
            for (const auto& address : store) {
                if (address.first.first == category) {
                    for (const auto& held : address.second) {
                        out.push_back(held.second);
                    }
                }
            }
            benchmark::DoNotOptimize(out.size());
        }
    }
}

std::string showAnswer()
{
    std::string items;
    for (int i = 0; i < kAnswerMessages; ++i) {
        // The ids and addresses are in text form: "32.4" stands for the Group({32, 4}) that is
        // asked for and read back below.
        items +=
            std::string(i == 0 ? "" : ",") + R"({"id":")" + std::to_string(1700000000 + i) +
            R"(.0","from":"1.7","to":"32.4","time":")" + std::to_string(1700000000 + i) +
            R"(","body":{"type":"message","text":"A chat message of an ordinary length, with some words"}})";
    }
    return R"([{"status":200,"body":[)" + items + "]}]";
}

void BM_ShowAnswer(benchmark::State& state)
{
    const std::string body = showAnswer();
    for (auto _ : state) {
        // Requester and box are rebuilt so that each answer meets an empty box; a kept one would
        // already hold these 1000 ids.
        const auto pRequester = ChatWebApiRequester::create(5, 20);
        const auto pBox = ChatMessageBox::create(5, pRequester);
        // The request comes first, so that the answer below has one to belong to.
        pBox->requestMessage(Group({32, 4}), Range());
        pRequester->getChatRequest(5)->onResponse(200, body);
        benchmark::DoNotOptimize(pBox->getMessage(Group({32, 4})).size());
        pRequester->terminate();
        engine::AutoreleasePool::getInstance().clear();
    }
    // Reports messages per second, in the same unit as the parse floor, so the two rates compare
    // directly.
    state.SetItemsProcessed(state.iterations() * kAnswerMessages);
}

void BM_ShowAnswerParseFloor(benchmark::State& state)
{
    const std::string body = showAnswer();
    for (auto _ : state) {
        std::string error;
        // The parsed tree is a temporary that is destroyed at the end of this statement, so
        // freeing it counts in the time too.
        benchmark::DoNotOptimize(json11::Json::parse(body, error));
    }
    state.SetItemsProcessed(state.iterations() * kAnswerMessages);
}

void BM_CharInfoQueuing(benchmark::State& state)
{
    for (auto _ : state) {
        const auto pRequester = ChatWebApiRequester::create(5, 20);
        for (int i = 0; i < kLookUps; ++i) {
            // The ids 100 to 1099 are all different, so each look-up adds a new entry and none is
            // answered by an earlier one.
            pRequester->requestCharInfo(100 + i, nullptr);
        }
        benchmark::DoNotOptimize(pRequester->needRequest());
        pRequester->terminate();
        engine::AutoreleasePool::getInstance().clear();
    }
}

void BM_CharInfoQueuingFloor(benchmark::State& state)
{
    for (auto _ : state) {
        std::unordered_map<std::uint64_t, std::pair<int, int>> index;
        std::vector<std::vector<std::uint64_t>> requests;
        for (int i = 0; i < kLookUps; ++i) {
            const std::uint64_t cuid = 100 + i;
            if (index.count(cuid) == 0) {
                // The empty test must come first, since back() needs an element. Batches hold 20
                // ids, so 1000 make 50 batches, and id 120 opens the second one.
                if (requests.empty() || requests.back().size() == 20) {
                    requests.emplace_back();
                }
                requests.back().push_back(cuid);
                // Records batch and position, both from 0, after the push: id 120 is stored as (1,
                // 0).
                index.emplace(cuid, std::make_pair(static_cast<int>(requests.size()) - 1,
                                                   static_cast<int>(requests.back().size()) - 1));
            }
        }
        benchmark::DoNotOptimize(requests.size());
    }
}

} // namespace

BENCHMARK(BM_LogMerge);
BENCHMARK(BM_LogMergeFloor);
BENCHMARK(BM_StoreFilingAndCollecting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreFilingAndCollectingFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowAnswer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowAnswerParseFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CharInfoQueuing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CharInfoQueuingFloor)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
