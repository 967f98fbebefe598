#pragma once

#include "platform/android/publisher_sdk/QZTypes.h"

namespace QZ {

// The receiver of every result the publisher SDK reports, in the SDK's slot order. The glue calls
// it on the thread that delivered the result; the record lives only for the call.
class QZPlatformObserver {
public:
    virtual ~QZPlatformObserver() = default;

    virtual void OnLoginNotify(LoginRet& ret) = 0;
    virtual void OnGetPlatformSessionNotify(LoginRet& ret) = 0;
    virtual void OnBindGuestNotify(LoginRet& ret) = 0;
    virtual void OnShareNotify(ShareRet& ret) = 0;
    virtual void OnShareCallback(ShareRet& ret) = 0;
    virtual void OnPurchaseNotify(PurchaseRet& ret) = 0;
    virtual void OnFBInfoNotify(FacebookInfo& ret) = 0;
    virtual void OnWakeUpNotify(WakeUpRet& ret) = 0;
    virtual void OnSetTagsNotify(QZCallbackFlag& ret) = 0;
    virtual void OnDeleteTagsNotify(QZCallbackFlag& ret) = 0;
    virtual void OnReceiveFriendIDs(FriendIDsRet& ret) = 0;
    virtual void OnReceiveAppFriendIDs(FriendIDsRet& ret) = 0;
    virtual void OnReceiveFriendsInfo(FriendsInfoRet& ret) = 0;
    virtual void OnReceiveFriendGroups(FriendGroupsRet& ret) = 0;
    virtual void OnReceiveAppFriendGroups(FriendGroupsRet& ret) = 0;
    virtual void OnReceiveGroupFriendsInfo(GroupFriendsInfoRet& ret) = 0;
    virtual void OnFeedbackNotify(QZCallbackFlag& ret) = 0;
    virtual void OnGetRebateIdList(RebateIDsRet& ret) = 0;
    virtual void OnRebatePurchaseNotify(RebatePurchaseRet& ret) = 0;
    virtual void OnRedeemNotify(RedeemRet& ret) = 0;
    virtual void OnRebateOptionsNotify(QZRebateOptionsRet& ret) = 0;
};

} // namespace QZ
