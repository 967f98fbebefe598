// The group cache's look-ups next to their floor, a hash map from address to record: 100 info
// requests answered from a cache of 200 complete groups, and a message event of 1000 messages over
// 50 of them raising their last update times.
#include "chat/ChatGroupInfoBox.h"
#include "chat/ChatMessageBox.h"
#include "chat/ChatWebApiRequester.h"
#include "chat/NormalMessageOne.h"

#include "engine/base/AutoreleasePool.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using jqv::chat::ChatGroupInfo;
using jqv::chat::ChatGroupInfoBox;
using jqv::chat::ChatMessageBox;
using jqv::chat::ChatWebApiRequester;
using jqv::chat::Group;
using jqv::chat::GroupHash;

// Times two operations of the group info box, each next to the same work on a plain hash map.
// FilledBox prepares both sides: a canned answer for 200 groups goes through the requester into
// the box, and the box's records are then copied into the map. Each pair walks the same groups or
// the same event, so the gap between its two times is what the box adds to a look-up.
constexpr std::uint64_t kOwn = 101;
constexpr int kGroups = 200;
constexpr int kAsked = 100;
constexpr int kMessages = 1000;
constexpr int kMessagedGroups = 50;

Group groupAt(int i)
{
    return Group({32, static_cast<std::uint64_t>(1000 + i)});
}

// Builds an array of two results, the summaries first and the details second, each an object keyed
// by the group's text. Both cover all 200 groups, and the closing braces end the body and then its
// result.
std::string answerBody()
{
    std::string summaries;
    std::string details;
    for (int i = 0; i < kGroups; ++i) {
        const std::string key = "\"" + groupAt(i).toString() + "\":";
        summaries += (i == 0 ? "" : ",") + key +
                     R"({"name":"g","last_update":5,"member_count":3,"owner":{"name":"o","sex":1}})";
        details += (i == 0 ? "" : ",") + key + R"({"name":"g","members":["1.1","1.2","1.3"],"color":1})";
    }
    return R"([{"status":200,"body":{)" + summaries + R"(}},{"status":200,"body":{)" + details + "}}]";
}

// A box holding 200 complete records, filled through the requester's own answer handling.
struct FilledBox {
    FilledBox()
    {
        // One group is asked for so that a request exists before its answer is handed in; the
        // answer nevertheless carries all 200 groups.
        pBox->requestGroupInfo(groupAt(0), nullptr);
        pRequester->getChatRequest(kOwn)->onResponse(200, answerBody());
        for (const ChatGroupInfo& info : pBox->getInfos()) {
            floor.emplace(info.group, info);
        }
    }
    ~FilledBox()
    {
        // The destructor's body runs before the members go, so the requester ends and the pool
        // empties while the box still exists.
        pRequester->terminate();
        engine::AutoreleasePool::getInstance().clear();
    }

    // Declared before the box because members are initialised in this order and the box is created
    // from the requester.
    std::shared_ptr<ChatWebApiRequester> pRequester = ChatWebApiRequester::create(kOwn, 20);
    std::shared_ptr<ChatGroupInfoBox> pBox = ChatGroupInfoBox::create(pRequester, nullptr, nullptr);
    std::unordered_map<Group, ChatGroupInfo, GroupHash> floor;
};

std::vector<Group> askedGroups()
{
    std::vector<Group> groups;
    groups.reserve(kAsked);
    for (int i = 0; i < kAsked; ++i) {
        // 37 and 200 share no factor, so the 100 indices all differ, and they jump about: 0, 37,
        // 74, 111, 148, 185, 22.
        groups.push_back(groupAt((i * 37) % kGroups));
    }
    return groups;
}

ChatMessageBox::EventParam messageEvent()
{
    ChatMessageBox::EventParam param;
    param.group = Group({32});
    for (int i = 0; i < kMessages; ++i) {
        // Hits groups 0, 3, 6 up to 147, with 20 messages each. All lie within the 200 cached
        // groups, so every look-up finds a record.
        const Group to = groupAt((i % kMessagedGroups) * 3);
        param.messages.push_back({std::make_shared<jqv::chat::NormalMessageOne>(
                                      jqv::chat::MessageID(static_cast<std::uint64_t>(i), 0), Group({1, 7}),
                                      to, static_cast<std::uint64_t>(i), "x"),
                                  0});
    }
    return param;
}

void BM_InfoRequestsFromTheCache(benchmark::State& state)
{
    FilledBox filled;
    const std::vector<Group> groups = askedGroups();
    std::uint64_t sum = 0;
    for (auto _ : state) {
        for (const Group& group : groups) {
            filled.pBox->requestGroupInfo(group,
                                          [&sum](const ChatGroupInfo& info) { sum += info.memberCount; });
        }
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_InfoRequestsFromTheCache);

void BM_InfoRequestsFromAHashMapFloor(benchmark::State& state)
{
    FilledBox filled;
    const std::vector<Group> groups = askedGroups();
    std::uint64_t sum = 0;
    // Answering through a std::function keeps an indirect call in the floor, like the callback
    // handed to the box.
    const std::function<void(const ChatGroupInfo&)> answer = [&sum](const ChatGroupInfo& info) {
        sum += info.memberCount;
    };
    for (auto _ : state) {
        for (const Group& group : groups) {
            const auto found = filled.floor.find(group);
            if (found != filled.floor.end()) {
                answer(found->second);
            }
        }
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_InfoRequestsFromAHashMapFloor);

void BM_MessageEventRaisesLastUpdates(benchmark::State& state)
{
    FilledBox filled;
    const ChatMessageBox::EventParam param = messageEvent();
    for (auto _ : state) {
        filled.pBox->onUpdateMessage(param);
    }
    benchmark::DoNotOptimize(filled.pBox->getInfos().data());
}
BENCHMARK(BM_MessageEventRaisesLastUpdates);

void BM_MessageEventOnAHashMapFloor(benchmark::State& state)
{
    FilledBox filled;
    const ChatMessageBox::EventParam param = messageEvent();
    for (auto _ : state) {
        for (const auto& element : param.messages) {
            const auto found = filled.floor.find(element.message->to);
            if (found != filled.floor.end()) {
                // Only the first iteration raises anything: group 0 receives the times 0, 50 up to
                // 950 and ends at 950. Later iterations find the maximum there already and measure
                // the look-up and comparison.
                found->second.lastUpdateTime = std::max(found->second.lastUpdateTime, element.message->time);
            }
        }
    }
    benchmark::DoNotOptimize(filled.floor.size());
}
BENCHMARK(BM_MessageEventOnAHashMapFloor);

} // namespace

BENCHMARK_MAIN();
