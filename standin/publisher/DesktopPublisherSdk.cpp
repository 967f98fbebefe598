#include "standin/publisher/DesktopPublisherSdk.h"

#include "standin/java/JObject.h"
#include "standin/java/NativeEntries.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace standin {

namespace {

constexpr const char* kGamePlatform = "com/zamvoly/sdk/ndk/QZMobileGamePlatform";
constexpr const char* kPaymentPlatform = "com/quelda/pay/android/ndk/QZMobilePaymentPlatform";
constexpr const char* kLoginRecord = "com/zamvoly/sdk/ndk/LoginRet";
constexpr const char* kPlatform = "com/zamvoly/sdk/QZPlatform";
constexpr const char* kHelper = "com/tornav/jqv/quelda/Helper";
constexpr const char* kResultPackage = "com/zamvoly/sdk/ndk/";
constexpr std::int64_t kTokenLifetimeSeconds = 7 * 24 * 60 * 60;
// The purchase flag of a payment the payment screen cannot make.
constexpr int kParameterError = 7007;

std::shared_ptr<JObject> result(const std::string& name)
{
    return std::make_shared<JObject>(kResultPackage + name);
}

JValue stringList(const std::vector<std::string>& texts)
{
    std::vector<JValue> elements;
    elements.reserve(texts.size());
    for (const std::string& text : texts) {
        elements.push_back(JValue::string(text));
    }
    return JValue::list(std::move(elements));
}

std::vector<std::string> splitIds(const std::string& joined)
{
    std::vector<std::string> ids;
    std::size_t start = 0;
    while (start <= joined.size() && !joined.empty()) {
        const std::size_t comma = joined.find(',', start);
        const std::size_t end = comma == std::string::npos ? joined.size() : comma;
        ids.push_back(joined.substr(start, end - start));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return ids;
}

std::int64_t nowSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

DesktopPublisherSdk::DesktopPublisherSdk(FakeJavaCaller& java, Settings settings)
    : m_java(java), m_settings(std::move(settings))
{
    defineGamePlatform();
    defineSharing();
    definePaymentPlatform();
    definePlatform();
    defineFriends();
    definePush();
    defineHelper();
    m_java.defineClass(kLoginRecord);
}

void DesktopPublisherSdk::defineGamePlatform()
{
    m_java.define(kGamePlatform, "login", "(ILjava/lang/String;)V", [this](const auto& arguments) {
        answerLogin(PublisherCallback::LoginNotify, arguments[0].asInt());
        return JValue();
    });
    m_java.define(kGamePlatform, "logout", "()Z", [this](const auto&) {
        forgetLogin();
        return JValue::boolean(true);
    });
    m_java.define(kGamePlatform, "refreshToken", "()V", [](const auto&) { return JValue(); });
    m_java.define(kGamePlatform, "loadLastLoginInfo", "(Lcom/zamvoly/sdk/ndk/LoginRet;)Z",
                  [this](const auto& arguments) {
                      std::lock_guard<std::mutex> lock(m_mutex);
                      const std::shared_ptr<JObject> pRecord = arguments[0].asObject();
                      if (!m_lastLogin || !pRecord) {
                          return JValue::boolean(false);
                      }
                      const JValue login = loginObject(*m_lastLogin);
                      for (const auto& [name, value] : login.asObject()->fields()) {
                          pRecord->set(name, value);
                      }
                      return JValue::boolean(true);
                  });
    m_java.define(kGamePlatform, "QZLoadFacebookInfo", "()V", [this](const auto&) {
        auto pInfo = result("FacebookInfo");
        pInfo->set("flag", JValue::integer(0))
            .set("userId", JValue::string("desktop-facebook-user"))
            .set("name", JValue::string("Desktop"))
            .set("userName", JValue::string("desktop"));
        queue(PublisherCallback::FacebookInfoNotify, JValue::object(pInfo));
        return JValue();
    });
    m_java.define(kGamePlatform, "QZIsPlatformInstalled", "(I)Z",
                  [](const auto& arguments) { return JValue::boolean(arguments[0].asInt() == 1); });
    m_java.define(kGamePlatform, "QZGetSDKVersion", "()Ljava/lang/String;",
                  [this](const auto&) { return JValue::string(m_settings.sdkVersion); });
    m_java.define(kGamePlatform, "QZPlatformInstalledVersion", "(I)Ljava/lang/String;",
                  [this](const auto&) { return JValue::string(m_settings.sdkVersion); });
    m_java.define(kGamePlatform, "QZEnableDebugLog", "()V", [](const auto&) { return JValue(); });
    m_java.define(kGamePlatform, "QZFeedback", "(Ljava/lang/String;)V", [this](const auto& arguments) {
        auto pFlag = result("QZCallbackFlag");
        pFlag->set("flag", JValue::integer(0)).set("desc", arguments[0]);
        queue(PublisherCallback::FeedbackNotify, JValue::object(pFlag));
        return JValue();
    });
    m_java.define(kGamePlatform, "getEnvironment", "()I", [this](const auto&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return JValue::integer(m_gameEnvironment);
    });
    m_java.define(kGamePlatform, "setEnvironment", "(I)V", [this](const auto& arguments) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_gameEnvironment = arguments[0].asInt();
        return JValue();
    });
}

void DesktopPublisherSdk::defineSharing()
{
    const auto shared = [this](const auto&) {
        auto pShare = result("ShareRet");
        pShare->set("flag", JValue::integer(0))
            .set("platform", JValue::integer(1))
            .set("desc", JValue::string(""));
        queue(PublisherCallback::ShareNotify, JValue::object(pShare));
        return JValue();
    };
    m_java.define(kGamePlatform, "shareTextIconToZamvoly",
                  "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;[BI)V", shared);
    m_java.define(kGamePlatform, "shareImageToZamvoly", "(ILjava/lang/String;[BI)V", shared);
    m_java.define(kGamePlatform, "QZShareToFacebook", "(ILjava/lang/String;[BI)V", shared);
    m_java.define(kGamePlatform, "initInAppSharing",
                  "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
                  "String;Ljava/lang/String;I)V",
                  shared);
    m_java.define(kGamePlatform, "QZSendRequestInvitationToFacebook",
                  "(Ljava/lang/String;Ljava/lang/String;)V", [](const auto&) { return JValue(); });
    m_java.define(
        kPlatform, "__QZSendLinkToFacebook",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
        shared);
    m_java.define(kPlatform, "__QZSendLinkToSession",
                  "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
                  "String;Ljava/lang/String;)V",
                  shared);
}

void DesktopPublisherSdk::definePaymentPlatform()
{
    m_java.define(kPaymentPlatform, "initArgs", "()V", [this](const auto&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_paymentArguments.clear();
        return JValue();
    });
    m_java.define(kPaymentPlatform, "addToMap", "(Ljava/lang/String;Ljava/lang/String;)V",
                  [this](const auto& arguments) {
                      std::lock_guard<std::mutex> lock(m_mutex);
                      m_paymentArguments.emplace_back(arguments[0].asString(), arguments[1].asString());
                      return JValue();
                  });
    m_java.define(kPaymentPlatform, "processPayment",
                  "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                  [this](const auto& arguments) {
                      answerPurchase(arguments[0].asString(), arguments[3].asString());
                      return JValue();
                  });
    m_java.define(kPaymentPlatform, "getRebateIdList", "(Ljava/lang/String;II)V", [this](const auto&) {
        auto pIds = std::make_shared<JObject>("com/quelda/pay/android/ndk/RebateIDsRet");
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            pIds->set("flag", JValue::integer(m_rebateIdFlag)).set("ids", JValue::longArray(m_rebateIds));
        }
        queue(PublisherCallback::GetRebateIdList, JValue::object(pIds));
        return JValue();
    });
    m_java.define(kPaymentPlatform, "getRebateOptions", "(II)V", [this](const auto&) {
        auto pOptions = std::make_shared<JObject>("com/quelda/pay/android/ndk/RebateOptionsRet");
        pOptions->set("flag", JValue::integer(0)).set("items", JValue::list({}));
        queue(PublisherCallback::RebateOptionsNotify, JValue::object(pOptions));
        return JValue();
    });
    m_java.define(kPaymentPlatform, "redeem", "(III)V", [this](const auto&) {
        auto pRedeem = std::make_shared<JObject>("com/quelda/pay/android/ndk/RedeemRet");
        {
            std::vector<JValue> items;
            std::lock_guard<std::mutex> lock(m_mutex);
            for (const RedeemItem& item : m_redeemItems) {
                auto pItem = std::make_shared<JObject>("com/quelda/pay/android/ndk/RedeemItem");
                pItem->set("rebateId", JValue::longInteger(item.rebateId))
                    .set("appPoints", JValue::integer(item.appPoints))
                    .set("remainingDays", JValue::integer(item.remainingDays));
                items.push_back(JValue::object(pItem));
            }
            pRedeem->set("flag", JValue::integer(m_redeemFlag))
                .set("redeemItems", JValue::list(std::move(items)));
        }
        queue(PublisherCallback::RedeemNotify, JValue::object(pRedeem));
        return JValue();
    });
    m_java.define(kPaymentPlatform, "setEnvironment", "(I)V", [this](const auto& arguments) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_paymentEnvironment = arguments[0].asInt();
        return JValue();
    });
}

