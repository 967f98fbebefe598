#pragma once

#include "platform/android/publisher_sdk/QZPlatformObserver.h"

#include <functional>

// The game's one observer of the publisher SDK. Each result arrives on the SDK's thread, is copied
// there, and is logged and passed on on the main thread (through the main-thread call queue) to
// the callback last set for its kind. A slot keeps its callback until the next one is set, so a
// later result of the kind reaches it again. The slots are set and called on the main thread.
class GlobalCallback : public QZ::QZPlatformObserver {
public:
    using LoginCallback = std::function<void(QZ::LoginRet&)>;
    using PurchaseCallback = std::function<void(QZ::PurchaseRet&)>;
    using RebatePurchaseCallback = std::function<void(QZ::RebatePurchaseRet&)>;
    using RedeemCallback = std::function<void(const QZ::RedeemRet&)>;
    using RebateIdListCallback = std::function<void(const QZ::RebateIDsRet&)>;
    using FriendGroupsCallback = std::function<void(const QZ::FriendGroupsRet&)>;
    using GroupFriendsInfoCallback = std::function<void(const QZ::GroupFriendsInfoRet&)>;

    static GlobalCallback& getInstance();

    // The lines that close a purchase result's report: the error of a transaction closed with one,
    // else the transaction's id, points and buyer.
    static void logTransactionStatus(const QZ::PurchaseRet& ret);

    void setLoginCallback(LoginCallback callback) { m_login = std::move(callback); }
    void setPurchaseCallback(PurchaseCallback callback) { m_purchase = std::move(callback); }
    void setRebatePurchaseCallback(RebatePurchaseCallback callback)
    {
        m_rebatePurchase = std::move(callback);
    }
    void setRedeemCallback(RedeemCallback callback) { m_redeem = std::move(callback); }
    void setRebateIdListCallback(RebateIdListCallback callback) { m_rebateIdList = std::move(callback); }
    void setFriendGroupsCallback(FriendGroupsCallback callback) { m_friendGroups = std::move(callback); }
    void setAppFriendGroupsCallback(FriendGroupsCallback callback)
    {
        m_appFriendGroups = std::move(callback);
    }
    void setGroupFriendsInfoCallback(GroupFriendsInfoCallback callback)
    {
        m_groupFriendsInfo = std::move(callback);
    }

    void OnLoginNotify(QZ::LoginRet& ret) override;
    void OnGetPlatformSessionNotify(QZ::LoginRet& ret) override;
    void OnBindGuestNotify(QZ::LoginRet& ret) override;
    void OnShareNotify(QZ::ShareRet& ret) override;
    void OnShareCallback(QZ::ShareRet& ret) override;
    void OnPurchaseNotify(QZ::PurchaseRet& ret) override;
    void OnFBInfoNotify(QZ::FacebookInfo& ret) override;
    void OnWakeUpNotify(QZ::WakeUpRet& ret) override;
    void OnSetTagsNotify(QZ::QZCallbackFlag& ret) override;
    void OnDeleteTagsNotify(QZ::QZCallbackFlag& ret) override;
    void OnReceiveFriendIDs(QZ::FriendIDsRet& ret) override;
    void OnReceiveAppFriendIDs(QZ::FriendIDsRet& ret) override;
    void OnReceiveFriendsInfo(QZ::FriendsInfoRet& ret) override;
    void OnReceiveFriendGroups(QZ::FriendGroupsRet& ret) override;
    void OnReceiveAppFriendGroups(QZ::FriendGroupsRet& ret) override;
    void OnReceiveGroupFriendsInfo(QZ::GroupFriendsInfoRet& ret) override;
    void OnFeedbackNotify(QZ::QZCallbackFlag& ret) override;
    void OnGetRebateIdList(QZ::RebateIDsRet& ret) override;
    void OnRebatePurchaseNotify(QZ::RebatePurchaseRet& ret) override;
    void OnRedeemNotify(QZ::RedeemRet& ret) override;
    void OnRebateOptionsNotify(QZ::QZRebateOptionsRet& ret) override;

private:
    GlobalCallback() = default;

    // Main thread.
    void deliverLogin(QZ::LoginRet& ret);
    void deliverPurchase(QZ::PurchaseRet& ret);
    void deliverRedeem(const QZ::RedeemRet& ret);
    void deliverFriendGroups(const char* name, const QZ::FriendGroupsRet& ret,
                             const FriendGroupsCallback& slot);
    void deliverGroupFriendsInfo(const QZ::GroupFriendsInfoRet& ret);

    LoginCallback m_login;
    PurchaseCallback m_purchase;
    RebatePurchaseCallback m_rebatePurchase;
    RedeemCallback m_redeem;
    RebateIdListCallback m_rebateIdList;
    FriendGroupsCallback m_friendGroups;
    FriendGroupsCallback m_appFriendGroups;
    GroupFriendsInfoCallback m_groupFriendsInfo;
};
