// Arbitrary bytes as the chat web API's answer to one "s", one "u" and one "l" question, to one "g"
// and one "h" question, to one "gl" and one "glp" question, as the character detail answer to two look-ups
// and as the group member answer to two look-ups: every question is answered exactly once and no answer
// passes its cap.
#include "base/object/CCMakeShared.h"
#include "chat/ChatWebApiRequester.h"
#include "chat/GroupSearchParameters.h"
#include "chat/MessageOne.h"

#include "engine/base/AutoreleasePool.h"
#include "fuzz/support/ChatBatch.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::chat::ChatWebApiRequester;
using jqv::chat::Group;
using jqv::chat::Range;

// Ends the process through std::abort, so a broken rule stops the fuzzer on the input that broke
// it, also in builds where NDEBUG turns assert off.
void require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    const std::string body(reinterpret_cast<const char*>(pData), size);
    const std::shared_ptr<ChatWebApiRequester> pRequester = ChatWebApiRequester::create(1, 20);
    int shows = 0;
    int updates = 0;
    int lists = 0;
    // The callbacks hold the local counters by reference, so they have to run before this function
    // returns. Counting calls, instead of setting a flag, also catches a question that is answered
    // twice.
    pRequester->requestShow(Group({9}), Range(), [&](const Group&, const Range&, auto& messages) {
        require(messages.size() <= ChatWebApiRequester::kMaxMessagesPerAnswer);
        ++shows;
    });
    pRequester->requestLastUpdate(Group({9}), Range(), [&](const Group&, unsigned long long) { ++updates; });
    pRequester->requestGroupList(Group({1}), Range(), [&](const Group&, const auto& list) {
        require(list.size() <= ChatWebApiRequester::kMaxGroupListItems);
        ++lists;
    });
    // The three questions asked above are taken as one batch, so they have to be queued before
    // this call. The counters are read right after it, which means the callbacks must run inside
    // onResponse.
    fuzzsupport::takeChatBatch(*pRequester, 1)->onResponse(200, body);
    require(shows == 1 && updates == 1 && lists == 1);

    int looks = 0;
    // This request is built by hand and answered directly, so neither the requester nor its batch
    // takes part.
    auto pLooks = jqv::cc_adopt_shared(new ChatWebApiRequester::CharacterRequest());
    for (std::uint64_t cuid : {103ULL, 104ULL}) {
        pLooks->add(cuid, [&looks](jqv::chat::ChatCharInfo&, bool) { ++looks; });
    }
    pLooks->onResponse(200, body);
    require(looks == 2);

    int infos = 0;
    int memberships = 0;
    pRequester->requestGroupInfo(Group({32, 7}), [&](const auto& list) {
        require(list.size() <= ChatWebApiRequester::kMaxGroupObjects);
        for (const auto& element : list) {
            // The caps apply on two levels: to the number of groups in the list, and here to the
            // members inside each group.
            require(element.group.isValid() &&
                    element.members.size() <= ChatWebApiRequester::kMaxGroupMembers);
        }
        ++infos;
    });
    pRequester->requestGroupMembershipList(Group({32}), [&](const auto& list, bool failed) {
        // A failed answer must bring an empty list, while an empty list alone does not mean
        // failure.
        require(list.size() <= ChatWebApiRequester::kMaxGroupObjects && (!failed || list.empty()));
        ++memberships;
    });
    fuzzsupport::takeChatBatch(*pRequester, 1)->onResponse(200, body);
    require(infos == 1 && memberships == 1);

    int searches = 0;
    int pageCounts = 0;
    const jqv::chat::GroupSearchParameters parameters;
    pRequester->requestSearchGroupList(Group({32}), parameters, [&](const auto& list) {
        require(list.size() <= ChatWebApiRequester::kMaxSearchRows);
        ++searches;
    });
    pRequester->requestSearchGroupListPageNum(Group({32}), parameters, [&](const auto& element) {
        // An answer marked as an error must not carry counts left over from a partly read body.
        require(!element.error || (element.pages == 0 && element.rows == 0 && element.pageSize == 0));
        ++pageCounts;
    });
    fuzzsupport::takeChatBatch(*pRequester, 1)->onResponse(200, body);
    require(searches == 1 && pageCounts == 1);

    std::vector<std::size_t> memberAnswers;
    auto pMembers =
        jqv::cc_adopt_shared(new ChatWebApiRequester::GroupCharacterRequest(1, Group({32, 7}), false));
    // The two look-ups overlap in 4, so one entry of the answer may have to serve both callbacks.
    for (const std::vector<std::uint64_t>& cuids :
         {std::vector<std::uint64_t>{3, 4}, std::vector<std::uint64_t>{4}}) {
        pMembers->add(cuids, [&memberAnswers](const auto& list) { memberAnswers.push_back(list.size()); });
    }
    pMembers->onResponse(200, body);
    require(memberAnswers.size() == 2);
    // Both look-ups are filled completely or both stay empty. Sizes 2 and 1 pass, and so do 0 and
    // 0, but a body that yields only member 4 must not give 1 and 1.
    require((memberAnswers[0] == 0 && memberAnswers[1] == 0) ||
            (memberAnswers[0] == 2 && memberAnswers[1] == 1));
    pRequester->terminate();
    // No frame drains the pool here.
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}
