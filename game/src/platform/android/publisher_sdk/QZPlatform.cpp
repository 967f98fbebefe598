#include "platform/android/publisher_sdk/QZPlatform.h"

#include "platform/android/publisher_sdk/JavaFields.h"
#include "platform/android/publisher_sdk/SdkLog.h"

#include "standin/java/JObject.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace QZ {

namespace {

using standin::JValue;

constexpr const char* kGame = "com/zamvoly/sdk/ndk/QZMobileGamePlatform";
constexpr const char* kPayment = "com/quelda/pay/android/ndk/QZMobilePaymentPlatform";
constexpr const char* kLoginRecord = "com/zamvoly/sdk/ndk/LoginRet";
constexpr const char* kPlatform = "com/zamvoly/sdk/QZPlatform";
constexpr const char* kVoid = "()V";
constexpr const char* kTextGetter = "()Ljava/lang/String;";
constexpr const char* kTextSetter = "(Ljava/lang/String;)V";

JValue text(const char* value)
{
    return value ? JValue::string(value) : JValue::null();
}

JValue bytes(const std::vector<unsigned char>& data)
{
    return JValue::bytes(std::string(data.begin(), data.end()));
}

// The byte array's length as Java takes it; larger arrays than an int counts do not reach Java.
int length(const std::vector<unsigned char>& data)
{
    return static_cast<int>(std::min<std::size_t>(data.size(), INT_MAX));
}

bool answer(const standin::JavaResult& result)
{
    return result.ok() && result.value.asBoolean();
}

std::string answerText(const standin::JavaResult& result)
{
    return result.ok() ? result.value.asString() : std::string();
}

TokenRet readToken(const standin::JObject& token)
{
    TokenRet read;
    read.type = JavaFields::readInt(token, "type");
    read.value = JavaFields::readString(token, "value");
    read.expiration = JavaFields::readLong(token, "expiration");
    return read;
}

} // namespace

QZPlatform* QZPlatform::GetInstance()
{
    static QZPlatform* s_pInstance =
        new QZPlatform(); // NOLINT(cppcoreguidelines-owning-memory): lives for the process
    return s_pInstance;
}

standin::JavaResult QZPlatform::call(const char* classPath, const char* method, const char* signature,
                                     const std::vector<JValue>& arguments)
{
    std::shared_ptr<standin::JavaCaller> pVm;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        pVm = m_pVm;
    }
    if (!pVm) {
        return standin::JavaResult{standin::JavaStatus::NoVm, JValue()};
    }
    return pVm->callStatic(classPath, method, signature, arguments);
}

void QZPlatform::setVM(const std::shared_ptr<standin::JavaCaller>& pVm)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pVm = pVm;
    }
    bool found = true;
    for (const char* classPath : {kGame, kPayment, kLoginRecord, kPlatform}) {
        found = found && pVm && pVm->hasClass(classPath);
    }
    SdkLog::glue(found ? "set VM ok" : "class cannot be found");
}

void QZPlatform::releaseVM()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pVm.reset();
}

void QZPlatform::init(const std::shared_ptr<standin::JavaCaller>& pVm, QZPlatformObserver* pObserver)
{
    if (pVm) {
        setVM(pVm);
    } else {
        SdkLog::glue("Please Supply proper VM parameter");
    }
    if (!pObserver) {
        SdkLog::glue("Callback cannot be NULL");
        throwInCaller("Callback Cannot be NULL");
        return;
    }
    QZSetObserver(pObserver);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loginPending = false;
    m_wakeUpPending = false;
}

void QZPlatform::QZSetObserver(QZPlatformObserver* pObserver)
{
    if (!pObserver) {
        return;
    }
    bool wakeUp = false;
    bool login = false;
    WakeUpRet keptWakeUp;
    LoginRet keptLogin;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        SdkLog::glue("QZPlatform::QZSetObserver delay notified %d wake up notify %d", m_loginPending ? 1 : 0,
                     m_wakeUpPending ? 1 : 0);
        if (std::find(m_observers.begin(), m_observers.end(), pObserver) == m_observers.end()) {
            m_observers.push_back(pObserver);
        }
        wakeUp = std::exchange(m_wakeUpPending, false);
        login = std::exchange(m_loginPending, false);
        keptWakeUp = m_lastWakeUp;
        keptLogin = m_lastLogin;
    }
    if (wakeUp) {
        SdkLog::glue("QZPlatform::QZSetObserver wakeup delay notify");
        pObserver->OnWakeUpNotify(keptWakeUp);
    }
    if (login) {
        SdkLog::glue("QZPlatform::QZSetObserver login delay notify");
        pObserver->OnLoginNotify(keptLogin);
    }
}

