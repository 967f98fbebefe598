/*
 * Turns the results the publisher SDK reports from Java into C++ records and passes them to the
 * glue. A callback kind and its JValue enter through dispatch, which looks up the handler in a
 * table; the handler reads the Java fields by name into a local record and gives that to one
 * method of QZPlatform, which takes it on to the observers. The purchase, redeem and rebate kinds
 * go to handlers in QZPayPlatformSupport instead. All of this runs on the calling thread, and the
 * only things the calls share here are two constants, the dispatch table and the empty object used
 * for a null result.
 */
#include "platform/android/publisher_sdk/QZPlatformSupport.h"

#include "platform/android/publisher_sdk/JavaFields.h"
#include "platform/android/publisher_sdk/QZPayPlatformSupport.h"
#include "platform/android/publisher_sdk/QZPlatform.h"
#include "platform/android/publisher_sdk/SdkLog.h"

#include "standin/java/JObject.h"

#include <memory>

namespace QZ {

namespace {

using standin::JObject;
using standin::JValue;

// A null result is read as an object without fields, so a handler needs no null check and its
// observers are still told. The reference owns nothing: the local shared pointer is gone on
// return, so the caller must keep the JValue alive for as long as it reads from the object.
const JObject& objectOf(const JValue& value)
{
    static const JObject s_empty;
    const std::shared_ptr<JObject> pObject = value.asObject();
    return pObject ? *pObject : s_empty;
}

// The objects of a list, null elements left out.
std::vector<std::shared_ptr<JObject>> objectsOf(const JValue& list)
{
    std::vector<std::shared_ptr<JObject>> objects;
    for (const JValue& element : list.asList()) {
        // Leaving out nulls shifts the positions: a list of A, null, B gives two entries with B at
        // index 1, so an index here must not be used to find the element in the Java list.
        if (std::shared_ptr<JObject> pObject = element.asObject()) {
            objects.push_back(std::move(pObject));
        }
    }
    // The shared pointers keep the objects alive by themselves, so a caller can loop over the
    // returned vector even if the list value it passed was a temporary.
    return objects;
}

// Shared by the login, bind and session handlers, whose results have the same fields. The name
// goes into the log lines only, to tell the three apart; it has no effect on the record.
LoginRet readLogin(const JValue& result, const char* name)
{
    const JObject& object = objectOf(result);
    LoginRet login;
    login.platform = JavaFields::readInt(object, "platform");
    login.flag = JavaFields::readInt(object, "flag");
    login.openId = JavaFields::readString(object, "openId");
    for (const auto& pToken : objectsOf(object.field("tokens"))) {
        TokenRet token;
        token.type = JavaFields::readInt(*pToken, "type");
        token.value = JavaFields::readString(*pToken, "value");
        token.expiration = JavaFields::readLong(*pToken, "expiration");
        SdkLog::glue("QZPlatformSupport_%s: type: %d", name, token.type);
        // Token values and open ids are logged through SdkLog::token and SdkLog::id, not directly;
        // keep it so for new lines. A temporary string made in the argument list lives until the
        // log call has returned, so the pointer from c_str stays valid for it.
        SdkLog::glue("QZPlatformSupport_%s: value: %s", name, SdkLog::token(token.value).c_str());
        // The cast makes the argument match %lld whatever integer type the field has, as the
        // variadic call does not convert it.
        SdkLog::glue("QZPlatformSupport_%s: expiration: %lld", name,
                     static_cast<long long>(token.expiration));
        // Must stay after the log lines, because the move leaves token.value unspecified.
        login.tokens.push_back(std::move(token));
    }
    SdkLog::glue("QZPlatformSupport::%s platform %d openID %s", name, login.platform,
                 SdkLog::id(login.openId).c_str());
    return login;
}

ShareRet readShare(const JValue& result)
{
    const JObject& object = objectOf(result);
    ShareRet share;
    share.flag = JavaFields::readInt(object, "flag");
    share.platform = JavaFields::readInt(object, "platform");
    share.desc = JavaFields::readString(object, "desc");
    return share;
}

QZCallbackFlag readFlag(const JValue& result)
{
    const JObject& object = objectOf(result);
    QZCallbackFlag flag;
    flag.flag = JavaFields::readInt(object, "flag");
    flag.desc = JavaFields::readString(object, "desc");
    return flag;
}

// Fills the record for both friend id callbacks and logs each id under the caller's name; delivery
// is left to the caller.
FriendIDsRet readFriendIds(const JValue& result, const char* name)
{
    const JObject& object = objectOf(result);
    FriendIDsRet ids;
    ids.flag = JavaFields::readInt(object, "flag");
    ids.platform = JavaFields::readInt(object, "platform");
    ids.ids = JavaFields::readStrings(object.field("ids"));
    for (const std::string& id : ids.ids) {
        SdkLog::glue("QZPlatformSupport::%s %s", name, SdkLog::id(id).c_str());
    }
    return ids;
}

// No group list at all gives no groups and no line.
void readFriendGroups(const JValue& result, const char* name, FriendGroupsRet& groups)
{
    const JObject& object = objectOf(result);
    groups.flag = JavaFields::readInt(object, "flag");
    // The kind is tested before use to tell a missing list from an empty one: an empty list still
    // logs a length of 0, a missing one returns with only the flag set.
    const JValue& list = object.field("groups");
    if (list.kind() != JValue::Kind::List) {
        return;
    }
    // Logs the raw length, which can exceed the number of groups delivered. With three elements,
    // one null and one lacking an id list, it prints 3 while a single group is appended.
    SdkLog::glue("QZPlatformSupport::%s flag %d, group length %d", name, groups.flag,
                 static_cast<int>(list.asList().size()));
    for (const auto& pGroup : objectsOf(list)) {
        // Only a group without an id list is dropped; one whose list is empty is kept, with no
        // ids.
        if (pGroup->field("ids").kind() != JValue::Kind::List) {
            continue;
        }
        FriendGroup group;
        group.platform = JavaFields::readInt(*pGroup, "platform");
        group.ids = JavaFields::readStrings(pGroup->field("ids"));
        groups.groups.push_back(std::move(group));
    }
}

} // namespace

// Convenience form for the process-wide glue, which is created here if this is its first use.
void QZPlatformSupport::dispatch(standin::PublisherCallback callback, const JValue& result)
{
    dispatch(*QZPlatform::GetInstance(), callback, result);
}

// Takes the glue as a parameter, so the same handlers can serve an instance other than the
// process-wide one.
void QZPlatformSupport::dispatch(QZPlatform& glue, standin::PublisherCallback callback, const JValue& result)
{
    using Entry = void (*)(QZPlatform&, const JValue&);
    using standin::PublisherCallback;
    // Each kind stands here once. A new callback needs a row as well as its handler, since nothing
    // else in this function connects the two.
    static const std::pair<PublisherCallback, Entry> s_entries[] = {
        {PublisherCallback::LoginNotify, &OnLoginNotify},
        {PublisherCallback::BindNotify, &OnBindNotify},
        {PublisherCallback::GetPlatformSessionNotify, &OnGetPlatformSessionNotify},
        {PublisherCallback::WakeupNotify, &OnWakeupNotify},
        {PublisherCallback::ShareNotify, &OnShareNotify},
        {PublisherCallback::ShareCallback, &OnShareCallback},
        {PublisherCallback::FacebookInfoNotify, &OnFacebookInfoNotify},
        {PublisherCallback::FeedbackNotify, &OnFeedbackNotify},
        {PublisherCallback::SetTagsNotify, &OnSetTagsNotify},
        {PublisherCallback::DeleteTagsNotify, &OnDeleteTagsNotify},
        {PublisherCallback::ReceiveFriendsInfo, &OnReceiveFriendsInfo},
        {PublisherCallback::ReceiveGroupFriendsInfo, &OnReceiveGroupFriendsInfo},
        {PublisherCallback::ReceiveFriendIDs, &OnReceiveFriendIDs},
        {PublisherCallback::ReceiveAppFriendIDs, &OnReceiveAppFriendIDs},
        {PublisherCallback::ReceiveFriendGroups, &OnReceiveFriendGroups},
        {PublisherCallback::ReceiveAppFriendGroups, &OnReceiveAppFriendGroups},
        {PublisherCallback::PurchaseNotify, &QZPayPlatformSupport::OnPurchaseNotify},
        {PublisherCallback::RedeemNotify, &QZPayPlatformSupport::OnRedeemNotify},
        {PublisherCallback::RebateOptionsNotify, &QZPayPlatformSupport::OnRebateOptionsNotify},
        {PublisherCallback::GetRebateIdList, &QZPayPlatformSupport::OnGetRebateIdList},
    };
    // Runs the first matching row and stops. A kind without a row falls out of the loop, and its
    // result is dropped without a log line or an error.
    for (const auto& [kind, entry] : s_entries) {
        if (kind == callback) {
            entry(glue, result);
            return;
        }
    }
}

void QZPlatformSupport::OnLoginNotify(QZPlatform& glue, const JValue& result)
{
    SdkLog::glue("QZPlatformSupport::_OnLoginNotify");
    // The record needs a name because the glue takes it by non-const reference, which a temporary
    // cannot bind to.
    LoginRet login = readLogin(result, "OnLoginNotify");
    glue.setLoginRet(login);
}

void QZPlatformSupport::OnBindNotify(QZPlatform& glue, const JValue& result)
{
    SdkLog::glue("QZPlatformSupport::_OnBindNotify");
    LoginRet login = readLogin(result, "OnBindNotify");
    glue.setBindRet(login);
}

void QZPlatformSupport::OnGetPlatformSessionNotify(QZPlatform& glue, const JValue& result)
{
    SdkLog::glue("QZPlatformSupport::_OnGetPlatformSessionNotify");
    LoginRet login = readLogin(result, "OnGetPlatformSessionNotify");
    glue.setGetPlatformSessionRet(login);
}

void QZPlatformSupport::OnWakeupNotify(QZPlatform& glue, const JValue& result)
{
    SdkLog::glue("QZPlatformSupport::OnWakeupNotify");
    const JObject& object = objectOf(result);
    WakeUpRet wakeUp;
    wakeUp.flag = JavaFields::readInt(object, "flag");
    wakeUp.platform = JavaFields::readInt(object, "platform");
    wakeUp.openId = JavaFields::readString(object, "openId");
    wakeUp.mediaTag = JavaFields::readString(object, "mediaTag");
    // The sender's id travels as an extra under the key from_open_id, not as a member of the
    // record. The pair is added in every case, so its presence alone does not show that a sender
    // was given.
    wakeUp.extras.push_back(KVPair{"from_open_id", JavaFields::readString(object, "fromOpenId")});
    glue.notifyWakeUpObserver(wakeUp);
}

void QZPlatformSupport::OnShareNotify(QZPlatform& glue, const JValue& result)
{
    SdkLog::glue("QZPlatformSupport::OnShareNotify");
    ShareRet share = readShare(result);
    glue.notifyShareObserver(share);
}

void QZPlatformSupport::OnShareCallback(QZPlatform& glue, const JValue& result)
{
    SdkLog::glue("QZPlatformSupport::OnShareCallback");
    ShareRet share = readShare(result);
    glue.notifyShareCallback(share);
}

void QZPlatformSupport::OnFacebookInfoNotify(QZPlatform& glue, const JValue& result)
{
    SdkLog::glue("QZPlatformSupport::OnFacebookInfoNotify");
    const JObject& object = objectOf(result);
    FacebookInfo info;
    info.flag = JavaFields::readInt(object, "flag");
    // The one place in this file where a flag decides anything; elsewhere it is passed on as read.
    // Only 0 counts as success. With any other value the three user strings are not read and stay
    // as FacebookInfo creates them.
    if (info.flag != 0) {
        SdkLog::glue("QZPlatformSupport::OnFacebookInfoNotify Failed");
    } else {
        info.userId = JavaFields::readString(object, "userId");
        info.name = JavaFields::readString(object, "name");
        info.userName = JavaFields::readString(object, "userName");
        SdkLog::glue("QZPlatformSupport::OnFacebookInfoNotify Success - uid %s name %s", info.userId.c_str(),
                     info.userName.c_str());
    }
    // Reached on failure too, so observers have to check the flag before using the user fields.
    glue.notifyFacebookObserver(info);
}

void QZPlatformSupport::OnFeedbackNotify(QZPlatform& glue, const JValue& result)
{
    SdkLog::glue("QZPlatformSupport::OnFeedbackNotify");
    QZCallbackFlag flag = readFlag(result);
    // Feedback leaves through notifyCallbackObserver, whose name does not mention it; the two tag
    // results use the same record type but have methods of their own.
    glue.notifyCallbackObserver(flag);
}

void QZPlatformSupport::OnSetTagsNotify(QZPlatform& glue, const JValue& result)
{
    SdkLog::glue("QZPlatformSupport::OnSetTagsNotify");
    QZCallbackFlag flag = readFlag(result);
    glue.notifySetTagsCallback(flag);
}

void QZPlatformSupport::OnDeleteTagsNotify(QZPlatform& glue, const JValue& result)
{
    SdkLog::glue("QZPlatformSupport::OnDeleteTagsNotify");
    QZCallbackFlag flag = readFlag(result);
    glue.notifyDeleteTagsCallback(flag);
}

void QZPlatformSupport::OnReceiveFriendsInfo(QZPlatform& glue, const JValue& result)
{
    SdkLog::glue("QZPlatformSupport::OnReceiveFriendsInfo");
    const JObject& object = objectOf(result);
    FriendsInfoRet friends;
    friends.flag = JavaFields::readInt(object, "flag");
    friends.platform = JavaFields::readInt(object, "platform");
    for (const auto& pUser : objectsOf(object.field("info"))) {
        UserInfo user;
        user.nickName = JavaFields::readString(*pUser, "nickName");
        user.iconURL = JavaFields::readString(*pUser, "iconURL");
        user.openID = JavaFields::readString(*pUser, "openID");
        user.gender = JavaFields::readInt(*pUser, "gender");
        SdkLog::glue("QZPlatformSupport_OnReceiveFriendsInfo: nickName: %s", user.nickName.c_str());
        SdkLog::glue("QZPlatformSupport_OnReceiveFriendsInfo: openID: %s", SdkLog::id(user.openID).c_str());
        friends.info.push_back(std::move(user));
    }
    glue.notifyFriendInfoObserver(friends);
    // Logged after delivery, so the numbers include any change the observers made through their
    // non-const reference.
    SdkLog::glue("QZPlatformSupport::OnReceiveFriendsInfo flag %d platform %d  ids size %d", friends.flag,
                 friends.platform, static_cast<int>(friends.info.size()));
}

void QZPlatformSupport::OnReceiveGroupFriendsInfo(QZPlatform& glue, const JValue& result)
{
    SdkLog::glue("QZPlatformSupport::OnReceiveGroupFriendsInfo");
    const JObject& object = objectOf(result);
    GroupFriendsInfoRet friends;
    friends.flag = JavaFields::readInt(object, "flag");
    const JValue& list = object.field("info");
    for (const auto& pUser : objectsOf(list)) {
        GroupUserInfo user;
        // Here the platform belongs to each user, unlike OnReceiveFriendsInfo, where one platform
        // covers the whole result; the users of one answer may therefore differ in it.
        user.platform = JavaFields::readInt(*pUser, "platform");
        user.nickName = JavaFields::readString(*pUser, "nickName");
        user.iconURL = JavaFields::readString(*pUser, "iconURL");
        user.openID = JavaFields::readString(*pUser, "openID");
        user.gender = JavaFields::readInt(*pUser, "gender");
        friends.info.push_back(std::move(user));
    }
    // Affects the log line only. Without a list, the observers are still notified, with the flag
    // and no users.
    if (list.kind() == JValue::Kind::List) {
        SdkLog::glue("QZPlatformSupport::OnReceiveGroupFriendsInfo flag %d ids size %d", friends.flag,
                     static_cast<int>(friends.info.size()));
    }
    glue.notifyGroupFriendInfoObserver(friends);
}

void QZPlatformSupport::OnReceiveFriendIDs(QZPlatform& glue, const JValue& result)
{
    SdkLog::glue("QZPlatformSupport::OnReceiveFriendIDs");
    FriendIDsRet ids = readFriendIds(result, "OnReceiveFriendIDs");
    glue.notifyAppFriendIDsObserver(ids);
    SdkLog::glue("QZPlatformSupport::OnReceiveFriendIDs flag %d platform %d  ids size %d", ids.flag,
                 ids.platform, static_cast<int>(ids.ids.size()));
}

void QZPlatformSupport::OnReceiveAppFriendIDs(QZPlatform& glue, const JValue& result)
{
    SdkLog::glue("QZPlatformSupport::OnReceiveAppFriendIDs");
    FriendIDsRet ids = readFriendIds(result, "OnReceiveAppFriendIDs");
    glue.notifyFriendIDsObserver(ids);
    SdkLog::glue("QZPlatformSupport::OnReceiveAppFriendIDs flag %d platform %d  ids size %d", ids.flag,
                 ids.platform, static_cast<int>(ids.ids.size()));
}

void QZPlatformSupport::OnReceiveFriendGroups(QZPlatform& glue, const JValue& result)
{
    SdkLog::glue("QZPlatformSupport::OnReceiveFriendGroups");
    FriendGroupsRet groups;
    // The helper may return early, but the record is delivered either way, so a request that
    // brought no groups still gets its answer.
    readFriendGroups(result, "OnReceiveFriendGroups", groups);
    glue.notifyFriendGroupsObserver(groups);
}

void QZPlatformSupport::OnReceiveAppFriendGroups(QZPlatform& glue, const JValue& result)
{
    SdkLog::glue("QZPlatformSupport::OnReceiveAppFriendGroups");
    FriendGroupsRet groups;
    readFriendGroups(result, "OnReceiveAppFriendGroups", groups);
    glue.notifyAppFriendGroupsObserver(groups);
}

} // namespace QZ
