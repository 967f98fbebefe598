#include "platform/android/publisher_sdk/GlobalCallback.h"

#include "base/schedule/Synchronizer.h"
#include "platform/android/publisher_sdk/SdkLog.h"

namespace {

using QZ::SdkLog;

constexpr int kPlugIn = SdkLog::kPlugInPriority;

// Hands the copied record to the main thread.
template <class Record, class Deliver> void toMainThread(const Record& ret, Deliver deliver)
{
    jqv::schedule::Synchronizer::call([record = ret, deliver]() mutable { deliver(record); });
}

void logLogin(const char* name, const QZ::LoginRet& ret)
{
    SdkLog::glue("%s: flag:%d platform:%d OpenId:%s, Token Size: %d", name, ret.flag, ret.platform,
                 SdkLog::id(ret.openId).c_str(), static_cast<int>(ret.tokens.size()));
}

} // namespace

GlobalCallback& GlobalCallback::getInstance()
{
    static GlobalCallback s_instance;
    return s_instance;
}

void GlobalCallback::OnLoginNotify(QZ::LoginRet& ret)
{
    toMainThread(ret, [this](QZ::LoginRet& record) { deliverLogin(record); });
}

void GlobalCallback::deliverLogin(QZ::LoginRet& ret)
{
    logLogin("OnLoginNotify", ret);
    if (ret.flag == -1) {
        SdkLog::print(kPlugIn, SdkLog::kTag, "Tornav:Login_Error!!!!!!!");
    }
    SdkLog::print(kPlugIn, "Tornav: QueldaOpenID", "openID = %s", SdkLog::id(ret.openId).c_str());
    for (const QZ::TokenRet& token : ret.tokens) {
        SdkLog::print(kPlugIn, "Tornav: QueldaLoginToken", "tokenType = %d", token.type);
        SdkLog::print(kPlugIn, "Tornav: QueldaLoginToken", "tokenValue = %s",
                      SdkLog::token(token.value).c_str());
        SdkLog::print(kPlugIn, "Tornav: QueldaLoginToken", "tokenexpiration = %lld",
                      static_cast<long long>(token.expiration));
    }
    if (ret.platform == QZ::kPlatformQuelda) {
        SdkLog::glue("GlobalCallback: login Platform Quelda");
    } else if (ret.platform == QZ::kPlatformFacebook) {
        SdkLog::glue("GlobalCallback: login Platform Facebook");
    } else {
        SdkLog::glue("GlobalCallback: login Platform Other");
    }
    if (m_login) {
        m_login(ret);
    }
}

void GlobalCallback::OnGetPlatformSessionNotify(QZ::LoginRet& ret)
{
    toMainThread(ret, [](QZ::LoginRet& record) { logLogin("game:OnGetPlatformSessionNotify", record); });
}

void GlobalCallback::OnBindGuestNotify(QZ::LoginRet& ret)
{
    toMainThread(ret, [](QZ::LoginRet& record) { logLogin("game:OnBindGuestNotify", record); });
}

void GlobalCallback::OnShareNotify(QZ::ShareRet& ret)
{
    toMainThread(ret, [](QZ::ShareRet& record) {
        SdkLog::glue("OnShareNotify: platform:%d flag:%d", record.platform, record.flag);
    });
}

void GlobalCallback::OnShareCallback(QZ::ShareRet&)
{
}

void GlobalCallback::OnPurchaseNotify(QZ::PurchaseRet& ret)
{
    toMainThread(ret, [this](QZ::PurchaseRet& record) { deliverPurchase(record); });
}