void QZPlatform::QZSetPermission(unsigned permission)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_permission = permission;
}

void QZPlatform::throwInCaller(const char* message)
{
    std::shared_ptr<standin::JavaCaller> pVm;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        pVm = m_pVm;
    }
    if (pVm) {
        pVm->throwRuntimeException(message);
    }
}

void QZPlatform::QZLogin(ePlatform platform, const char* applicationKey)
{
    SdkLog::glue("QZPlatform::QZLogin platform:%d", platform);
    call(kGame, "login", "(ILjava/lang/String;)V", {JValue::integer(platform), text(applicationKey)});
}

void QZPlatform::QZBindGuest(ePlatform platform, const char* applicationKey)
{
    SdkLog::glue("QZPlatform::QZBindGuest platform:%d", platform);
    call(kPlatform, "__bind", "(ILjava/lang/String;)V", {JValue::integer(platform), text(applicationKey)});
}

void QZPlatform::QZGetPlatformSession(ePlatform platform, const char* applicationKey)
{
    SdkLog::glue("QZPlatform::QZGetSessionForBind platform:%d", platform);
    call(kPlatform, "__QZGetSessionForBind", "(ILjava/lang/String;)V",
         {JValue::integer(platform), text(applicationKey)});
}

void QZPlatform::QZRequestFacebookInfo()
{
    call(kGame, "QZLoadFacebookInfo", kVoid);
}

void QZPlatform::QZRefreshToken()
{
    call(kGame, "refreshToken", kVoid);
}

bool QZPlatform::QZGetLogout()
{
    SdkLog::glue("QZPlatform::QZGetLogout");
    return answer(call(kGame, "logout", "()Z"));
}

void QZPlatform::QZProcessPayment(const char* openId, const char* accessToken, const char* locale,
                                  const char* itemName, const int& number, const std::vector<KVPair>& pairs)
{
    SdkLog::glue("QZPlatform::QZProcessPayment starting payment");
    call(kPayment, "initArgs", kVoid);
    for (const KVPair& pair : pairs) {
        call(kPayment, "addToMap", "(Ljava/lang/String;Ljava/lang/String;)V",
             {JValue::string(pair.key), JValue::string(pair.value)});
    }
    call(kPayment, "processPayment",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
         {text(openId), text(accessToken), text(locale), text(itemName), JValue::integer(number)});
}

void QZPlatform::QZGetRebateIdList(int first, int second, const char* locale)
{
    SdkLog::glue("QZPlatform::QZGetRebateIdList");
    call(kPayment, "getRebateIdList", "(Ljava/lang/String;II)V",
         {text(locale), JValue::integer(second), JValue::integer(first)});
}

void QZPlatform::QZGetRebateOptions(int first, int second)
{
    SdkLog::glue("QZPlatform::QZGetRebateOptions");
    call(kPayment, "getRebateOptions", "(II)V", {JValue::integer(second), JValue::integer(first)});
}

void QZPlatform::QZRedeem(int first, int second, unsigned rebateId)
{
    SdkLog::glue("QZPlatform::QZRedeem");
    call(kPayment, "redeem", "(III)V",
         {JValue::integer(second), JValue::integer(first), JValue::integer(static_cast<int>(rebateId))});
}

void QZPlatform::QZSendGameToSession(const int&, const char* title, const char* description,
                                     const char* mediaTag, const std::vector<unsigned char>& icon)
{
    SdkLog::glue("QZPlatform::QZSendGameToSession %s", title ? title : "");
    call(kGame, "shareTextIconToZamvoly", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;[BI)V",
         {text(title), text(description), text(mediaTag), bytes(icon), JValue::integer(length(icon))});
}

