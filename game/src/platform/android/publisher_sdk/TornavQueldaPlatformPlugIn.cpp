#include "platform/android/publisher_sdk/TornavQueldaPlatformPlugIn.h"

#include "network/webapi/WebApi.h"
#include "platform/android/publisher_sdk/QZPlatform.h"
#include "platform/android/publisher_sdk/SdkLog.h"

#include "engine/time/Clock.h"
#include "standin/java/JavaCallers.h"

#include <string>
#include <vector>

#ifndef VARDEL_PUBLISHER_APPLICATION_KEY
#error "the publisher application key is a build setting"
#endif

namespace TornavQPP {

namespace {

using QZ::SdkLog;

constexpr const char* kApplicationKey = VARDEL_PUBLISHER_APPLICATION_KEY;
constexpr const char* kLocale = "zh_TW";
constexpr const char* kPushTitle = "Kelvaro";
constexpr int kPaymentNumber = 4658;
constexpr int kPlugIn = SdkLog::kPlugInPriority;
constexpr const char* kTag = SdkLog::kTag;

QZ::QZPlatform& glue()
{
    return *QZ::QZPlatform::GetInstance();
}

const char* text(const unsigned char* value)
{
    return reinterpret_cast<const char*>(value);
}

} // namespace

TornavQueldaPlatformPlugIn& TornavQueldaPlatformPlugIn::getInstance()
{
    static TornavQueldaPlatformPlugIn s_instance;
    return s_instance;
}

void TornavQueldaPlatformPlugIn::init()
{
    glue().init(standin::JavaCallers::current(), &GlobalCallback::getInstance());
    glue().QZSetEnvironment(QZ::kEnvironmentLive);
    SdkLog::print(kPlugIn, kTag, "Tornav:Quelda_Native init");
    m_initialized = true;
}

void TornavQueldaPlatformPlugIn::terminate()
{
    glue().releaseVM();
    m_initialized = false;
}

void TornavQueldaPlatformPlugIn::login(QZ::ePlatform platform)
{
    if (platform == QZ::kPlatformQuelda) {
        SdkLog::print(kPlugIn, kTag, "Tornav:Login_GC");
        glue().QZLogin(QZ::kPlatformQuelda, kApplicationKey);
    } else if (platform == QZ::kPlatformFacebook) {
        SdkLog::print(kPlugIn, kTag, "Tornav:Login_FB");
        glue().QZLogin(QZ::kPlatformFacebook, kApplicationKey);
    } else {
        SdkLog::print(kPlugIn, kTag, "Tornav:login error ! unknown platform.");
    }
}

void TornavQueldaPlatformPlugIn::login(QZ::ePlatform platform, GlobalCallback::LoginCallback callback)
{
    setLoginResultCallBackWithLoginRet(std::move(callback));
    login(platform);
}

void TornavQueldaPlatformPlugIn::logout()
{
    glue().QZGetLogout();
    SdkLog::print(kPlugIn, kTag, "Tornav:Quelda SDK logout");
}

void TornavQueldaPlatformPlugIn::refreshToken()
{
    glue().QZRefreshToken();
    SdkLog::print(kPlugIn, kTag, "TORNAV::QPP::refreshToken");
}

TornavQueldaPlatformPlugIn::SavedLogin TornavQueldaPlatformPlugIn::readSavedLogin()
{
    SavedLogin saved;
    saved.recordPlatform = glue().QZGetLoginRecord(saved.login);
    return saved;
}

int TornavQueldaPlatformPlugIn::isLogin() const
{
    const SavedLogin saved = readSavedLogin();
    return saved.successful() ? saved.login.platform : 0;
}

int TornavQueldaPlatformPlugIn::getLoginRetFlag() const
{
    const SavedLogin saved = readSavedLogin();
    return saved.recordPlatform != 0 && saved.login.platform > 0 ? saved.login.flag : -1;
}

std::string TornavQueldaPlatformPlugIn::getOpenID() const
{
    const SavedLogin saved = readSavedLogin();
    return saved.recordPlatform != 0 ? saved.login.openId : std::string();
}

std::string TornavQueldaPlatformPlugIn::getDeviceID() const
{
    return glue().QZGetDeviceID();
}

std::string TornavQueldaPlatformPlugIn::getAccessToken() const
{
    const SavedLogin saved = readSavedLogin();
    if (!saved.hasToken()) {
        return std::string();
    }
    const std::string& token = saved.login.tokens.front().value;
    SdkLog::print(kPlugIn, kTag, "取得成功 %s", SdkLog::token(token).c_str());
    return token;
}

bool TornavQueldaPlatformPlugIn::getTokenRet(QZ::TokenRet& token) const
{
    const SavedLogin saved = readSavedLogin();
    if (!saved.hasToken()) {
        return false;
    }
    token = saved.login.tokens.front();
    return true;
}

bool TornavQueldaPlatformPlugIn::isLoginTokenValid(TokenCheckCallback callback)
{
    m_tokenCheckDone = false;
    m_tokenCheckCallback = std::move(callback);
    const SavedLogin saved = readSavedLogin();
    if (!saved.hasToken()) {
        return false;
    }
    const QZ::TokenRet& token = saved.login.tokens.front();
    const char* tag = "Tornav: isLoginTokenValid";
    SdkLog::print(kPlugIn, tag, "tokenType = %d", token.type);
    SdkLog::print(kPlugIn, tag, "tokenValue = %s", SdkLog::token(token.value).c_str());
    SdkLog::print(kPlugIn, tag, "tokenexpiration = %lld", static_cast<long long>(token.expiration));
    const bool sent = jqv::webapi::Call(
        jqv::webapi::ApiType::Auth, jqv::webapi::RequestType::POST, "quelda", {{"tokenValue", token.value}},
        [this](int status, const std::string& body) { onTokenChecked(status, body); });
    if (!sent) {
        SdkLog::print(kPlugIn, kTag, "Tornav isLoginTokenValid: webapi登録に失敗");
    }
    return sent;
}

void TornavQueldaPlatformPlugIn::onTokenChecked(int status, const std::string& body)
{
    if (status >= 200 && status <= 299) {
        SdkLog::print(kPlugIn, kTag, "Tornav isLoginTokenValid callback 正常終了");
    } else {
        SdkLog::print(kPlugIn, kTag, "Tornav isLoginTokenValid callback エラー: %d", status);
    }
    if (m_tokenCheckCallback) {
        m_tokenCheckCallback(status, body);
    }
    m_tokenCheckDone = true;
}

void TornavQueldaPlatformPlugIn::startPayment(const char* itemName, const char* rebateId)
{
    std::vector<QZ::KVPair> pairs{{"serverId", "0"}, {"roleId", "0"}};
    const SavedLogin saved = readSavedLogin();
    pairs.push_back({"platform", std::to_string(saved.login.platform)});
    if (rebateId) {
        pairs.push_back({"rebateId", rebateId});
    }
    if (saved.login.tokens.empty()) {
        // Without a login token the payment platform cannot charge; nothing is asked of it.
        SdkLog::print(kPlugIn, kTag, "Tornav:requestProductBuy no login token");
        return;
    }
    glue().QZProcessPayment(saved.login.openId.c_str(), saved.login.tokens.front().value.c_str(), kLocale,
                            itemName, kPaymentNumber, pairs);
}

void TornavQueldaPlatformPlugIn::requestProductBuy()
{
    // Its result is not a later game purchase's, so the callback of an earlier request must not get it.
    setBuyResultCallBackWithPurchaseRet(
        [this](QZ::PurchaseRet& ret) { buyResultCallBackWithPurchaseRet(ret); });
    startPayment("Diamonds", nullptr);
}

void TornavQueldaPlatformPlugIn::requestProductBuy(GlobalCallback::PurchaseCallback callback)
{
    setBuyResultCallBackWithPurchaseRet(std::move(callback));
    startPayment("魔晶石", nullptr);
}

void TornavQueldaPlatformPlugIn::requestProductBuy(GlobalCallback::PurchaseCallback callback, int serverId)
{
    setBuyResultCallBackWithPurchaseRet(std::move(callback));
    SdkLog::print(kPlugIn, kTag, "Tornav:serverId:%s", std::to_string(serverId).c_str());
    startPayment("魔晶石", nullptr);
}

void TornavQueldaPlatformPlugIn::requestProductBuy(GlobalCallback::PurchaseCallback callback,
                                                   GlobalCallback::RebatePurchaseCallback rebateCallback,
                                                   int rebateId)
{
    setBuyResultCallBackWithPurchaseRet(std::move(callback));
    GlobalCallback::getInstance().setRebatePurchaseCallback(std::move(rebateCallback));
    startPayment("", std::to_string(rebateId).c_str());
}

void TornavQueldaPlatformPlugIn::redeem(unsigned rebateId)
{
    glue().QZRedeem(0, 0, rebateId);
}

void TornavQueldaPlatformPlugIn::redeem(unsigned rebateId, GlobalCallback::RedeemCallback callback)
{
    setRedeemCallBackWithRedeemRet(std::move(callback));
    redeem(rebateId);
}

void TornavQueldaPlatformPlugIn::getRebateIdList()
{
    glue().QZGetRebateIdList(0, 0, kLocale);
}

void TornavQueldaPlatformPlugIn::getRebateIdList(const unsigned char* locale)
{
    glue().QZGetRebateIdList(0, 0, locale ? text(locale) : kLocale);
}

void TornavQueldaPlatformPlugIn::getRebateIdList(GlobalCallback::RebateIdListCallback callback)
{
    setRebateIdListCallBackWithRebateIDsRet(std::move(callback));
    getRebateIdList();
}

void TornavQueldaPlatformPlugIn::getRebateIdList(const unsigned char* locale,
                                                 GlobalCallback::RebateIdListCallback callback)
{
    setRebateIdListCallBackWithRebateIDsRet(std::move(callback));
    getRebateIdList(locale);
}

void TornavQueldaPlatformPlugIn::loadFriendID(GlobalCallback::FriendGroupsCallback callback)
{
    setloadFriendIDsCallBackWithFriendIDsRet(std::move(callback));
    glue().QZLoadFriendGroups();
}

void TornavQueldaPlatformPlugIn::loadAppFriendID(GlobalCallback::FriendGroupsCallback callback)
{
    setloadAppFriendIDsCallBackWithFriendIDsRet(std::move(callback));
    glue().QZLoadAppFriendGroups();
}

void TornavQueldaPlatformPlugIn::loadFriendsInfo(const unsigned char* ids,
                                                 GlobalCallback::GroupFriendsInfoCallback callback)
{
    setloadFriendInfoCallBackWithFriendsInfoRet(std::move(callback));
    glue().QZLoadGroupFriendsInfo(text(ids));
}

void TornavQueldaPlatformPlugIn::sendRequestInvitationToFacebook(const unsigned char* message,
                                                                 const unsigned char* title)
{
    glue().QZSendRequestInvitationToFacebook(text(message), text(title));
}

void TornavQueldaPlatformPlugIn::pushRegister()
{
    glue().QZPushSetup(kApplicationKey);
    const SavedLogin saved = readSavedLogin();
    if (saved.recordPlatform != 0 && !saved.login.openId.empty()) {
        glue().QZPushRegister(nullptr, 0, saved.login.openId.c_str(), kPushTitle);
    }
}

void TornavQueldaPlatformPlugIn::pushUnRegister()
{
    glue().QZPushSetup(kApplicationKey);
    glue().QZPushRegister(nullptr, 0, nullptr, kPushTitle);
}

void TornavQueldaPlatformPlugIn::pushScheduleLocal(int delay, const std::string& message, int id)
{
    const std::int64_t now = engine::Clock::current().wallMicroseconds() / 1000000;
    glue().QZPushScheduleLocal(static_cast<std::uint64_t>(now + delay), message.c_str(), 0, kPushTitle, id);
}

void TornavQueldaPlatformPlugIn::pushScheduleLocal(long fireTime, const std::string& message, int id)
{
    glue().QZPushScheduleLocal(static_cast<std::uint64_t>(fireTime), message.c_str(), 0, kPushTitle, id);
}

void TornavQueldaPlatformPlugIn::pushScheduleCancelLocal(int id)
{
    glue().QZPushCancelLocal(id);
}

void TornavQueldaPlatformPlugIn::pushScheduleAllCancelLocal()
{
    glue().QZPushCancelAllLocal();
}

void TornavQueldaPlatformPlugIn::pushScheduleAllCancelRemote()
{
    glue().QZPushCancelRemote();
}

void TornavQueldaPlatformPlugIn::setLoginResultCallBackWithLoginRet(GlobalCallback::LoginCallback callback)
{
    GlobalCallback::getInstance().setLoginCallback(std::move(callback));
}

void TornavQueldaPlatformPlugIn::setBuyResultCallBackWithPurchaseRet(
    GlobalCallback::PurchaseCallback callback)
{
    GlobalCallback::getInstance().setPurchaseCallback(std::move(callback));
}

void TornavQueldaPlatformPlugIn::buyResultCallBackWithPurchaseRet(QZ::PurchaseRet& ret)
{
    SdkLog::print(kPlugIn, kTag, "Tornav:buyResultCallBackWithPurchaseRet calling!!!!");
    GlobalCallback::logTransactionStatus(ret);
}

void TornavQueldaPlatformPlugIn::setRedeemCallBackWithRedeemRet(GlobalCallback::RedeemCallback callback)
{
    GlobalCallback::getInstance().setRedeemCallback(std::move(callback));
}

void TornavQueldaPlatformPlugIn::setRebateIdListCallBackWithRebateIDsRet(
    GlobalCallback::RebateIdListCallback callback)
{
    GlobalCallback::getInstance().setRebateIdListCallback(std::move(callback));
}

void TornavQueldaPlatformPlugIn::setloadFriendIDsCallBackWithFriendIDsRet(
    GlobalCallback::FriendGroupsCallback callback)
{
    GlobalCallback::getInstance().setFriendGroupsCallback(std::move(callback));
}

void TornavQueldaPlatformPlugIn::setloadAppFriendIDsCallBackWithFriendIDsRet(
    GlobalCallback::FriendGroupsCallback callback)
{
    GlobalCallback::getInstance().setAppFriendGroupsCallback(std::move(callback));
}

void TornavQueldaPlatformPlugIn::setloadFriendInfoCallBackWithFriendsInfoRet(
    GlobalCallback::GroupFriendsInfoCallback callback)
{
    GlobalCallback::getInstance().setGroupFriendsInfoCallback(std::move(callback));
}

} // namespace TornavQPP