void GlobalCallback::deliverPurchase(QZ::PurchaseRet& ret)
{
    switch (ret.flag) {
    case QZ::PurchaseRet::kSuccess:
        SdkLog::glue("GlobalCallback: Transaction is successful");
        break;
    case QZ::PurchaseRet::kUserCancelled:
        SdkLog::glue("GlobalCallback: Payment_UserCancelled");
        break;
    case QZ::PurchaseRet::kNetworkFailure:
        SdkLog::glue("GlobalCallback: NetworkConnectionException");
        break;
    case QZ::PurchaseRet::kPaymentError:
        SdkLog::glue("GlobalCallback: Payment_Error");
        break;
    default:
        break;
    }
    if (m_purchase) {
        m_purchase(ret);
    }
    logTransactionStatus(ret);
}

void GlobalCallback::logTransactionStatus(const QZ::PurchaseRet& ret)
{
    if (ret.transactionStatus == QZ::PurchaseRet::kClosedWithError) {
        SdkLog::glue("OnPurchaseNotify: Error Encountered:: exceptionMessage %s",
                     ret.exceptionMessage.c_str());
        SdkLog::glue("OnPurchaseNotify: errorCode %d", ret.errorCode);
    } else {
        SdkLog::glue("OnPurchaseNotify: transactionId:%s appPoints:%d buyerId %s",
                     SdkLog::id(ret.transactionId).c_str(), ret.appPoints, SdkLog::id(ret.buyerId).c_str());
    }
}

void GlobalCallback::OnRebatePurchaseNotify(QZ::RebatePurchaseRet& ret)
{
    toMainThread(ret, [this](QZ::RebatePurchaseRet& record) {
        SdkLog::glue("OnRebatePurchaseNotify flag %d", record.flag);
        if (m_rebatePurchase) {
            m_rebatePurchase(record);
        }
    });
}

void GlobalCallback::OnRedeemNotify(QZ::RedeemRet& ret)
{
    toMainThread(ret, [this](QZ::RedeemRet& record) { deliverRedeem(record); });
}

void GlobalCallback::deliverRedeem(const QZ::RedeemRet& ret)
{
    SdkLog::glue("OnRedeemNotify flag %d", ret.flag);
    if (ret.redeemItems.empty()) {
        SdkLog::glue("redeemItems is empty!");
    }
    if (!m_redeem) {
        return;
    }
    m_redeem(ret);
    for (const QZ::RedeemItem& item : ret.redeemItems) {
        SdkLog::print(kPlugIn, "Tornav: redeemItem", "appPoints = %d", item.appPoints);
        SdkLog::print(kPlugIn, "Tornav: redeemItem", "rebateId = %d", static_cast<int>(item.rebateId));
        SdkLog::print(kPlugIn, "Tornav: redeemItem", "remainingDays = %d", item.remainingDays);
    }
}

void GlobalCallback::OnGetRebateIdList(QZ::RebateIDsRet& ret)
{
    toMainThread(ret, [this](QZ::RebateIDsRet& record) {
        SdkLog::glue("OnGetRebateIdList flag %d", record.flag);
        for (const std::uint32_t id : record.ids) {
            SdkLog::glue("OnGetRebateIdList rebateId %d", static_cast<int>(id));
        }
        if (m_rebateIdList) {
            m_rebateIdList(record);
        }
    });
}

void GlobalCallback::OnReceiveFriendGroups(QZ::FriendGroupsRet& ret)
{
    toMainThread(ret, [this](QZ::FriendGroupsRet& record) {
        deliverFriendGroups("OnReceiveFriendGroups", record, m_friendGroups);
    });
}

void GlobalCallback::OnReceiveAppFriendGroups(QZ::FriendGroupsRet& ret)
{
    toMainThread(ret, [this](QZ::FriendGroupsRet& record) {
        deliverFriendGroups("OnReceiveAppFriendGroups", record, m_appFriendGroups);
    });
}

void GlobalCallback::deliverFriendGroups(const char* name, const QZ::FriendGroupsRet& ret,
                                         const FriendGroupsCallback& slot)
{
    SdkLog::glue("%s -- Got Notified flag %d", name, ret.flag);
    for (const QZ::FriendGroup& group : ret.groups) {
        SdkLog::glue("%s platform %d", name, group.platform);
        for (const std::string& id : group.ids) {
            SdkLog::glue("%s friend id %s", name, SdkLog::id(id).c_str());
        }
    }
    if (slot) {
        slot(ret);
    }
}

