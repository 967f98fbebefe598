// Arbitrary bytes as two message history answers, one after the other, filed in one message store
// that feeds a group, a direct and the direct summary log: every log holds only messages that belong
// to it, in ascending id order. The store keeps a message for each id and address it files by (the
// leading parts of `to`), so one id may stand twice in a log whose address contains both (a group's
// log takes the all-zero address too), but never twice for one such address.
#include "chat/ChatLog.h"
#include "chat/ChatMessageBox.h"
#include "chat/ChatWebApiRequester.h"
#include "chat/DirectChatLog.h"
#include "chat/GroupChatLog.h"
#include "chat/MessageOne.h"
#include "chat/chatlog/DirectChatSummaryLog.h"

#include "engine/base/AutoreleasePool.h"
#include "fuzz/support/ChatBatch.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::chat::ChatLog;
using jqv::chat::ChatMessageBox;
using jqv::chat::ChatWebApiRequester;
using jqv::chat::Group;
using jqv::chat::Range;

void require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

void checkLog(ChatLog& log)
{
    for (std::uint32_t i = 0; i < log.getDataCount(); ++i) {
        const auto& pMessage = log.getChatLogElement(i)->message;
        require(log.isBelong(*pMessage));
        // The elements of its id before it stand right before it.
        for (std::uint32_t j = i; j > 0; --j) {
            const auto& pEarlier = log.getChatLogElement(j - 1)->message;
            require(!(pMessage->id < pEarlier->id));
            if (pEarlier->id != pMessage->id) {
                break;
            }
            require(pEarlier->to.leadingParts() != pMessage->to.leadingParts());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(pData), size);
    const std::size_t half = size / 2;
    {
        const auto pRequester = ChatWebApiRequester::create(5, 20);
        const auto pBox = ChatMessageBox::create(5, pRequester);
        const auto pGroup = jqv::chat::GroupChatLog::create(Group({32, 4}), pBox, nullptr, false);
        const auto pDirect = jqv::chat::DirectChatLog::create(7, pBox, nullptr, true);
        const auto pSummary = jqv::chat::DirectChatSummaryLog::create(pBox, nullptr, false);
        for (const std::string& answer : {bytes.substr(0, half), bytes.substr(half)}) {
            pBox->requestMessage(Group({32, 4}), Range());
            fuzzsupport::takeChatBatch(*pRequester, 5)
                ->onResponse(200, "[{\"status\":200,\"body\":" + answer + "}]");
        }
        for (ChatLog* pLog : {static_cast<ChatLog*>(pGroup.get()), static_cast<ChatLog*>(pDirect.get()),
                              static_cast<ChatLog*>(pSummary.get())}) {
            checkLog(*pLog);
            pLog->terminate();
        }
        pRequester->terminate();
    }
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}