void DesktopPublisherSdk::definePlatform()
{
    m_java.define(kPlatform, "__bind", "(ILjava/lang/String;)V", [this](const auto& arguments) {
        answerLogin(PublisherCallback::BindNotify, arguments[0].asInt());
        return JValue();
    });
    m_java.define(kPlatform, "__QZGetSessionForBind", "(ILjava/lang/String;)V",
                  [this](const auto& arguments) {
                      answerLogin(PublisherCallback::GetPlatformSessionNotify, arguments[0].asInt());
                      return JValue();
                  });
    m_java.define(kPlatform, "__hasGuestAccount", "()Z", [](const auto&) { return JValue::boolean(false); });
    m_java.define(kPlatform, "__resetGuestAccount", "()V", [](const auto&) { return JValue(); });
    m_java.define(kPlatform, "__QZLaunchStore", "(I)Z", [](const auto&) { return JValue::boolean(false); });
    m_java.define(kPlatform, "__QZIsLoginForPlatformAvailable", "(I)Z", [](const auto& arguments) {
        return JValue::boolean(arguments[0].asInt() == 1 || arguments[0].asInt() == 3);
    });
    m_java.define(kPlatform, "QZOpenUrlInPloz", "(Ljava/lang/String;)V",
                  [](const auto&) { return JValue(); });
    m_java.define(kPlatform, "__QZGetDeviceID", "()Ljava/lang/String;",
                  [this](const auto&) { return JValue::string(m_settings.deviceId); });
    m_java.define(kPlatform, "QZIsUpdateAvailable", "(I)Z",
                  [](const auto&) { return JValue::boolean(false); });
    m_java.define(kPlatform, "QZInstallUpdate", "(I)V", [](const auto&) { return JValue(); });
    m_java.define(kPlatform, "QZGetFacebookAccessToken", "()Ljava/lang/String;",
                  [this](const auto&) { return JValue::string(m_settings.facebookAccessToken); });
    const auto tagged = [this](PublisherCallback callback) {
        return [this, callback](const auto& arguments) {
            auto pFlag = result("QZCallbackFlag");
            pFlag->set("flag", JValue::integer(0)).set("desc", arguments[0]);
            queue(callback, JValue::object(pFlag));
            return JValue();
        };
    };
    m_java.define(kPlatform, "__QZSetTags", "(Ljava/lang/String;)V",
                  tagged(PublisherCallback::SetTagsNotify));
    m_java.define(kPlatform, "__QZDeleteTags", "(Ljava/lang/String;)V",
                  tagged(PublisherCallback::DeleteTagsNotify));
}