void GlobalCallback::OnReceiveGroupFriendsInfo(QZ::GroupFriendsInfoRet& ret)
{
    toMainThread(ret, [this](QZ::GroupFriendsInfoRet& record) { deliverGroupFriendsInfo(record); });
}

void GlobalCallback::deliverGroupFriendsInfo(const QZ::GroupFriendsInfoRet& ret)
{
    SdkLog::glue("OnReceiveGroupFriendsInfo -- Got Notified flag %d", ret.flag);
    for (const QZ::GroupUserInfo& user : ret.info) {
        SdkLog::glue("OnReceiveGroupFriendsInfo platform %d, nickname %s, openId %s, gender %d, url %s",
                     user.platform, user.nickName.c_str(), SdkLog::id(user.openID).c_str(), user.gender,
                     user.iconURL.c_str());
    }
    if (m_groupFriendsInfo) {
        m_groupFriendsInfo(ret);
    }
}

void GlobalCallback::OnRebateOptionsNotify(QZ::QZRebateOptionsRet& ret)
{
    toMainThread(ret, [](QZ::QZRebateOptionsRet& record) {
        SdkLog::glue("OnGetRebateOptions flag %d", record.flag);
        for (const QZ::RebateOptionItem& item : record.items) {
            SdkLog::glue("OnGetRebateOptions item %d", static_cast<int>(item.rebateId));
        }
    });
}

void GlobalCallback::OnReceiveFriendIDs(QZ::FriendIDsRet& ret)
{
    toMainThread(ret, [](QZ::FriendIDsRet&) { SdkLog::glue("OnReceiveFriendIDs -- Got Notified"); });
}

void GlobalCallback::OnReceiveAppFriendIDs(QZ::FriendIDsRet& ret)
{
    toMainThread(ret, [](QZ::FriendIDsRet&) { SdkLog::glue("OnReceiveAppFriendIDs -- Got Notified"); });
}

void GlobalCallback::OnReceiveFriendsInfo(QZ::FriendsInfoRet& ret)
{
    toMainThread(ret, [](QZ::FriendsInfoRet&) { SdkLog::glue("OnReceiveFriendsInfo -- Got Notified"); });
}

void GlobalCallback::OnFBInfoNotify(QZ::FacebookInfo& ret)
{
    toMainThread(ret, [](QZ::FacebookInfo& record) {
        SdkLog::glue("OnFBInfoNotify: userid %s", record.userId.c_str());
    });
}

void GlobalCallback::OnWakeUpNotify(QZ::WakeUpRet& ret)
{
    toMainThread(ret, [](QZ::WakeUpRet& record) {
        SdkLog::glue("OnWakeUpNotify: open ID %s flag %d", SdkLog::id(record.openId).c_str(), record.flag);
    });
}

void GlobalCallback::OnSetTagsNotify(QZ::QZCallbackFlag& ret)
{
    toMainThread(ret, [](QZ::QZCallbackFlag& record) {
        SdkLog::glue("OnSetTagsNotify: desc %s", record.desc.c_str());
    });
}

void GlobalCallback::OnDeleteTagsNotify(QZ::QZCallbackFlag& ret)
{
    toMainThread(ret, [](QZ::QZCallbackFlag& record) {
        SdkLog::glue("OnDeleteTagsNotify: desc %s", record.desc.c_str());
    });
}

void GlobalCallback::OnFeedbackNotify(QZ::QZCallbackFlag& ret)
{
    toMainThread(ret, [](QZ::QZCallbackFlag& record) {
        SdkLog::glue("OnFeedbackNotify: desc %s", record.desc.c_str());
    });
}