void QZPlatform::QZSendMediaToSession(const int& scene, const char* mediaTag,
                                      const std::vector<unsigned char>& image)
{
    call(kGame, "shareImageToZamvoly", "(ILjava/lang/String;[BI)V",
         {JValue::integer(scene), text(mediaTag), bytes(image), JValue::integer(length(image))});
}

void QZPlatform::QZSendLinkToFacebook(const char* title, const char* description, const char* url,
                                      const char* imageUrl, const char* mediaTag)
{
    SdkLog::glue("QZPlatform::QZSendLinkToFacebook %s %s", title ? title : "", mediaTag ? mediaTag : "");
    call(kPlatform, "__QZSendLinkToFacebook",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         {text(title), text(description), text(url), text(imageUrl), text(mediaTag)});
}

void QZPlatform::QZSendMediaToFacebook(const int& scene, const char* mediaTag,
                                       const std::vector<unsigned char>& image)
{
    SdkLog::glue("QZPlatform::QZSendMediaToFacebook %s %d", mediaTag ? mediaTag : "", length(image));
    call(kGame, "QZShareToFacebook", "(ILjava/lang/String;[BI)V",
         {JValue::integer(scene), text(mediaTag), bytes(image), JValue::integer(length(image))});
}

void QZPlatform::QZSendToGameFriends(const char* friendOpenId, const char* title, const char* description,
                                     const char* mediaTag, std::uint64_t imageSize, const char* extInfo,
                                     const int& scene)
{
    SdkLog::glue("QZPlatform::QZSendToGameFriends %s", title ? title : "");
    call(kGame, "initInAppSharing",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/"
         "lang/"
         "String;I)V",
         {text(friendOpenId), text(title), text(description), text(mediaTag),
          JValue::string(std::to_string(imageSize)), text(extInfo), JValue::integer(scene)});
}

void QZPlatform::QZSendRequestInvitationToFacebook(const char* message, const char* title)
{
    SdkLog::glue("QZPlatform::QZSendRequestInvitationToFacebook %s %s", message ? message : "",
                 title ? title : "");
    call(kGame, "QZSendRequestInvitationToFacebook", "(Ljava/lang/String;Ljava/lang/String;)V",
         {text(title), text(message)});
}

void QZPlatform::QZSendLinkToSession(const int& scene, const char* title, const char* description,
                                     const char* url, const char* imageUrl, const char* mediaTag,
                                     const char* extInfo)
{
    SdkLog::glue("QZPlatform::QZSendLinkToSession");
    call(kPlatform, "__QZSendLinkToSession",
         "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/"
         "lang/"
         "String;)V",
         {JValue::integer(scene), text(title), text(description), text(url), text(imageUrl), text(mediaTag),
          text(extInfo)});
}

bool QZPlatform::QZIsPlatformInstalled(ePlatform platform)
{
    SdkLog::glue("QZPlatform::QZIsPlatformInstalled %d", platform);
    const bool installed = answer(call(kGame, "QZIsPlatformInstalled", "(I)Z", {JValue::integer(platform)}));
    SdkLog::glue("QZPlatform::QZIsPlatformInstalled %d", installed ? 1 : 0);
    return installed;
}

bool QZPlatform::QZHasGuestAccount()
{
    SdkLog::glue("QZPlatform::QZHasGuestAccount");
    const bool has = answer(call(kPlatform, "__hasGuestAccount", "()Z"));
    SdkLog::glue("QZPlatform::QZHasGuestAccount %d", has ? 1 : 0);
    return has;
}

void QZPlatform::QZResetGuest()
{
    SdkLog::glue("QZPlatform::QZResetGuest");
    call(kPlatform, "__resetGuestAccount", kVoid);
    SdkLog::glue("QZPlatform::QZResetGuest done");
}

std::string QZPlatform::QZGetSDKVersion()
{
    SdkLog::glue("QZPlatform::QZGetSDKVersion");
    std::string version = answerText(call(kGame, "QZGetSDKVersion", kTextGetter));
    SdkLog::glue("QZPlatform::QZGetSDKVersion %s", version.c_str());
    return version;
}

