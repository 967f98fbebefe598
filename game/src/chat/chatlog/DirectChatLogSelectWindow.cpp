/*
 * Fills the shared selection window with the conversations that the chat web API reports. `init`
 * sets up the window, sends the group list request and then binds the all button and the caller's
 * callback; the answer replaces the whole list, and an empty one brings up the tip.
 */
#include "chat/chatlog/DirectChatLogSelectWindow.h"

#include "chat/Range.h"
#include "engine/base/RefPtr.h"

namespace jqv {

namespace {

constexpr std::uint64_t kDirectCategory = 1;

} // namespace

DirectChatLogSelectWindow*
DirectChatLogSelectWindow::create(const engine::Rect& rect,
                                  const std::shared_ptr<chat::ChatWebApiRequester>& pRequester,
                                  engine::Ref* pTarget, Callback callback)
{
    auto* pWindow = new DirectChatLogSelectWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect, pRequester, pTarget, std::move(callback)));
}

bool DirectChatLogSelectWindow::init(const engine::Rect& rect,
                                     const std::shared_ptr<chat::ChatWebApiRequester>& pRequester,
                                     engine::Ref* pTarget, Callback callback)
{
    if (!initWindow(rect, kLayoutPath)) {
        return false;
    }
    // Without a requester the window still opens and the all button can be used, but no rows are
    // added.
    if (pRequester) {
        // The request's callback holds a counted reference, so the window object still exists if
        // it is closed before the answer comes.
        const engine::RefPtr<DirectChatLogSelectWindow> pSelf(this);
        pRequester->requestGroupList(
            chat::Group({kDirectCategory}), chat::Range(),
            [pSelf](const chat::Group& group,
                    const std::vector<chat::ChatWebApiRequester::GroupListElement>& list) {
                pSelf->callbackRequestDirectGroupList(group, list);
            });
    }
    finishInit(pTarget, std::move(callback));
    return true;
}

void DirectChatLogSelectWindow::callbackRequestDirectGroupList(
    const chat::Group&, const std::vector<chat::ChatWebApiRequester::GroupListElement>& list)
{
    releeaseRecordList();
    for (const auto& element : list) {
        DirectChatListRecord::RecordInfo info;
        // The id comes from the group's Channel value; the other fields of the row keep their
        // defaults.
        info.cuid = element.group[chat::Group::Param::Channel];
        appendRecord(info);
    }
    setupTipsMessage(true, static_cast<unsigned>(list.size()));
}

} // namespace jqv