void DesktopPublisherSdk::defineFriends()
{
    const auto groups = [this](PublisherCallback callback) {
        return [this, callback](const auto&) {
            auto pGroups = result("FriendGroupsRet");
            {
                std::vector<JValue> elements;
                std::lock_guard<std::mutex> lock(m_mutex);
                for (const FriendGroup& group : m_friendGroups) {
                    auto pGroup = result("FriendGroup");
                    pGroup->set("platform", JValue::integer(group.platform))
                        .set("ids", group.ids ? stringList(*group.ids) : JValue::null());
                    elements.push_back(JValue::object(pGroup));
                }
                pGroups->set("flag", JValue::integer(m_friendGroupFlag))
                    .set("groups", JValue::list(std::move(elements)));
            }
            queue(callback, JValue::object(pGroups));
            return JValue();
        };
    };
    m_java.define(kPlatform, "__QZLoadFriendGroups", "()V", groups(PublisherCallback::ReceiveFriendGroups));
    m_java.define(kPlatform, "__QZLoadAppFriendGroups", "()V",
                  groups(PublisherCallback::ReceiveAppFriendGroups));
    const auto ids = [this](PublisherCallback callback) {
        return [this, callback](const auto&) {
            auto pIds = result("FriendIDsRet");
            std::vector<std::string> all;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                for (const FriendUser& user : m_friendUsers) {
                    all.push_back(user.openId);
                }
            }
            pIds->set("flag", JValue::integer(0))
                .set("platform", JValue::integer(1))
                .set("ids", stringList(all));
            queue(callback, JValue::object(pIds));
            return JValue();
        };
    };
    m_java.define(kPlatform, "__QZLoadFriendIDs", "()V", ids(PublisherCallback::ReceiveFriendIDs));
    m_java.define(kPlatform, "__QZLoadAppFriendIDs", "()V", ids(PublisherCallback::ReceiveAppFriendIDs));
    const auto users = [this](bool grouped) {
        return [this, grouped](const auto& arguments) {
            const std::vector<std::string> wanted = splitIds(arguments[0].asString());
            std::vector<JValue> elements;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                for (const FriendUser& user : m_friendUsers) {
                    for (const std::string& id : wanted) {
                        if (id != user.openId) {
                            continue;
                        }
                        auto pUser = result("UserInfo");
                        pUser->set("platform", JValue::integer(user.platform))
                            .set("nickName", JValue::string(user.nickName))
                            .set("iconURL", JValue::string(user.iconUrl))
                            .set("openID", JValue::string(user.openId))
                            .set("gender", JValue::integer(user.gender));
                        elements.push_back(JValue::object(pUser));
                    }
                }
            }
            auto pInfo = result(grouped ? "GroupFriendsInfoRet" : "FriendsInfoRet");
            pInfo->set("flag", JValue::integer(0)).set("platform", JValue::integer(1));
            pInfo->set("info", JValue::list(std::move(elements)));
            queue(grouped ? PublisherCallback::ReceiveGroupFriendsInfo
                          : PublisherCallback::ReceiveFriendsInfo,
                  JValue::object(pInfo));
            return JValue();
        };
    };
    m_java.define(kPlatform, "__QZLoadFriendsInfo", "(Ljava/lang/String;)V", users(false));
    m_java.define(kPlatform, "__QZLoadGroupFriendsInfo", "(Ljava/lang/String;)V", users(true));
}