std::string QZPlatform::QZPlatformInstalledVersion(ePlatform platform)
{
    SdkLog::glue("QZPlatform::QZPlatformInstalledVersion Platform: %d", platform);
    std::string version = answerText(
        call(kGame, "QZPlatformInstalledVersion", "(I)Ljava/lang/String;", {JValue::integer(platform)}));
    SdkLog::glue("QZPlatform::QZPlatformInstalledVersion Platform: %d Version: %s", platform,
                 version.c_str());
    return version;
}

void QZPlatform::QZEnableDebugLog()
{
    SdkLog::glue("QZPlatform::QZEnableDebugLog");
    call(kGame, "QZEnableDebugLog", kVoid);
}

bool QZPlatform::QZLaunchStore(ePlatform platform)
{
    SdkLog::glue("QZPlatform::QZLaunchStore %d", platform);
    const bool launched = answer(call(kPlatform, "__QZLaunchStore", "(I)Z", {JValue::integer(platform)}));
    SdkLog::glue("QZPlatform::QZLaunchStore result %d", launched ? 1 : 0);
    return launched;
}

bool QZPlatform::QZIsLoginForPlatformAvailable(ePlatform platform)
{
    SdkLog::glue("QZPlatform::QZIsLoginForPlatformAvailable %d", platform);
    const bool available =
        answer(call(kPlatform, "__QZIsLoginForPlatformAvailable", "(I)Z", {JValue::integer(platform)}));
    SdkLog::glue("QZPlatform::QZIsLoginForPlatformAvailable %d", available ? 1 : 0);
    return available;
}

void QZPlatform::QZFeedback(const char* feedback)
{
    SdkLog::glue("QZPlatform::QZFeedback");
    call(kGame, "QZFeedback", kTextSetter, {text(feedback)});
}

int QZPlatform::QZGetEnvironment()
{
    SdkLog::glue("QZPlatform::QZGetEnvironment");
    const standin::JavaResult result = call(kGame, "getEnvironment", "()I");
    if (result.status == standin::JavaStatus::NoVm || result.status == standin::JavaStatus::NoEnvironment ||
        result.status == standin::JavaStatus::AttachFailed) {
        SdkLog::glue("Not initialized yet::Environment");
        return 1;
    }
    if (!result.ok()) {
        SdkLog::glue("Not initialized yet");
        return 1;
    }
    return result.value.asInt() != 0 ? 1 : 0;
}

void QZPlatform::QZSetEnvironment(eEnvironment environment)
{
    SdkLog::glue("QZPlatform::QZSetEnvironment %d", environment);
    const JValue value = JValue::integer(environment == kEnvironmentLive ? 1 : 0);
    call(kGame, "setEnvironment", "(I)V", {value});
    call(kPayment, "setEnvironment", "(I)V", {value});
}

void QZPlatform::QZLoadFriendIDs()
{
    SdkLog::glue("QZPlatform::QZLoadFriendIDs");
    call(kPlatform, "__QZLoadFriendIDs", kVoid);
}

void QZPlatform::QZLoadAppFriendIDs()
{
    SdkLog::glue("QZPlatform::QZLoadAppFriendIDs");
    call(kPlatform, "__QZLoadAppFriendIDs", kVoid);
}

void QZPlatform::QZLoadFriendGroups()
{
    SdkLog::glue("QZPlatform::QZLoadFriendGroups");
    call(kPlatform, "__QZLoadFriendGroups", kVoid);
}

void QZPlatform::QZLoadAppFriendGroups()
{
    SdkLog::glue("QZPlatform::QZLoadAppFriendGroups");
    call(kPlatform, "__QZLoadAppFriendGroups", kVoid);
}

void QZPlatform::QZLoadFriendsInfo(const char* openIds)
{
    SdkLog::glue("QZPlatform::QZLoadFriendsInfo");
    call(kPlatform, "__QZLoadFriendsInfo", kTextSetter, {text(openIds)});
}

