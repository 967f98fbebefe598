/*
 * Records what the publisher SDK glue reports to its observer. Each notification ends in one of
 * three private helpers: one notes only the name, the other two also copy the record into a list.
 * The helpers take the same lock, so notifications may come from the SDK's thread while a test
 * asks for the calls or logins on its own. The order of the names is the order in which the
 * helpers got the lock.
 */
#pragma once

#include "platform/android/publisher_sdk/QZPlatformObserver.h"

#include <mutex>
#include <string>
#include <vector>

// An observer of the publisher SDK glue that notes each operation called, with the records of the
// kinds the tests read. Any thread.
class RecordingObserver : public QZ::QZPlatformObserver {
public:
    // Returns a copy made under the lock, so the caller can walk through it while further
    // notifications arrive.
    std::vector<std::string> calls() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }
    std::vector<QZ::LoginRet> logins() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_logins;
    }

    // The three login notifications share one list. The matching name in calls() tells which of
    // them a record came from.
    void OnLoginNotify(QZ::LoginRet& ret) override { login("OnLoginNotify", ret); }
    void OnGetPlatformSessionNotify(QZ::LoginRet& ret) override { login("OnGetPlatformSessionNotify", ret); }
    void OnBindGuestNotify(QZ::LoginRet& ret) override { login("OnBindGuestNotify", ret); }
    // Where the parameter has no name the record is dropped, and only the fact of the call can be
    // tested.
    void OnShareNotify(QZ::ShareRet&) override { note("OnShareNotify"); }
    void OnShareCallback(QZ::ShareRet&) override { note("OnShareCallback"); }
    void OnPurchaseNotify(QZ::PurchaseRet& ret) override { keep("OnPurchaseNotify", m_purchases, ret); }
    void OnFBInfoNotify(QZ::FacebookInfo& ret) override { keep("OnFBInfoNotify", m_facebook, ret); }
    void OnWakeUpNotify(QZ::WakeUpRet& ret) override { keep("OnWakeUpNotify", m_wakeUps, ret); }
    void OnSetTagsNotify(QZ::QZCallbackFlag&) override { note("OnSetTagsNotify"); }
    void OnDeleteTagsNotify(QZ::QZCallbackFlag&) override { note("OnDeleteTagsNotify"); }
    void OnReceiveFriendIDs(QZ::FriendIDsRet& ret) override { keep("OnReceiveFriendIDs", m_friendIds, ret); }
    // Goes into the same list as OnReceiveFriendIDs, so a test that triggers both has to tell the
    // records apart by the order of the calls.
    void OnReceiveAppFriendIDs(QZ::FriendIDsRet& ret) override
    {
        keep("OnReceiveAppFriendIDs", m_friendIds, ret);
    }
    void OnReceiveFriendsInfo(QZ::FriendsInfoRet&) override { note("OnReceiveFriendsInfo"); }
    void OnReceiveFriendGroups(QZ::FriendGroupsRet& ret) override
    {
        keep("OnReceiveFriendGroups", m_groups, ret);
    }
    // Shares m_groups with OnReceiveFriendGroups in the same way.
    void OnReceiveAppFriendGroups(QZ::FriendGroupsRet& ret) override
    {
        keep("OnReceiveAppFriendGroups", m_groups, ret);
    }
    void OnReceiveGroupFriendsInfo(QZ::GroupFriendsInfoRet&) override { note("OnReceiveGroupFriendsInfo"); }
    void OnFeedbackNotify(QZ::QZCallbackFlag&) override { note("OnFeedbackNotify"); }
    void OnGetRebateIdList(QZ::RebateIDsRet& ret) override { keep("OnGetRebateIdList", m_rebateIds, ret); }
    void OnRebatePurchaseNotify(QZ::RebatePurchaseRet& ret) override
    {
        keep("OnRebatePurchaseNotify", m_rebatePurchases, ret);
    }
    void OnRedeemNotify(QZ::RedeemRet& ret) override { keep("OnRedeemNotify", m_redeems, ret); }
    void OnRebateOptionsNotify(QZ::QZRebateOptionsRet&) override { note("OnRebateOptionsNotify"); }

    // These lists are public and are read without the lock, unlike the calls and logins. A test
    // therefore has to be sure that no notification is still under way before it looks at them.
    std::vector<QZ::PurchaseRet> m_purchases;
    std::vector<QZ::FacebookInfo> m_facebook;
    std::vector<QZ::WakeUpRet> m_wakeUps;
    std::vector<QZ::FriendIDsRet> m_friendIds;
    std::vector<QZ::FriendGroupsRet> m_groups;
    std::vector<QZ::RebateIDsRet> m_rebateIds;
    std::vector<QZ::RebatePurchaseRet> m_rebatePurchases;
    std::vector<QZ::RedeemRet> m_redeems;

private:
    void note(const char* name)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.emplace_back(name);
    }
    void login(const char* name, const QZ::LoginRet& ret)
    {
        // Name and record are added under one lock. Two logins at the same time can't interleave,
        // and the nth login name in m_calls belongs to the nth entry of m_logins.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.emplace_back(name);
        m_logins.push_back(ret);
    }
    // The list has to be a member of this object, because the lock taken here protects nothing
    // else. The record is copied, since the reference belongs to the caller and need not outlive
    // the notification.
    template <class Record> void keep(const char* name, std::vector<Record>& into, const Record& ret)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.emplace_back(name);
        into.push_back(ret);
    }

    // Guards every member; the public record lists are read once the deliveries are over.
    mutable std::mutex m_mutex;
    std::vector<std::string> m_calls;
    std::vector<QZ::LoginRet> m_logins;
};