void DesktopPublisherSdk::definePush()
{
    const auto recorded = [](const auto&) { return JValue(); };
    m_java.define(kPlatform, "__QZPushRegister", "(Ljava/lang/String;)V", recorded);
    m_java.define(kPlatform, "__QZPushRegister", "(Ljava/lang/String;Ljava/lang/String;)V", recorded);
    m_java.define(kPlatform, "__QZPushUnregister", "()V", recorded);
    m_java.define(kPlatform, "__QZPushScheduleLocal", "(JLjava/lang/String;Ljava/lang/String;I)V", recorded);
    m_java.define(kPlatform, "__QZPushCancelAllLocal", "()V", recorded);
    m_java.define(kPlatform, "__QZPushCancelLocal", "(I)V", recorded);
}

void DesktopPublisherSdk::defineHelper()
{
    m_java.define(kHelper, "getPaymentChannel", "()I",
                  [this](const auto&) { return JValue::integer(m_settings.paymentChannel); });
}

JValue DesktopPublisherSdk::loginObject(const Login& login)
{
    auto pToken = result("TokenRet");
    pToken->set("type", JValue::integer(1))
        .set("value", JValue::string(login.token))
        .set("expiration", JValue::longInteger(login.expiration));
    auto pLogin = std::make_shared<JObject>(kLoginRecord);
    pLogin->set("platform", JValue::integer(login.platform))
        .set("flag", JValue::integer(login.flag))
        .set("openId", JValue::string(login.openId))
        .set("tokens", login.flag == 0 ? JValue::list({JValue::object(pToken)}) : JValue::list({}));
    return JValue::object(pLogin);
}

void DesktopPublisherSdk::answerLogin(PublisherCallback callback, int platform)
{
    Login login;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        login.flag = m_loginFlag;
        login.platform = platform;
        login.openId = m_loginFlag == 0 ? m_settings.openId : std::string();
        login.token = m_settings.accessToken;
        login.expiration = nowSeconds() + kTokenLifetimeSeconds;
        m_lastLogin = login;
    }
    queue(callback, loginObject(login));
}