void QZPlatform::QZLoadGroupFriendsInfo(const char* openIds)
{
    SdkLog::glue("QZPlatform::QZLoadGroupFriendsInfo");
    call(kPlatform, "__QZLoadGroupFriendsInfo", kTextSetter, {text(openIds)});
}

void QZPlatform::QZOpenUrlInPloz(const char* url)
{
    SdkLog::glue("QZPlatform::QZOpenUrlInPloz");
    call(kPlatform, "QZOpenUrlInPloz", kTextSetter, {text(url)});
}

void QZPlatform::QZPushSetup(const char* applicationKey)
{
    SdkLog::glue("QZPlatform::QZPushSetup");
    call(kPlatform, "__QZPushRegister", kTextSetter, {text(applicationKey)});
}

void QZPlatform::QZPushRegister(const char*, int, const char* openId, const char* title)
{
    SdkLog::glue("QZPlatform::QZPushRegister");
    call(kPlatform, "__QZPushRegister", "(Ljava/lang/String;Ljava/lang/String;)V",
         {text(openId), text(title)});
}

void QZPlatform::QZSetTags(const char* tags)
{
    SdkLog::glue("QZPlatform::QZSetTags");
    call(kPlatform, "__QZSetTags", kTextSetter, {text(tags)});
}

void QZPlatform::QZDeleteTags(const char* tags)
{
    SdkLog::glue("QZPlatform::QZDeleteTags");
    call(kPlatform, "__QZDeleteTags", kTextSetter, {text(tags)});
}

void QZPlatform::QZPushCancelRemote()
{
    SdkLog::glue("QZPlatform::QZPushCancelRemote");
    call(kPlatform, "__QZPushUnregister", kVoid);
}

void QZPlatform::QZPushScheduleLocal(std::uint64_t fireTime, const char* message, unsigned, const char* title,
                                     int notificationId)
{
    SdkLog::glue("QZPlatform::QZPushScheduleLocal");
    call(kPlatform, "__QZPushScheduleLocal", "(JLjava/lang/String;Ljava/lang/String;I)V",
         {JValue::longInteger(static_cast<std::int64_t>(fireTime)), text(message), text(title),
          JValue::integer(notificationId)});
}

void QZPlatform::QZPushCancelAllLocal()
{
    SdkLog::glue("QZPlatform::QZPushCancelAllLocal");
    call(kPlatform, "__QZPushCancelAllLocal", kVoid);
}

void QZPlatform::QZPushCancelLocal(int notificationId)
{
    SdkLog::glue("QZPlatform::QZPushCancelLocal");
    call(kPlatform, "__QZPushCancelLocal", "(I)V", {JValue::integer(notificationId)});
}

std::string QZPlatform::QZGetDeviceID()
{
    SdkLog::glue("QZPlatform::QZGetDeviceID");
    std::string device = answerText(call(kPlatform, "__QZGetDeviceID", kTextGetter));
    SdkLog::glue("QZPlatform::QZGetDeviceID %s", device.c_str());
    return device;
}

bool QZPlatform::QZIsUpdateAvailable(int kind)
{
    SdkLog::glue("QZPlatform::QZIsUpdateAvailable");
    return answer(call(kPlatform, "QZIsUpdateAvailable", "(I)Z", {JValue::integer(kind)}));
}

void QZPlatform::QZInstallUpdate(int kind)
{
    SdkLog::glue("QZPlatform::QZInstallUpdate");
    call(kPlatform, "QZInstallUpdate", "(I)V", {JValue::integer(kind)});
}

std::string QZPlatform::QZGetFacebookAccessToken()
{
    SdkLog::glue("QZPlatform::QZGetFacebookAccessToken");
    std::string token = answerText(call(kPlatform, "QZGetFacebookAccessToken", kTextGetter));
    SdkLog::glue("QZPlatform::QZGetFacebookAccessToken %s", SdkLog::token(token).c_str());
    return token;
}

