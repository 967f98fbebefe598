#pragma once

namespace standin {

// The publisher SDK's reports to native code, one for each native method of its two support
// classes (QZPlatformSupport of the game platform, QZPayPlatformSupport of the payment platform).
enum class PublisherCallback {
    LoginNotify,
    BindNotify,
    GetPlatformSessionNotify,
    WakeupNotify,
    ShareNotify,
    ShareCallback,
    FacebookInfoNotify,
    FeedbackNotify,
    SetTagsNotify,
    DeleteTagsNotify,
    ReceiveFriendsInfo,
    ReceiveGroupFriendsInfo,
    ReceiveFriendIDs,
    ReceiveAppFriendIDs,
    ReceiveFriendGroups,
    ReceiveAppFriendGroups,
    PurchaseNotify,
    RedeemNotify,
    RebateOptionsNotify,
    GetRebateIdList,
};

} // namespace standin
