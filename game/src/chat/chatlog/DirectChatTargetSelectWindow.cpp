/*
 * Fills the shared selection window with the player's friends, asked for through
 * ChatCommunityPort. A good answer replaces the rows, while a failed one shows the error tip and
 * leaves the rows alone.
 */
#include "chat/chatlog/DirectChatTargetSelectWindow.h"

#include "engine/base/RefPtr.h"

namespace jqv {

namespace {

constexpr int kFirstSuccess = 200;
constexpr int kLastSuccess = 299;

} // namespace

DirectChatTargetSelectWindow* DirectChatTargetSelectWindow::create(const engine::Rect& rect,
                                                                   engine::Ref* pTarget, Callback callback)
{
    auto* pWindow = new DirectChatTargetSelectWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect, pTarget, std::move(callback)));
}

bool DirectChatTargetSelectWindow::init(const engine::Rect& rect, engine::Ref* pTarget, Callback callback)
{
    if (!initWindow(rect, kLayoutPath)) {
        return false;
    }
    const engine::RefPtr<DirectChatTargetSelectWindow> pSelf(this);
    // The port's default implementation calls back before it returns, with status 0 and no record.
    // The tip is then set while `init` is still running, so `initWindow` must have found the
    // layout parts by now.
    FeaturePorts::get<ChatCommunityPort>().requestOwnFriendRows(
        [pSelf](int status, bool hasRecord, const std::vector<ChatCommunityPort::FriendRow>& friends) {
            pSelf->callbackResponseFriendInfo(status, hasRecord, friends);
        });
    finishInit(pTarget, std::move(callback));
    return true;
}

void DirectChatTargetSelectWindow::callbackResponseFriendInfo(
    int status, bool hasRecord, const std::vector<ChatCommunityPort::FriendRow>& friends)
{
    // Status 204 without a record counts as failed; status 200 with a record and no friends passes
    // and gets the tip for an empty list.
    if (status < kFirstSuccess || status > kLastSuccess || !hasRecord) {
        setupTipsMessage(false, 0);
        return;
    }
    releeaseRecordList();
    for (const auto& row : friends) {
        DirectChatListRecord::RecordInfo info;
        info.cuid = row.cuid;
        info.name = row.name;
        info.shape = row.shape;
        appendRecord(info);
    }
    setupTipsMessage(true, static_cast<unsigned>(friends.size()));
}

} // namespace jqv