std::int32_t QZPlatform::QZGetLoginRecord(LoginRet& record)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        SdkLog::glue("QZPlatform::QZGetLoginRecord %d", m_lastLogin.platform);
    }
    auto pObject = std::make_shared<standin::JObject>(kLoginRecord);
    if (!answer(call(kGame, "loadLastLoginInfo", "(Lcom/zamvoly/sdk/ndk/LoginRet;)Z",
                     {JValue::object(pObject)}))) {
        return 0;
    }
    LoginRet read;
    read.platform = JavaFields::readInt(*pObject, "platform");
    read.flag = JavaFields::readInt(*pObject, "flag");
    read.openId = JavaFields::readString(*pObject, "openId");
    for (const JValue& element : pObject->field("tokens").asList()) {
        if (const std::shared_ptr<standin::JObject> pToken = element.asObject()) {
            read.tokens.push_back(readToken(*pToken));
            const TokenRet& token = read.tokens.back();
            SdkLog::glue("QZPlatformSupport_OnLoginNotify: type: %d", token.type);
            SdkLog::glue("QZPlatformSupport_OnLoginNotify: value: %s", SdkLog::token(token.value).c_str());
            SdkLog::glue("QZPlatformSupport_OnLoginNotify: expiration: %lld",
                         static_cast<long long>(token.expiration));
        }
    }
    SdkLog::glue("QZPlatformSupport::OnLoginNotify platform %d openID %s", read.platform,
                 SdkLog::id(read.openId).c_str());
    SdkLog::glue("QZPlatform::QZGetLoginRecord ok");
    record = std::move(read);
    return record.platform;
}

void QZPlatform::keepLogin(LoginRet& ret, LoginOperation operation, const char* name, const char* delivered)
{
    std::vector<QZPlatformObserver*> observers;
    LoginRet kept;
    bool pending = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lastLogin = ret;
        kept = m_lastLogin;
        observers = m_observers;
        pending = observers.empty();
        m_loginPending = pending;
    }
    for (QZPlatformObserver* pObserver : observers) {
        if (pObserver) {
            (pObserver->*operation)(kept);
        }
    }
    if (pending) {
        SdkLog::glue("QZPlatform::%s pending for delivery", name);
    } else {
        SdkLog::glue("QZPlatform::%s", delivered);
    }
    SdkLog::glue("QZPlatform::%s %d %d %s", name, pending ? 1 : 0, ret.platform,
                 SdkLog::id(ret.openId).c_str());
}

void QZPlatform::setLoginRet(LoginRet& ret)
{
    keepLogin(ret, &QZPlatformObserver::OnLoginNotify, "setLoginRet", "setLoginRet success");
}

void QZPlatform::setBindRet(LoginRet& ret)
{
    keepLogin(ret, &QZPlatformObserver::OnBindGuestNotify, "setBindRet", "setBindRet and notify game");
}

void QZPlatform::setGetPlatformSessionRet(LoginRet& ret)
{
    keepLogin(ret, &QZPlatformObserver::OnGetPlatformSessionNotify, "setPlatformSessionRet",
              "setPlatformSessionRet and notify game");
}

void QZPlatform::notifyWakeUpObserver(WakeUpRet& ret)
{
    std::vector<QZPlatformObserver*> observers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lastWakeUp = ret;
        observers = m_observers;
        m_wakeUpPending = observers.empty();
    }
    for (QZPlatformObserver* pObserver : observers) {
        if (pObserver) {
            pObserver->OnWakeUpNotify(ret);
        }
    }
    SdkLog::glue(observers.empty() ? "QZPlatform::notifyWakeUpObserver pending for delivery"
                                   : "QZPlatform::notifyWakeUpObserver success");
    SdkLog::glue("QZPlatform::notifyWakeUpObserver flag %d", ret.flag);
}

bool QZPlatform::observersFor(std::vector<QZPlatformObserver*>& observers)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        observers = m_observers;
    }
    if (observers.empty()) {
        throwInCaller("Observer cannot be NULL");
        return false;
    }
    return true;
}

template <class Record>
void QZPlatform::deliver(void (QZPlatformObserver::*operation)(Record&), Record& record)
{
    std::vector<QZPlatformObserver*> observers;
    if (!observersFor(observers)) {
        return;
    }
    for (QZPlatformObserver* pObserver : observers) {
        if (pObserver) {
            (pObserver->*operation)(record);
        }
    }
}

