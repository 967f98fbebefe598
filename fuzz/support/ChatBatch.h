#pragma once

#include "chat/ChatWebApiRequester.h"

#include <cstdint>
#include <memory>

namespace fuzzsupport {

// The chat questions asked of `cuid` so far, taken out of the requester as its send takes them, so
// that the next questions make a batch of their own and the batch taken can be answered.
inline std::shared_ptr<jqv::chat::ChatWebApiRequester::ChatRequest>
takeChatBatch(jqv::chat::ChatWebApiRequester& requester, std::uint64_t cuid)
{
    std::shared_ptr<jqv::chat::ChatWebApiRequester::ChatRequest> pBatch = requester.getChatRequest(cuid);
    requester.terminate();
    return pBatch;
}

} // namespace fuzzsupport
