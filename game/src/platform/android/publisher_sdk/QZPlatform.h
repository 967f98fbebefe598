#pragma once

#include "platform/android/publisher_sdk/QZPlatformObserver.h"
#include "platform/android/publisher_sdk/QZTypes.h"

#include "standin/java/JavaCaller.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace QZ {

// The native side of the publisher's platform SDK: calls the static methods of the SDK's Java
// classes, keeps the registered observers, and hands every result the SDK reports to them. A login
// (bind, session) or wake-up result that arrives before any observer is kept and delivered to the
// first one registered. Outgoing calls run on the main thread; notifications on the thread of the
// SDK's callback, where the observers are called. The observers and the kept results are shared by
// both and guarded; observers are called outside the lock.
class QZPlatform {
public:
    QZPlatform() = default;
    virtual ~QZPlatform() = default;
    QZPlatform(const QZPlatform&) = delete;
    QZPlatform& operator=(const QZPlatform&) = delete;

    // The process's one glue, made on first use and never destroyed.
    static QZPlatform* GetInstance();

    // The Java side plays the VM's part: it is kept, and the SDK's four classes are looked up.
    void setVM(const std::shared_ptr<standin::JavaCaller>& pVm);
    void init(const std::shared_ptr<standin::JavaCaller>& pVm, QZPlatformObserver* pObserver);
    void QZSetObserver(QZPlatformObserver* pObserver);
    // Forgets the Java side: outgoing calls make no call from now on. Observers stay.
    void releaseVM();
    void QZSetPermission(unsigned permission);

    void QZLogin(ePlatform platform, const char* applicationKey);
    void QZBindGuest(ePlatform platform, const char* applicationKey);
    void QZGetPlatformSession(ePlatform platform, const char* applicationKey);
    void QZRequestFacebookInfo();
    void QZRefreshToken();
    bool QZGetLogout();
    void QZProcessPayment(const char* openId, const char* accessToken, const char* locale,
                          const char* itemName, const int& number, const std::vector<KVPair>& pairs);
    void QZGetRebateIdList(int first, int second, const char* locale);
    void QZGetRebateOptions(int first, int second);
    void QZRedeem(int first, int second, unsigned rebateId);
    // The byte arrays go whole; their length is their size.
    void QZSendGameToSession(const int& ignored, const char* title, const char* description,
                             const char* mediaTag, const std::vector<unsigned char>& icon);
    void QZSendMediaToSession(const int& scene, const char* mediaTag,
                              const std::vector<unsigned char>& image);
    void QZSendLinkToFacebook(const char* title, const char* description, const char* url,
                              const char* imageUrl, const char* mediaTag);
    void QZSendMediaToFacebook(const int& scene, const char* mediaTag,
                               const std::vector<unsigned char>& image);
    void QZSendToGameFriends(const char* friendOpenId, const char* title, const char* description,
                             const char* mediaTag, std::uint64_t imageSize, const char* extInfo,
                             const int& scene);
    void QZSendRequestInvitationToFacebook(const char* message, const char* title);
    void QZSendLinkToSession(const int& scene, const char* title, const char* description, const char* url,
                             const char* imageUrl, const char* mediaTag, const char* extInfo);
    bool QZIsPlatformInstalled(ePlatform platform);
    bool QZHasGuestAccount();
    void QZResetGuest();
    std::string QZGetSDKVersion();
    std::string QZPlatformInstalledVersion(ePlatform platform);
    void QZEnableDebugLog();
    bool QZLaunchStore(ePlatform platform);
    bool QZIsLoginForPlatformAvailable(ePlatform platform);
    void QZFeedback(const char* text);
    int QZGetEnvironment();
    void QZSetEnvironment(eEnvironment environment);
    void QZLoadFriendIDs();
    void QZLoadAppFriendIDs();
    void QZLoadFriendGroups();
    void QZLoadAppFriendGroups();
    void QZLoadFriendsInfo(const char* openIds);
    void QZLoadGroupFriendsInfo(const char* openIds);
    void QZOpenUrlInPloz(const char* url);
    void QZPushSetup(const char* applicationKey);
    void QZPushRegister(const char* ignored, int ignoredNumber, const char* openId, const char* title);
    void QZSetTags(const char* tags);
    void QZDeleteTags(const char* tags);
    void QZPushCancelRemote();
    void QZPushScheduleLocal(std::uint64_t fireTime, const char* message, unsigned ignored, const char* title,
                             int notificationId);
    void QZPushCancelAllLocal();
    void QZPushCancelLocal(int notificationId);
    std::string QZGetDeviceID();
    bool QZIsUpdateAvailable(int kind);
    void QZInstallUpdate(int kind);
    std::string QZGetFacebookAccessToken();
    // The SDK's saved login, read anew: its platform, or 0 (record untouched) when there is none.
    std::int32_t QZGetLoginRecord(LoginRet& record);

    // The SDK's thread.
    void setLoginRet(LoginRet& ret);
    void setBindRet(LoginRet& ret);
    void setGetPlatformSessionRet(LoginRet& ret);
    void notifyWakeUpObserver(WakeUpRet& ret);
    void notifyPayObserver(PurchaseRet& ret);
    void notifyRebatePurchase(RebatePurchaseRet& ret);
    void notifyRedeemObserver(RedeemRet& ret);
    void notifyGetRebateIdObserver(RebateIDsRet& ret);
    void notifyGetRebateOptionsObserver(QZRebateOptionsRet& ret);
    void notifyShareObserver(ShareRet& ret);
    void notifyShareCallback(ShareRet& ret);
    void notifyFacebookObserver(FacebookInfo& ret);
    void notifyCallbackObserver(QZCallbackFlag& ret);
    void notifySetTagsCallback(QZCallbackFlag& ret);
    void notifyDeleteTagsCallback(QZCallbackFlag& ret);
    void notifyFriendIDsObserver(FriendIDsRet& ret);
    void notifyAppFriendIDsObserver(FriendIDsRet& ret);
    void notifyFriendInfoObserver(FriendsInfoRet& ret);
    void notifyFriendGroupsObserver(FriendGroupsRet& ret);
    void notifyAppFriendGroupsObserver(FriendGroupsRet& ret);
    void notifyGroupFriendInfoObserver(GroupFriendsInfoRet& ret);

private:
    using LoginOperation = void (QZPlatformObserver::*)(LoginRet&);

    standin::JavaResult call(const char* classPath, const char* method, const char* signature,
                             const std::vector<standin::JValue>& arguments = {});
    void keepLogin(LoginRet& ret, LoginOperation operation, const char* name, const char* delivered);
    // False, with a Java exception raised in the calling thread, when no observer is registered.
    bool observersFor(std::vector<QZPlatformObserver*>& observers);
    template <class Record> void deliver(void (QZPlatformObserver::*operation)(Record&), Record& record);
    void throwInCaller(const char* message);

    mutable std::mutex m_mutex; // Guards every member below.
    std::vector<QZPlatformObserver*> m_observers;
    unsigned m_permission = 0;
    std::shared_ptr<standin::JavaCaller> m_pVm;
    bool m_loginPending = false;
    LoginRet m_lastLogin;
    bool m_wakeUpPending = false;
    WakeUpRet m_lastWakeUp;
};

} // namespace QZ
