/*
 * Caches what chat knows about other characters by id and asks the requester for the ones it
 * lacks. Successful answers pass through onResponse(), which stores them before calling back, and
 * updateCharInfo() fills the same cache without a request.
 */
#include "chat/ChatCharInfoBox.h"

#include "base/object/CCMakeShared.h"
#include "chat/ChatWebApiRequester.h"
#include "engine/base/RefPtr.h"

namespace jqv::chat {

std::shared_ptr<ChatCharInfoBox>
ChatCharInfoBox::create(const std::shared_ptr<ChatWebApiRequester>& pRequester)
{
    return cc_make_shared(engine::finishCreate(new ChatCharInfoBox(pRequester), true));
}

void ChatCharInfoBox::request(std::uint64_t cuid, const Callback& callback)
{
    const auto found = m_infos.find(cuid);
    if (found != m_infos.end()) {
        if (callback) {
            callback(found->second);
        }
        return;
    }
    if (!m_pRequester) {
        // Without a requester an unknown id ends here, and the callback is not called.
        return;
    }
    // The callback holds this reference, so the box outlives a pending request.
    const engine::RefPtr<ChatCharInfoBox> pSelf(this);
    m_pRequester->requestCharInfo(cuid, [pSelf, callback](ChatCharInfo& info, bool found) {
        if (found) {
            pSelf->onResponse(info, callback);
        } else if (callback) {
            // A failed look-up still lets the row lay out; it is not cached, so the next request asks again.
            callback(info);
        }
    });
}

void ChatCharInfoBox::updateCharInfo(std::uint64_t cuid, const std::string& name, const ShapeInfo& shape)
{
    const auto found = m_infos.find(cuid);
    if (found != m_infos.end()) {
        found->second.update(shape);
        return;
    }
    m_infos.emplace(cuid, ChatCharInfo(cuid, name, shape));
}

void ChatCharInfoBox::onResponse(ChatCharInfo& info, const Callback& callback)
{
    // Looked up again because the entry may have been added while the request was pending. The
    // cached name then stays and only the looks change.
    auto found = m_infos.find(info.cuid);
    if (found != m_infos.end()) {
        found->second.update(info.shape);
    } else {
        found = m_infos.emplace(info.cuid, info).first;
    }
    if (callback) {
        // The caller gets the cached entry, not the answer, so it sees the name that was kept.
        callback(found->second);
    }
}

} // namespace jqv::chat