DesktopPublisherSdk::Purchase DesktopPublisherSdk::sell(const std::string& itemName) const
{
    Purchase purchase;
    const auto rebate = std::find_if(m_paymentArguments.begin(), m_paymentArguments.end(),
                                     [](const auto& argument) { return argument.first == "rebateId"; });
    if (rebate != m_paymentArguments.end()) {
        char* pEnd = nullptr;
        purchase.rebateCardId = std::strtoll(rebate->second.c_str(), &pEnd, 10);
        if (rebate->second.empty() || *pEnd != '\0' || purchase.rebateCardId <= 0) {
            purchase.flag = kParameterError;
            purchase.rebateCardId = 0;
            purchase.exceptionMessage = "no rebate card " + rebate->second;
        }
        return purchase;
    }
    const auto product =
        std::find_if(m_settings.products.begin(), m_settings.products.end(),
                     [&itemName](const Product& candidate) { return candidate.itemName == itemName; });
    if (product == m_settings.products.end()) {
        purchase.flag = kParameterError;
        purchase.exceptionMessage = "no product " + itemName;
        return purchase;
    }
    purchase.name = product->itemName;
    purchase.appPoints = product->appPoints;
    return purchase;
}

void DesktopPublisherSdk::answerPurchase(const std::string& openId, const std::string& itemName)
{
    auto pPurchase = std::make_shared<JObject>("com/quelda/pay/android/ndk/PurchaseRet");
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Purchase p = m_purchase ? *m_purchase : sell(itemName);
        const std::string transaction = p.transactionId.empty()
                                            ? "desktop-transaction-" + std::to_string(++m_transactions)
                                            : p.transactionId;
        pPurchase->set("flag", JValue::integer(p.flag))
            .set("transactionId", JValue::string(transaction))
            .set("transactionStatus", JValue::integer(p.transactionStatus))
            .set("resultCode", JValue::integer(p.resultCode))
            .set("name", JValue::string(p.name))
            .set("icon", JValue::string(p.icon))
            .set("appPoints", JValue::integer(p.appPoints))
            .set("buyerId", JValue::string(p.buyerId.empty() ? openId : p.buyerId))
            .set("errorCode", JValue::integer(p.errorCode))
            .set("exceptionMessage", JValue::string(p.exceptionMessage))
            .set("rebateCardId", JValue::longInteger(p.rebateCardId))
            .set("remainingDays", JValue::integer(p.remainingDays));
    }
    queue(PublisherCallback::PurchaseNotify, JValue::object(pPurchase));
}

void DesktopPublisherSdk::setLoginFlag(int flag)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loginFlag = flag;
}

void DesktopPublisherSdk::setPurchase(const Purchase& purchase)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_purchase = purchase;
}

void DesktopPublisherSdk::setRedeem(int flag, std::vector<RedeemItem> items)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_redeemFlag = flag;
    m_redeemItems = std::move(items);
}

void DesktopPublisherSdk::setRebateIds(int flag, std::vector<std::int64_t> ids)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rebateIdFlag = flag;
    m_rebateIds = std::move(ids);
}

void DesktopPublisherSdk::setFriendGroups(int flag, std::vector<FriendGroup> groups)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_friendGroupFlag = flag;
    m_friendGroups = std::move(groups);
}

void DesktopPublisherSdk::setFriendUsers(std::vector<FriendUser> users)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_friendUsers = std::move(users);
}

void DesktopPublisherSdk::forgetLogin()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lastLogin.reset();
}

std::pair<int, int> DesktopPublisherSdk::environments() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return {m_gameEnvironment, m_paymentEnvironment};
}

void DesktopPublisherSdk::report(PublisherCallback callback, JValue result)
{
    queue(callback, std::move(result));
}

void DesktopPublisherSdk::queue(PublisherCallback callback, JValue result)
{
    if (m_settings.holdAnswers) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held.push_back(Answer{callback, std::move(result)});
        return;
    }
    post(Answer{callback, std::move(result)});
}

void DesktopPublisherSdk::deliverPending()
{
    std::deque<Answer> held;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        held.swap(m_held);
    }
    for (Answer& answer : held) {
        post(std::move(answer));
    }
    m_thread.waitIdle();
}

void DesktopPublisherSdk::post(Answer answer)
{
    m_thread.post([answer = std::move(answer)] {
        if (const NativeEntries* pEntries = NativeEntries::current(); pEntries && pEntries->publisher) {
            pEntries->publisher(answer.callback, answer.result);
        }
    });
}

} // namespace standin