void QZPlatform::notifyPayObserver(PurchaseRet& ret)
{
    deliver(&QZPlatformObserver::OnPurchaseNotify, ret);
    SdkLog::glue("QZPlatform::notifyPayObserver %d %d %s", ret.errorCode, ret.appPoints,
                 SdkLog::id(ret.transactionId).c_str());
}

void QZPlatform::notifyRebatePurchase(RebatePurchaseRet& ret)
{
    deliver(&QZPlatformObserver::OnRebatePurchaseNotify, ret);
}

void QZPlatform::notifyRedeemObserver(RedeemRet& ret)
{
    deliver(&QZPlatformObserver::OnRedeemNotify, ret);
}

void QZPlatform::notifyGetRebateIdObserver(RebateIDsRet& ret)
{
    deliver(&QZPlatformObserver::OnGetRebateIdList, ret);
}

void QZPlatform::notifyGetRebateOptionsObserver(QZRebateOptionsRet& ret)
{
    deliver(&QZPlatformObserver::OnRebateOptionsNotify, ret);
}

void QZPlatform::notifyShareObserver(ShareRet& ret)
{
    deliver(&QZPlatformObserver::OnShareNotify, ret);
    SdkLog::glue("QZPlatform::notifyShareObserver %d %d %s", ret.flag, ret.platform, ret.desc.c_str());
}

void QZPlatform::notifyShareCallback(ShareRet& ret)
{
    deliver(&QZPlatformObserver::OnShareCallback, ret);
}

void QZPlatform::notifyFacebookObserver(FacebookInfo& ret)
{
    deliver(&QZPlatformObserver::OnFBInfoNotify, ret);
    SdkLog::glue("QZPlatform::NotifyFacebookObserver");
}

void QZPlatform::notifyCallbackObserver(QZCallbackFlag& ret)
{
    deliver(&QZPlatformObserver::OnFeedbackNotify, ret);
    SdkLog::glue("QZPlatform::notifyCallbackObserver flag %d", ret.flag);
}

void QZPlatform::notifySetTagsCallback(QZCallbackFlag& ret)
{
    deliver(&QZPlatformObserver::OnSetTagsNotify, ret);
    SdkLog::glue("QZPlatform::notifySetTagsCallback flag %d", ret.flag);
}

void QZPlatform::notifyDeleteTagsCallback(QZCallbackFlag& ret)
{
    deliver(&QZPlatformObserver::OnDeleteTagsNotify, ret);
    SdkLog::glue("QZPlatform::notifyDeleteTagsCallback flag %d", ret.flag);
}

void QZPlatform::notifyFriendIDsObserver(FriendIDsRet& ret)
{
    deliver(&QZPlatformObserver::OnReceiveFriendIDs, ret);
    SdkLog::glue("QZPlatform::notifyFriendIDsObserver");
}

void QZPlatform::notifyAppFriendIDsObserver(FriendIDsRet& ret)
{
    deliver(&QZPlatformObserver::OnReceiveAppFriendIDs, ret);
    SdkLog::glue("QZPlatform::notifyAppFriendIDsObserver");
}

void QZPlatform::notifyFriendInfoObserver(FriendsInfoRet& ret)
{
    deliver(&QZPlatformObserver::OnReceiveFriendsInfo, ret);
    SdkLog::glue("QZPlatform::notifyFriendInfoObserver");
}

void QZPlatform::notifyFriendGroupsObserver(FriendGroupsRet& ret)
{
    deliver(&QZPlatformObserver::OnReceiveFriendGroups, ret);
    SdkLog::glue("QZPlatform::notifyFriendGroupsObserver");
}

void QZPlatform::notifyAppFriendGroupsObserver(FriendGroupsRet& ret)
{
    deliver(&QZPlatformObserver::OnReceiveAppFriendGroups, ret);
    SdkLog::glue("QZPlatform::notifyAppFriendGroupsObserver");
}

void QZPlatform::notifyGroupFriendInfoObserver(GroupFriendsInfoRet& ret)
{
    deliver(&QZPlatformObserver::OnReceiveGroupFriendsInfo, ret);
    SdkLog::glue("QZPlatform::notifyGroupFriendInfoObserver");
}

} // namespace QZ
